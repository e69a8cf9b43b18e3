/*
 * Tests the card printing path: parsing the copies answer, where each text lands on the device,
 * and how the user can stop printing at the question, the copies prompt or the print dialog. Each
 * test drives common::printCard through platform test hooks. The prompt hook installed in init
 * records every prompt and answers from the fixture fields. Optional hooks replace the print
 * dialog and the print target, so documents land on a RecordingDevice instead of a printer.
 * ModalAnswerer clicks the named message-box buttons, and cleanup removes every hook so that one
 * test's fakes do not reach the next.
 */
#include "ModalAnswerer.h"
#include "RecordingDevice.h"
#include "common/CardPrint.h"
#include "common/Clock.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/PrintJob.h"
#include "platform/Report.h"

#include <QFile>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using testsupport::ModalAnswerer;
using testsupport::RecordedText;
using testsupport::RecordingDevice;

namespace {

// The question printCard is asked to show; the tests check that the message box shows exactly this
// text with a question icon.
const QString kQuestion = QStringLiteral("Si vuole stampare la presente scheda?");

// Builds a card with a title and 20 label/value rows, "Etichetta k:" and "valore k" for k from 1
// to 20, so every text is unique and can be found once on the device.
common::CardPrintContent twentyRows() {
    common::CardPrintContent card{QStringLiteral("SCHEDA DI PROVA"), {}};
    for (int i = 1; i <= 20; ++i)
        card.rows.push_back({QStringLiteral("Etichetta %1:").arg(i), QStringLiteral("valore %1").arg(i)});
    return card;
}

// Rebuilds the fonts the card is expected to use: 14 point bold underlined for the title, and 12
// point for rows and footer.
QFont font(int points, bool bold, bool underline) {
    QFont f(QStringLiteral("Courier New"), points);
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// Rounds the measured single-line height to a whole device unit, because the positions checked
// below are exact integer multiples of it.
int heightOf(const QFont& f, QPaintDevice* device, const QString& text) {
    return int(std::nearbyint(QFontMetricsF(f, device).size(Qt::TextSingleLine, text).height()));
}

// The top of the line a recorded text stands on.
double topOf(const RecordedText& t, QPaintDevice* device) {
    return t.baseline.y() - QFontMetricsF(t.font, device).ascent();
}

} // namespace

class TestCardPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void copiesFromAnswer_data();
    void copiesFromAnswer();
    void geometryFollowsMeasuredUnits();
    void longValueStaysOnItsRow();
    void stopsWhereTheUserStops_data();
    void stopsWhereTheUserStops();
    void answerPresetsTheDialog_data();
    void answerPresetsTheDialog();
    void oneDocumentPerCopy();
    void printsOnARealPrinter();
    void copiesPromptTakesOneLineAndKeepsTheCursor();

private:
    // Each prompt the hook sees, stored as "caption|label|preset" so one string comparison checks
    // all three.
    QStringList prompts_;
    // What the prompt hook returns when it does not cancel; init resets it to "1".
    QString promptAnswer_;
    // When true, the prompt hook returns no value, which printCard treats as the user cancelling.
    bool promptCancels_ = false;
};

void TestCardPrint::init() {
    // Fixes the clock so the footer's date and time can be compared with fixed text.
    common::setNowForTests(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 9)));
    prompts_.clear();
    promptAnswer_ = QStringLiteral("1");
    promptCancels_ = false;
    // Replaces the copies prompt for every test; copiesPromptTakesOneLineAndKeepsTheCursor clears
    // it again to get the real dialog.
    platform::setTextPromptAnswerForTests([this](const platform::TextPrompt& p) -> std::optional<QString> {
        prompts_ << (p.caption + "|" + p.label + "|" + p.preset);
        if (promptCancels_)
            return std::nullopt;
        return promptAnswer_;
    });
}

void TestCardPrint::cleanup() {
    // Clearing all hooks matters for printsOnARealPrinter, which sets no print target and so
    // relies on none being left over.
    platform::setTextPromptAnswerForTests({});
    platform::setPrintDialogForTests({});
    platform::setPrintTargetForTests({});
    common::setTodayForTests(QDate());
}

void TestCardPrint::copiesFromAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("copies");
    QTest::newRow("preset") << "1" << 1;
    QTest::newRow("three") << "3" << 3;
    QTest::newRow("leading zeros") << "007" << 7;
    // Zero is accepted as a number and passed on as zero copies; only answers that fail to parse
    // fall back to 1.
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("blanks only") << "   " << 1;
    QTest::newRow("letters") << "tre" << 1;
    // Blanks on either side make the answer invalid rather than being trimmed, so the result is
    // the fallback of 1.
    QTest::newRow("blank before") << " 2" << 1;
    QTest::newRow("blank after") << "2 " << 1;
    QTest::newRow("minus") << "-2" << 1;
    QTest::newRow("largest int") << "2147483647" << 2147483647;
    // One past INT_MAX overflows an int, and the answer is rejected with the fallback rather than
    // wrapped.
    QTest::newRow("too large for an int") << "2147483648" << 1;
    QTest::newRow("far too large") << "99999999999999999999" << 1;
}

void TestCardPrint::copiesFromAnswer() {
    QFETCH(QString, answer);
    QFETCH(int, copies);
    QCOMPARE(common::copiesFromAnswer(answer), copies);
}

void TestCardPrint::geometryFollowsMeasuredUnits() {
    RecordingDevice device;
    const common::CardPrintContent card = twentyRows();
    common::printCardDocuments(device, 1, card);
    QCOMPARE(device.documents.size(), 1);

    const QFont title = font(14, true, true);
    // Both units are the height of one line in the title font on the recording device; the layout
    // is checked as whole multiples of them.
    const int u = heightOf(title, &device, "X");
    const int L = heightOf(title, &device, "Y");
    QVERIFY(u > 100 && L > 100); // 14 points at 1200 dpi

    // Finds a text that must be drawn exactly once on the first document; any other count aborts
    // the whole run with qFatal rather than failing one test.
    const auto one = [&](const QString& text) {
        const QList<RecordedText> hits = device.find(0, text);
        if (hits.size() != 1)
            qFatal("%s drawn %d times", qPrintable(text), int(hits.size()));
        return hits.first();
    };
    const RecordedText head = one(card.title);
    QCOMPARE(head.baseline.x(), double(u));
    QCOMPARE(topOf(head, &device), double(L));
    QCOMPARE(head.font.pointSize(), 14);
    QVERIFY(head.font.bold() && head.font.underline());
    QCOMPARE(head.colour, QColor(Qt::black));

    for (int k = 1; k <= 20; ++k) {
        const RecordedText label = one(card.rows[size_t(k - 1)].label);
        const RecordedText value = one(card.rows[size_t(k - 1)].value);
        QCOMPARE(label.baseline.x(), double(u));
        // Values start 15 units in from the left, labels one unit in.
        QCOMPARE(value.baseline.x(), double(15 * u));
        // Rows sit two lines apart after a one-line gap below the title: row 1 at 3L, row 20 at
        // 41L.
        QCOMPARE(topOf(label, &device), double((2 * k + 1) * L));
        QCOMPARE(topOf(value, &device), double((2 * k + 1) * L));
        QCOMPARE(label.font.pointSize(), 12);
        QVERIFY(!label.font.bold() && !label.font.underline());
        QVERIFY(value.font.bold() && !value.font.underline());
    }

    const RecordedText footer =
        one("Stampa eseguita in data 09/03/2026 alle ore " + device.documents[0].texts.last().text.right(8));
    // Two lines below the last row: row 20 is at 41L, so the footer is at 43L.
    QCOMPARE(topOf(footer, &device), double(43 * L));
    QCOMPARE(footer.baseline.x(), double(u));
    QVERIFY(footer.font.bold() && footer.font.underline());
    QCOMPARE(footer.font.pointSize(), 12);
    QVERIFY(QTime::fromString(footer.text.right(8), "HH:mm:ss").isValid());
    QCOMPARE(footer.text.right(8), QString("14:05:09")); // the program's clock
}

void TestCardPrint::longValueStaysOnItsRow() {
    RecordingDevice device;
    // A 300-character value, far wider than the page, checks that a value is never wrapped onto
    // further lines.
    common::CardPrintContent card{"T", {{"Note:", QString(300, 'W')}, {"Dopo:", "x"}}};
    common::printCardDocuments(device, 1, card);
    const QList<RecordedText> texts = device.documents[0].texts;
    // title, two labels, two values, footer: the long value is one line, the next row keeps its place
    QCOMPARE(texts.size(), 6);
    const int L = heightOf(font(14, true, true), &device, "Y");
    // Second row at (2·2+1)L = 5L, the same place as with short values.
    QCOMPARE(topOf(device.find(0, "Dopo:").first(), &device), double(5 * L));
    QCOMPARE(topOf(device.find(0, "x").first(), &device), double(5 * L));
    // Footer two lines after the last row: 5L + 2L = 7L.
    QCOMPARE(topOf(texts.last(), &device), double(7 * L));
}

void TestCardPrint::stopsWhereTheUserStops_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("promptCancels");
    QTest::addColumn<bool>("dialogCancels");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("No at the question") << "No" << false << false << 0 << 0;
    QTest::newRow("cancel at the prompt") << QString::fromUtf8("Sì") << true << false << 1 << 0;
    QTest::newRow("cancel in the dialog") << QString::fromUtf8("Sì") << false << true << 1 << 1;
}

void TestCardPrint::stopsWhereTheUserStops() {
    QFETCH(QString, question);
    QFETCH(bool, promptCancels);
    QFETCH(bool, dialogCancels);
    QFETCH(int, prompts);
    QFETCH(int, dialogs);
    promptCancels_ = promptCancels;
    int dialogsShown = 0;
    // Counts dialog openings and cancels the dialog when the row asks for it; otherwise the fake
    // printer is accepted.
    platform::setPrintDialogForTests([&](QPrinter&) {
        ++dialogsShown;
        return !dialogCancels;
    });
    RecordingDevice device;
    platform::setPrintTargetForTests([&](QPrinter&) { return &device; });
    ModalAnswerer answerer({question});
    // With a null parent the message box, prompt and dialog have no owner window.
    common::printCard(nullptr, kQuestion, twentyRows());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen[0].text, kQuestion);
    QCOMPARE(answerer.seen[0].icon, QMessageBox::Question);
    QCOMPARE(answerer.seen[0].buttons, QStringList({QString::fromUtf8("Sì"), "No"}));
    QCOMPARE(prompts_.size(), prompts);
    if (prompts)
        QCOMPARE(prompts_[0], "Numero copie da stampare|Copie:|1");
    QCOMPARE(dialogsShown, dialogs);
    // None of the three ways of stopping may send a document to the device.
    QCOMPARE(device.documents.size(), 0);
}

void TestCardPrint::answerPresetsTheDialog_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("preset");
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("letters") << "due" << 1;
    QTest::newRow("blank before digits") << " 2" << 1;
    QTest::newRow("two") << "2" << 2;
    QTest::newRow("too large") << "5000000000" << 1;
}

void TestCardPrint::answerPresetsTheDialog() {
    QFETCH(QString, answer);
    QFETCH(int, preset);
    // The prompt's answer goes through the same parsing as copiesFromAnswer, and the result is the
    // copy count the printer holds when the dialog opens.
    promptAnswer_ = answer;
    int seen = -1;
    platform::setPrintDialogForTests([&](QPrinter& printer) {
        seen = printer.copyCount();
        // Cancels, so only the preset is observed and nothing is printed.
        return false;
    });
    ModalAnswerer answerer({QString::fromUtf8("Sì")});
    common::printCard(nullptr, kQuestion, twentyRows());
    QCOMPARE(seen, preset);
}

// The copies prompt's field takes a pasted line as one line, and after an undo and a redo the next digit
// lands at the cursor that shows.
void TestCardPrint::copiesPromptTakesOneLineAndKeepsTheCursor() {
    // Without the hook the real QInputDialog opens, and onOther handles it as a modal that is not
    // a message box.
    platform::setTextPromptAnswerForTests({});
    int copies = -1;
    platform::setPrintDialogForTests([&](QPrinter& printer) {
        copies = printer.copyCount();
        return false;
    });
    ModalAnswerer answerer({QString::fromUtf8("Sì")});
    QString shown;
    answerer.onOther = [&](QWidget* modal) {
        auto* prompt = qobject_cast<QInputDialog*>(modal);
        if (!prompt)
            return false;
        auto* field = prompt->findChild<QLineEdit*>();
        field->setFocus();
        // Starts after the preset "1", so typing "2" gives "12".
        field->end(false);
        QTest::keyClicks(field, "2");
        // Selects the "2" and deletes it; undo brings back "12" and redo deletes it again, leaving
        // "1" with the cursor at the end, so "3" gives "13".
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keySequence(field, QKeySequence::Undo);
        QTest::keySequence(field, QKeySequence::Redo);
        QTest::keyClicks(field, "3");
        // The pasted text ends in CR LF; in a one-line field only "4" is kept, giving "134".
        platform::setClipboardText("4\r\n");
        QTest::keySequence(field, QKeySequence::Paste);
        shown = field->text();
        prompt->accept();
        return true;
    };
    common::printCard(nullptr, kQuestion, twentyRows());
    QCOMPARE(shown, "134");
    // The accepted text becomes the printer's copy count before the dialog opens.
    QCOMPARE(copies, 134);
}

void TestCardPrint::oneDocumentPerCopy() {
    promptAnswer_ = "3";
    platform::setPrintDialogForTests([](QPrinter&) { return true; });
    RecordingDevice device;
    int printerCopies = -1;
    int printerDpi = -1;
    platform::setPrintTargetForTests([&](QPrinter& printer) {
        printerCopies = printer.copyCount();
        printerDpi = printer.resolution();
        return &device;
    });
    ModalAnswerer answerer({QString::fromUtf8("Sì")});
    common::printCard(nullptr, kQuestion, twentyRows());
    // The printer handed to the print target holds one copy, at 1200 dpi, even though 3 copies
    // were asked for.
    QCOMPARE(printerCopies, 1);
    QCOMPARE(printerDpi, 1200);
    // The copies are printed as three separate documents instead.
    QCOMPARE(device.documents.size(), 3);
    for (const auto& document : device.documents) {
        QVERIFY(document.ended);
        QCOMPARE(document.texts.first().text, "SCHEDA DI PROVA");
        QVERIFY(document.texts.last().text.startsWith("Stampa eseguita in data 09/03/2026 alle ore "));
        // 42 texts per document: the title, 20 labels, 20 values and the footer.
        QCOMPARE(document.texts.size(), 42);
    }

    // Copies lowered to none in the dialog: nothing prints.
    device.documents.clear();
    platform::setPrintDialogForTests([](QPrinter& printer) {
        // Sets the copy count to zero in the dialog, after the prompt's answer of 3.
        printer.setCopyCount(0);
        return true;
    });
    ModalAnswerer again({QString::fromUtf8("Sì")});
    common::printCard(nullptr, kQuestion, twentyRows());
    QCOMPARE(device.documents.size(), 0);
}

void TestCardPrint::printsOnARealPrinter() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scheda.pdf");
    promptAnswer_ = "2";
    // No print target hook is set, so the real QPrinter is used; the dialog hook only sends its
    // output to a PDF file.
    platform::setPrintDialogForTests([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    ModalAnswerer answerer({QString::fromUtf8("Sì")});
    common::printCard(nullptr, kQuestion, twentyRows());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file starts with the PDF signature, so real output was written.
    QVERIFY(file.read(5) == "%PDF-");
}

QTEST_MAIN(TestCardPrint)
#include "tst_cardprint.moc"
