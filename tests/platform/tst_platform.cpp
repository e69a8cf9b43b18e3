/*
 * Exercises the program's platform layer through Qt Test: code-page conversion and fitting, INI
 * profile reading and writing, message boxes and the text prompt, fitting a window into the
 * screen, the sound module's exported entries, and the Chart widget with its bars, pie and pie
 * marks. Each slot with a _data companion runs once per row the companion adds, and QFETCH pulls
 * that row's columns. The dialog tests rely on testsupport::ModalAnswerer to see and close each
 * modal window as it opens, so the blocking calls return. The chart tests fill a Chart through
 * file-local helpers, then inspect the QChartView it creates on first show or print, partly
 * through dynamic properties set on that view. The anonymous-namespace helpers near the end do the
 * plane geometry the pie-mark test needs.
 */
#include "Boxes.h"
#include "ModalAnswerer.h"
#include "platform/Ansi.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Screen.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLibrary>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

// QTest runs each private slot as a test function, in the order declared here; a slot ending in
// _data only supplies rows for the slot of the same name without the suffix.
class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void soundModuleShipsItsEntries();
    void chartHandsItsSettingsToThePlot_data();
    void chartHandsItsSettingsToThePlot();
    void chartPrintedBeforeShownDrawsItsPlot();
    void chartWithoutModuleSaysSo();
    void chartMarksShowWholeNumbers_data();
    void chartMarksShowWholeNumbers();
    void pieMarksDoNotOverlap_data();
    void pieMarksDoNotOverlap();
    void ansiRoundTrip_data();
    void ansiRoundTrip();
    void ansiEveryByteDecodesAndComesBack();
    void fitAnsiKeepsWhatTheCodePageHolds_data();
    void fitAnsiKeepsWhatTheCodePageHolds();
    void fitAnsiHoldsEveryCharacter();
    void iniRead_data();
    void iniRead();
    void iniWriteKeepsOtherLines_data();
    void iniWriteKeepsOtherLines();
    void iniWriteFailureLeavesFile();
    void boxesShowTheirForm_data();
    void boxesShowTheirForm();
    void windowFitsIntoScreen_data();
    void windowFitsIntoScreen();
    void textPromptShowsAndAnswers_data();
    void textPromptShowsAndAnswers();
    void textPromptHoldsItsCaption();
};

// Columns are the text to encode, the exact bytes expected, and the text expected from decoding
// those bytes; back differs from text only where a character has no byte. The rows named for
// blocks of eight put a non-ASCII character at the first and eighth byte and after an ASCII run,
// and one ASCII row is longer than sixteen bytes, so positions across eight-byte boundaries are
// covered.
void TestPlatform::ansiRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("back");
    QTest::newRow("ascii") << "Fiat Panda" << QByteArray("Fiat Panda") << "Fiat Panda";
    QTest::newRow("euro") << QString::fromUtf8("10 €") << QByteArray("10 \x80") << QString::fromUtf8("10 €");
    QTest::newRow("accents") << QString::fromUtf8("Sì è") << QByteArray("S\xEC \xE8")
                             << QString::fromUtf8("Sì è");
    QTest::newRow("quotes") << QString::fromUtf8("“x”") << QByteArray("\x93x\x94")
                            << QString::fromUtf8("“x”");
    QTest::newRow("ascii past two blocks of eight")
        << "Officina Rossi Srl" << QByteArray("Officina Rossi Srl") << "Officina Rossi Srl";
    QTest::newRow("euro as the eighth byte") << QString::fromUtf8("Totale €5")
                                             << QByteArray("Totale \x80"
                                                           "5")
                                             << QString::fromUtf8("Totale €5");
    QTest::newRow("euro opening a block of eight")
        << QString::fromUtf8("€ 12 netti") << QByteArray("\x80 12 netti") << QString::fromUtf8("€ 12 netti");
    QTest::newRow("euro after a block of ascii")
        << QString::fromUtf8("Costo: 12 € netto") << QByteArray("Costo: 12 \x80 netto")
        << QString::fromUtf8("Costo: 12 € netto");
    // Each unmappable character becomes one '?', even an emoji that takes two UTF-16 units; U+0080
    // also becomes '?' although byte 0x80 decodes to the euro.
    QTest::newRow("unmappable") << QString::fromUtf8("a☃b") << QByteArray("a?b") << "a?b";
    QTest::newRow("outside BMP is one ?") << QString::fromUtf8("a😀b") << QByteArray("a?b") << "a?b";
    QTest::newRow("C1 control unmappable") << QString(QChar(0x80)) << QByteArray("?") << "?";
}

// Encoding is checked byte for byte, then decoding the expected bytes; for the unmappable rows the
// pair is lossy, so "a☃b" comes back as "a?b".
void TestPlatform::ansiRoundTrip() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, back);
    QCOMPARE(toAnsi(text), bytes);
    QCOMPARE(fromAnsi(bytes), back);
}

// All 256 single-byte values must decode to something that encodes back to the same byte, so
// reading bytes and writing them out again never alters them.
void TestPlatform::ansiEveryByteDecodesAndComesBack() {
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        QCOMPARE(toAnsi(fromAnsi(one)), one);
    }
}

// fitted is what fitAnsi should keep: characters the code page holds stay, letters whose marks it
// lacks fall back to a letter it holds, and anything else is dropped without a replacement.
void TestPlatform::fitAnsiKeepsWhatTheCodePageHolds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("held as it is") << QString::fromUtf8("àèéìòù ç € “x” – œ Š Ž ? ¤")
                                   << QString::fromUtf8("àèéìòù ç € “x” – œ Š Ž ? ¤");
    QTest::newRow("romanian") << QString::fromUtf8("Ștefan Mărășești Țară")
                              << QString::fromUtf8("Stefan Marasesti Tara");
    QTest::newRow("cedilla forms of s and t") << QString::fromUtf8("şţ") << "st";
    QTest::newRow("czech, hungarian, polish")
        << QString::fromUtf8("Čapek Erdős Kraków Poznań") << QString::fromUtf8("Capek Erdos Kraków Poznan");
    QTest::newRow("stroked letters") << QString::fromUtf8("Łada łódź Đorđe Ħaż ılık")
                                     << QString::fromUtf8("Lada lódz Dorde Haz ilik");
    QTest::newRow("albanian and turkish held")
        << QString::fromUtf8("Çelë Öztürk Ğ İ") << QString::fromUtf8("Çelë Öztürk G I");
    // Only the missing mark goes: "ấ" keeps the circumflex the code page has and becomes "â".
    QTest::newRow("only the marks the code page lacks")
        << QString::fromUtf8("ấ Ẫ ǻ") << QString::fromUtf8("â Â å");
    // A letter followed by a combining mark is composed first, so "e" plus acute gives "é", while
    // "s" plus comma below has no composed form in the code page and gives "s".
    QTest::newRow("letter and combining mark")
        << QString::fromUtf8("e\u0301 s\u0326") << QString::fromUtf8("é s");
    // Each dropped word leaves the spaces around it, so the input gives "mega", five spaces, then
    // "abc", with both separators removed.
    QTest::newRow("other scripts, symbols, emoji left out")
        << QString::fromUtf8("Ωmega ≠ Путин 東京 😀 a\u2028b\u2029c") << "mega     abc";
    // A combining mark with no letter before it and a lone high surrogate are both dropped.
    QTest::newRow("lone combining mark and surrogate left out")
        << QString::fromUtf8("\u0301x") + QChar(0xD800) << "x";
    QTest::newRow("empty") << QString() << QString();
}

// The fitted text must also survive encoding and decoding unchanged, so nothing fitAnsi keeps
// turns into '?'.
void TestPlatform::fitAnsiKeepsWhatTheCodePageHolds() {
    QFETCH(QString, text);
    QFETCH(QString, fitted);
    QCOMPARE(fitAnsi(text), fitted);
    QCOMPARE(fromAnsi(toAnsi(fitted)), fitted);
}

void TestPlatform::fitAnsiHoldsEveryCharacter() {
    // Whatever comes in, what is kept converts to its own byte and back: no '?' the user did not type.
    for (char32_t ch = 0; ch < 0x30000; ++ch) {
        if (QChar::isSurrogate(ch))
            continue;
        const QString fitted = fitAnsi(QString::fromUcs4(&ch, 1));
        // A single character never grows into more than one.
        QVERIFY(fitted.size() <= 1);
        if (fitted.isEmpty())
            continue;
        // The character itself, its canonical equivalent (the Greek question mark is a semicolon), or a
        // letter.
        const QString one = QString::fromUcs4(&ch, 1);
        // Unless the input is a letter, any character kept must be the input's NFC form; for
        // letters, any single-character fallback is accepted here.
        QVERIFY2(fitted == one.normalized(QString::NormalizationForm_C) || QChar::isLetter(ch),
                 qPrintable(QString::number(ch, 16)));
        QCOMPARE(fromAnsi(toAnsi(fitted)), fitted);
        // The encoded form may be "?" only when the input itself was '?'.
        QVERIFY(toAnsi(fitted) != "?" || ch == u'?');
    }
}

// Each row is a whole file, always looked up as section Accesso, key Valore, default "def". The
// rows require case-insensitive names, spaces around key and value trimmed, enclosing quotes
// removed and bytes decoded as Windows-1252. A missing key or section gives the default, but an
// empty value gives an empty string.
void TestPlatform::iniRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QByteArray("[Accesso]\r\nValore=ABCD\r\n") << "ABCD";
    QTest::newRow("names in any case") << QByteArray("[accesso]\nVALORE = ABCD \n") << "ABCD";
    QTest::newRow("other section first") << QByteArray("[Altro]\nValore=X\n[Accesso]\nValore=Y\n") << "Y";
    QTest::newRow("missing key") << QByteArray("[Accesso]\nAltro=1\n") << "def";
    QTest::newRow("missing section") << QByteArray("[Altro]\nValore=1\n") << "def";
    QTest::newRow("empty value") << QByteArray("[Accesso]\nValore=\n") << "";
    QTest::newRow("no final newline") << QByteArray("[Accesso]\nValore=12") << "12";
    QTest::newRow("quoted") << QByteArray("[Accesso]\nValore=\"12\"\n") << "12";
    QTest::newRow("windows-1252") << QByteArray("[Accesso]\nValore=\x80\n") << QString::fromUtf8("€");
    QTest::newRow("garbage") << QByteArray("\x00\xff[[=\n=\n") << "def";
}

void TestPlatform::iniRead() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    // QTemporaryDir removes the folder and the file when it goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ini");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    // Closing flushes the bytes before readProfileString opens the path.
    f.close();
    QCOMPARE(readProfileString(path, "Accesso", "Valore", "def"), expected);
}

// Only the Valore line may change: comments, other keys, spacing, blank lines and each line's
// ending stay byte for byte.
void TestPlatform::iniWriteKeepsOtherLines_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("replace")
        << QByteArray("; nota\r\n[Accesso]\r\nValore=OLD\r\nAltro = x \r\n\r\n[Z]\nk=v\n")
        << QByteArray("; nota\r\n[Accesso]\r\nValore=NEW\r\nAltro = x \r\n\r\n[Z]\nk=v\n");
    // In an LF file the replaced line keeps LF and its key is written as "Valore", while the
    // section header keeps its own case.
    QTest::newRow("replace lf file") << QByteArray("[ACCESSO]\nvalore=OLD\n")
                                     << QByteArray("[ACCESSO]\nValore=NEW\n");
    // A new key goes after the section's last key, before the blank line that ends the section.
    QTest::newRow("add key to section") << QByteArray("[Accesso]\r\nAltro=1\r\n\r\n[Z]\r\n")
                                        << QByteArray("[Accesso]\r\nAltro=1\r\nValore=NEW\r\n\r\n[Z]\r\n");
    // A last line without a newline gets CRLF before the new section is appended.
    QTest::newRow("add section") << QByteArray("[Z]\r\nk=v")
                                 << QByteArray("[Z]\r\nk=v\r\n[Accesso]\r\nValore=NEW\r\n");
    QTest::newRow("new file") << QByteArray() << QByteArray("[Accesso]\r\nValore=NEW\r\n");
}

void TestPlatform::iniWriteKeepsOtherLines() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ini");
    // An empty before stands for no file at all, so the last row tests creation; the inner QFile
    // closes at the end of the block, before writeProfileString runs.
    if (!before.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    QVERIFY(writeProfileString(path, "Accesso", "Valore", "NEW"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), after);
}

// writeProfileString must report failure and leave what is at the path as it was.
void TestPlatform::iniWriteFailureLeavesFile() {
    QTemporaryDir dir;
    // A folder where the file should be cannot be replaced.
    const QString path = dir.filePath("f.ini");
    // The folder takes the file's name, so nothing can be written over it.
    QVERIFY(QDir(dir.path()).mkdir("f.ini"));
    QVERIFY(!writeProfileString(path, "Accesso", "Valore", "NEW"));
    QVERIFY(QFileInfo(path).isDir());
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// form picks the call in the test's switch, icon is the box's expected icon, and buttons are the
// expected captions in any order.
void TestPlatform::boxesShowTheirForm_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("warning") << 0 << int(QMessageBox::Warning) << QStringList{"OK", "Annulla"};
    QTest::newRow("information") << 1 << int(QMessageBox::Information) << QStringList{"OK", "Annulla"};
    QTest::newRow("error") << 2 << int(QMessageBox::Critical) << QStringList{"OK", "Annulla"};
    QTest::newRow("question") << 3 << int(QMessageBox::Question) << QStringList{"Sì", "No"};
    QTest::newRow("plain") << 4 << int(QMessageBox::NoIcon) << QStringList{"OK"};
}

void TestPlatform::boxesShowTheirForm() {
    QFETCH(int, form);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    // Text shown as plain text, character for character, line breaks included.
    const QString text = QString::fromUtf8("Attenzione: <b>x</b> & y\n\r\n\rZ");
    testsupport::ModalAnswerer answerer;
    // Only the question is given the answer "No", so askYesNo must return false; the other forms
    // get an empty answer.
    answerer.answer(form == 3 ? "No" : "");
    // yes starts true, so only a false returned by askYesNo passes the final check.
    bool yes = true;
    switch (form) {
    case 0:
        showKinded(nullptr, MsgKind::Warning, text);
        break;
    case 1:
        showKinded(nullptr, MsgKind::Information, text);
        break;
    case 2:
        showKinded(nullptr, MsgKind::Error, text);
        break;
    case 3:
        yes = askYesNo(nullptr, text);
        break;
    default:
        showPlain(nullptr, text);
        break;
    }
    COMPARE_ONE_BOX(answerer.seen, text, QMessageBox::Icon(icon));
    QStringList got = answerer.seen[0].buttons;
    // Both lists are sorted, so the order of the buttons in the box is not checked.
    std::sort(got.begin(), got.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(got, buttons);
    if (form == 3)
        QVERIFY(!yes);
}

// typed is what the handler puts into the field, and accept chooses between accepting and
// rejecting; the emptied row requires an accepted empty field to give an empty string, not no
// value.
void TestPlatform::textPromptShowsAndAnswers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::newRow("typed and OK") << "4" << true;
    QTest::newRow("emptied and OK") << "" << true;
    QTest::newRow("cancel") << "4" << false;
}

void TestPlatform::textPromptShowsAndAnswers() {
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QStringList shown;
    testsupport::ModalAnswerer answerer;
    // The handler takes only QInputDialog windows and returns false for any other; it records what
    // the dialog shows before changing it.
    answerer.onOther = [&](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        if (!dialog)
            return false;
        QStringList buttons;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            buttons << b->text();
        buttons.sort();
        // Records title, label, initial text and the sorted button captions joined by commas.
        shown << dialog->windowTitle() << dialog->labelText() << dialog->textValue() << buttons.join(",");
        dialog->setTextValue(typed);
        accept ? dialog->accept() : dialog->reject();
        return true;
    };
    // The braced arguments are title, label and initial text; the optional is empty when the
    // dialog is rejected.
    const std::optional<QString> answer = askText(nullptr, {"Titolo", "Campo:", "1"});
    QCOMPARE(shown, QStringList({"Titolo", "Campo:", "1", "Annulla,OK"}));
    QCOMPARE(answer.has_value(), accept);
    if (accept)
        QCOMPARE(*answer, typed);
}

// The prompt is wide enough for a title bar to show its caption whole, in bold, beside an icon and three
// buttons.
void TestPlatform::textPromptHoldsItsCaption() {
    // A long caption, so a prompt sized only by its field would be too narrow.
    const QString caption = QStringLiteral("Numero copie da stampare");
    int width = 0;
    QFont titleFont;
    testsupport::ModalAnswerer answerer;
    answerer.onOther = [&](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        if (!dialog)
            return false;
        width = dialog->width();
        // The dialog's own font is taken, then made bold below to stand for the title bar's font.
        titleFont = dialog->font();
        dialog->reject();
        return true;
    };
    askText(nullptr, {caption, "Copie:", "1"});
    titleFont.setBold(true);
    // Allows 24 pixels each for the icon and three buttons: a caption 180 pixels wide in bold
    // needs a dialog at least 276 wide.
    QVERIFY2(width >= QFontMetrics(titleFont).horizontalAdvance(caption) + 4 * 24,
             qPrintable(QString::number(width)));
}

void TestPlatform::windowFitsIntoScreen_data() {
    // Each value is in thousandths, so a height of 1300 asks for 1.3 times the free area's height.
    QTest::addColumn<QRect>("geometry"); // as a fraction of the free area, in thousandths
    QTest::addColumn<bool>("resized");
    QTest::newRow("small stays as it is") << QRect(100, 100, 500, 400) << false;
    QTest::newRow("too tall") << QRect(100, 50, 500, 1300) << true;
    QTest::newRow("too wide") << QRect(0, 100, 1250, 300) << true;
    // Starting at 700 with size 500 ends at 1200 thousandths, past both edges, yet it fits in
    // size, so it must be moved without being resized.
    QTest::newRow("past the bottom right") << QRect(700, 700, 500, 500) << false;
}

void TestPlatform::windowFitsIntoScreen() {
    QFETCH(QRect, geometry);
    QFETCH(bool, resized);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer arithmetic: 500 thousandths of a 1920-pixel width gives 960.
    auto scaled = [&](int v, int of) { return v * of / 1000; };
    const QRect wanted(area.left() + scaled(geometry.x(), area.width()),
                       area.top() + scaled(geometry.y(), area.height()),
                       scaled(geometry.width(), area.width()), scaled(geometry.height(), area.height()));
    QWidget window;
    window.setGeometry(wanted);
    window.show();
    // Waits until the window is shown on screen, so its frame geometry exists before fitting.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fitIntoScreen(&window);
    // QTRY polls until the window system has applied the new geometry, or times out.
    QTRY_VERIFY2(area.contains(window.frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
    // The client size must change exactly in the rows marked resized.
    QCOMPARE(window.size() != wanted.size(), resized);
}

// The media player finds the sound back end beside the program by these names; without them the alarm is
// silent.
void TestPlatform::soundModuleShipsItsEntries() {
    // VEICOLARIO_APP_DIR comes from the build; QLibrary adds the platform's file suffix to the
    // name.
    QLibrary module(QStringLiteral(VEICOLARIO_APP_DIR "/veicolario_sound"));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    // Each of the four names must resolve, and the name that fails is the failure message.
    for (const char* entry :
         {"veicolarioSoundCreate", "veicolarioSoundPlay", "veicolarioSoundStop", "veicolarioSoundDestroy"})
        QVERIFY2(module.resolve(entry), entry);
}

namespace {

// Three points: one is zero and one is fractional, and their colours are compared with the bar
// pens later.
const QList<ChartPoint> kChartPoints{
    {10, "Gen", QColor(0xFF, 0, 0)}, {0, "Feb", QColor(0, 0, 0xFF)}, {2.5, "Mar", QColor(0, 0x80, 0)}};

void fillChart(Chart& chart) {
    chart.setTitle("Titolo", QFont("Verdana", 12), Qt::darkRed);
    chart.setSeriesName("Serie");
    for (const ChartPoint& point : kChartPoints)
        chart.addPoint(point.value, point.label, point.colour);
}

} // namespace

// What is set before the plot exists reaches it when the module is loaded, whether the chart is first shown
// or first printed, and later changes redraw it.
void TestPlatform::chartHandsItsSettingsToThePlot_data() {
    // pie chooses the series type, depth and orthogonal set the 3D view, and printedFirst makes
    // print rather than show create the plot.
    QTest::addColumn<bool>("pie");
    QTest::addColumn<bool>("depth");
    QTest::addColumn<bool>("orthogonal");
    QTest::addColumn<bool>("printedFirst");
    QTest::newRow("flat bars, shown") << false << false << false << false;
    QTest::newRow("bars with depth, orthogonal, shown") << false << true << true << false;
    QTest::newRow("bars with depth, oblique, printed") << false << true << false << true;
    QTest::newRow("flat pie, printed") << true << false << false << true;
    QTest::newRow("pie with depth, shown") << true << true << false << false;
}

void TestPlatform::chartHandsItsSettingsToThePlot() {
    QFETCH(bool, pie);
    QFETCH(bool, depth);
    QFETCH(bool, orthogonal);
    QFETCH(bool, printedFirst);
    Chart chart;
    fillChart(chart);
    chart.setSeriesType(pie ? Chart::SeriesType::Pie : Chart::SeriesType::Bar);
    chart.setView3D(depth);
    chart.setOrthogonal(orthogonal);
    // Settings alone create no series; the plot is built only on the first show or print.
    QVERIFY(!chart.series());
    if (printedFirst) {
        QImage page(400, 300, QImage::Format_RGB32);
        chart.print(page);
    } else {
        chart.show();
    }
    // show or print is expected to have created the view as a child of the chart.
    auto* view = chart.findChild<QChartView*>();
    QVERIFY(view);
    QCOMPARE(view->chart()->title(), QString("Titolo"));
    QVERIFY(chart.series());
    QCOMPARE(chart.series()->objectName(), QString("Serie"));
    if (pie) {
        auto* series = qobject_cast<QPieSeries*>(chart.series());
        QVERIFY(series);
        QCOMPARE(series->count(), int(kChartPoints.size()));
        for (int i = 0; i < kChartPoints.size(); ++i) {
            QCOMPARE(series->slices().at(i)->value(), kChartPoints.at(i).value);
            // Slices get a gradient brush exactly when depth is on.
            QCOMPARE(series->slices().at(i)->brush().gradient() != nullptr, depth);
        }
        // The value 2.5 is labelled with a decimal comma.
        QCOMPARE(series->slices().at(2)->label(), QString("2,5"));
    } else {
        auto* series = qobject_cast<QBarSeries*>(chart.series());
        QVERIFY(series);
        QCOMPARE(series->count(), int(kChartPoints.size()));
        for (int i = 0; i < kChartPoints.size(); ++i) {
            const ChartPoint& point = kChartPoints.at(i);
            QCOMPARE(series->barSets().at(i)->label(), point.label);
            QCOMPARE(series->barSets().at(i)->at(0), point.value);
            QCOMPARE(series->barSets().at(i)->brush().gradient() != nullptr, depth);
            // With oblique depth the bar outline is its colour darkened by a factor of 170;
            // otherwise it is black.
            QCOMPARE(series->barSets().at(i)->pen().color(),
                     depth && !orthogonal ? point.colour.darker(170) : QColor(Qt::black));
        }
    }
    // The other type takes over the points and the name.
    chart.setSeriesType(pie ? Chart::SeriesType::Bar : Chart::SeriesType::Pie);
    QVERIFY(pie ? qobject_cast<QBarSeries*>(chart.series()) != nullptr
                : qobject_cast<QPieSeries*>(chart.series()) != nullptr);
    QCOMPARE(chart.series()->objectName(), QString("Serie"));
    // After clearSeries one added point gives a series of one; "count" is read as a property
    // because the series may be either type.
    chart.clearSeries();
    chart.addPoint(7, "Apr", Qt::yellow);
    QCOMPARE(chart.points().size(), 1);
    QCOMPARE(chart.series()->property("count").toInt(), 1);
}

// A chart printed before it was ever shown draws its bars in their colours.
void TestPlatform::chartPrintedBeforeShownDrawsItsPlot() {
    // The chart is never shown and is left at whatever type and view it starts with.
    Chart chart;
    fillChart(chart);
    QImage page(600, 400, QImage::Format_RGB32);
    // White fill, so only what print draws can turn pixels red.
    page.fill(Qt::white);
    chart.print(page);
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            red += page.pixelColor(x, y) == QColor(0xFF, 0, 0);
    QVERIFY2(red > 1000, qPrintable(QString::number(red)));
}

// Without the chart module the chart keeps what it was given and says in its place why nothing is drawn.
void TestPlatform::chartWithoutModuleSaysSo() {
    // A path that does not exist, set before the chart is built; it is reset right after show, so
    // the following tests load the real module.
    Chart::setModuleFileForTests(QDir::temp().filePath("no-such-folder/veicolario_chart"));
    Chart chart;
    fillChart(chart);
    chart.show();
    Chart::setModuleFileForTests(QString());
    QVERIFY(!chart.series());
    QVERIFY(!chart.findChild<QChartView*>());
    bool said = false;
    for (const QLabel* label : chart.findChildren<QLabel*>())
        said = said || (label->isVisible() && label->text().contains("manca il modulo dei grafici"));
    QVERIFY(said);
    // Type changes and new points are still recorded without a plot, and print is called only to
    // see that it returns.
    chart.setSeriesType(Chart::SeriesType::Pie);
    chart.addPoint(1, "Apr", Qt::yellow);
    QCOMPARE(chart.points().size(), kChartPoints.size() + 1);
    QImage page(300, 200, QImage::Format_RGB32);
    chart.print(page);
}

namespace {

// The texts the chart's scene shows (axes, bar marks).
QStringList sceneTexts(const QChartView* view) {
    // Only visible text items are collected, so hidden labels do not count as marks.
    QStringList texts;
    for (const QGraphicsItem* item : view->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
            texts << text->toPlainText();
    return texts;
}

// Twelve months, some of them tiny beside a large one, as a year with one big expense gives.
const QList<double> kYear{1234567, 0, 1, 2, 1500, 3, 4, 250000, 5, 6, 7, 12345};

// Labels run from "1" to "12", with hues 30 degrees apart so each month has its own colour.
void fillYear(Chart& chart) {
    for (int m = 0; m < kYear.size(); ++m)
        chart.addPoint(kYear.at(m), QString::number(m + 1), QColor::fromHsv(m * 30, 200, 220));
}

} // namespace

// Each series type is checked on screen and on paper.
void TestPlatform::chartMarksShowWholeNumbers_data() {
    QTest::addColumn<bool>("pie");
    QTest::addColumn<bool>("printed");
    QTest::newRow("bars on screen") << false << false;
    QTest::newRow("bars on paper") << false << true;
    QTest::newRow("pie on screen") << true << false;
    QTest::newRow("pie on paper") << true << true;
}

// Whole euros show in full, with the thousands grouped, at any size: never in exponent form.
void TestPlatform::chartMarksShowWholeNumbers() {
    QFETCH(bool, pie);
    QFETCH(bool, printed);
    Chart chart;
    // A fixed size, so the marks are laid out the same way on each run.
    chart.resize(1000, 600);
    fillYear(chart);
    chart.setSeriesType(pie ? Chart::SeriesType::Pie : Chart::SeriesType::Bar);
    QImage page(1123, 794, QImage::Format_RGB32);
    if (printed)
        chart.print(page);
    else
        chart.show();
    auto* view = chart.findChild<QChartView*>();
    QVERIFY(view);
    if (!printed)
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QImage shown = view->grab().toImage(); // draws the view, and with it the pie's marks
    QVERIFY(!shown.isNull());
    // Pie marks are read from the view's "pieMarks" property; bar marks are the texts in the
    // scene.
    const QStringList marks = pie ? view->property("pieMarks").toStringList() : sceneTexts(view);
    for (const QString& mark : marks)
        QVERIFY2(!mark.contains(QLatin1Char('e'), Qt::CaseInsensitive), qPrintable(mark));
    // Thousands are grouped with dots.
    QVERIFY2(marks.contains("1.234.567"), qPrintable(marks.join('|')));
    QVERIFY2(marks.contains("250.000"), qPrintable(marks.join('|')));
    QVERIFY2(marks.contains("12.345"), qPrintable(marks.join('|')));
    if (pie)
        QCOMPARE(marks.size(), 11); // the empty month has no mark
}

namespace {

// Years of twelve months for the pie: tiny months in runs beside large ones, at every hour of the dial, and
// empty months.
const QList<std::pair<const char*, QList<double>>> kPieYears{
    {"one big expense", kYear},
    {"tiny months before twelve", {1000000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"tiny months after twelve", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1000000}},
    {"tiny months at three", {250000, 1, 2, 3, 4, 5, 750000, 0, 0, 0, 0, 0}},
    {"tiny months at six", {500000, 1, 1, 1, 1, 1, 1, 500000, 0, 0, 0, 0}},
    {"tiny months at nine", {750000, 1, 2, 3, 4, 5, 250000, 0, 0, 0, 0, 0}},
    {"tiny months on both sides", {3, 2, 1, 400000, 1, 2, 3, 4, 600000, 5, 6, 7}},
    {"large and tiny in turn", {1000, 1, 1000, 1, 1000, 1, 1000, 1, 1000, 1, 1000, 1}},
    {"even months", QList<double>(12, 100)},
    {"mostly empty", {0, 5, 0, 0, 1000, 0, 3, 0, 0, 0, 2, 0}},
    {"one month", {0, 0, 0, 0, 0, 0, 500, 0, 0, 0, 0, 0}},
};

// Cross product of a−o and b−o: its sign tells which side of the line from o through a b lies, and
// zero means collinear; with o at the origin, a=(1,0) and b=(0,1) it is 1.
double turn(const QPointF& o, const QPointF& a, const QPointF& b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Bounding-box test, meaningful only once the point is known to be collinear with the segment.
bool within(const QPointF& p, const QLineF& s) {
    return std::min(s.x1(), s.x2()) <= p.x() && p.x() <= std::max(s.x1(), s.x2()) &&
           std::min(s.y1(), s.y2()) <= p.y() && p.y() <= std::max(s.y1(), s.y2());
}

// Whether two segments have a point in common, touching included.
bool meet(const QLineF& s, const QLineF& t) {
    // Each endpoint's side of the other segment.
    const double d1 = turn(t.p1(), t.p2(), s.p1());
    const double d2 = turn(t.p1(), t.p2(), s.p2());
    const double d3 = turn(s.p1(), s.p2(), t.p1());
    const double d4 = turn(s.p1(), s.p2(), t.p2());
    // A proper crossing: each segment has its endpoints strictly on opposite sides of the other.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Otherwise they meet only where an endpoint lies on the other segment, which catches touching
    // and collinear overlap.
    return (d1 == 0 && within(s.p1(), t)) || (d2 == 0 && within(s.p2(), t)) ||
           (d3 == 0 && within(t.p1(), s)) || (d4 == 0 && within(t.p2(), s));
}

// A segment lying wholly inside the box crosses no edge, so the endpoint test comes first.
bool meetsBox(const QLineF& s, const QRectF& box) {
    if (box.contains(s.p1()) || box.contains(s.p2()))
        return true;
    const QPointF a = box.topLeft(), b = box.topRight(), c = box.bottomRight(), d = box.bottomLeft();
    return meet(s, {a, b}) || meet(s, {b, c}) || meet(s, {c, d}) || meet(s, {d, a});
}

// How near a segment comes to a point.
double distance(const QPointF& p, const QLineF& s) {
    // Projects p onto the segment and clamps t to 0..1; a zero-length segment uses p1. For p=(0,2)
    // and a segment from (−1,0) to (1,0), d=(2,0), t=2/4=0.5, the nearest point is (0,0) and the
    // distance is 2.
    const QPointF d = s.p2() - s.p1();
    const double length = QPointF::dotProduct(d, d);
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / length, 0.0, 1.0) : 0.0;
    return QLineF(p, s.p1() + d * t).length();
}

// A polyline of n points gives n−1 segments; it is not closed back to the first point.
QList<QLineF> segments(const QPolygonF& arm) {
    QList<QLineF> lines;
    for (qsizetype k = 1; k < arm.size(); ++k)
        lines << QLineF(arm.at(k - 1), arm.at(k));
    return lines;
}

} // namespace

// Every year at every size: 11 years by 3 sizes gives 33 rows, tagged "year, size".
void TestPlatform::pieMarksDoNotOverlap_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<double>>("values");
    const QList<std::pair<const char*, QSize>> sizes{
        {"window at 1366x768", QSize(1300, 520)},
        {"window at 1024x768", QSize(960, 440)},
        {"printed page", QSize(1200, 848)},
    };
    for (const auto& [year, values] : kPieYears)
        for (const auto& [where, size] : sizes)
            QTest::addRow("%s, %s", year, where) << size << values;
}

// Every mark of the pie is readable and leads to its slice: no mark lies over another, nor over the pie, all
// are in the view, and each arm runs from the rim of its own slice to its mark without crossing the pie,
// another arm or another mark.
void TestPlatform::pieMarksDoNotOverlap() {
    QFETCH(QSize, size);
    QFETCH(QList<double>, values);
    Chart chart;
    chart.resize(size);
    for (int m = 0; m < values.size(); ++m)
        chart.addPoint(values.at(m), QString::number(m + 1), QColor::fromHsv(m * 30, 200, 220));
    chart.setSeriesType(Chart::SeriesType::Pie);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    auto* view = chart.findChild<QChartView*>();
    QVERIFY(view);
    const QImage shown = view->grab().toImage();
    // When VEICOLARIO_LOOK names a folder, each row's picture is saved there, named after its data
    // tag.
    if (qEnvironmentVariableIsSet("VEICOLARIO_LOOK"))
        shown.save(qEnvironmentVariable("VEICOLARIO_LOOK") +
                   QStringLiteral("/pie %1.png").arg(QTest::currentDataTag()));
    auto* pie = qobject_cast<QPieSeries*>(chart.series());
    QVERIFY(pie);
    QList<const QPieSlice*> slices;
    // Empty slices have no mark, so boxes and arms are matched by index with the non-empty slices
    // in order.
    for (const QPieSlice* slice : pie->slices())
        if (slice->value() > 0)
            slices << slice;
    QList<QRectF> boxes;
    for (const QVariant& box : view->property("pieMarkBoxes").toList())
        boxes << box.toRectF();
    QList<QPolygonF> arms;
    for (const QVariant& arm : view->property("pieMarkArms").toList())
        arms << arm.value<QPolygonF>();
    QCOMPARE(boxes.size(), slices.size());
    QCOMPARE(arms.size(), slices.size());
    const QRectF area = view->chart()->plotArea();
    const QPointF centre = area.center();
    // Assumes the pie is drawn at 0.75 of half the shorter side of the plot area.
    const double radius = std::min(area.width(), area.height()) / 2 * 0.75;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QString mark = QString::number(i);
        const QRectF& box = boxes.at(i);
        QVERIFY2(QRectF(view->rect()).contains(box), qPrintable(mark));
        // Clamping the centre into the box gives the box's nearest point; it must lie outside the
        // pie.
        const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                              std::clamp(centre.y(), box.top(), box.bottom()));
        QVERIFY2(QLineF(centre, nearest).length() > radius, qPrintable(mark));
        // Each pair of boxes is compared once.
        for (qsizetype j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!box.intersects(boxes.at(j)), qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));

        // The arm starts on the rim, inside its slice, and ends on the near side of its mark.
        const QPolygonF& arm = arms.at(i);
        QVERIFY2(arm.size() >= 2, qPrintable(mark));
        const QPointF start = arm.first() - centre;
        // The arm starts within one pixel of the rim.
        QVERIFY2(std::abs(QLineF(centre, arm.first()).length() - radius) < 1, qPrintable(mark));
        // Angle clockwise from twelve o'clock, since screen y points down: a start at (r,0), right
        // of the centre, gives 90, which is three o'clock; adding 360 and fmod give 0..360, as
        // startAngle uses.
        const double angle = std::fmod(qRadiansToDegrees(std::atan2(start.x(), -start.y())) + 360, 360);
        const double from = slices.at(i)->startAngle();
        QVERIFY2(angle >= from - 1e-6 && angle <= from + slices.at(i)->angleSpan() + 1e-6,
                 qPrintable(QStringLiteral("%1 at %2 outside %3+%4")
                                .arg(i)
                                .arg(angle)
                                .arg(from)
                                .arg(slices.at(i)->angleSpan())));
        const QPointF end = arm.last();
        // The arm ends within 1.5 pixels of the box's left or right edge, and within its height.
        QVERIFY2(std::abs(end.x() - box.left()) <= 1.5 || std::abs(end.x() - box.right()) <= 1.5,
                 qPrintable(mark));
        QVERIFY2(end.y() >= box.top() && end.y() <= box.bottom(), qPrintable(mark));
        // Outside the pie but for its start.
        for (const QLineF& s : segments(arm))
            QVERIFY2(distance(centre, s) > radius - 0.5, qPrintable(mark));
        // Every segment of this arm is checked against every other box and every segment of every
        // other arm.
        for (qsizetype j = 0; j < arms.size(); ++j) {
            if (j == i)
                continue;
            const QString pair = QStringLiteral("%1 and %2").arg(i).arg(j);
            for (const QLineF& s : segments(arm)) {
                QVERIFY2(!meetsBox(s, boxes.at(j)), qPrintable(QStringLiteral("arm of ") + pair));
                for (const QLineF& t : segments(arms.at(j)))
                    QVERIFY2(!meet(s, t), qPrintable(QStringLiteral("arms of ") + pair));
            }
        }
    }
}

// Provides main, creates the application the widgets need and runs every slot; the moc include
// below is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
