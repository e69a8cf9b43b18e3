// A field's own context menu, with its Paste, Cut, Delete, Undo and Redo through the rule: the menu Qt
// builds connects them straight to the line edit, by signature, and Delete to the line edit's private
// control.
#include "common/EditRule.h"

#include "platform/Clipboard.h"

#include <QAction>
#include <QMenu>

namespace common {

void EditRule::showMenu(const QPoint& at) {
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

} // namespace common
