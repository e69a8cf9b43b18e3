/*
 * Tests the list window shared by list screens: the line sort order, find in list, double-click
 * loading, print layout and the width of list items. The sort tests compare sortLines with a
 * stable sort by CompareFolded on chosen and random lines. The find tests call findInList directly
 * with a table of cases, then drive the same search through ProvaList's buttons. ProvaList is a
 * minimal subclass that records which line was loaded and keeps its last find text in a static, so
 * the tests can watch it change across close and show.
 */
#include "ModalAnswerer.h"
#include "common/Clock.h"
#include "common/ListWindow.h"
#include "common/Text.h"
#include "platform/PrintJob.h"
#include "platform/Report.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace common;

namespace {

// A list window of the smallest kind: lines given by the test, find in list, print title "Prova".
class ProvaList : public ListWindow {
public:
    // Builds only the widgets bindList needs and hands them over; the list's object name is how
    // the tests find it.
    ProvaList() {
        auto* list = new QListView(this);
        list->setObjectName("lstRecords");
        auto* print = new QPushButton("Stampa", this);
        auto* closeButton = new QPushButton("Chiudi", this);
        find = new QLineEdit(this);
        find->setObjectName("txtTrova");
        findButton = new QPushButton("Trova", this);
        bindList(list, print, closeButton, find, findButton);
    }
    // Exposes the protected line setter so tests can fill the list directly.
    void fill(const QStringList& lines) { setLines(lines); }
    using ListWindow::setItemWidth;
    QLineEdit* find;
    QPushButton* findButton;
    // The last find text shared by every ProvaList; tests preset it and read it back after finds.
    static QString last;
    // Drives hasLoadFromList; when false, double-clicks must load nothing and leave the window
    // open.
    bool loads = true;
    // Each line loadChosen received, in order.
    QStringList loaded;

protected:
    bool hasLoadFromList() const override { return loads; }
    void loadChosen(const QString& chosen) override { loaded << chosen; }
    // Hands ListWindow the address of the shared last find text, which it reads and updates in
    // place.
    QString* UltimaRicerca() override { return &last; }
    QString printTitle() const override { return "Prova"; }
    // Clears the find state on each show; findWindow checks that the text cannot be brought back
    // by undo.
    void FormShow() override { resetFind(); }
};
QString ProvaList::last;

} // namespace

class TestListWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sortOrder();
    void sortMatchesTheComparison();
    void sortOrders_data();
    void sortOrders();
    void find_data();
    void find();
    void findWindow();
    void doubleClick_data();
    void doubleClick();
    void printPreparesLayout_data();
    void printPreparesLayout();
    void itemWidth_data();
    void itemWidth();
};

void TestListWindow::sortOrder() {
    QStringList lines{QString::fromUtf8("Éclair"), "Zeta", "_x", "AUTOCARRO", "Autobus", "Auto"};
    sortLines(lines);
    // Only a to z fold by case, and after folding 'Z' comes before '_', so "Zeta" sorts before
    // "_x"; 'É' is not folded and sorts last by code.
    QCOMPARE(lines, (QStringList{"Auto", "Autobus", "AUTOCARRO", "Zeta", "_x", QString::fromUtf8("Éclair")}));
    // A padded short value sorts before a longer one with the same beginning.
    QStringList padded{"Autobus  Fiat", "Auto     Fiat"};
    sortLines(padded);
    // The blank after "Auto" sorts before 'b', so the padded shorter value comes first.
    QCOMPARE(padded.first(), QString("Auto     Fiat"));
    // UTF-16 code units, not code points: a surrogate pair (D83D DE00) before U+FF21.
    QStringList units{QString::fromUtf8("x \uFF21"), QString::fromUtf8("x \U0001F600"), "x ~"};
    sortLines(units);
    QCOMPARE(units, (QStringList{"x ~", QString::fromUtf8("x \U0001F600"), QString::fromUtf8("x \uFF21")}));
}

void TestListWindow::sortMatchesTheComparison() {
    // Lines with long shared beginnings, case variants, prefixes, accents and duplicates: the fast sort
    // gives the order of CompareFolded, equal lines in file order.
    QRandomGenerator random(7);
    // Mixes cased letters, a blank, '[' and '_' (which fall between 'Z' and 'a' by code) and an
    // accented letter not folded.
    const QString alphabet = QString::fromUtf8("aAbB _[zZé");
    for (int round = 0; round < 20; ++round) {
        QStringList lines;
        // Between 1 and 399 lines per round, with a fixed seed so any failure can be repeated.
        const int count = random.bounded(1, 400);
        for (int i = 0; i < count; ++i) {
            // About half the lines share a 19-unit beginning, so comparisons must look past a long
            // common prefix.
            QString line = random.bounded(2) ? QStringLiteral("Autovettura   Fiat ") : QString();
            const int length = random.bounded(0, 6);
            for (int k = 0; k < length; ++k)
                line += alphabet.at(random.bounded(int(alphabet.size())));
            lines << line;
        }
        QStringList expected = lines;
        // stable_sort keeps equal lines in file order; sortLines must give the same order, ties
        // included.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString& a, const QString& b) { return CompareFolded(a, b) < 0; });
        sortLines(lines);
        QCOMPARE(lines, expected);
    }
}

namespace {
// Builds a string from raw UTF-16 code units, including units that are not valid characters on
// their own.
QString units(std::initializer_list<char16_t> codes) {
    QString text;
    for (char16_t c : codes)
        text += QChar(c);
    return text;
}
// A run of n copies of one character, used to line up differences at exact positions.
QString run(char c, int n) {
    return QString(n, QLatin1Char(c));
}
} // namespace

void TestListWindow::sortOrders_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    // Case variants of a-z tie and keep file order (abc, ABC, Abc); '_' and '{' sort after 'z';
    // 'É' (0xC9) comes before 'é' (0xE9) because neither is folded.
    QTest::newRow("only a-z fold, folded ties in file order") << QStringList{"_",
                                                                             "abc",
                                                                             "{",
                                                                             "ABC",
                                                                             "z",
                                                                             "Abc",
                                                                             "abd",
                                                                             "Z",
                                                                             QString::fromUtf8("é"),
                                                                             QString::fromUtf8("É")}
                                                              << QStringList{"abc",
                                                                             "ABC",
                                                                             "Abc",
                                                                             "abd",
                                                                             "z",
                                                                             "Z",
                                                                             "_",
                                                                             "{",
                                                                             QString::fromUtf8("É"),
                                                                             QString::fromUtf8("é")};
    // The lengths 23, 24, 25, 47 and 48 sit around 24 and 48 units; a line that is a prefix of
    // another sorts first, and a trailing blank sorts after the shorter line it extends.
    QTest::newRow("lines as long as a key and one longer")
        << QStringList{run('a', 24) + "a", run('a', 24), run('a', 23),
                       run('A', 24) + " ", run('a', 48), run('A', 47)}
        << QStringList{run('a', 23),       run('a', 24), run('A', 24) + " ",
                       run('a', 24) + "a", run('A', 47), run('a', 48)};
    // Lines share 23 units and differ at the 24th: "a" < "aa" < "ab" < "ba".
    QTest::newRow("difference at the last unit of a key")
        << QStringList{run('x', 23) + "ba", run('x', 23) + "ab", run('x', 23) + "aa", run('x', 23) + "a"}
        << QStringList{run('x', 23) + "a", run('x', 23) + "aa", run('x', 23) + "ab", run('x', 23) + "ba"};
    // Lines share 24 or 48 units and differ right after them; case still folds there, so 'B' ties
    // with 'b' and sorts before 'c'.
    QTest::newRow("difference at the first unit of the next key")
        << QStringList{run('x', 24) + "c", run('x', 24) + "B", run('x', 48) + "b", run('x', 48) + "A"}
        << QStringList{run('x', 24) + "B", run('x', 24) + "c", run('x', 48) + "A", run('x', 48) + "b"};
    // Every unit above '~' is compared by plain code value: 0x7E < 0xFD < 0xFE < 0xFF < 0x100 <
    // 0x1FF < 0x200 < 0x2000 < 0x20AC < 0xFFFF.
    QTest::newRow("units on both sides of 255 in code order")
        << QStringList{units({'x', 0x2000}), units({'x', 0x00FE}), units({'x', 0xFFFF}), units({'x', 0x00FF}),
                       units({'x', 0x0100}), units({'x', '~'}),    units({'x', 0x01FF}), units({'x', 0x00FD}),
                       units({'x', 0x20AC}), units({'x', 0x0200})}
        << QStringList{units({'x', '~'}),    units({'x', 0x00FD}), units({'x', 0x00FE}), units({'x', 0x00FF}),
                       units({'x', 0x0100}), units({'x', 0x01FF}), units({'x', 0x0200}), units({'x', 0x2000}),
                       units({'x', 0x20AC}), units({'x', 0xFFFF})};
    // 22 and 23 units leave too little of the first key for a unit above 254.
    for (int shared : {21, 22, 23}) {
        const QString p = run('a', shared);
        QTest::addRow("unit above 254 after %d shared units", shared)
            << QStringList{p + units({0x0100, 'b'}),
                           p + units({0x0100, 'a'}),
                           p + "z",
                           p + units({0x00FF, 'q'}),
                           p + units({0x0100}),
                           p + units({0x00FF, 0x0100}),
                           p + units({0x2000, 'a'}),
                           p + "zz"}
            << QStringList{p + "z",
                           p + "zz",
                           p + units({0x00FF, 'q'}),
                           p + units({0x00FF, 0x0100}),
                           p + units({0x0100}),
                           p + units({0x0100, 'a'}),
                           p + units({0x0100, 'b'}),
                           p + units({0x2000, 'a'})};
    }
    // The four spellings of "alfa" are separated by later lines in the input but still come out in
    // their file order.
    QTest::newRow("folded ties after lines that sort later")
        << QStringList{"zeta", "Alfa", "beta", "ALFA", "zeta", "alfa", "Beta", "aLFA"}
        << QStringList{"Alfa", "ALFA", "alfa", "aLFA", "beta", "Beta", "zeta", "zeta"};
    // Empty lines sort first, and the three 54-unit lines that differ only in case keep their file
    // order.
    QTest::newRow("equal long lines in file order")
        << QStringList{run('q', 50) + "Fiat", "", run('Q', 50) + "FIAT", "b", run('q', 50) + "fiat", ""}
        << QStringList{"", "", "b", run('q', 50) + "Fiat", run('Q', 50) + "FIAT", run('q', 50) + "fiat"};
}

void TestListWindow::sortOrders() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QStringList sorted = lines;
    sortLines(sorted);
    QCOMPARE(sorted, expected);
    // The same lines many times over and shuffled, so large groups are split as well: the order of the
    // comparison, equal lines in file order.
    QStringList many;
    // Forty copies of the rows, with a trailing blank on every even copy, give large groups of
    // equal and almost equal lines.
    for (int copy = 0; copy < 40; ++copy)
        for (const QString& line : lines)
            many << line + (copy % 2 ? QString() : QStringLiteral(" "));
    QRandomGenerator random(11);
    // Shuffling with a fixed seed means equal lines reach the sort in an order that is not the
    // rows' own.
    std::shuffle(many.begin(), many.end(), random);
    QStringList reference = many;
    std::stable_sort(reference.begin(), reference.end(),
                     [](const QString& a, const QString& b) { return CompareFolded(a, b) < 0; });
    // The reference is built by a stable sort, so sortLines must also keep equal lines in their
    // shuffled order.
    sortLines(many);
    QCOMPARE(many, reference);
}

void TestListWindow::find_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("lastAfter");
    // Lines: 0 "Auto Fiat", 1 "Furgone Iveco", 2 "Auto FIAT Punto", 3 "Moto"
    QTest::newRow("new text from the top, any case") << -1 << "fiat"
                                                     << "" << 0 << "fiat";
    QTest::newRow("new text restarts even below") << 2 << "FIAT"
                                                  << "iveco" << 0 << "fiat";
    QTest::newRow("repeat goes to the next hit") << 0 << "fiat"
                                                 << "fiat" << 2 << "fiat";
    QTest::newRow("repeat wraps to the top") << 2 << "Fiat"
                                             << "fiat" << 0 << "fiat";
    // When the only hit is the selected line itself, the wrap finds it again and the selection
    // stays.
    QTest::newRow("repeat, only hit is the selected line") << 1 << "iveco"
                                                           << "iveco" << 1 << "iveco";
    // No line contains "opel": the selection stays on 3, but the text is still stored.
    QTest::newRow("no hit keeps the selection") << 3 << "opel"
                                                << "" << 3 << "opel";
    QTest::newRow("empty text selects the first line") << -1 << ""
                                                       << "x" << 0 << "";
    // The leading blank is kept in the search and in the stored text, so " punto" matches inside
    // "Auto FIAT Punto".
    QTest::newRow("leading blank as typed") << -1 << " punto"
                                            << "" << 2 << " punto";
    QTest::newRow("leading blank not at line start") << -1 << " moto"
                                                     << "" << 0 << " moto";
}

void TestListWindow::find() {
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, last);
    QFETCH(int, expected);
    QFETCH(QString, lastAfter);
    const QStringList lines{"Auto Fiat", "Furgone Iveco", "Auto FIAT Punto", "Moto"};
    // findInList returns the line to select and updates last through its reference.
    QCOMPARE(findInList(lines, selected, typed, last), expected);
    QCOMPARE(last, lastAfter);
}

void TestListWindow::findWindow() {
    ProvaList window;
    window.show();
    // Preset so the test can check that a find on an empty list leaves it unchanged.
    ProvaList::last = "vecchia";
    // An empty list: the plain notice, and the last find text stays.
    {
        testsupport::ModalAnswerer answerer({"OK"});
        // With no lines, clicking Trova only shows a notice with one OK button.
        QTest::mouseClick(window.findButton, Qt::LeftButton);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text,
                 QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QCOMPARE(answerer.seen.first().buttons, QStringList{"OK"});
        QCOMPARE(ProvaList::last, QString("vecchia"));
    }
    // After sorting the lines are "Auto Fiat", "auto fiat", "moto guzzi"; the two FIAT lines tie
    // and keep their file order.
    window.fill({"moto guzzi", "Auto Fiat", "auto fiat"});
    auto* list = window.findChild<QListView*>("lstRecords");
    QCOMPARE(list->font().family(), QString("Courier New"));
    QCOMPARE(list->font().pointSize(), 12);
    // Items are 1600 pixels wide by default, wider than the view.
    QCOMPARE(list->visualRect(list->model()->index(0, 0)).width(), 1600); // long lines scroll sideways
    // Compared in upper case because either of the tied spellings is checked to be first only up
    // to case.
    QCOMPARE(window.lines().first().toUpper(), QString("AUTO FIAT"));
    QCOMPARE(window.selectedIndex(), -1);
    QTest::keyClicks(window.find, "FIAT");
    // Return in the find field moves focus to the find button instead of searching.
    QTest::keyClick(window.find, Qt::Key_Return);
    QCOMPARE(window.focusWidget(), window.findButton);
    QTest::mouseClick(window.findButton, Qt::LeftButton);
    QCOMPARE(window.selectedIndex(), 0);
    QTest::mouseClick(window.findButton, Qt::LeftButton);
    QCOMPARE(window.selectedIndex(), 1);
    QTest::mouseClick(window.findButton, Qt::LeftButton);
    QCOMPARE(window.selectedIndex(), 0);
    QCOMPARE(ProvaList::last, QString("fiat"));
    // Closing removes the lines; showing again empties the find text and the kind's last text, and no undo
    // brings the text back.
    window.close();
    QVERIFY(window.lines().isEmpty());
    window.show();
    QCOMPARE(ProvaList::last, QString());
    QCOMPARE(window.find->text(), QString());
    // Ctrl+Z in the find field must not restore the text it had before the reset.
    QTest::keyClick(window.find, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.find->text(), QString());
}

void TestListWindow::doubleClick_data() {
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("row"); // the line double-clicked; -1 for the empty part of the list
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<bool>("closes");
    QTest::newRow("on a line loads it and closes") << true << 1 << QStringList{"Furgone"} << true;
    QTest::newRow("where no line is closes") << true << -1 << QStringList{} << true;
    QTest::newRow("without load, a line is ignored") << false << 1 << QStringList{} << false;
    QTest::newRow("without load, the empty part is ignored") << false << -1 << QStringList{} << false;
}

void TestListWindow::doubleClick() {
    QFETCH(bool, loads);
    QFETCH(int, row);
    QFETCH(QStringList, loaded);
    QFETCH(bool, closes);
    ProvaList window;
    window.loads = loads;
    auto* list = window.findChild<QListView*>("lstRecords");
    // Gives the list a known size so the point in its empty part below the three lines lies inside
    // the viewport.
    list->setGeometry(0, 0, 400, 300);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Sorted, the lines are "Auto  ", "Furgone", "Moto", so row 1 is "Furgone".
    window.fill({"Auto  ", "Moto", "Furgone"});
    // A line was selected before: a double-click where no line is must not load it.
    window.selectIndex(0);
    const QRect line = list->visualRect(list->model()->index(qMax(row, 0), 0));
    // For row -1 the click falls 5 pixels above the viewport's bottom, which the next line checks
    // holds no item.
    const QPoint at = row >= 0 ? line.center() : QPoint(20, list->viewport()->height() - 5);
    QVERIFY(row >= 0 || !list->indexAt(at).isValid());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(window.loaded, loaded);
    QCOMPARE(window.isVisible(), !closes);
    // Closing also empties the lines, so the list state shows whether the window closed.
    QCOMPARE(window.lines().isEmpty(), closes);
}

void TestListWindow::printPreparesLayout_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty") << 0 << 1;
    // With 100 lines the memo is 1282.2 tall and the band 1292.2, which the report splits over 2
    // pages.
    QTest::newRow("100 lines") << 100 << 2;
}

void TestListWindow::printPreparesLayout() {
    QFETCH(int, count);
    QFETCH(int, pages);
    // Fixes today so the footer date can be compared.
    common::setTodayForTests(QDate(2026, 3, 10));
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString("Auto %1").arg(i, 3, 10, QChar('0'));
    ProvaList window;
    window.fill(lines);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("lista.pdf");
    platform::setPrintDialogForTests([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    // Clicks a direct child push button of the window, expected to be "Stampa", so the report is
    // printed to the PDF through the dialog hook.
    QTest::mouseClick(window.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly), Qt::LeftButton);
    // The hooks are removed at once so that failures below do not leave them in place.
    platform::setPrintDialogForTests({});
    common::setTodayForTests(QDate());
    QVERIFY(QFile(pdf).size() > 0);

    platform::Report& report = window.frxReport();
    QCOMPARE(report.findMemo("txtTitolo")->text(), QString("Prova"));
    QCOMPARE(report.findMemo("txtRiepilogo")->lines(), lines);
    // Each line adds 12.822 to the memo's height; the band is 10 taller than the memo.
    QVERIFY(qAbs(report.findMemo("txtRiepilogo")->height() - count * 12.822) < 1e-9);
    QVERIFY(qAbs(report.findBand("MasterData")->height() - (count * 12.822 + 10)) < 1e-9);
    const auto& prepared = report.preparedPages();
    QCOMPARE(int(prepared.size()), pages);
    QCOMPARE(prepared.first().orientation, QPageLayout::Landscape);
    QCOMPARE(prepared.first().linesOf("txtTitolo"), QStringList{"Prova"});
    QStringList printed;
    for (const auto& page : prepared)
        printed += page.linesOf("txtRiepilogo");
    // Page by page the summary lines add up to all input lines in order, so none is lost or
    // repeated at a page break.
    QCOMPARE(printed, lines);
    // The footer with the print date is on the last page.
    QCOMPARE(prepared.last().linesOf("txtPagina"), QStringList{"Stampa eseguita in data 10/03/2026"});
}

void TestListWindow::itemWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("beforeFill");
    QTest::addColumn<int>("shown");
    // Width 0 means the test never calls setItemWidth, so the 1600 default must show.
    QTest::newRow("default") << 0 << true << 1600;
    QTest::newRow("set before the lines") << 760 << true << 760;
    QTest::newRow("set with lines on show") << 760 << false << 760;
}

void TestListWindow::itemWidth() {
    QFETCH(int, width);
    QFETCH(bool, beforeFill);
    QFETCH(int, shown);
    ProvaList window;
    window.resize(900, 400);
    window.show();
    if (width && beforeFill)
        window.setItemWidth(width);
    window.fill({"riga uno", "riga due"});
    auto* list = window.findChild<QListView*>("lstRecords");
    // Before the later call, the lines show the width set before filling, or the default.
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).width(), width && beforeFill ? shown : 1600);
    if (width && !beforeFill)
        window.setItemWidth(width);
    // A width set after the lines are shown is applied later, so QTRY_COMPARE waits for it rather
    // than checking at once.
    QTRY_COMPARE(list->visualRect(list->model()->index(1, 0)).width(), shown);
}

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
