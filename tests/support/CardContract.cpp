/*
 * Runs the behaviour every card shares as one QtTest object, over whichever card the CardSpec
 * describes. Before each test function, and before each data row, init makes a fresh TestFolder
 * and card; cleanup deletes both afterwards, so no archive or widget state carries from one test
 * to the next. Each test writes an archive of records built by spec_.record, drives the card
 * through run, and then checks four things: the lblPosizione label, the message boxes the
 * ModalAnswerer recorded, the focused widget and the archive bytes on disk. The data-driven tests
 * pair a *_data slot with QFETCH of the same columns.
 */
#include "CardContract.h"

#include "Boxes.h"
#include "Controls.h"
#include "common/ControlText.h"
#include "common/Text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace testsupport {

CardContract::CardContract(CardSpec spec)
    : spec_(std::move(spec)) {}

CardContract::~CardContract() = default;

void CardContract::init() {
    folder_ = std::make_unique<TestFolder>();
    card_ = spec_.make();
    // run depends on this cast whenever spec_.buttons is empty, so a card that is not a CardForm
    // stops here instead of crashing later.
    QVERIFY(dynamic_cast<common::CardForm*>(card_));
    card_->show();
    // The card must be exposed and active before any test checks focusWidget or sends key clicks;
    // otherwise focus and keys would not reach it.
    QVERIFY(QTest::qWaitForWindowExposed(card_));
    QApplication::setActiveWindow(card_);
    // An empty std::function tests false, so a card without a start panel skips the hook.
    if (spec_.shown)
        spec_.shown(card_);
}

// The card is deleted before the folder is reset, so the folder goes after the window that works
// in it.
void CardContract::cleanup() {
    delete card_;
    card_ = nullptr;
    folder_.reset();
}

// The answerer lives only for this one command and collects every box the command raises;
// processEvents then flushes queued work so that seen, the label and the fields show the command's
// full effect.
QList<SeenBox> CardContract::run(Command command) {
    ModalAnswerer answerer;
    if (!spec_.buttons.isEmpty()) {
        // The button name is picked by the Command's ordinal, so spec_.buttons must list seven
        // names in enum order, from First to Save.
        child<QAbstractButton>(card_, spec_.buttons.at(int(command)))->click();
    } else {
        auto* form = dynamic_cast<common::CardForm*>(card_);
        using Step = common::CardForm::Step;
        switch (command) {
        case Command::First:
            form->navigate(Step::First);
            break;
        case Command::Previous:
            form->navigate(Step::Previous);
            break;
        case Command::Next:
            form->navigate(Step::Next);
            break;
        case Command::Last:
            form->navigate(Step::Last);
            break;
        case Command::New:
            form->newCard();
            break;
        case Command::Duplicate:
            form->duplicate();
            break;
        case Command::Save:
            form->save();
            break;
        }
    }
    QCoreApplication::processEvents();
    return answerer.seen;
}

QString CardContract::position() const {
    // The label holds the 1-based number of the record on show, and it is empty on a new card, as
    // the expected values of the tests show.
    return child<QLabel>(card_, "lblPosizione")->text();
}
void CardContract::setPosition(const QString& text) {
    child<QLabel>(card_, "lblPosizione")->setText(text);
}
QWidget* CardContract::field(int required) const {
    // The index follows spec_.required, the same order that sample, setFields and marked use.
    return child<QWidget>(card_, spec_.required.at(required).first);
}
int CardContract::requiredIndex(const QString& name) const {
    for (int k = 0; k < spec_.required.size(); ++k)
        if (spec_.required.at(k).first == name)
            return k;
    // qFatal ends the whole test process, so no value is returned after the loop.
    qFatal("%s is not a required field", qPrintable(name));
}
QString CardContract::fieldText(int required) const {
    return common::controlText(field(required));
}

void CardContract::setFields(const QStringList& texts) {
    // Only the first texts.size() required fields are set; a shorter list leaves the rest as they
    // are.
    for (int i = 0; i < texts.size(); ++i)
        common::setControlText(field(i), texts.at(i));
}

namespace {
// Returns the line edit of an editable drop-down, or the field itself when it is a QLineEdit; any
// other widget gives null.
QLineEdit* editorOf(QWidget* field) {
    if (auto* list = qobject_cast<QComboBox*>(field))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}
} // namespace

// The one-line fields and drop-downs the card shows for editing. A read-only field (a date that only the
// picker sets) has no undo.
QList<QWidget*> CardContract::editableFields() const {
    QList<QWidget*> fields;
    for (QLineEdit* edit : card_->findChildren<QLineEdit*>()) {
        // A drop-down's line edit is reported as the drop-down, so each combo counts once as a
        // field and its text is read through controlText.
        auto* list = qobject_cast<QComboBox*>(edit->parentWidget());
        QWidget* field = list ? static_cast<QWidget*>(list) : edit;
        // A line edit whose window is not the card, or which is hidden or disabled on it, is left
        // out because it cannot be typed into on the card.
        if (!edit->isReadOnly() && field->window() == card_ && field->isVisibleTo(card_) &&
            field->isEnabled())
            fields.append(field);
    }
    return fields;
}

QStringList CardContract::fieldTexts(const QList<QWidget*>& fields) const {
    QStringList texts;
    for (QWidget* field : fields)
        texts.append(field->objectName() + QLatin1Char('=') + common::controlText(field));
    return texts;
}

QStringList CardContract::marked(int n) const {
    // For example, n = 3 gives the sample with markedField replaced by "V3", and every other field
    // keeps its sample text.
    QStringList texts = spec_.sample;
    texts[spec_.markedField] = QStringLiteral("V%1").arg(n);
    return texts;
}

QByteArray CardContract::archiveOf(int records) const {
    QByteArray bytes;
    // archiveOf(3) concatenates the records for V1, V2 and V3; archiveOf(0) is an empty array.
    for (int n = 1; n <= records; ++n)
        bytes += spec_.record(marked(n));
    return bytes;
}

int CardContract::recordSize() const {
    // The byte offsets in the tests depend on every record having this same length, whatever its
    // texts.
    return int(spec_.record(spec_.sample).size());
}

void CardContract::navigation_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("before"); // lblPosizione before the command
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("after"); // lblPosizione after
    QTest::addColumn<bool>("notice");   // the empty-archive notice shows
    QTest::addColumn<bool>("loads");    // a record is loaded
    // The Command ordinals are stored as ints because the data columns hold plain values.
    const int first = int(Command::First), previous = int(Command::Previous), next = int(Command::Next),
              last = int(Command::Last);
    // With an empty archive, each command except previous on 1 shows the empty-archive notice;
    // first and last keep an existing label, while next empties it.
    QTest::newRow("first, empty archive") << 0 << "" << first << "" << true << false;
    QTest::newRow("previous, empty archive") << 0 << "" << previous << "" << true << false;
    QTest::newRow("next, empty archive") << 0 << "" << next << "" << true << false;
    QTest::newRow("last, empty archive") << 0 << "" << last << "" << true << false;
    QTest::newRow("first, empty archive, label kept") << 0 << "2" << first << "2" << true << false;
    QTest::newRow("last, empty archive, label kept") << 0 << "2" << last << "2" << true << false;
    QTest::newRow("next, empty archive, label emptied") << 0 << "2" << next << "" << true << false;
    QTest::newRow("previous on 1, empty archive: silent") << 0 << "1" << previous << "1" << false << false;
    QTest::newRow("first from new") << 3 << "" << first << "1" << false << true;
    QTest::newRow("previous from new") << 3 << "" << previous << "1" << false << true;
    QTest::newRow("next from new") << 3 << "" << next << "1" << false << true;
    QTest::newRow("last from new") << 3 << "" << last << "3" << false << true;
    QTest::newRow("first from 3") << 3 << "3" << first << "1" << false << true;
    QTest::newRow("previous from 3") << 3 << "3" << previous << "2" << false << true;
    QTest::newRow("previous from 2") << 3 << "2" << previous << "1" << false << true;
    // On the first record, previous raises no box, keeps the label and loads nothing.
    QTest::newRow("previous on 1: nothing") << 3 << "1" << previous << "1" << false << false;
    QTest::newRow("next from 1") << 3 << "1" << next << "2" << false << true;
    QTest::newRow("next from 2") << 3 << "2" << next << "3" << false << true;
    QTest::newRow("next on last: nothing") << 3 << "3" << next << "3" << false << false;
    // A label of 7 over a 3-record archive is already past the end, so next does nothing.
    QTest::newRow("next past last: nothing") << 3 << "7" << next << "7" << false << false;
    QTest::newRow("last from 1") << 3 << "1" << last << "3" << false << true;
    QTest::newRow("last on last") << 3 << "3" << last << "3" << false << true;
}

void CardContract::navigation() {
    QFETCH(int, records);
    QFETCH(QString, before);
    QFETCH(int, command);
    QFETCH(QString, after);
    QFETCH(bool, notice);
    QFETCH(bool, loads);
    if (records > 0) // a partial record at the end is not counted
        folder_->write(spec_.archive, archiveOf(records) + QByteArray(recordSize() - 1, 'x'));
    setPosition(before);
    // Writing "unchanged" into the marked field shows whether a record was loaded: a load replaces
    // it with "V" and the new label.
    common::setControlText(field(spec_.markedField), QStringLiteral("unchanged"));
    const auto seen = run(Command(command));
    QCOMPARE(position(), after);
    if (notice)
        COMPARE_ONE_BOX(seen, common::kEmptyArchive, QMessageBox::Information, "OK", "Annulla");
    else
        QCOMPARE(seen.size(), 0);
    QCOMPARE(common::Trim(fieldText(spec_.markedField)), loads ? "V" + after : QString("unchanged"));
    // The rows with 0 records write no file first, so this checks that the command itself creates
    // the archive.
    QVERIFY(folder_->exists(spec_.archive)); // a missing archive is created by any command
}

void CardContract::requiredFieldsInOrder_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("missing"); // the field whose warning shows
    const int count = int(spec_.required.size());
    // QStringList(count) holds count empty strings, so the first required field must be the one
    // that warns.
    QTest::newRow("all empty") << QStringList(count) << 0;
    for (int k = 0; k < count; ++k) {
        QStringList blank = spec_.sample;
        // Spaces alone must count as empty, because the check trims the text.
        blank[k] = QStringLiteral("   ");
        QTest::addRow("%s of blanks, the others filled", qPrintable(spec_.required.at(k).first))
            << blank << k;
        // For k == 0 the "empty from k on" list would equal the all-empty row, so it is skipped.
        if (k == 0)
            continue;
        // For example, count 3 and k 2 give {sample0, sample1, ""}, and the warning must name
        // field 2 even though only field 2 is empty.
        QStringList empty = spec_.sample.mid(0, k);
        while (empty.size() < count)
            empty.append(QString());
        QTest::addRow("%s and those after it empty", qPrintable(spec_.required.at(k).first)) << empty << k;
    }
}

void CardContract::requiredFieldsInOrder() {
    QFETCH(QStringList, texts);
    QFETCH(int, missing);
    run(Command::New);
    setFields(texts);
    const auto seen = run(Command::Save);
    COMPARE_ONE_BOX(seen, spec_.required.at(missing).second, QMessageBox::Warning);
    // After the warning, focus must sit on the field that failed, and no archive may exist,
    // because the save stopped before opening it.
    QCOMPARE(card_->focusWidget(), field(missing));
    QVERIFY(!folder_->exists(spec_.archive)); // the archive is not even opened
    QCOMPARE(position(), QString());
}

void CardContract::saveAppendsThenOverwrites() {
    // Five marked records, then a new card saved from the sample: the record is appended as number
    // 6 and the first five stay byte for byte.
    folder_->write(spec_.archive, archiveOf(5));
    const int size = recordSize();
    run(Command::New);
    setFields(spec_.sample);
    auto seen = run(Command::Save);
    COMPARE_ONE_BOX(seen, spec_.appended, QMessageBox::Information);
    QCOMPARE(position(), QString("6"));
    QByteArray bytes = folder_->read(spec_.archive);
    QCOMPARE(bytes.size(), 6 * size);
    QCOMPARE(bytes.left(5 * size), archiveOf(5));
    QCOMPARE(bytes.mid(5 * size), spec_.record(spec_.sample));
    // A second save writes over the same record.
    QStringList changed = spec_.sample;
    changed[spec_.markedField] = QStringLiteral("W");
    setFields(changed);
    seen = run(Command::Save);
    COMPARE_ONE_BOX(seen, common::kSavedOver, QMessageBox::Information);
    QCOMPARE(position(), QString("6"));
    bytes = folder_->read(spec_.archive);
    QCOMPARE(bytes.size(), 6 * size);
    QCOMPARE(bytes.left(5 * size), archiveOf(5));
    QCOMPARE(bytes.mid(5 * size), spec_.record(changed));
}

void CardContract::saveOverwritesRecordOnShow() {
    folder_->write(spec_.archive, archiveOf(3));
    // First then Next shows record 2, and the save must rewrite only the bytes between size and 2
    // * size.
    run(Command::First);
    run(Command::Next);
    QCOMPARE(position(), QString("2"));
    QStringList changed = marked(2);
    changed[spec_.markedField] = QStringLiteral("Z"); // the field that takes any text
    setFields(changed);
    const auto seen = run(Command::Save);
    COMPARE_ONE_BOX(seen, common::kSavedOver, QMessageBox::Information);
    const int size = recordSize();
    const QByteArray bytes = folder_->read(spec_.archive);
    QCOMPARE(bytes.size(), 3 * size);
    QCOMPARE(bytes.left(size), spec_.record(marked(1)));
    QCOMPARE(bytes.mid(size, size), spec_.record(changed));
    QCOMPARE(bytes.mid(2 * size), spec_.record(marked(3)));
}

void CardContract::saveFailures_data() {
    QTest::addColumn<bool>("folderInstead"); // the archive's name taken by a folder
    QTest::newRow("archive is a folder") << true;
    QTest::newRow("record past the end of a shrunken file") << false;
}

void CardContract::saveFailures() {
    QFETCH(bool, folderInstead);
    QByteArray before;
    // A folder with the archive's name makes the file impossible to open; the other case points
    // the label at record 5 of a 2-record file.
    if (folderInstead) {
        QVERIFY(QDir(folder_->folder()).mkdir(spec_.archive));
    } else {
        before = archiveOf(2);
        folder_->write(spec_.archive, before);
        setPosition("5");
    }
    const QString position0 = position();
    setFields(spec_.sample);
    auto seen = run(Command::Save);
    COMPARE_ONE_BOX(seen, common::kArchiveFailure, spec_.failureIcon, "OK", "Annulla"); // never the success
    QCOMPARE(position(), position0);
    if (!folderInstead) {
        // The file must keep its exact bytes: no record is written past the end and no gap is
        // filled.
        QCOMPARE(folder_->read(spec_.archive), before); // no record written into a gap
        return;
    }
    // This only runs for the folder case, where navigation must also hit the unopenable archive.
    seen = run(Command::First); // the navigation reports the same failure
    COMPARE_ONE_BOX(seen, common::kArchiveFailure, spec_.failureIcon);
}

void CardContract::duplicateThenSave() {
    if (!spec_.hasDuplicate)
        QSKIP("the card has no duplicate");
    // With no record on show, duplicate is refused with a warning before any archive exists.
    auto seen = run(Command::Duplicate);
    COMPARE_ONE_BOX(seen, common::kDuplicateRefused, QMessageBox::Warning);
    folder_->write(spec_.archive, archiveOf(3));
    run(Command::Last);
    QCOMPARE(position(), QString("3"));
    // Duplicating record 3 empties the label, keeps the marked V3 text and empties each field in
    // duplicateClears.
    seen = run(Command::Duplicate);
    COMPARE_ONE_BOX(seen, common::kDuplicateDone, QMessageBox::Information);
    QCOMPARE(position(), QString());
    QCOMPARE(common::Trim(fieldText(spec_.markedField)), QString("V3"));
    for (const QString& name : spec_.duplicateClears) {
        // Each name in duplicateClears must be a required field, or requiredIndex ends the run.
        const int k = requiredIndex(name);
        QCOMPARE(common::Trim(fieldText(k)), QString());
        common::setControlText(field(k), spec_.sample.at(k));
    }
    seen = run(Command::Save);
    COMPARE_ONE_BOX(seen, spec_.appended, QMessageBox::Information);
    QCOMPARE(position(), QString("4"));
    const int size = recordSize();
    const QByteArray bytes = folder_->read(spec_.archive);
    QCOMPARE(bytes.size(), 4 * size);
    QCOMPARE(bytes.left(3 * size), archiveOf(3)); // the original is untouched
    // Going to First and back to Last reloads record 4 from disk, which shows that the save stored
    // the duplicated V3 text.
    run(Command::First);
    run(Command::Last);
    QCOMPARE(position(), QString("4"));
    QCOMPARE(common::Trim(fieldText(spec_.markedField)), QString("V3"));
}

void CardContract::newCardAfterDuplicate() {
    folder_->write(spec_.archive, archiveOf(2));
    run(Command::First);
    // Cards without duplicate run the same check from a plain record on show.
    if (spec_.hasDuplicate)
        run(Command::Duplicate);
    const auto seen = run(Command::New);
    QCOMPARE(seen.size(), 0);
    QCOMPARE(position(), QString());
    QCOMPARE(fieldText(spec_.markedField), QString());
    // The focus goes to spec_.firstField, or to required field 0 when it is empty.
    QCOMPARE(card_->focusWidget(),
             spec_.firstField.isEmpty() ? field(0) : child<QWidget>(card_, spec_.firstField));
    QCOMPARE(folder_->read(spec_.archive), archiveOf(2));
}

void CardContract::undoAfterNew_data() {
    QTest::addColumn<bool>("fromRecord"); // New from a saved record on show, not from the typed card
    QTest::newRow("typed on a new card") << false;
    QTest::newRow("record on show") << true;
}

// New sets every field as a text of the program's, which starts the field's undo history again: an undo
// brings back neither what was typed nor the record on show, so the next save cannot store either in the
// new record.
void CardContract::undoAfterNew() {
    QFETCH(bool, fromRecord);
    run(Command::New);
    const QList<QWidget*> fields = editableFields();
    QVERIFY(!fields.isEmpty());
    // These "name=text" values are what a new card shows, the reference for the later comparisons.
    const QStringList fresh = fieldTexts(fields);
    {
        ModalAnswerer answerer; // a field's check on leaving may warn
        for (QWidget* field : fields) {
            field->setFocus(Qt::OtherFocusReason);
            // Selecting all makes "12" replace the text, so every plain line edit is known to have
            // changed.
            editorOf(field)->selectAll();
            const QString before = common::controlText(field);
            QTest::keyClicks(field, QStringLiteral("12"));
            // A drop-down may take nothing but an entry of its list.
            if (qobject_cast<QLineEdit*>(field))
                QVERIFY2(common::controlText(field) != before, qPrintable(field->objectName()));
        }
    }
    // This saves the sample as record 1, then uses New and First so that a saved record is on show
    // before the second New.
    if (fromRecord) {
        setFields(spec_.sample);
        run(Command::Save);
        QCOMPARE(position(), QString("1"));
        run(Command::New);
        run(Command::First);
        QCOMPARE(position(), QString("1"));
    }
    run(Command::New);
    QCOMPARE(fieldTexts(fields), fresh);
    {
        ModalAnswerer answerer;
        for (QWidget* field : fields) {
            field->setFocus(Qt::OtherFocusReason);
            // Ctrl+Z is sent to each field after New, and it must leave every field at its fresh
            // text.
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        }
    }
    QCOMPARE(fieldTexts(fields), fresh);
    setFields(spec_.sample);
    const auto seen = run(Command::Save);
    COMPARE_ONE_BOX(seen, spec_.appended, QMessageBox::Information);
    const int size = recordSize();
    const QByteArray bytes = folder_->read(spec_.archive);
    // The archive holds either the one new record, or record 1 plus the new one, and the last
    // record must hold exactly the sample.
    QCOMPARE(bytes.size(), (fromRecord ? 2 : 1) * size);
    QCOMPARE(bytes.mid(bytes.size() - size), spec_.record(spec_.sample));
}

} // namespace testsupport
