/*
 * Shared behaviour of the archive card windows: moving between records, new card, duplicate and
 * save. The derived window supplies the archive (openArchive), the field mapping (recordToFields,
 * fieldsToRecord), the required fields, the stored amounts and the hooks run before save and after
 * load or save. The position label is the shared state: it holds the number of the record on show,
 * or nothing for a new or duplicated card, and save overwrites that record or appends when it is
 * empty. Archive failures become a message of the kind the CardMessages give.
 */
#include "common/CardForm.h"

#include "common/ControlText.h"
#include "common/Failure.h"
#include "common/Numbers.h"
#include "common/Text.h"

#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace common {

using platform::MsgKind;
using platform::showKinded;

QString trimmedText(const QWidget* field) {
    return Trim(controlText(field));
}

CardForm::CardForm(QWidget* window, QLabel* lblPosizione, CardMessages messages)
    : window_(window)
    , lblPosizione_(lblPosizione)
    , messages_(std::move(messages)) {}

CardForm::~CardForm() = default;

// Anything but a positive number gives 0: "", "abc" and "-3" all give 0, while " 12 " gives 12.
qint64 CardForm::position() const {
    bool ok = false;
    const qint64 n = Trim(lblPosizione_->text()).toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

void CardForm::PulisciScheda() {
    clearFields();
    lblPosizione_->clear();
    if (QWidget* first = firstField())
        first->setFocus(Qt::OtherFocusReason);
}

// Does not call afterLoad; navigate calls it once the file is closed.
void CardForm::load(ArchiveFile& file, qint64 number) {
    recordToFields(file.read(number));
    lblPosizione_->setText(QString::number(number));
}

void CardForm::showRecord(const Record& record, qint64 number) {
    recordToFields(record);
    lblPosizione_->setText(QString::number(number));
    afterLoad(number);
}

// With 5 records: Next from 3 loads 4, from 5 returns with nothing reloaded, and from a new card
// (0) loads 1. Previous with the label "1" returns, from 0 or 2 loads 1, and from 4 loads 3. An
// empty archive only shows the empty-archive message, after Next has cleared the label.
void CardForm::navigate(Step step) {
    try {
        qint64 loaded = 0;
        {
            ArchiveFile file = openArchive();
            const qint64 count = file.count();
            const qint64 p = position();
            switch (step) {
            case Step::First:
                if (count > 0)
                    loaded = 1;
                break;
            case Step::Last:
                if (count > 0)
                    loaded = count;
                break;
            case Step::Next:
                if (count == 0)
                    lblPosizione_->clear();
                else if (p < count)
                    loaded = p + 1;
                else
                    return; // the last record is on show
                break;
            case Step::Previous:
                if (Trim(lblPosizione_->text()) == QLatin1String("1"))
                    return;
                if (count > 0)
                    loaded = p <= 2 ? 1 : p - 1;
                break;
            }
            if (count == 0) {
                file.close();
                showKinded(window_, MsgKind::Information, kEmptyArchive);
                return;
            }
            load(file, loaded);
            file.close();
        }
        // The inner block has ended, so the archive object is gone before the derived window's
        // hook runs.
        afterLoad(loaded);
    } catch (const std::exception&) {
        showKinded(window_, messages_.archiveFailure, kArchiveFailure);
    }
}

void CardForm::newCard() {
    try {
        // Clears the fields and the position, then puts focus on the first field.
        PulisciScheda();
    } catch (const std::exception&) {
        // A new card that could not be fully prepared is still a new card.
    }
}

void CardForm::duplicate() {
    // Only a card on show from the archive can be duplicated. Clearing the label makes the next
    // save append a copy instead of overwriting the original.
    if (Trim(lblPosizione_->text()).isEmpty()) {
        showKinded(window_, MsgKind::Warning, kDuplicateRefused);
        return;
    }
    lblPosizione_->clear();
    try {
        // The derived window decides whether duplicateFields needs the archive open.
        if (duplicateOpensArchive()) {
            ArchiveFile file = openArchive();
            duplicateFields();
            file.close();
        } else {
            duplicateFields();
        }
    } catch (const std::exception&) {
        showKinded(window_, messages_.duplicateFailure, kArchiveFailure);
        return;
    }
    showKinded(window_, MsgKind::Information, kDuplicateDone);
}

bool CardForm::checkBeforeSave() {
    for (const RequiredField& required : requiredFields()) {
        if (trimmedText(required.field).isEmpty()) {
            showKinded(window_, MsgKind::Warning, required.warning);
            required.field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool CardForm::amountsKept() {
    for (const StoredAmount& amount : storedAmounts()) {
        if (!KeepsAmount(amount.field->text(), amount.width)) {
            showKinded(window_, MsgKind::Warning, kAmountTooLong.arg(amount.width));
            amount.field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void CardForm::save() {
    // beforeSave runs before the checks, so what it changes in the fields is what gets checked and
    // stored.
    beforeSave();
    if (!checkBeforeSave() || !amountsKept())
        return;
    qint64 number = 0;
    bool appended = false;
    try {
        ArchiveFile file = openArchive();
        Record record(file.layout());
        fieldsToRecord(record);
        const qint64 shown = position();
        // A positive number in the label overwrites that record; an empty label or 0 appends, and
        // the number comes from file.append.
        if (!Trim(lblPosizione_->text()).isEmpty() && shown > 0) {
            file.overwrite(shown, record);
            number = shown;
        } else {
            number = file.append(record);
            appended = true;
        }
        // Nothing is called saved before it is on the disk.
        file.flush();
        // The label gets the number only after the flush succeeds, so a failure leaves it as it
        // was.
        lblPosizione_->setText(QString::number(number));
        file.close();
    } catch (const std::exception&) {
        showKinded(window_, messages_.archiveFailure, kArchiveFailure);
        return;
    }
    try {
        // The record is already on disk here; a failing afterSave shows the archive message all
        // the same.
        afterSave(number);
    } catch (const std::exception&) {
        showKinded(window_, messages_.archiveFailure, kArchiveFailure);
        return;
    }
    // An append shows the window's own message; an overwrite shows the fixed kSavedOver.
    showKinded(window_, MsgKind::Information, appended ? messages_.appended : kSavedOver);
}

} // namespace common
