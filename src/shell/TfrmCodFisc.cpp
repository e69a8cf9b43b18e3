/*
 * Checks a fiscal code typed into a dialog. The field takes at most 16 characters and is
 * upper-cased as it is typed; Enter moves the focus to btnControlla without pressing it. The check
 * refuses any length other than 16 with a warning and keeps the dialog open. Otherwise it shows
 * what IsValidCodFisc answers and closes. setCode lets other code fill the field.
 */
#include "shell/TfrmCodFisc.h"

#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Text.h"
#include "platform/Dialogs.h"
#include "shell/TaxCodes.h"
#include "ui_TfrmCodFisc.h"

#include <QKeyEvent>

namespace {
constexpr int kCodFiscLength = 16;
}

TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : common::Dialog(owner)
    , ui(std::make_unique<Ui::frmCodFisc>()) {
    ui->setupUi(this);
    setNoTitleButtons();
    setFixedSize(size());
    setCentredOnScreen(true);
    common::limitTyping(ui->txtCodFisc, kCodFiscLength);
    common::upperCaseTyping(ui->txtCodFisc);
    ui->txtCodFisc->installEventFilter(this);
    // Qt emits textEdited only for the user's edits, not for setText, so only typing is rewritten.
    connect(ui->txtCodFisc, &QLineEdit::textEdited, this, &TfrmCodFisc::txtCodFiscTyping);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
}

TfrmCodFisc::~TfrmCodFisc() = default;

void TfrmCodFisc::FormShow() {
    ui->txtCodFisc->setFocus();
}

// Only key presses on the edit are looked at; a press the handler takes stops there.
bool TfrmCodFisc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->txtCodFisc && event->type() == QEvent::KeyPress &&
        txtCodFiscKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    return common::Dialog::eventFilter(watched, event);
}

bool TfrmCodFisc::txtCodFiscKeyDown(QKeyEvent* event) {
    // Enter moves on to Controlla without pressing it.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    ui->btnControlla->setFocus();
    return true;
}

void TfrmCodFisc::txtCodFiscTyping() {
    common::rewriteTyped(ui->txtCodFisc);
}

void TfrmCodFisc::btnControllaClick() {
    // Length is counted after UpperAZ, so a 15-character code gets the warning and focus returns
    // to the field.
    const QString s = common::UpperAZ(ui->txtCodFisc->text());
    if (s.size() != kCodFiscLength) {
        platform::showKinded(
            this, platform::MsgKind::Warning,
            QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                           "alfanumerici."));
        ui->txtCodFisc->setFocus();
        return;
    }
    if (shell::IsValidCodFisc(s))
        platform::showKinded(this, platform::MsgKind::Information,
                             QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        platform::showKinded(this, platform::MsgKind::Warning,
                             QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
    // Reached after either answer, so the dialog closes once a valid or invalid result is shown.
    close();
}

void TfrmCodFisc::btnChiudiClick() {
    close();
}

void TfrmCodFisc::setCode(const QString& code) {
    common::setFieldText(ui->txtCodFisc, code);
}
