/*
 * A dialog base that, on each show the program itself asks for, fits the dialog into the screen,
 * centres it on the screen or on its owner's window, then runs takeOneLine, FormShow and fitTexts
 * on it.
 */
#include "common/Dialog.h"

#include "common/FieldFilter.h"
#include "common/Form.h"
#include "common/TextFit.h"
#include "platform/Screen.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace common {

Dialog::Dialog(QWidget* owner)
    : QDialog(owner) {}

void Dialog::setNoTitleButtons() {
    setTitleBarWithoutButtons(this);
}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising, and leave
    // the placing alone.
    if (event->spontaneous())
        return;
    platform::fitIntoScreen(this);
    if (centredOnScreen_) {
        centreOnScreen(this);
    } else if (centredOnOwner_ && parentWidget()) {
        const QWidget* owner = parentWidget()->window();
        const QRect area = owner->frameGeometry();
        const QSize size = frameGeometry().size();
        // The owner window's frame centre minus half this dialog's frame size puts both centres at
        // the same point.
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    takeOneLine(this);
    FormShow();
    fitTexts(this);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // QWidget's handler ignores the key, so neither the default button nor reject() sees it.
    if (!clickFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

} // namespace common
