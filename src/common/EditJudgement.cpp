// The judgement of an edit: what it brings in as the field takes it, and whether the field takes what it
// leaves. An edit is tried on a stand-in holding the field's text, cursor, selection and maximum length, so
// that Qt's own editing says what it would leave; the line edit never sees an edit the rule refuses, which
// keeps its text, cursor and undo history (Qt erases the redo steps of an edit its validator refuses). The
// validator stays behind as the last guard, for the edits no entry tells of.
#include "common/EditRule.h"

#include "common/Text.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <utility>

namespace common {

std::optional<Span> selectionOf(const QLineEdit* line) {
    if (!line->hasSelectedText())
        return std::nullopt;
    const int start = line->selectionStart();
    const int end = line->selectionEnd();
    return line->cursorPosition() == start ? Span{end, start} : Span{start, end};
}

void select(QLineEdit* line, Span span) {
    line->setSelection(span.anchor, span.cursor - span.anchor);
}

SharedEnds sharedEnds(const QString& a, const QString& b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    SharedEnds ends;
    while (ends.head < shorter && a.at(ends.head) == b.at(ends.head))
        ++ends.head;
    while (ends.tail < shorter - ends.head &&
           a.at(a.size() - 1 - ends.tail) == b.at(b.size() - 1 - ends.tail))
        ++ends.tail;
    return ends;
}

// What the text after an edit holds that the text before did not, where nothing says what the edit brought
// in: empty for an edit that only removed characters.
QString gained(const QString& before, const QString& after) {
    const SharedEnds ends = sharedEnds(before, after);
    return after.mid(ends.head, after.size() - ends.head - ends.tail);
}

// An edit that brings characters in is taken only when they are all allowed and the whole text then fits the
// width, whatever longer text the program showed before. In a number field no edit may leave the text longer
// than the width, a removal neither: deleting the comma of a long amount would make another number.
// Elsewhere an edit that only removes is taken. What comes in is judged, not the text: a refused character
// that the program's text already held stays. The program's own texts are never refused: Qt validates them
// too without taking them back, and a text judged Invalid there would leave the field's next edit unguarded
// (Qt takes back only an edit that starts from a valid text). During a setText the field is not modified;
// during an edit of the user's it is.
QValidator::State EditRule::validate(QString& text, int&) const {
    const bool cut = std::exchange(cut_, false);
    const std::optional<QString> incoming = std::exchange(incoming_, std::nullopt);
    if (replaying_ || carrying_ || !field_->isModified() || text == shown_)
        return Acceptable;
    const QString in = incoming ? *incoming : gained(shown_, text);
    refusing_ = !admits(in, text.size(), cut);
    return refusing_ ? Invalid : Acceptable;
}

std::optional<QString> EditRule::incoming(const QString& in) const {
    QString taken = ansi_ ? platform::fitAnsi(in) : in;
    // A character the file cannot hold is never stored as '?': an edit that brings only such is refused.
    if (taken.isEmpty() && !in.isEmpty())
        return std::nullopt;
    if (typed_)
        taken = typed_(taken);
    return taken;
}

std::optional<QString> EditRule::incomingLine(const QString& text) const {
    std::optional<QString> in = incoming(OneLine(text));
    // What the code page leaves out may leave blanks at the ends.
    if (in)
        *in = OneLine(*in);
    return in;
}

bool EditRule::altersIncoming(const QString& text) const {
    const QString line = OneLine(text);
    const QString fitted = ansi_ ? platform::fitAnsi(line) : line;
    return fitted != line || (typed_ && typed_(fitted).size() != fitted.size());
}

// Whether the field takes an edit of the user's that brings in in (empty for one that only removes) and
// leaves a text of size characters, cut telling whether Qt cut what it brings in.
bool EditRule::admits(const QString& in, qsizetype size, bool cut) const {
    return takes(in, size) && (in.isEmpty() || !cut) && !(kind_ == Kind::Number && size > width_);
}

// Whether an edit that brings in leaves a text of size characters that the field takes; for an edit that
// only removes, in is empty.
bool EditRule::takes(const QString& in, qsizetype size) const {
    switch (kind_) {
    case Kind::Line:
        return true;
    case Kind::ListOnly:
        return size == 0;
    case Kind::Number:
    case Kind::Limited:
        break;
    }
    return in.isEmpty() || (size <= width_ && std::all_of(in.cbegin(), in.cend(), allowed_));
}

// What edit leaves when it is tried on a stand-in that holds the field's text, cursor, selection and maximum
// length. With echo, the stand-in shows its text: word and character bounds are those of the text; without
// it, it puts nothing on the clipboard.
EditRule::Outcome EditRule::attempt(const std::function<void(StandIn&)>& edit, bool echo) const {
    StandIn standIn;
    standIn.setEchoMode(echo ? QLineEdit::Normal : QLineEdit::Password);
    standIn.setMaxLength(field_->maxLength());
    standIn.setText(field_->text());
    if (const std::optional<Span> selection = selectionOf(field_))
        select(&standIn, *selection);
    else
        standIn.setCursorPosition(field_->cursorPosition());
    Outcome outcome;
    connect(&standIn, &QLineEdit::inputRejected, this, [&outcome] { outcome.cut = true; });
    connect(&standIn, &QLineEdit::textEdited, this, [&outcome] { outcome.edited = true; });
    edit(standIn);
    outcome.text = standIn.text();
    outcome.cursor = standIn.cursorPosition();
    return outcome;
}

// What the rule makes of an edit of the user's that brings in in (as the field takes it) by edit, judged by
// what it leaves on the stand-in. asTyped tells that in is what the user's own event brings, so that the
// event itself may reach the field. A rewriting field trims the text: the edit is carried out, then the
// blanks it leaves at the ends go; an edit that leaves the text as it was once trimmed changes nothing. A
// rewriting field showing a text of the program's not rewritten has it rewritten whole by the edit.
EditRule::Verdict EditRule::judge(const QString& in, bool asTyped, const std::function<void(StandIn&)>& edit,
                                  bool echo) const {
    const Verdict taken = asTyped ? Verdict{} : Verdict::carried(in);
    if (kind_ == Kind::Line && !typed_)
        return taken;
    const Outcome outcome = attempt(edit, echo);
    const QString now = field_->text();
    if (outcome.text == now && !outcome.cut && !outcome.edited)
        return asTyped ? Verdict{} : Verdict::refused();
    if ((outcome.text != now || outcome.cut) && kind_ != Kind::Line &&
        !admits(in, outcome.text.size(), outcome.cut))
        return Verdict::refused();
    if (!typed_)
        return taken;
    return afterRewrite(outcome.text, outcome.cursor, in, taken);
}

// What a rewriting field makes of the text an edit that brings in in leaves, with the cursor at cursor,
// where the edit as it stands would be taken as taken: it trims the blanks at the ends, or refuses an edit
// that leaves the text as it was once trimmed, or rewrites a text of the program's that is not rewritten.
EditRule::Verdict EditRule::afterRewrite(const QString& text, int cursor, const QString& in,
                                         const Verdict& taken) const {
    const QString now = field_->text();
    if (rewrite(now) != now || typed_(text) != text) {
        Verdict whole = rewritten(text, cursor);
        return whole.is == Verdict::Pass ? taken : whole;
    }
    const QStringView kept = TrimmedView(text);
    if (kept.size() == text.size())
        return taken;
    if (kept == now)
        return Verdict::refused();
    const int head = kept.isEmpty() ? int(text.size()) : int(kept.data() - text.constData());
    const int tail = int(text.size() - kept.size()) - head;
    return Verdict::carried(in, head, tail);
}

// What a rewriting field makes of a text an edit leaves with the cursor at cursor, where the text around
// the edit is not rewritten: the whole text is, and the cursor stays after the same character (less what the
// rewrite took out before it). Pass where there is nothing to rewrite.
EditRule::Verdict EditRule::rewritten(const QString& text, int cursor) const {
    const QString shown = rewrite(text);
    if (shown == text)
        return {};
    const int at = int(rewrite(text.left(cursor) + QLatin1Char('x')).size()) - 1;
    Verdict verdict;
    verdict.is = Verdict::Replace;
    verdict.text = shown;
    verdict.cursor = std::clamp(at, 0, int(shown.size()));
    verdict.tried = text;
    return verdict;
}

// The whole text as a rewriting field shows it.
QString EditRule::rewrite(const QString& text) const {
    return typed_ ? Trim(typed_(ansi_ ? platform::fitAnsi(text) : text)) : text;
}

} // namespace common
