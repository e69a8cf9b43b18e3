/*
 * Checks an 11-digit VAT number typed into a dialog. The field is limited to 11 characters, and
 * eventFilter lets only digits and a few editing keys reach it. Enter moves the focus to
 * btnControlla. The check refuses any other length with a warning. A number IsValidPartitaIva
 * accepts is reported together with the office vatOffice finds for a piece of it; a refused number
 * gets a warning. Either way the dialog then closes.
 */
#include "shell/TfrmPartitaIva.h"

#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Text.h"
#include "platform/Dialogs.h"
#include "shell/TaxCodes.h"
#include "ui_TfrmPartitaIva.h"

#include <QKeyEvent>

namespace {
constexpr int kPartitaIvaLength = 11;
}

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : common::Dialog(owner)
    , ui(std::make_unique<Ui::frmPartitaIva>()) {
    ui->setupUi(this);
    setNoTitleButtons();
    setFixedSize(size());
    setCentredOnScreen(true);
    common::limitTyping(ui->txtPartitaIva, kPartitaIvaLength);
    ui->txtPartitaIva->installEventFilter(this);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
}

TfrmPartitaIva::~TfrmPartitaIva() = default;

void TfrmPartitaIva::FormShow() {
    ui->txtPartitaIva->setFocus();
}

bool TfrmPartitaIva::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->txtPartitaIva && event->type() == QEvent::KeyPress &&
        txtPartitaIvaKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    return common::Dialog::eventFilter(watched, event);
}

// Returns true to swallow a key. For example, "5" reaches the edit, while "a", Ctrl+5, Ctrl+V,
// Home and End are swallowed.
bool TfrmPartitaIva::txtPartitaIvaKeyDown(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ui->btnControlla->setFocus();
        return true;
    }
    // Only digits and the four editing keys reach the edit; shortcuts are swallowed too.
    const bool editing = key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left ||
                         key == Qt::Key_Right || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const QString text = event->text();
    // The test is on the key's text, so keypad digits pass too. Ctrl or Alt turns a digit into a
    // shortcut, which is swallowed.
    const bool digit = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9') &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    return !editing && !digit;
}

void TfrmPartitaIva::btnControllaClick() {
    const QString s = common::UpperAZ(ui->txtPartitaIva->text());
    // Only exactly 11 characters go on to the check; a shorter number gets the warning and the
    // dialog stays open.
    if (s.size() != kPartitaIvaLength) {
        platform::showKinded(this, platform::MsgKind::Warning,
                             QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri "
                                            "numerici."));
        ui->txtPartitaIva->setFocus();
        return;
    }
    if (shell::IsValidPartitaIva(s)) {
        // The three characters common::Mid takes from position 8 pick the office.
        const QString office = shell::vatOffice(common::Mid(s, 8, 3));
        platform::showKinded(
            this, platform::MsgKind::Information,
            QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato "
                           "rilasciato dall'Ufficio IVA del Comune di ") +
                office + QLatin1Char('.'));
    } else {
        platform::showKinded(
            this, platform::MsgKind::Warning,
            QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                           "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                           "che lo ha rilasciato."));
    }
    close();
}

void TfrmPartitaIva::btnChiudiClick() {
    close();
}

void TfrmPartitaIva::setNumber(const QString& number) {
    common::setFieldText(ui->txtPartitaIva, number);
}
