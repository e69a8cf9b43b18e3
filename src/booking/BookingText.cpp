/*
 * Shared actions of the two small buttons in the booking dialogs: emptying the booking field, and
 * copying its text to the clipboard. Each leaves the user with focus in the field or a message;
 * the calling dialog passes its own field and itself as the message owner.
 */
#include "booking/BookingText.h"

#include "common/ControlText.h"
#include "common/Text.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

namespace booking {

void clearBookingText(QLineEdit* text) {
    common::emptyField(text);
    text->setFocus();
}

void copyBookingText(QWidget* owner, QLineEdit* text) {
    // The check is on the trimmed text, so a field of spaces counts as empty, but the copy takes
    // the untrimmed text: " Rossi " is copied with its spaces.
    if (common::Trim(text->text()).isEmpty()) {
        platform::showKinded(
            owner, platform::MsgKind::Warning,
            QStringLiteral("Attenzione: il campo di testo non contiene nessun dato da copiare in "
                           "memoria."));
        text->setFocus();
        return;
    }
    // When the clipboard cannot be used, nothing is copied and no message is shown.
    if (!platform::clipboardAvailable())
        return;
    platform::setClipboardText(text->text());
    platform::showKinded(owner, platform::MsgKind::Information,
                         QString::fromUtf8("Il contenuto del campo di testo è stato copiato in memoria."));
}

} // namespace booking
