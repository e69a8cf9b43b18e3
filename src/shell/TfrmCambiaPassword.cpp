/*
 * Runs the password-change window. cmdOKClick reads the scrambled password from the password file,
 * unscrambles it and compares it with the old password typed, then checks that the new password
 * and its confirmation match. If both hold, it scrambles the new password and writes it back; the
 * window uses lblMemory as its working slot for each text it reads, unscrambles and scrambles. The
 * three edits send their key, release and focus events through eventFilter to a handler table that
 * handlersOf picks for each edit, and OK stays enabled only while all three hold text. FormClose
 * hides the window and shows the shared login window again, emptied.
 */
#include "shell/TfrmCambiaPassword.h"

#include "common/CommandTable.h"
#include "common/ControlText.h"
#include "common/Look.h"
#include "common/Pictures.h"
#include "common/Text.h"
#include "common/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "shell/Crypt.h"
#include "shell/TfrmPassword.h"
#include "ui_TfrmCambiaPassword.h"

#include <QKeyEvent>
#include <QLabel>

using common::Trim;

namespace {

// The scrambling keeps 8 bits of a character and counts at most 255 of them.
constexpr int kMaxPasswordLength = 255;

// Accepts a password only if every character fits in 8 bits: "é" (0xE9) passes, "€" (0x20AC) does
// not. An empty string passes.
bool storable(const QString& password) {
    for (const QChar c : password)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent)
    : common::Form(parent)
    , ui(std::make_unique<Ui::frmCambiaPassword>()) {
    // setupUi must run first: every later line reaches widgets through ui.
    ui->setupUi(this);
    setNoTitleButtons();
    setFixedSize(size());
    setCentredOnScreen(true);
    // The callback sizes the logo picture to the label's own size.
    common::drawOnFirstShow(ui->imgLogo, [](QWidget* logo) {
        static_cast<QLabel*>(logo)->setPixmap(common::logoPicture(logo->size()));
    });
    for (QWidget* mark : {ui->effPasswordOld, ui->effPasswordNew, ui->effConferma})
        common::markFocusRectangle(mark);
    // With this filter installed, eventFilter sees the edits' events before the edits do.
    for (QLineEdit* edit : {ui->txtPasswordOld, ui->txtPasswordNew, ui->txtConferma})
        edit->installEventFilter(this);
    // textChanged also fires when the program clears an edit, such as through emptyField, so OK is
    // rechecked then too.
    connect(ui->txtPasswordOld, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordOldChange);
    connect(ui->txtPasswordNew, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordNewChange);
    connect(ui->txtConferma, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtConfermaChange);
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

TfrmCambiaPassword::~TfrmCambiaPassword() = default;

// Each time the window is shown it starts with empty edits and an empty lblMemory, so no earlier
// password stays on screen.
void TfrmCambiaPassword::FormShow() {
    common::emptyField(ui->txtPasswordOld);
    common::emptyField(ui->txtPasswordNew);
    common::emptyField(ui->txtConferma);
    ui->lblMemory->clear();
    ui->txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::FormClose() {
    hide();
    if (auto* login = common::sharedWindow<TfrmPassword>(QStringLiteral("frmPassword"))) {
        login->showEmpty();
    }
}

// The three tables are built once and shared by all calls. Any other object gets nullptr, so
// eventFilter leaves it alone.
const TfrmCambiaPassword::EditHandlers* TfrmCambiaPassword::handlersOf(QObject* edit) const {
    using T = TfrmCambiaPassword;
    static const EditHandlers oldP{&T::txtPasswordOldKeyDown, &T::txtPasswordOldKeyUp,
                                   &T::txtPasswordOldEnter, &T::txtPasswordOldExit};
    static const EditHandlers newP{&T::txtPasswordNewKeyDown, &T::txtPasswordNewKeyUp,
                                   &T::txtPasswordNewEnter, &T::txtPasswordNewExit};
    static const EditHandlers conferma{&T::txtConfermaKeyDown, &T::txtConfermaKeyUp, &T::txtConfermaEnter,
                                       &T::txtConfermaExit};
    if (edit == ui->txtPasswordOld)
        return &oldP;
    if (edit == ui->txtPasswordNew)
        return &newP;
    if (edit == ui->txtConferma)
        return &conferma;
    return nullptr;
}

// Only a key press can be stopped here: if its handler returns true, the edit never sees the key.
// Releases and focus changes are only observed and still pass on to the base filter.
bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event) {
    if (const EditHandlers* h = handlersOf(watched)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if ((this->*h->keyDown)(static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::KeyRelease:
            (this->*h->keyUp)();
            break;
        case QEvent::FocusIn:
            (this->*h->enter)();
            break;
        case QEvent::FocusOut:
            (this->*h->exit)();
            break;
        default:
            break;
        }
    }
    return common::Form::eventFilter(watched, event);
}

// Enter moves the focus round the ring old -> new -> confirmation -> old; it never runs OK.
bool TfrmCambiaPassword::focusOnEnter(QKeyEvent* event, QLineEdit* next) {
    // Key_Return is the main keyboard's key and Key_Enter the keypad's; any other key returns
    // false and reaches the edit.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    next->setFocus();
    return true;
}

bool TfrmCambiaPassword::txtPasswordOldKeyDown(QKeyEvent* event) {
    return focusOnEnter(event, ui->txtPasswordNew);
}
bool TfrmCambiaPassword::txtPasswordNewKeyDown(QKeyEvent* event) {
    return focusOnEnter(event, ui->txtConferma);
}
bool TfrmCambiaPassword::txtConfermaKeyDown(QKeyEvent* event) {
    return focusOnEnter(event, ui->txtPasswordOld);
}

// A key release also rechecks OK, besides the textChanged connections.
void TfrmCambiaPassword::txtPasswordOldKeyUp() {
    updateOK();
}
void TfrmCambiaPassword::txtPasswordNewKeyUp() {
    updateOK();
}
void TfrmCambiaPassword::txtConfermaKeyUp() {
    updateOK();
}

// The focus mark is shown only while its edit has the focus.
void TfrmCambiaPassword::txtPasswordOldEnter() {
    ui->effPasswordOld->setVisible(true);
}
void TfrmCambiaPassword::txtPasswordOldExit() {
    ui->effPasswordOld->setVisible(false);
}
void TfrmCambiaPassword::txtPasswordNewEnter() {
    ui->effPasswordNew->setVisible(true);
}
void TfrmCambiaPassword::txtPasswordNewExit() {
    ui->effPasswordNew->setVisible(false);
}
void TfrmCambiaPassword::txtConfermaEnter() {
    ui->effConferma->setVisible(true);
}
void TfrmCambiaPassword::txtConfermaExit() {
    ui->effConferma->setVisible(false);
}

// Text made only of blanks counts as empty, so "  " keeps OK disabled.
void TfrmCambiaPassword::updateOK() {
    ui->cmdOK->setEnabled(!Trim(ui->txtPasswordOld->text()).isEmpty() &&
                          !Trim(ui->txtPasswordNew->text()).isEmpty() &&
                          !Trim(ui->txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::txtPasswordOldChange() {
    updateOK();
}
void TfrmCambiaPassword::txtPasswordNewChange() {
    updateOK();
}
void TfrmCambiaPassword::txtConfermaChange() {
    updateOK();
}

// The checks run in order: old password, then confirmation, then whether the new one can be
// stored. Each failure clears the edits it concerns and returns before anything is written. Any
// std::exception, from reading, scrambling or writing, shows a single message and leaves the
// window open.
void TfrmCambiaPassword::cmdOKClick() {
    try {
        const QString path = shell::passwordFilePath();
        const QString section = QLatin1String(shell::kPasswordSection);
        const QString key = QLatin1String(shell::kPasswordKey);
        // If the key is missing, the read gives the empty default, so only an empty old password
        // would match.
        ui->lblMemory->setText(platform::readProfileString(path, section, key, QString()));
        ui->lblMemory->setText(shell::DecryptPassword(ui->lblMemory->text()));
        const QString stored = Trim(ui->lblMemory->text());

        // The typed old password is put through UpperAZ and trimmed before comparing. The stored
        // text is compared trimmed, as unscrambled.
        if (stored != Trim(common::UpperAZ(ui->txtPasswordOld->text()))) {
            platform::showPlain(this, QStringLiteral("Attenzione: vecchia password errata."));
            common::emptyField(ui->txtPasswordOld);
            ui->txtPasswordOld->setFocus();
            return;
        }
        // New password and confirmation are compared trimmed but not passed through UpperAZ.
        if (Trim(ui->txtPasswordNew->text()) != Trim(ui->txtConferma->text())) {
            platform::showPlain(this,
                                QStringLiteral("Attenzione: la nuova password non è stata confermata "
                                               "correttamente. E' necessario reinserire entrambi i valori."));
            common::emptyField(ui->txtPasswordNew);
            common::emptyField(ui->txtConferma);
            ui->txtPasswordNew->setFocus();
            return;
        }
        // This is the form that gets stored: the new password after UpperAZ, trimmed.
        const QString chosen = Trim(common::UpperAZ(ui->txtPasswordNew->text()));
        // A password the scrambling cannot hold would lock the user out.
        if (chosen.size() > kMaxPasswordLength || !storable(chosen)) {
            // When the text is both too long and holds a character that cannot be stored, the
            // length message is the one shown.
            platform::showPlain(this,
                                chosen.size() > kMaxPasswordLength
                                    ? QStringLiteral("Attenzione: la nuova password non può superare i "
                                                     "255 caratteri. E' necessario reinserire entrambi i "
                                                     "valori.")
                                    : QStringLiteral("Attenzione: la nuova password contiene caratteri non "
                                                     "ammessi. E' necessario reinserire entrambi i valori."));
            common::emptyField(ui->txtPasswordNew);
            common::emptyField(ui->txtConferma);
            ui->txtPasswordNew->setFocus();
            return;
        }
        ui->lblMemory->setText(chosen);
        ui->lblMemory->setText(shell::EncryptPassword(ui->lblMemory->text()));
        // A failed write becomes an exception, so it reaches the same error message as a failed
        // read.
        if (!platform::writeProfileString(path, section, key, Trim(ui->lblMemory->text())))
            throw std::runtime_error("password file not written");
    } catch (const std::exception&) {
        platform::showPlain(this,
                            QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                           "modifica della password. Si consiglia di reinstallare il "
                                           "software."));
        return;
    }
    // Reached only when no check returned and nothing threw.
    platform::showPlain(this, QStringLiteral("Modifica della password completata con successo."));
    close();
}

void TfrmCambiaPassword::cmdEsciClick() {
    close();
}
