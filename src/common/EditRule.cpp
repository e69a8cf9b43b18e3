// Where the user's edits enter a line edit: the keys, an input method, a paste, the menu's Cut and Delete.
// Each entry works out what its edit brings in, has it judged, and lets the event reach the line edit, or
// refuses it, or carries it out itself. A drop-down with a text of its own takes the keys and the input
// method's events itself and hands them to its line edit by a direct call, past the line edit's filters: the
// rule watches it too.
#include "common/EditRule.h"

#include "common/Text.h"
#include "platform/Clipboard.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

#include <algorithm>
#include <iterator>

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

// The keys that only remove text, and those of them that also put it on the clipboard.
bool copiesAndRemoves(const QKeyEvent* key) {
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::DeleteEndOfLine) ||
           key->matches(QKeySequence::DeleteCompleteLine);
}

bool removes(const QKeyEvent* key) {
    return copiesAndRemoves(key) || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
           key->matches(QKeySequence::DeleteStartOfWord) || key->matches(QKeySequence::DeleteEndOfWord);
}

// Names the rule among a field's children.
QString ruleName() {
    return QStringLiteral("editRule");
}

} // namespace

EditRule::EditRule(QLineEdit* field, Kind kind, CharFilter allowed, int width)
    : QValidator(field)
    , field_(field)
    , kind_(kind)
    , allowed_(std::move(allowed))
    , width_(width)
    , shown_(field->text()) {
    setObjectName(ruleName());
    field->installEventFilter(this);
    if (auto* list = qobject_cast<QComboBox*>(field->parentWidget()); list && list->lineEdit() == field) {
        list_ = list;
        list->installEventFilter(this);
    }
    // textChanged comes after the validation, so shown_ holds the text before the edit while it is judged.
    connect(field, &QLineEdit::textChanged, this, &EditRule::changed);
    if (kind_ == Kind::Line)
        return;
    connect(field, &QLineEdit::inputRejected, this, &EditRule::rejected);
    field->setValidator(this);
}

EditRule* EditRule::of(const QLineEdit* field) {
    return static_cast<EditRule*>(field->findChild<QValidator*>(ruleName(), Qt::FindDirectChildrenOnly));
}

void EditRule::rewriteWhole() {
    if (!typed_ || replaying_ || carrying_)
        return;
    const Verdict verdict = rewritten(field_->text(), field_->cursorPosition());
    if (verdict.is != Verdict::Replace)
        return;
    field_->setText(verdict.text);
    field_->setCursorPosition(verdict.cursor);
}

void EditRule::showWhole(const QString& text) {
    if (kind_ == Kind::Number && text.size() > field_->maxLength()) {
        field_->setMaxLength(int(text.size()));
        widened_ = true;
    }
    field_->setText(text);
}

// Where a paste or a drop enters, where an undo or a redo starts, what a key or an input method brings in,
// and whether a hovering drag would be taken.
bool EditRule::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool entry = watched == field_
                           ? std::find(std::begin(kEntries), std::end(kEntries), type) != std::end(kEntries)
                           : watched == list_ && (type == QEvent::KeyPress || type == QEvent::InputMethod);
    // The field is asked nothing about other events: some come from its destructor.
    if (!entry || forwarding_ || field_->isReadOnly())
        return false;
    restartIfNoHistory();
    if (!withinText())
        settle();
    switch (type) {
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

// Hands an event of the rule's own to the line edit, past this rule.
void EditRule::forward(QEvent* event) {
    forwarding_ = true;
    QCoreApplication::sendEvent(field_, event);
    forwarding_ = false;
}

// A key: Paste, Undo and Redo go through the rule; a key that types or removes is tried first, and refused
// whole where the field would not take what it leaves, or carried out as the field takes it.
bool EditRule::key(QKeyEvent* key) {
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
    const auto again = [key] {
        return QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                         key->count());
    };
    if (!typed.isEmpty()) {
        std::optional<QString> in = incoming(typed);
        if (!in)
            return true;
        // A line or paragraph separator typed comes in as a pasted one does: a blank.
        *in = BlankControls(*in);
        // A key whose character the field leaves out types nothing (over a selection, it removes it).
        if (in->isEmpty() && !field_->hasSelectedText())
            return true;
        // Qt types a key's text by inserting it.
        const Verdict verdict = judge(*in, *in == typed, [&in](StandIn& standIn) { standIn.insert(*in); });
        switch (verdict.is) {
        case Verdict::Pass:
            tellIncoming(typed);
            return false;
        case Verdict::Refuse:
            return true;
        case Verdict::Carry:
            carry(verdict, [this, &verdict] { field_->insert(verdict.in); });
            return true;
        case Verdict::Replace:
            replaceWith(verdict);
            return true;
        }
        return true;
    }
    const bool copies = copiesAndRemoves(key);
    const Verdict verdict = judge(
        QString(), true,
        [&again](StandIn& standIn) {
            QKeyEvent press = again();
            standIn.keyPressEvent(&press);
        },
        !copies);
    switch (verdict.is) {
    case Verdict::Pass:
        incoming_.reset();
        return false;
    case Verdict::Refuse:
        return true;
    case Verdict::Carry:
        carry(verdict, [this, &again] {
            QKeyEvent press = again();
            forward(&press);
        });
        return true;
    case Verdict::Replace:
        // What the key would have put on the clipboard: all it removes.
        if (copies) {
            platform::setClipboardText(gained(verdict.tried, field_->text()));
        }
        replaceWith(verdict);
        return true;
    }
    return true;
}

// An input method's commit comes without control characters, in what the field takes, replaces only text
// there is, and is refused whole where the field would not take what it leaves; either way the composition
// it ends is ended.
bool EditRule::inputMethod(QInputMethodEvent* method) {
    const std::optional<QString> in = incoming(BlankControls(method->commitString()));
    if (!in) {
        endComposition();
        return true;
    }
    // What the commit replaces lies within the text: Qt would leave the part past the end selected.
    const int at = field_->hasSelectedText() ? field_->selectionStart() : field_->cursorPosition();
    const int size = int(field_->text().size() - field_->selectedText().size());
    const int from = std::clamp(at + method->replacementStart(), 0, size);
    const int to = std::clamp(at + method->replacementStart() + method->replacementLength(), from, size);
    if (*in != method->commitString() || from - at != method->replacementStart() ||
        to - from != method->replacementLength())
        method->setCommitString(*in, from - at, to - from);
    // The same commit again, for a stand-in or for the line edit.
    const auto again = [method](const std::function<void(QInputMethodEvent*)>& deliver) {
        QInputMethodEvent event(method->preeditString(), method->attributes());
        event.setCommitString(method->commitString(), method->replacementStart(),
                              method->replacementLength());
        deliver(&event);
    };
    const Verdict verdict = judge(*in, true, [&again](StandIn& standIn) {
        again([&standIn](QInputMethodEvent* event) { standIn.inputMethodEvent(event); });
    });
    switch (verdict.is) {
    case Verdict::Pass:
        tellIncoming(*in);
        return false;
    case Verdict::Refuse:
        endComposition();
        return true;
    case Verdict::Carry:
        carry(verdict, [this, &again] { again([this](QInputMethodEvent* event) { forward(event); }); });
        return true;
    case Verdict::Replace:
        endComposition();
        replaceWith(verdict);
        return true;
    }
    return true;
}

// Ends the composition an input method shows, and does nothing else: no text comes in or goes, and the
// selection stays (Qt would remove it when a composition ends).
void EditRule::endComposition() {
    const std::optional<Span> selection = selectionOf(field_);
    field_->deselect();
    QInputMethodEvent end;
    forward(&end);
    if (selection)
        select(field_, *selection);
}

// The pasted text as one line, in what the field takes, inserted as one undo step of its own, as Qt's own
// paste. As there, an empty clipboard still takes the selection away; a text that brings nothing once made
// one line and fitted is refused.
void EditRule::paste(const QString& text) {
    restartIfNoHistory();
    const QString line = OneLine(text);
    if (line.isEmpty() && (!text.isEmpty() || !field_->hasSelectedText()))
        return;
    const std::optional<QString> in = incomingLine(text);
    if (!in || (in->isEmpty() && !line.isEmpty()))
        return;
    const Verdict verdict = judge(*in, false, [&in](StandIn& standIn) { standIn.insert(*in); });
    if (verdict.is == Verdict::Refuse)
        return;
    separate();
    if (verdict.is == Verdict::Replace)
        replaceWith(verdict);
    else
        carry(verdict, [this, &verdict] { field_->insert(verdict.in); });
    separate();
}

// The menu's Cut and Delete: the selection goes, unless the field would refuse what is left; a refused Cut
// puts nothing on the clipboard either. Delete closes its undo step, as Qt's own.
void EditRule::removeSelection(bool copy) {
    restartIfNoHistory();
    if (!field_->hasSelectedText())
        return;
    const Verdict verdict = judge(QString(), true, [](StandIn& standIn) { standIn.del(); });
    switch (verdict.is) {
    case Verdict::Refuse:
        return;
    case Verdict::Replace:
        if (copy)
            platform::setClipboardText(field_->selectedText());
        replaceWith(verdict);
        break;
    case Verdict::Pass:
    case Verdict::Carry:
        carry(verdict, [this, copy] {
            if (copy)
                field_->cut();
            else
                field_->del();
        });
        break;
    }
    if (!copy)
        separate();
}

} // namespace common
