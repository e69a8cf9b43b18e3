/*
 * Reads and writes the text of the kinds of text control the program uses: one-line edits,
 * drop-downs, labels and plain or rich memos. Setting one-line text goes through setFieldText and
 * then shows the start of the text, while writeControlText finds a control by its object name and
 * throws Failure when no text control has that name.
 */
#include "common/ControlText.h"

#include "common/Failure.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace common {

void setFieldText(QLineEdit* field, const QString& text) {
    field->setText(text);
}

void setFieldText(QComboBox* list, const QString& text) {
    list->setEditText(text);
}

void emptyField(QLineEdit* field) {
    setFieldText(field, QString());
}

void emptyField(QComboBox* list) {
    setFieldText(list, QString());
}

bool setControlText(QWidget* control, const QString& text) {
    // A one-line field shows the beginning of its text, not the end where setText leaves the cursor.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        setFieldText(edit, text);
        edit->setCursorPosition(0);
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
        setFieldText(combo, text);
        combo->lineEdit()->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else
        return false;
    return true;
}

QString controlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    // The current text is read from any drop-down, editable or not.
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    return QString();
}

void writeControlText(QWidget* window, const QString& controlName, const QString& text) {
    // With no window the control is null, no cast matches it, and the Failure is thrown as for an
    // unknown name.
    QWidget* control = window ? window->findChild<QWidget*>(controlName) : nullptr;
    if (!setControlText(control, text))
        throw Failure("no text control named " + controlName.toStdString());
}

} // namespace common
