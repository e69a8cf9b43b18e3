// Drags over a field and drops into it. A drag the field would refuse is refused already while it hovers,
// so that no source takes it as a move before the drop; one that a text field takes only in part is
// answered as a copy, so that its source keeps what the field leaves out (Qt 6.4 accepts the proposed move
// even when the maximum length cut the text). A refused drop is left ignored and never reaches the line
// edit: Qt would report it to its source as done, and a field that was the source of a move would then
// delete its own text.
#include "common/EditRule.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include <algorithm>

namespace common {

// How much of a dragged text the field takes: a number field or one with a typing limit all of it or
// nothing, a text field as much as it has room for, as of a paste. A drop inserts its text at the cursor,
// replacing nothing. A text that comes in altered (characters fitted into the code page or left out) is
// taken in part too: its source keeps the text as it was dragged. A rewriting field takes nothing from a
// drop its rewrite leaves as the text was (blanks at the end).
EditRule::Take EditRule::takesDrop(const QString& in, bool altered, const Verdict& rewrite) const {
    const qsizetype size = field_->text().size() + in.size();
    if (in.isEmpty() || !takes(in, size) || rewrite.is == Verdict::Refuse)
        return Take::Nothing;
    if (size > field_->maxLength())
        return kind_ == Kind::Line && field_->text().size() < field_->maxLength() ? Take::Part
                                                                                  : Take::Nothing;
    return altered ? Take::Part : Take::Whole;
}

// What a drop of in at the point at makes in a rewriting field: as much as fits goes where the drop lands,
// and the text is rewritten as an edit's (Pass where there is nothing to rewrite).
EditRule::Verdict EditRule::droppedAt(const QString& in, const QPoint& at) const {
    if (!typed_)
        return {};
    const QString now = field_->text();
    const int landing = field_->cursorPositionAt(at);
    const QString taken = in.left(std::max(qsizetype(0), field_->maxLength() - now.size()));
    return afterRewrite(now.left(landing) + taken + now.mid(landing), landing + int(taken.size()), in, {});
}

// A drop taken only in part reaches its source as a copy, never a move: the source keeps what the field
// leaves out. A source that offers no copy has it refused.
bool EditRule::asCopy(Take take, const QDropEvent* drop) {
    return take == Take::Part && (drop->possibleActions() & Qt::CopyAction);
}

bool EditRule::hover(QDragMoveEvent* drag) {
    if (redropping_ || !drag->mimeData()->hasText())
        return false;
    const QString dragged = drag->mimeData()->text();
    const std::optional<QString> in = incomingLine(dragged);
    const Take take = in ? takesDrop(*in, altersIncoming(dragged), droppedAt(*in, drag->position().toPoint()))
                         : Take::Nothing;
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

// The dropped text comes in again as one line in what the field takes, when the field takes it.
bool EditRule::drop(QDropEvent* drop) {
    if (redropping_ || !drop->mimeData()->hasText())
        return false;
    const QString dragged = drop->mimeData()->text();
    const std::optional<QString> in = incomingLine(dragged);
    QMimeData data;
    data.setText(in.value_or(QString()));
    const Verdict rewrite = in ? droppedAt(*in, drop->position().toPoint()) : Verdict::refused();
    const Take take = in ? takesDrop(*in, altersIncoming(dragged), rewrite) : Take::Nothing;
    const bool copy = asCopy(take, drop);
    const QString before = field_->text();
    bool taken = false;
    Qt::DropAction action = Qt::IgnoreAction;
    if ((take == Take::Whole || copy) && rewrite.is == Verdict::Replace) {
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
        carry(rewrite.is == Verdict::Carry ? rewrite : Verdict::carried(data.text()),
              [this, &again] { QCoreApplication::sendEvent(field_, &again); });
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

} // namespace common
