/*
 * Tests the shared card behaviour of common::CardForm through SmallCard, a two-field card over
 * "piccolo.pro", and the digit filtering of fields through DigitField. The tests follow the card
 * from save, checks, duplicate and record display to the message boxes it raises, which
 * ModalAnswerer collects, and to the bytes it writes into the TestFolder. The field tests drive
 * key presses, edits, pastes, undo and input method commits and compare the text and cursor that
 * result. main runs these tests first and then the shared CardContract over the same SmallCard.
 */
#include "Boxes.h"
#include "CardContract.h"
#include "ModalAnswerer.h"
#include "TestFolder.h"
#include "common/CardForm.h"
#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Text.h"
#include "platform/Clipboard.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using testsupport::ModalAnswerer;

namespace {

// A function-local static, so the layout is built on first use and every card and record here
// shares the one object: Nome is eight wide, Note four.
const common::RecordLayout& smallLayout() {
    static const common::RecordLayout layout{{"Nome", 8}, {"Note", 4}};
    return layout;
}

// A card of two fields over "piccolo.pro", shaped as the other cards differ from the vehicle card.
class SmallCard : public QWidget, public common::CardForm {
public:
    // QWidget is the first base, so it is built before CardForm receives this and the label's
    // parent; the fields are made after both bases.
    explicit SmallCard(common::CardMessages messages)
        : common::CardForm(this, new QLabel(this), std::move(messages))
        , nome(new QLineEdit(this))
        , note(new QLineEdit(this)) {
        setObjectName("frmPiccolo");
        // At this point the position label is the only QLabel child, since both fields are
        // QLineEdits, so findChild finds that label.
        findChild<QLabel*>()->setObjectName("lblPosizione");
        nome->setObjectName("txtNome");
        note->setObjectName("txtNote");
    }

    QLineEdit* nome;
    QLineEdit* note;
    // Switches the tests set to pick the branches of duplicateOpensArchive, checkBeforeSave and
    // requiredFields; calls logs the afterLoad and afterSave hooks in order.
    bool opensOnDuplicate = false;
    bool extraCheckFails = false;
    bool noteRequired = false;
    QStringList calls;

protected:
    common::ArchiveFile openArchive() override {
        return common::ArchiveFile(QStringLiteral("piccolo.pro"), smallLayout());
    }
    // An empty card shows an empty name and "0,00" as its note, which showRecordFromAList checks
    // after newCard.
    void clearFields() override {
        common::emptyField(nome);
        common::setFieldText(note, "0,00");
    }
    QWidget* firstField() const override { return nome; }
    void recordToFields(const common::Record& r) override {
        common::setFieldText(nome, r.get(0));
        common::setFieldText(note, r.get(1));
    }
    void fieldsToRecord(common::Record& r) const override {
        r.set(0, nome->text());
        r.set(1, note->text());
    }
    void afterLoad(qint64 n) override { calls.append("load " + QString::number(n)); }
    void afterSave(qint64 n) override { calls.append("save " + QString::number(n)); }
    bool checkBeforeSave() override {
        // The base check runs first; when it refuses, the extra check is never reached, so only
        // one box is shown.
        if (!common::CardForm::checkBeforeSave())
            return false;
        if (extraCheckFails) {
            platform::showPlain(this, "data non valida");
            return false;
        }
        return true;
    }
    // With noteRequired, as in the contract spec, both fields are required, in this order;
    // otherwise only the name.
    QList<common::RequiredField> requiredFields() const override {
        if (noteRequired)
            return {{nome, "manca il nome"}, {note, "manca la nota"}};
        return {{nome, "manca il nome"}};
    }
    bool duplicateOpensArchive() const override { return opensOnDuplicate; }
    // On a duplicate the note goes back to "0,00" while the name stays.
    void duplicateFields() override { common::setFieldText(note, "0,00"); }
};

} // namespace

class TestCardForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void appendMessageAndFailureKind_data();
    void appendMessageAndFailureKind();
    void checksStopTheSaveBeforeTheArchive();
    void duplicateThatOpensTheArchive();
    void showRecordFromAList();
    void upperCaseKeepsTheCursor_data();
    void upperCaseKeepsTheCursor();
    void filteredFieldKeys_data();
    void filteredFieldKeys();
    void filteredFieldEdits_data();
    void filteredFieldEdits();
    void filteredFieldUndoSteps_data();
    void filteredFieldUndoSteps();
    void longerProgramText();
    void inputMethodCommitJudged_data();
    void inputMethodCommitJudged();
};

// Each row pairs the text shown after an append with the kind failures are reported as, and the
// icon that kind must give the box.
void TestCardForm::appendMessageAndFailureKind_data() {
    QTest::addColumn<QString>("appended");
    QTest::addColumn<int>("failureKind");
    QTest::addColumn<int>("failureIcon");
    QTest::newRow("vehicle and mileage: inserita")
        << common::kAppendedInserita << int(platform::MsgKind::Error) << int(QMessageBox::Critical);
    QTest::newRow("appointment and cost: salvata")
        << common::kAppendedSalvata << int(platform::MsgKind::Error) << int(QMessageBox::Critical);
    QTest::newRow("mileage: failures as warnings")
        << common::kAppendedInserita << int(platform::MsgKind::Warning) << int(QMessageBox::Warning);
}

void TestCardForm::appendMessageAndFailureKind() {
    QFETCH(QString, appended);
    QFETCH(int, failureKind);
    QFETCH(int, failureIcon);
    testsupport::TestFolder folder;
    // The messages are the appended text, the kind for archive failures, and a third kind kept at
    // Error.
    SmallCard card({appended, platform::MsgKind(failureKind), platform::MsgKind::Error});
    // The blanks around the name and the eight-character width of Nome both show in the bytes
    // checked after the save.
    card.nome->setText("  Mario Rossi  ");
    {
        ModalAnswerer answerer;
        card.save();
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, appended);
    }
    // The first record appended is at position 1, and afterSave is told the same number.
    QCOMPARE(card.position(), 1);
    QCOMPARE(card.calls, QStringList{"save 1"});
    // Fourteen bytes: the name trimmed and cut to "Mario Ro", its eight characters, with the empty
    // note after it.
    QCOMPARE(folder.read("piccolo.pro"), QByteArray("\x08Mario Ro\x00\x00\x00\x00\x00", 14));
    // The archive gone and a folder in its place: navigation and save report it with the card's kind.
    QVERIFY(QFile::remove(folder.path("piccolo.pro")));
    // A folder where the archive should be makes opening it fail, while the folder still exists.
    QVERIFY(QDir(folder.folder()).mkdir("piccolo.pro"));
    // Save and navigation each run under a fresh answerer, so each must raise exactly one failure
    // box on its own.
    for (const bool saving : {true, false}) {
        ModalAnswerer answerer;
        if (saving)
            card.save();
        else
            card.navigate(common::CardForm::Step::Last);
        COMPARE_ONE_BOX(answerer.seen, common::kArchiveFailure, QMessageBox::Icon(failureIcon));
    }
    // The failures leave the card on the record it held.
    QCOMPARE(card.position(), 1);
}

void TestCardForm::checksStopTheSaveBeforeTheArchive() {
    testsupport::TestFolder folder;
    SmallCard card({});
    // The card is shown and exposed so that the focus moved to the missing field can be checked.
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    {
        ModalAnswerer answerer;
        card.save();
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QString("manca il nome"));
        QCOMPARE(card.focusWidget(), card.nome);
    }
    // With the name filled the required check passes, so the box now comes from the extra check.
    card.nome->setText("Anna");
    card.extraCheckFails = true;
    {
        ModalAnswerer answerer;
        card.save();
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QString("data non valida"));
    }
    // Neither refused save created the archive or reached afterSave.
    QVERIFY(!folder.exists("piccolo.pro"));
    QVERIFY(card.calls.isEmpty());
}

void TestCardForm::duplicateThatOpensTheArchive() {
    testsupport::TestFolder folder;
    SmallCard card({});
    card.opensOnDuplicate = true;
    card.nome->setText("Anna");
    {
        ModalAnswerer answerer;
        // The first save creates the archive, so the later failure comes from opening it, not from
        // a missing file.
        card.save();
    }
    card.note->setText("12");
    QVERIFY(QFile::remove(folder.path("piccolo.pro")));
    QVERIFY(QDir(folder.folder()).mkdir("piccolo.pro"));
    ModalAnswerer answerer;
    card.duplicate();
    // The test expects one box only: once the archive fails, the duplicate ends there.
    QCOMPARE(answerer.seen.size(), 1); // the failure, not the "now edit" box
    QCOMPARE(answerer.seen.first().text, common::kArchiveFailure);
    QCOMPARE(card.position(), 0); // the cursor is emptied before the archive is opened
    // The note keeps "12" instead of the "0,00" duplicateFields sets, so the fields were not
    // rewritten.
    QCOMPARE(card.note->text(), QString("12"));
}

void TestCardForm::showRecordFromAList() {
    testsupport::TestFolder folder;
    SmallCard card({});
    common::Record r(smallLayout());
    r.set(0, "Luca");
    // A record handed in from a list is shown at the position given, here 7, and afterLoad gets
    // that same number.
    card.showRecord(r, 7);
    QCOMPARE(card.nome->text(), QString("Luca"));
    QCOMPARE(card.position(), 7);
    QCOMPARE(card.calls, QStringList{"load 7"});
    card.newCard();
    QCOMPARE(card.position(), 0);
    QCOMPARE(card.note->text(), QString("0,00"));
}

// Rows give the text typed, the cursor before, and the text and cursor after rewriting. A blank
// trimmed before the cursor moves it back one: " ab" with the cursor at 3 becomes "AB" with the
// cursor at 2.
void TestCardForm::upperCaseKeepsTheCursor_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("after");
    QTest::newRow("at the end") << "ab1" << 3 << "AB1" << 3;
    QTest::newRow("in the middle") << "aB1" << 1 << "AB1" << 1;
    QTest::newRow("a blank trimmed before the cursor") << " ab" << 3 << "AB" << 2;
    QTest::newRow("cursor right after the trimmed blank") << " ab" << 1 << "AB" << 0;
    QTest::newRow("a blank trimmed at the end") << "ab " << 3 << "AB" << 2;
    QTest::newRow("inner blank kept") << "a b" << 2 << "A B" << 2;
    // The test expects the accented letter to stay lowercase while the plain letters are raised.
    QTest::newRow("accented letters kept")
        << QString::fromUtf8("cittè") << 5 << QString::fromUtf8("CITTè") << 5;
    QTest::newRow("already so: untouched") << "AB" << 1 << "AB" << 1;
}

void TestCardForm::upperCaseKeepsTheCursor() {
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(QString, shown);
    QFETCH(int, after);
    QLineEdit field;
    // The field must be set up for upper case before rewriteTyped is called on it.
    common::upperCaseTyping(&field);
    field.setText(typed);
    field.setCursorPosition(cursor);
    common::rewriteTyped(&field);
    QCOMPARE(field.text(), shown);
    QCOMPARE(field.cursorPosition(), after);
}

// A digits-only field of four, as the cards filter theirs: keys through keyPasses, edits through filterField.
class DigitField : public QLineEdit {
public:
    // A width of four and a digit test on edits; keys are judged separately in keyPressEvent.
    DigitField() {
        setMaxLength(4);
        common::filterField(this, common::isDigitChar);
    }

protected:
    // A key that keyPasses refuses is swallowed here and never reaches QLineEdit.
    void keyPressEvent(QKeyEvent* event) override {
        if (common::keyPasses(event, common::isDigitChar))
            QLineEdit::keyPressEvent(event);
    }
};

void TestCardForm::filteredFieldKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    // The field holds "12", cursor at the end.
    QTest::newRow("digit typed") << int(Qt::Key_7) << int(Qt::NoModifier) << ""
                                 << "127";
    QTest::newRow("letter refused") << int(Qt::Key_A) << int(Qt::NoModifier) << ""
                                    << "12";
    // "12" plus "34" fills the four places exactly; "345" would make five and is refused whole.
    QTest::newRow("paste by key of digits that fit") << int(Qt::Key_V) << int(Qt::ControlModifier) << "34"
                                                     << "1234";
    QTest::newRow("paste by key holding letters, refused whole")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << "3a4b"
        << "12";
    QTest::newRow("paste by key past the width, refused whole")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << "345"
        << "12";
    // Line ends, tabs and blanks around the clipboard text are dropped before judging, but a blank
    // inside refuses the paste.
    QTest::newRow("paste by key with a line end") << int(Qt::Key_V) << int(Qt::ControlModifier) << "34\r\n"
                                                  << "1234";
    QTest::newRow("paste by key with blanks and a tab around")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << " \t34 "
        << "1234";
    QTest::newRow("paste by key with a blank inside, refused whole")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << "3 4"
        << "12";
    // " 34\n" is five characters with its blanks and would not fit, but as "34" it does.
    QTest::newRow("paste by key fitting only without its blanks")
        << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << " 34\n"
        << "1234";
    QTest::newRow("other control key refused") << int(Qt::Key_B) << int(Qt::ControlModifier) << ""
                                               << "12";
    // The navigation rows need a second key, a 9, to show where the cursor went or what was
    // selected.
    QTest::newRow("select all, then a digit replaces") << int(Qt::Key_A) << int(Qt::ControlModifier) << ""
                                                       << "9";
    QTest::newRow("home, then a digit goes first") << int(Qt::Key_Home) << int(Qt::NoModifier) << ""
                                                   << "912";
}

void TestCardForm::filteredFieldKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    // Set before every row, so the rows that do not paste see an empty clipboard.
    platform::setClipboardText(clipboard);
    DigitField field;
    field.setText(QStringLiteral("12"));
    QTest::keyClick(&field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Only the two navigation rows send the following 9; Ctrl+A matches here only with Control
    // alone held.
    if (key == Qt::Key_Home || (key == Qt::Key_A && modifiers == Qt::ControlModifier))
        QTest::keyClick(&field, Qt::Key_9);
    QCOMPARE(field.text(), shown);
}

// Each edit is checked, against the characters and the width: the text the program set may hold more; a
// refused edit leaves the text whole, the cursor and the selection as they were.
void TestCardForm::filteredFieldEdits_data() {
    // showWhole sets the program text, which may be longer than the width, and edits are then
    // judged against it.
    QTest::addColumn<QString>("before"); // set by the program
    QTest::addColumn<int>("from");       // the selection the edit replaces
    QTest::addColumn<int>("length");
    // "123456" with the cursor at 6 and a Backspace gives "12345", still five, so it is refused;
    // with 4 and 5 selected it gives "1234" and is taken.
    QTest::addColumn<QString>("inserted"); // empty: Backspace
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::newRow("digits inserted in the middle") << "14" << 1 << 0 << "23"
                                                   << "1234" << 3;
    QTest::newRow("a selection replaced by as many digits") << "1234" << 1 << 2 << "99"
                                                            << "1994" << 3;
    QTest::newRow("a letter among digits refused") << "12" << 1 << 0 << "3a"
                                                   << "12" << 1;
    QTest::newRow("a selection kept when the paste is refused") << "1234" << 1 << 2 << "9x"
                                                                << "1234" << 3;
    QTest::newRow("past the width refused") << "123" << 3 << 0 << "45"
                                            << "123" << 3;
    QTest::newRow("a longer program text: a deletion still too long refused") << "123456" << 6 << 0 << ""
                                                                              << "123456" << 6;
    QTest::newRow("a longer program text: shortened into the width taken") << "123456" << 4 << 2 << ""
                                                                           << "1234" << 4;
    QTest::newRow("a longer program text: replaced whole") << "123456" << 0 << 6 << "7"
                                                           << "7" << 1;
    QTest::newRow("a longer program text: a digit refused") << "123456" << 0 << 0 << "7"
                                                            << "123456" << 0;
    // Only the inserted characters are judged: the letter the program set stays, and "1a2" is
    // within the width.
    QTest::newRow("a program letter stays, a digit taken") << "1a" << 2 << 0 << "2"
                                                           << "1a2" << 3;
    QTest::newRow("a repeated letter refused") << "1a" << 2 << 0 << "a"
                                               << "1a" << 2;
}

void TestCardForm::filteredFieldEdits() {
    QFETCH(QString, before);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    DigitField field;
    common::showWhole(&field, before);
    if (length > 0)
        field.setSelection(from, length);
    else
        field.setCursorPosition(from);
    // An empty inserted string stands for Backspace over the selection or before the cursor.
    if (inserted.isEmpty())
        field.backspace();
    else
        field.insert(inserted);
    QCOMPARE(field.text(), after);
    QCOMPARE(field.cursorPosition(), cursor);
    // After a refused edit over a selection, the same characters must still be selected.
    if (length > 0 && after == before)
        QCOMPARE(field.selectedText(), before.mid(from, length));
}

// After typing "12": a paste is one undo step of its own, and a refused one leaves the steps as they were.
void TestCardForm::filteredFieldUndoSteps_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("overAll"); // pasted over the whole text selected
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("undone");
    // Rows give the clipboard, whether the paste goes over the whole text, the text after the
    // paste and the text after one undo.
    QTest::newRow("taken after the typing") << " 34\n"
                                            << false << "1234"
                                            << "12";
    QTest::newRow("taken over the typing") << "9" << true << "9"
                                           << "12";
    // A refused paste adds no undo step, so undo takes back the typing and leaves an empty field.
    QTest::newRow("refused for a letter") << "3a" << false << "12"
                                          << "";
    QTest::newRow("refused past the width") << "345" << false << "12"
                                            << "";
    QTest::newRow("refused over the typing") << "1 2" << true << "12"
                                             << "";
}

void TestCardForm::filteredFieldUndoSteps() {
    QFETCH(QString, clipboard);
    QFETCH(bool, overAll);
    QFETCH(QString, shown);
    QFETCH(QString, undone);
    platform::setClipboardText(clipboard);
    DigitField field;
    // The two typed digits form the step that undo reaches after a refused paste.
    QTest::keyClicks(&field, "12");
    if (overAll)
        field.selectAll();
    QTest::keySequence(&field, QKeySequence::Paste);
    QCOMPARE(field.text(), shown);
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), undone);
    // Redo must bring back the text shown after the paste, whether it was taken or refused.
    QTest::keySequence(&field, QKeySequence::Redo);
    QCOMPARE(field.text(), shown);
}

// A program's text longer than the width is shown whole; the user's edits never leave it longer than the
// width, a removal neither, so it is shortened into the width in one edit; undo and redo go back to the
// texts it held. The program's next text that fits brings the width back.
void TestCardForm::longerProgramText() {
    DigitField field;
    common::showWhole(&field, QStringLiteral("123456"));
    QCOMPARE(field.text(), QString("123456"));
    field.setCursorPosition(3);
    // At cursor 3, Backspace would leave "12456" and Delete "12356", both five long, so both are
    // refused.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), QString("123456"));
    field.setSelection(2, 2);
    // Removing "34" leaves "1256", within the width, so it is taken and the cursor stays at 2.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QString("1256"));
    QCOMPARE(field.cursorPosition(), 2);
    // A 7 at the cursor would make "17256", five long, and is refused.
    QTest::keyClick(&field, Qt::Key_7);
    QCOMPARE(field.text(), QString("1256"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QString("156"));
    // The two removals are one undo step.
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QString("123456"));
    QTest::keySequence(&field, QKeySequence::Redo);
    QCOMPARE(field.text(), QString("156"));
    field.setText(QStringLiteral("12"));
    QCOMPARE(field.maxLength(), 4);
    // Back at the width of four, "12" plus "345" makes five and is refused.
    field.insert(QStringLiteral("345"));
    QCOMPARE(field.text(), QString("12"));
}

// The small card under the contract every card keeps.
testsupport::CardSpec smallCardSpec() {
    // The spec hands CardContract the way to build the card, the archive name, how to build the
    // bytes of a record from the required values, the required fields with their messages, and
    // sample values for them.
    testsupport::CardSpec spec;
    spec.make = [] {
        auto* card = new SmallCard({});
        // The contract checks two required fields, so the note must be required too.
        card->noteRequired = true;
        return card;
    };
    spec.archive = "piccolo.pro";
    spec.record = [](const QStringList& required) {
        common::Record r(smallLayout());
        r.set(0, required.at(0));
        r.set(1, required.at(1));
        // The bytes come from a Record over the same layout, so they match what the card itself
        // writes.
        return r.bytes();
    };
    spec.required = {{"txtNome", "manca il nome"}, {"txtNote", "manca la nota"}};
    spec.sample = {"Mario", "12"};
    return spec;
}

// What an input method commits is judged as a paste is, at the cursor of "12".
void TestCardForm::inputMethodCommitJudged_data() {
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits that fit") << "34"
                                     << "1234";
    QTest::newRow("past the width, refused whole") << "345"
                                                   << "12";
    QTest::newRow("a letter, refused whole") << "3a"
                                             << "12";
}

void TestCardForm::inputMethodCommitJudged() {
    QFETCH(QString, commit);
    QFETCH(QString, shown);
    DigitField field;
    // setText leaves the cursor at the end, so the commit is judged as text added after "12".
    field.setText(QStringLiteral("12"));
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(&field, &event);
    QCOMPARE(field.text(), shown);
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TestCardForm test;
    testsupport::CardContract contract(smallCardSpec());
    const int failed = QTest::qExec(&test, argc, argv);
    // Both suites always run, since the bitwise or evaluates both calls; the exit code is nonzero
    // when either reports a failure.
    return failed | QTest::qExec(&contract, argc, argv);
}
#include "tst_cardform.moc"
