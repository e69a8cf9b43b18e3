// Writes a text into another window's control found by its name, whatever kind of text control it is.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace common {

// The one way the program sets or empties the text of a one-line field or a drop-down: the field's undo
// history starts again, so that no undo brings back a text it held before (QLineEdit::clear() and
// QComboBox::clearEditText() are edits of the user's kind, which an undo takes back). The cursor goes to the
// end, as after setText.
void setFieldText(QLineEdit* field, const QString& text);
void setFieldText(QComboBox* list, const QString& text);
void emptyField(QLineEdit* field);
void emptyField(QComboBox* list);

// Edits, drop-down edits (free text, also when not among the items), labels and memos. Throws Failure when
// the window has no such control.
void writeControlText(QWidget* window, const QString& controlName, const QString& text);
// The same on a control at hand; false when it is no text control. One-line fields show the text's start.
bool setControlText(QWidget* control, const QString& text);
// The text of a text control, as shown; empty for any other widget.
QString controlText(const QWidget* control);

} // namespace common
