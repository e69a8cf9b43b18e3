// The edits the rule carries out itself, so that they leave the undo steps a plain line edit leaves for the
// user's keys. An edit that brings in other characters than the user's (fitted into the code page, upper-
// cased) goes through the same Qt operation with those characters, over the same selection; a blank a
// rewriting field trims at an end of its text then goes as the key that removes it would. The texts on the
// way are never shown: the field is quiet until its last step, and an undo never stops at them.
#include "common/EditRule.h"

#include <QSignalBlocker>

#include <algorithm>

namespace common {

void EditRule::carry(const Verdict& verdict, const std::function<void()>& edit) {
    carrying_ = true;
    {
        const QSignalBlocker quiet(verdict.head + verdict.tail > 0 ? field_ : nullptr);
        tellIncoming(verdict.in);
        edit();
        incoming_.reset();
    }
    trimEnds(verdict.head, verdict.tail);
    carrying_ = false;
}

// Removes head characters at the start of the text and tail at its end: by Backspace or Delete where the
// cursor stands beside them (as a user removes a blank), otherwise as a selection.
void EditRule::trimEnds(int head, int tail) {
    int steps = head + tail;
    const auto step = [this, &steps](const auto& removal) {
        const QSignalBlocker quiet(--steps > 0 ? field_ : nullptr);
        removal();
    };
    if (tail > 0) {
        const int size = int(field_->text().size());
        if (field_->cursorPosition() == size && !field_->hasSelectedText()) {
            for (int i = 0; i < tail; ++i)
                step([this] { field_->backspace(); });
        } else {
            steps -= tail - 1;
            step([this, size, tail] {
                const int cursor = std::min(field_->cursorPosition(), size - tail);
                field_->setSelection(size - tail, tail);
                field_->del();
                field_->setCursorPosition(cursor);
            });
        }
    }
    if (head > 0) {
        const int cursor = field_->cursorPosition();
        if ((cursor == 0 || cursor == head) && !field_->hasSelectedText()) {
            for (int i = 0; i < head; ++i)
                step([this, cursor] {
                    if (cursor == 0)
                        field_->del();
                    else
                        field_->backspace();
                });
        } else {
            steps -= head - 1;
            step([this, cursor, head] {
                field_->setSelection(0, head);
                field_->del();
                field_->setCursorPosition(std::max(0, cursor - head));
            });
        }
    }
}

// Carries out an edit rewritten whole: the part of the text that differs from the verdict's goes, as one edit
// of the user's, and the verdict's takes its place. The part is found around the verdict's cursor, so that a
// typed character goes in at the cursor as a key puts it, in the same undo step as the typing before it.
void EditRule::replaceWith(const Verdict& verdict) {
    const QString now = field_->text();
    const QString& text = verdict.text;
    const int cursor = verdict.cursor;
    const SharedEnds ends = sharedEnds(now, text);
    const qsizetype after = text.size() - cursor;
    qsizetype from = ends.head;
    qsizetype to = now.size() - ends.tail;
    QString in = text.mid(from, text.size() - ends.tail - from);
    // What follows the cursor in the verdict's text, the field's text ends with too: the edit ends there.
    if (after <= now.size() && QStringView(now).right(after) == QStringView(text).mid(cursor)) {
        to = now.size() - after;
        from = std::min({ends.head, qsizetype(cursor), to});
        in = text.mid(from, cursor - from);
    }
    if (from == to && in.isEmpty())
        return;
    carrying_ = true;
    if (from < to)
        field_->setSelection(int(from), int(to - from));
    else if (field_->hasSelectedText() || field_->cursorPosition() != from)
        field_->setCursorPosition(int(from));
    if (in.isEmpty())
        field_->del();
    else
        field_->insert(in);
    if (field_->cursorPosition() != cursor)
        field_->setCursorPosition(cursor);
    carrying_ = false;
}

// Closes the undo step, as Qt's own paste does before and after its text: the next edit starts a step of its
// own. Qt keeps that mark to itself; moving the cursor sets it, and so does clear() on an empty text, which
// changes nothing else. Removing a selection sets it too.
void EditRule::separate() {
    if (field_->hasSelectedText())
        return;
    if (field_->text().isEmpty()) {
        field_->clear();
        return;
    }
    const int at = field_->cursorPosition();
    field_->setCursorPosition(at > 0 ? at - 1 : at + 1);
    field_->setCursorPosition(at);
}

// Tells the validator what the edit under way brings in; nothing is told of an edit that brings nothing.
void EditRule::tellIncoming(const QString& in) {
    if (in.isEmpty())
        incoming_.reset();
    else
        incoming_ = in;
}

} // namespace common
