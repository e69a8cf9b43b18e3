// The history of a field's texts. Undo and redo stay Qt's own, which groups typing into steps as users know
// it, and every undo and redo goes through the rule, which then sets the cursor and the selection again from
// the text itself, whatever they look like. Qt 6.4 can leave, after a redo, a selection that starts before
// the text, a cursor past its end, or selection bounds it does not report that the next input method commit
// takes as a selection; mending only the symptoms seen has missed some. Setting both through the line edit
// after each step resets every bound Qt keeps, so no broken one can be missed. The texts an undo may stop at
// are those shown since the program's last text: Qt starts its history again at every setText, also of the
// text the field holds, which no signal tells; an empty history starts this rule's again too.
#include "common/EditRule.h"

#include <algorithm>

namespace common {

// Qt starts a field's undo history again at every text of the program's, also at the one it holds already
// (no textChanged then): an empty history starts this rule's too, before the next edit.
void EditRule::restartIfNoHistory() {
    if (!field_->isUndoAvailable() && !field_->isRedoAvailable())
        held_ = {field_->text()};
}

void EditRule::changed(const QString& text) {
    shown_ = text;
    if (replaying_)
        return;
    // A text of the program's starts the history again.
    if (!field_->isModified())
        held_.clear();
    held_.insert(text);
    // The program's next text that fits brings the width back after a longer one.
    if (widened_ && text.size() <= width_ && !field_->isModified()) {
        field_->setMaxLength(width_);
        widened_ = false;
    }
}

// Qt says so after this rule refused an edit; otherwise it has just cut an insertion to the maximum length,
// and the edit is refused when it is judged, unless nothing changed (the field was full).
void EditRule::rejected() {
    incoming_.reset();
    if (std::exchange(refusing_, false))
        return;
    if (field_->text() != shown_)
        cut_ = true;
}

// An undo or a redo goes back to a text the field held: none is refused. Qt's steps can stop half way
// through an edit the rule carried out in several (a blank trimmed after the text came in), or one that
// removed twice (an input method's commit over a selection, replacing more), on a text never shown: the step
// goes on to the next text held. The cursor and the selection are set again from the text after every step.
void EditRule::replay(bool redo) {
    restartIfNoHistory();
    replaying_ = true;
    do {
        if (redo)
            field_->redo();
        else
            field_->undo();
    } while (!held_.contains(field_->text()) &&
             (redo ? field_->isRedoAvailable() : field_->isUndoAvailable()));
    replaying_ = false;
    held_.insert(field_->text());
    settle();
}

// Whether the cursor and the selection the field reports lie within its text.
bool EditRule::withinText() const {
    const int size = int(field_->text().size());
    const int cursor = field_->cursorPosition();
    if (cursor < 0 || cursor > size)
        return false;
    return !field_->hasSelectedText() ||
           (field_->selectionStart() >= 0 && field_->selectionEnd() <= size &&
            (cursor == field_->selectionStart() || cursor == field_->selectionEnd()));
}

// Sets the cursor and the selection again from the text: the cursor within it, a selection only where it
// lies within it. Setting the cursor also sets every selection bound of the line edit anew.
void EditRule::settle() {
    const std::optional<Span> selection = withinText() ? selectionOf(field_) : std::nullopt;
    field_->setCursorPosition(std::clamp(field_->cursorPosition(), 0, int(field_->text().size())));
    if (selection)
        select(field_, *selection);
}

} // namespace common
