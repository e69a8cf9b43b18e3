#include "common/FieldFilter.h"

#include "common/Text.h"
#include "platform/Clipboard.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QValidator>

#include <algorithm>
#include <optional>
#include <utility>

namespace common {

namespace {

// The events where text may enter a line edit, or a drag asks whether it would.
constexpr QEvent::Type kEntries[] = {QEvent::KeyPress,    QEvent::InputMethod,       QEvent::MouseMove,
                                     QEvent::ContextMenu, QEvent::DragEnter,         QEvent::DragMove,
                                     QEvent::Drop,        QEvent::MouseButtonRelease};

// What a key types into a line edit, as Qt decides it: a printable text that Control does not hold without
// Alt (AltGr is Control and Alt).
QString typedText(const QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty())
        return {};
    const Qt::KeyboardModifiers held = key->modifiers();
    if ((held & Qt::ControlModifier) && !(held & Qt::AltModifier))
        return {};
    const QChar c = text.front();
    const bool prints = c.isPrint() || c.isHighSurrogate() || c.category() == QChar::Other_Format ||
                        c.category() == QChar::Other_PrivateUse;
    return prints ? text : QString();
}

// What the text after an edit holds that the text before did not, where nothing says what the edit brought
// in: empty for an edit that only removed characters.
// How many characters two texts share at their start (head), and then at their end (tail).
struct SharedEnds {
    qsizetype head = 0;
    qsizetype tail = 0;
};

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

QString gained(const QString& before, const QString& after) {
    const SharedEnds ends = sharedEnds(before, after);
    return after.mid(ends.head, after.size() - ends.head - ends.tail);
}

// Names the rule among a field's children.
QString ruleName() {
    return QStringLiteral("editRule");
}

// The keys that only remove text, and those of them that also put it on the clipboard.
bool copiesAndRemoves(const QKeyEvent* key) {
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::DeleteEndOfLine) ||
           key->matches(QKeySequence::DeleteCompleteLine);
}

bool removes(const QKeyEvent* key) {
    return copiesAndRemoves(key) || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
           key->matches(QKeySequence::DeleteStartOfWord) || key->matches(QKeySequence::DeleteEndOfWord);
}

// A selection, from its anchor to the cursor.
struct Span {
    int anchor;
    int cursor;
};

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

// A line edit that an edit is tried on before it reaches the field.
class StandIn : public QLineEdit {
public:
    using QLineEdit::inputMethodEvent;
    using QLineEdit::keyPressEvent;
};

// What an edit would leave in a field: its text, and whether Qt would cut what it brings in to the maximum
// length.
struct Outcome {
    QString text;
    int cursor = 0;
    bool cut = false;
    bool edited = false; // Qt counts it an edit, though it may leave the text as it was
};

// The rule of one line edit. Where text enters besides typing (a paste by the keys, the context menu or the
// middle button, a drop), it comes in as one line (OneLine); an input method's commit comes without control
// characters (BlankControls). A number field, a field with a typing limit and a drop-down that takes only
// from its list also judge each edit of the user's before it reaches the line edit: the edit is tried on a
// stand-in holding the field's text, cursor, selection and maximum length, so that Qt's own editing says
// what it would leave, and a refused edit never reaches the field, which keeps its text, cursor and undo
// history (Qt erases the redo steps of an edit its validator refuses). The validator stays behind as the
// last guard, for the edits no entry tells of. A drag that the field would refuse is refused while it hovers;
// one that a text field takes only in part is answered as a copy, so that its source keeps the rest.
// An input method's refused commit still ends the composition it showed: the event reaches the line edit
// without its commit, or the composition would stay drawn and the cursor counted past the text.
// A field that rewrites what is typed (upper case, blanks dropped) tries every edit too and carries out the
// one the rewrite would change as that rewritten edit, in the field's own undo history: setting the rewritten
// text would start the history again at every key.
// Undo and redo: the history stays Qt's own, which groups typing into steps as users know it, and every undo
// and redo goes through this rule, which then sets the cursor and the selection again from the text itself,
// whatever they look like. Qt 6.4 can leave, after a redo, a selection that starts before the text, a cursor
// past its end, or selection bounds it does not report that the next input method commit takes as a
// selection; mending only the symptoms seen has missed some. Setting both through the line edit after each
// step resets every bound Qt keeps, so no broken one can be missed. The texts an undo may stop at are those
// shown since the program's last text: Qt starts its history again at every setText, also of the text the
// field holds, which no signal tells; an empty history starts this rule's again too.
// The program's own texts are never refused: Qt validates them too without taking them back, and a text
// judged Invalid there would leave the field's next edit unguarded (Qt takes back only an edit that starts
// from a valid text). During a setText the field is not modified (its undo history starts again); during an
// edit of the user's it is.
class EditRule : public QValidator {
public:
    enum class Kind {
        Line,     // any text: only what a paste, a drop or an input method brings is made one line
        Number,   // only the characters allowed; no edit leaves more than the width, a removal neither
        Limited,  // any character; an edit that brings some in may not leave more than the width
        ListOnly, // an edit may only empty the text
    };

    EditRule(QLineEdit* field, Kind kind, CharFilter allowed = {}, int width = 0)
        : QValidator(field)
        , field_(field)
        , kind_(kind)
        , allowed_(std::move(allowed))
        , width_(width)
        , shown_(field->text()) {
        setObjectName(ruleName());
        field->installEventFilter(this);
        // An editable drop-down has the focus for its text and hands it the keys and the input method's
        // events straight, past its filters.
        if (auto* list = qobject_cast<QComboBox*>(field->parentWidget()); list && list->lineEdit() == field) {
            list_ = list;
            list->installEventFilter(this);
        }
        // textChanged comes after the validation, so shown_ holds the text before the edit while it is
        // judged.
        connect(field, &QLineEdit::textChanged, this, &EditRule::changed);
        if (kind_ == Kind::Line)
            return;
        connect(field, &QLineEdit::inputRejected, this, &EditRule::rejected);
        field->setValidator(this);
    }

    // An edit that brings characters in is taken only when they are all allowed and the whole text then
    // fits the width, whatever longer text the program showed before. In a number field no edit may leave
    // the text longer than the width, a removal neither: deleting the comma of a long amount would make
    // another number. Elsewhere an edit that only removes is taken. What comes in is judged, not the text: a
    // refused character that the program's text already held stays.
    State validate(QString& text, int&) const override {
        const bool cut = std::exchange(cut_, false);
        const std::optional<QString> incoming = std::exchange(incoming_, std::nullopt);
        if (replaying_ || !field_->isModified() || text == shown_)
            return Acceptable;
        const QString in = incoming ? *incoming : gained(shown_, text);
        refusing_ = !admits(in, text.size(), cut);
        return refusing_ ? Invalid : Acceptable;
    }

    void setRewrite(std::function<QString(const QString&)> rewrite) { rewrite_ = std::move(rewrite); }

    // The last guard of a field that rewrites what is typed: a text an edit left unrewritten is rewritten,
    // though its undo history starts again. An undo or a redo goes back to a text shown, as it is.
    void rewriteWhole() {
        if (!rewrite_ || replaying_)
            return;
        const Verdict verdict = rewritten(field_->text(), field_->cursorPosition());
        if (verdict.is != Verdict::Rewrite)
            return;
        field_->setText(verdict.text);
        field_->setCursorPosition(verdict.cursor);
    }

    // A text of the program's longer than the width: the maximum length gives way while it is shown.
    void showWhole(const QString& text) {
        if (kind_ == Kind::Number && text.size() > field_->maxLength()) {
            field_->setMaxLength(int(text.size()));
            widened_ = true;
        }
        field_->setText(text);
    }

protected:
    // Where a paste or a drop enters, where an undo or a redo starts, what a key or an input method brings
    // in, and whether a hovering drag would be taken.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool entry =
            watched == field_
                ? std::find(std::begin(kEntries), std::end(kEntries), type) != std::end(kEntries)
                : watched == list_ && (type == QEvent::KeyPress || type == QEvent::InputMethod);
        // The field is asked nothing about other events: some come from its destructor.
        if (!entry || forwarding_ || field_->isReadOnly())
            return false;
        restartIfNoHistory();
        if (!withinText())
            settle();
        switch (event->type()) {
        case QEvent::KeyPress:
            return key(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            return inputMethod(static_cast<QInputMethodEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return hover(static_cast<QDragMoveEvent*>(event));
        case QEvent::MouseMove:
            // A drag of the field's own text starts here; a move elsewhere only removes it.
            incoming_.reset();
            return false;
        case QEvent::ContextMenu:
            incoming_.reset();
            showMenu(static_cast<const QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease:
            if (static_cast<const QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !platform::hasMouseSelection())
                return false;
            field_->deselect();
            paste(platform::mouseSelectionText());
            return true;
        default:
            return false;
        }
    }

private:
    // Qt starts a field's undo history again at every text of the program's, also at the one it holds
    // already (no textChanged then): an empty history starts this rule's too, before the next edit.
    void restartIfNoHistory() {
        if (!field_->isUndoAvailable() && !field_->isRedoAvailable())
            held_ = {field_->text()};
    }

    void changed(const QString& text) {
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

    // Qt says so after this rule refused an edit; otherwise it has just cut an insertion to the maximum
    // length, and the edit is refused when it is judged, unless nothing changed (the field was full).
    void rejected() {
        incoming_.reset();
        if (std::exchange(refusing_, false))
            return;
        if (field_->text() != shown_)
            cut_ = true;
    }

    // Whether the field takes an edit of the user's that brings in in (empty for one that only removes) and
    // leaves a text of size characters, cut says whether Qt cut what it brings in.
    bool admits(const QString& in, qsizetype size, bool cut) const {
        return takes(in, size) && (in.isEmpty() || !cut) && !(kind_ == Kind::Number && size > width_);
    }

    // Whether an edit that brings in leaves a text of size characters that the field takes; for an edit
    // that only removes, in is empty.
    bool takes(const QString& in, qsizetype size) const {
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

    // What edit leaves when it is tried on a stand-in that holds the field's text, cursor, selection and
    // maximum length. With echo, the stand-in shows its text: word and character bounds are those of the
    // text; without it, it puts nothing on the clipboard.
    Outcome attempt(const std::function<void(StandIn&)>& edit, bool echo = true) const {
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

    // What the rule makes of an edit of the user's, judged by what it leaves when tried on the stand-in: it
    // reaches the field as it is, or it is refused, or a field that rewrites what is typed carries it out
    // already rewritten (text, with the cursor at cursor). A text field that rewrites nothing refuses nothing
    // and tries nothing; an edit that changes nothing is left to Qt.
    struct Verdict {
        enum { Pass, Refuse, Rewrite } is = Pass;
        QString text;
        int cursor = 0;
        QString tried; // what the edit leaves before the rewrite
    };
    Verdict judge(const QString& in, const std::function<void(StandIn&)>& edit, bool echo = true) const {
        if (kind_ == Kind::Line && !rewrite_)
            return {};
        const Outcome outcome = attempt(edit, echo);
        // An edit that leaves the text as it was still rewrites a text of the program's that is not so.
        if (outcome.text == field_->text() && !outcome.cut &&
            !(rewrite_ && outcome.edited && rewrite_(outcome.text) != outcome.text))
            return {};
        if (kind_ != Kind::Line && !admits(in, outcome.text.size(), outcome.cut))
            return {Verdict::Refuse, {}, 0, {}};
        if (!rewrite_)
            return {};
        Verdict verdict = rewritten(outcome.text, outcome.cursor);
        verdict.tried = outcome.text;
        return verdict;
    }

    // What the field's rewrite makes of a text an edit leaves with the cursor at cursor: the cursor stays
    // after the same character (less what the rewrite took out before it).
    Verdict rewritten(const QString& text, int cursor) const {
        const QString shown = rewrite_(text);
        if (shown == text)
            return {};
        const int at = int(rewrite_(text.left(cursor) + QLatin1Char('x')).size()) - 1;
        return {Verdict::Rewrite, shown, std::clamp(at, 0, int(shown.size())), text};
    }

    // A key: Paste, Undo and Redo go through the rule; a key that types or removes is tried first, and
    // refused whole where the field would not take what it leaves, or carried out rewritten.
    bool key(QKeyEvent* key) {
        if (key->matches(QKeySequence::Paste)) {
            paste(platform::clipboardText());
            return true;
        }
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            replay(key->matches(QKeySequence::Redo));
            return true;
        }
        const QString typed = typedText(key);
        if (typed.isEmpty() && !removes(key))
            return false;
        const auto press = [key](StandIn& standIn) {
            QKeyEvent again(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                            key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                            key->count());
            standIn.keyPressEvent(&again);
        };
        const bool copies = copiesAndRemoves(key);
        const Verdict verdict = judge(typed, press, !copies);
        switch (verdict.is) {
        case Verdict::Pass:
            tellIncoming(typed);
            return false;
        case Verdict::Refuse:
            return true;
        case Verdict::Rewrite:
            // What the key would have put on the clipboard: all it removes.
            if (copies)
                platform::setClipboardText(gained(verdict.tried, field_->text()));
            replaceWith(verdict);
            return true;
        }
        return false;
    }

    // An input method's commit comes without control characters, replaces only text there is, and is
    // refused whole where the field would not take what it leaves, or carried out rewritten; either way the
    // composition it ends is ended.
    bool inputMethod(QInputMethodEvent* method) {
        const QString commit = BlankControls(method->commitString());
        // What the commit replaces lies within the text: Qt would leave the part past the end selected.
        const int at = field_->hasSelectedText() ? field_->selectionStart() : field_->cursorPosition();
        const int size = int(field_->text().size() - field_->selectedText().size());
        const int from = std::clamp(at + method->replacementStart(), 0, size);
        const int to = std::clamp(at + method->replacementStart() + method->replacementLength(), from, size);
        if (commit != method->commitString() || from - at != method->replacementStart() ||
            to - from != method->replacementLength())
            method->setCommitString(commit, from - at, to - from);
        const auto apply = [method](StandIn& standIn) {
            QInputMethodEvent again(method->preeditString(), method->attributes());
            again.setCommitString(method->commitString(), method->replacementStart(),
                                  method->replacementLength());
            standIn.inputMethodEvent(&again);
        };
        const Verdict verdict = judge(commit, apply);
        if (verdict.is == Verdict::Pass) {
            tellIncoming(commit);
            return false;
        }
        endComposition();
        if (verdict.is == Verdict::Rewrite)
            replaceWith(verdict);
        return true;
    }

    // Ends the composition an input method shows, and does nothing else: no text comes in or goes, and the
    // selection stays (Qt would remove it when a composition ends).
    void endComposition() {
        const std::optional<Span> selection = selectionOf(field_);
        field_->deselect();
        QInputMethodEvent end;
        forwarding_ = true;
        QCoreApplication::sendEvent(field_, &end);
        forwarding_ = false;
        if (selection)
            select(field_, *selection);
    }

    // Carries out an edit rewritten: the part of the text that differs from the verdict's goes, as one edit
    // of the user's, and the verdict's takes its place. The part is found around the verdict's cursor, so
    // that a typed character goes in at the cursor as a key puts it, in the same undo step as the typing
    // before it.
    void replaceWith(const Verdict& verdict) {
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
        if (from < to)
            field_->setSelection(int(from), int(to - from));
        else if (field_->hasSelectedText() || field_->cursorPosition() != from)
            field_->setCursorPosition(int(from));
        tellIncoming(in);
        if (in.isEmpty())
            field_->del();
        else
            field_->insert(in);
        incoming_.reset();
        if (field_->cursorPosition() != cursor)
            field_->setCursorPosition(cursor);
    }

    // Tells the validator what the edit under way brings in; nothing is told of an edit that brings nothing.
    void tellIncoming(const QString& in) {
        if (in.isEmpty())
            incoming_.reset();
        else
            incoming_ = in;
    }

    // The pasted text as one line, inserted as one undo step, as Qt's own paste.
    void paste(const QString& text) {
        restartIfNoHistory();
        const QString line = OneLine(text);
        if (line.isEmpty())
            return;
        const Verdict verdict = judge(line, [&line](StandIn& standIn) { standIn.insert(line); });
        if (verdict.is == Verdict::Refuse)
            return;
        closeUndoStep();
        if (verdict.is == Verdict::Rewrite) {
            replaceWith(verdict);
        } else {
            incoming_ = line;
            field_->insert(line);
            incoming_.reset();
        }
        closeUndoStep();
    }

    // The menu's Cut and Delete: the selection goes, as one undo step, unless the field would refuse what
    // is left; a refused Cut puts nothing on the clipboard either.
    void removeSelection(bool copy) {
        restartIfNoHistory();
        if (!field_->hasSelectedText())
            return;
        const Verdict verdict = judge(QString(), [](StandIn& standIn) { standIn.del(); });
        switch (verdict.is) {
        case Verdict::Refuse:
            return;
        case Verdict::Rewrite:
            if (copy)
                platform::setClipboardText(field_->selectedText());
            replaceWith(verdict);
            break;
        case Verdict::Pass:
            if (copy) {
                field_->cut();
                return;
            }
            field_->del();
            break;
        }
        closeUndoStep();
    }

    // QLineEdit::insert joins the undo step of the typing before it; a cursor move closes a step. A selection
    // needs none: removing it closes the step.
    void closeUndoStep() {
        if (field_->hasSelectedText() || field_->text().isEmpty())
            return;
        const int at = field_->cursorPosition();
        field_->setCursorPosition(at > 0 ? at - 1 : at + 1);
        field_->setCursorPosition(at);
    }

    // An undo or a redo goes back to a text the field held: none is refused. Qt's steps can stop half way
    // through an edit that removed twice (an input method's commit over a selection, replacing more), on a
    // text never shown, wider than a number field's width: the step goes on to the next text held. The
    // cursor and the selection are set again from the text after every step.
    void replay(bool redo) {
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
    bool withinText() const {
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
    void settle() {
        const std::optional<Span> selection = withinText() ? selectionOf(field_) : std::nullopt;
        field_->setCursorPosition(std::clamp(field_->cursorPosition(), 0, int(field_->text().size())));
        if (selection)
            select(field_, *selection);
    }

    // How much of a dragged text the field takes: a number field or one with a typing limit all of it or
    // nothing, a text field as much as it has room for, as of a paste. A drop inserts its text at the
    // cursor, replacing nothing. A field that rewrites what is typed takes nothing from a drop its rewrite
    // (what droppedAt tells) leaves as the text was (blanks at the end).
    enum class Take { Nothing, Whole, Part };
    Take takesDrop(const QString& in, const Verdict& rewrite) const {
        const qsizetype size = field_->text().size() + in.size();
        if (in.isEmpty() || !takes(in, size))
            return Take::Nothing;
        Take take = Take::Whole;
        if (size > field_->maxLength())
            take = kind_ == Kind::Line && field_->text().size() < field_->maxLength() ? Take::Part
                                                                                      : Take::Nothing;
        if (take != Take::Nothing && rewrite.is == Verdict::Rewrite && rewrite.text == field_->text())
            return Take::Nothing;
        return take;
    }

    // What a drop of in at the point at leaves in a field that rewrites what is typed: as much as fits, where
    // the drop lands, rewritten with the rest of the text. Pass where there is nothing to rewrite.
    Verdict droppedAt(const QString& in, const QPoint& at) const {
        if (!rewrite_)
            return {};
        const QString now = field_->text();
        const int landing = field_->cursorPositionAt(at);
        const QString taken = in.left(std::max(qsizetype(0), field_->maxLength() - now.size()));
        return rewritten(now.left(landing) + taken + now.mid(landing), landing + int(taken.size()));
    }

    // A drop taken only in part reaches its source as a copy, never a move: the source keeps what the field
    // leaves out. A source that offers no copy has it refused.
    static bool asCopy(Take take, const QDropEvent* drop) {
        return take == Take::Part && (drop->possibleActions() & Qt::CopyAction);
    }

    // A drag that the field would refuse is refused while it hovers, so that no source takes it as a move
    // before the drop; one taken in part is welcomed as a copy.
    bool hover(QDragMoveEvent* drag) {
        if (redropping_ || !drag->mimeData()->hasText())
            return false;
        const QString in = OneLine(drag->mimeData()->text());
        const Take take = takesDrop(in, droppedAt(in, drag->position().toPoint()));
        if (take == Take::Whole)
            return false;
        if (asCopy(take, drag)) {
            // The line edit shows where the text would land, then the answer becomes a copy.
            static_cast<QObject*>(field_)->event(drag);
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        drag->setDropAction(Qt::IgnoreAction);
        drag->ignore();
        return true;
    }

    // The field's own menu, its Paste, Cut, Delete, Undo and Redo through this rule. Qt connects them by
    // signature, Delete to the line edit's private control.
    void showMenu(const QPoint& at) {
        QMenu* menu = field_->createStandardContextMenu();
        QObject* control = nullptr;
        for (QObject* child : field_->children())
            if (child->inherits("QWidgetLineControl"))
                control = child;
        for (QAction* action : menu->actions()) {
            if (disconnect(action, SIGNAL(triggered()), field_, SLOT(paste())))
                connect(action, &QAction::triggered, this, [this] { paste(platform::clipboardText()); });
            else if (disconnect(action, SIGNAL(triggered()), field_, SLOT(undo())))
                connect(action, &QAction::triggered, this, [this] { replay(false); });
            else if (disconnect(action, SIGNAL(triggered()), field_, SLOT(redo())))
                connect(action, &QAction::triggered, this, [this] { replay(true); });
            else if (disconnect(action, SIGNAL(triggered()), field_, SLOT(cut())))
                connect(action, &QAction::triggered, this, [this] { removeSelection(true); });
            else if (control && disconnect(action, SIGNAL(triggered()), control, SLOT(_q_deleteSelected())))
                connect(action, &QAction::triggered, this, [this] { removeSelection(false); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    // The dropped text comes in again as one line, when the field takes it. A drop that brings nothing in
    // (refused, or empty) is left ignored and never reaches the line edit: Qt would report it to its source
    // as done, and a field that was the source of a move would then delete its own text.
    bool drop(QDropEvent* drop) {
        if (redropping_ || !drop->mimeData()->hasText())
            return false;
        QMimeData data;
        data.setText(OneLine(drop->mimeData()->text()));
        const Verdict rewrite = droppedAt(data.text(), drop->position().toPoint());
        const Take take = takesDrop(data.text(), rewrite);
        const bool copy = asCopy(take, drop);
        const QString before = field_->text();
        bool taken = false;
        Qt::DropAction action = Qt::IgnoreAction;
        if ((take == Take::Whole || copy) && rewrite.is == Verdict::Rewrite) {
            replaceWith(rewrite);
            // The line edit stops showing where the drag would land, as after a drop of its own.
            QDragLeaveEvent over;
            QCoreApplication::sendEvent(field_, &over);
            taken = field_->text() != before;
            action = copy ? Qt::CopyAction : drop->proposedAction();
        } else if (take == Take::Whole || copy) {
            QDropEvent again(drop->position(), drop->possibleActions(), &data, drop->buttons(),
                             drop->modifiers());
            again.setDropAction(copy ? Qt::CopyAction : drop->dropAction());
            redropping_ = true;
            incoming_ = data.text();
            QCoreApplication::sendEvent(field_, &again);
            incoming_.reset();
            redropping_ = false;
            taken = again.isAccepted() && field_->text() != before;
            action = copy ? Qt::CopyAction : again.dropAction();
        }
        if (taken) {
            drop->setDropAction(action);
            drop->accept();
        } else {
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
        }
        return true;
    }

    QLineEdit* field_;
    QComboBox* list_ = nullptr; // the drop-down whose text the field is
    Kind kind_;
    CharFilter allowed_;
    int width_;
    QString shown_;
    QSet<QString> held_{shown_}; // the texts shown since the program's last one
    // What the edit under way brings in, told where it entered, until the edit is judged; unset where no
    // entry told it (an edit that removes, or one of the program's).
    mutable std::optional<QString> incoming_;
    mutable bool cut_ = false;
    mutable bool refusing_ = false;
    std::function<QString(const QString&)> rewrite_; // of what is typed; none: the text is taken as it comes
    bool replaying_ = false;
    bool forwarding_ = false; // an end of a composition of the rule's own
    bool redropping_ = false;
    bool widened_ = false; // by showWhole
};

EditRule* ruleOf(const QLineEdit* field) {
    return static_cast<EditRule*>(field->findChild<QValidator*>(ruleName(), Qt::FindDirectChildrenOnly));
}

void withoutCompletion(QComboBox* list) {
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
}

} // namespace

void filterField(QLineEdit* field, CharFilter allowed) {
    Q_ASSERT(!ruleOf(field));
    new EditRule(field, EditRule::Kind::Number, std::move(allowed), field->maxLength());
}

void limitTyping(QLineEdit* field, int width) {
    Q_ASSERT(!ruleOf(field));
    new EditRule(
        field, EditRule::Kind::Limited, [](QChar) { return true; }, width);
}

void takeOneLine(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (!field->validator() && !ruleOf(field))
            new EditRule(field, EditRule::Kind::Line);
}

void showWhole(QLineEdit* field, const QString& text) {
    if (EditRule* rule = ruleOf(field))
        rule->showWhole(text);
    else
        field->setText(text);
}

void keepTypedText(QComboBox* list) {
    withoutCompletion(list);
}

void takeOnlyFromList(QComboBox* list) {
    withoutCompletion(list);
    QLineEdit* text = list->lineEdit();
    text->setAcceptDrops(false);
    new EditRule(text, EditRule::Kind::ListOnly);
}

bool isFieldFocusChange(const QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool keyPasses(const QKeyEvent* event, const CharFilter& allowed) {
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    // The editing shortcuts: what a paste or an undo brings in is checked as the edit it makes.
    for (const auto key : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                           QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (event->matches(key))
            return true;
    const QString text = event->text();
    return text.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
           allowed(text.at(0));
}

void rewriteTyping(QLineEdit* field, std::function<QString(const QString&)> rewrite) {
    EditRule* rule = ruleOf(field);
    if (!rule)
        rule = new EditRule(field, EditRule::Kind::Line);
    rule->setRewrite(std::move(rewrite));
}

void upperCaseTyping(QLineEdit* field) {
    rewriteTyping(field, [](const QString& text) { return Trim(UpperAZ(text)); });
}

void rewriteTyped(QLineEdit* field) {
    if (EditRule* rule = ruleOf(field))
        rule->rewriteWhole();
}

PickKey pickListKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return PickKey::Pass;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return PickKey::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return PickKey::Enter;
    default:
        return PickKey::Swallow;
    }
}

void resetSelection(QComboBox* list) {
    const QString text = list->currentText();
    const QSignalBlocker block(list);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void keepOnlyListed(QComboBox* list) {
    keepOnlyAccepted(list, [list](const QString& text) {
        return list->findText(Trim(text), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    });
}

void keepOnlyAccepted(QComboBox* list, const std::function<bool(const QString&)>& accepted) {
    if (!accepted(list->currentText()))
        list->setEditText(QString());
}

bool isDigitChar(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAmountChar(QChar c) {
    return isDigitChar(c) || c == QLatin1Char(',');
}

} // namespace common
