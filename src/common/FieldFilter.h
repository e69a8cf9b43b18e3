// What the user's edits bring into one-line fields: a pasted or dropped text comes in as one line, fields
// that take only some characters judge what each edit brings in, stored fields take only what their file
// holds, and drop-downs take their value only from their list. Each edit of the user's (a key, a paste, a
// drop, an input method, the context menu's Cut and Delete) is judged before it reaches the field: a refused
// edit changes nothing, its undo history included; an edit taken leaves the undo steps a plain line edit
// leaves. A drag the field would refuse is refused already while it hovers, one it takes only in part is
// answered as a copy, and after every undo and redo the cursor and the selection are set again from the
// text, so that the next edit lands at the cursor that shows. A refused input method commit still ends its
// composition. How the rule does it: EditRule.h.
#pragma once

#include <functional>

class QChar;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QString;
class QWidget;

namespace common {

using CharFilter = std::function<bool(QChar)>;

// A number field: an edit of the user's that brings in a character the filter refuses, or that leaves the
// text longer than the field's own width (its maximum length when the rule is made, whatever longer text
// showWhole shows), is refused whole, as a pasted number is never taken with some of its characters dropped
// or cut to the width. A removal too: only the program's own text may be longer, and the user shortens it
// into the width in one edit. A pasted or dropped text is judged as one line (OneLine), an input method's
// commit without its control characters (BlankControls). The program's own texts are set as they are.
void filterField(QLineEdit* field, CharFilter allowed);
// A field that takes any text, but from the user's edits no more than width characters: the program may set
// a longer text, which the user can shorten but not lengthen.
void limitTyping(QLineEdit* field, int width);
// Every line edit of window that has no rule of its own takes a pasted or dropped text as one line, an input
// method's commit without control characters, and its undo and redo through the rule.
void takeOneLine(QWidget* window);
// Sets a text of the program's that may be longer than the filtered field's width, such as a normalised
// amount (setText cuts a text to the maximum length): the width gives way while such a text is shown, and
// comes back with the program's next text that fits. The user's edits never leave the text longer than the
// width.
void showWhole(QLineEdit* field, const QString& text);

// The keys a filtered field takes: Backspace, Delete, the left and right arrows, Home, End, the editing
// shortcuts (paste, copy, cut, select all, undo, redo), the characters the filter allows, and the keys that
// move between fields (Tab, Enter) or only modify others.
bool keyPasses(const QKeyEvent* event, const CharFilter& allowed);

// A field that rewrites what is typed: what every edit of the user's brings in goes through typed (letters
// upper-cased, some characters left out; typed leaves its own result as it is), and blanks at the ends of
// the text are dropped. The edit reaches the field as the same edit with the rewritten characters, and a
// blank it leaves at an end goes as a key would remove it, so that undo and redo walk the history as in a
// plain field and no step shows a text unrewritten. An edit the rewrite leaves as the text was changes
// nothing. The program's own texts are set as they are; the first edit of the user's in a text of the
// program's that is not rewritten rewrites it whole. With a typing limit or a number rule, install that
// first.
void rewriteTyping(QLineEdit* field, std::function<QString(const QString&)> typed);
// The same with the letters a-z upper-cased.
void upperCaseTyping(QLineEdit* field);
// The last guard, for a field's typing handler: a text that an edit left unrewritten is rewritten, though
// its undo history then starts again. The text an undo or a redo brings back stays as it was shown.
void rewriteTyped(QLineEdit* field);

// A field whose file stores its text in Windows-1252 shows only characters the code page holds, by every
// way in: a letter outside it comes in fitted (platform::fitAnsi: without the mark, or plain), any other
// character is left out, and an edit left with nothing is refused. The program's own texts are set as
// they are.
void takeOnlyAnsi(QLineEdit* field);
// The same for every one-line field of window, drop-downs included.
void takeOnlyAnsiEverywhere(QWidget* window);

// A drop-down whose text is free: what the user types stays as typed, with no completion from the list.
void keepTypedText(QComboBox* list);
// A drop-down whose value comes only from its list: no completion, and an edit of the user's may only empty
// its text, so it takes nothing from a paste (keys, context menu), a drop or an input method. Its keys are
// the window's, through pickListKey.
void takeOnlyFromList(QComboBox* list);

// Whether a focus event moves the focus between fields. The field's own context menu or drop-down list
// opening and closing (Qt::PopupFocusReason) and the window losing or regaining activation are no such move:
// a leave handler that rewrites the text skips them, or a Paste from the menu lands in a rewritten field.
bool isFieldFocusChange(const QEvent* event);

// Drop-downs that take no typing: the value comes only from the list.
enum class PickKey {
    Pass,    // handled as usual: Tab, Shift+Tab, Left, Right, a modifier alone
    Enter,   // Enter or Return: the window's Enter rule
    Clear,   // Backspace or Delete: the text is emptied
    Swallow, // anything else: nothing happens
};
PickKey pickListKey(const QKeyEvent& key);
// Forgets the selected entry and keeps the text (QComboBox::setCurrentIndex(-1) would also empty an
// editable drop-down's text); no signal is sent.
void resetSelection(QComboBox* list);
// On leaving the list: a text, trimmed, that is none of the entries is emptied.
void keepOnlyListed(QComboBox* list);
// The same where the list takes more spellings than its entries: a text accepted refuses is emptied.
void keepOnlyAccepted(QComboBox* list, const std::function<bool(const QString&)>& accepted);

bool isDigitChar(QChar c);
bool isAmountChar(QChar c); // digits and the comma

} // namespace common
