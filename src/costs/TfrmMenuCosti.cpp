/*
 * A maximized menu for the costs section. The user types a four-digit year and picks one of three
 * open buttons. Each of those buttons writes a routing tag into the lblMemory label and closes the
 * window. FormClose then looks that tag up in a fixed route table, shows the shared window it
 * names (or frmAvvio), and hides this menu. The cost-card button also checks the year and hands
 * the shared TfrmCosti the year's file path, caption and year before closing. Every FormShow
 * resets the year to the current one.
 */
#include "costs/TfrmMenuCosti.h"

#include "common/CardFields.h"
#include "common/Clock.h"
#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Help.h"
#include "common/Look.h"
#include "common/Numbers.h"
#include "common/Pictures.h"
#include "common/Placement.h"
#include "common/Text.h"
#include "common/WindowRegistry.h"
#include "costs/SchedaCosto.h"
#include "costs/TfrmCosti.h"
#include "platform/Dialogs.h"
#include "ui_TfrmMenuCosti.h"

#include <QKeyEvent>

namespace {

// Shown whenever AnnoValido rejects the typed year; the same wording is reused by the summary
// menu.
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

} // namespace

TfrmMenuCosti::TfrmMenuCosti(QWidget* parent)
    : common::Form(parent)
    , ui(std::make_unique<Ui::frmMenuCosti>()) {
    ui->setupUi(this);
    common::keepCentred(ui->pnlMenu);
    setWindowState(Qt::WindowMaximized);
    common::setBackground(this, QColor(0, 140, 70));
    common::setBackground(ui->pnlMenu, Qt::white);
    for (QWidget* section : {ui->panSezione01, ui->panSezione02, ui->panSezione03})
        common::setBackground(section, common::kPaleBlueBox);
    common::markFocusRectangle(ui->effAnnoConsumi);
    // The four-character cap and the digit filter work together with eventFilter, which also drops
    // non-digit keys.
    ui->txtAnnoConsumi->setMaxLength(4);
    common::filterField(ui->txtAnnoConsumi, common::isDigitChar);
    // Without this, eventFilter would never see the year field's focus changes and keys, so
    // neither the focus frame nor Enter would work.
    ui->txtAnnoConsumi->installEventFilter(this);

    connect(ui->btnApriConsumi, &QPushButton::clicked, this, &TfrmMenuCosti::btnApriConsumiClick);
    connect(ui->btnApriRiepConsumi, &QPushButton::clicked, this, &TfrmMenuCosti::btnApriRiepConsumiClick);
    connect(ui->btnApriRiepStats, &QPushButton::clicked, this, &TfrmMenuCosti::btnApriRiepStatsClick);
    connect(ui->imgGuida, &QToolButton::clicked, this, &TfrmMenuCosti::imgGuidaClick);
    connect(ui->imgEsci, &QToolButton::clicked, this, &TfrmMenuCosti::imgEsciClick);
}

TfrmMenuCosti::~TfrmMenuCosti() = default;

QString TfrmMenuCosti::callerTag() const {
    return ui->lblMemory->text();
}

void TfrmMenuCosti::setCallerTag(const QString& tag) {
    ui->lblMemory->setText(tag);
}

void TfrmMenuCosti::FormShow() {
    // Pictures are drawn at the first show, not at start.
    if (ui->imgGuida->icon().isNull()) {
        ui->imgGuida->setIcon(QIcon(common::iconPicture(common::Icon::Help, 40)));
        ui->imgGuida->setIconSize(QSize(40, 40));
        ui->imgEsci->setIcon(QIcon(common::iconPicture(common::Icon::Exit, 40)));
        ui->imgEsci->setIconSize(QSize(40, 40));
    }
    // The year is rewritten on every show, so a year typed on an earlier visit does not linger.
    common::setFieldText(ui->txtAnnoConsumi, common::today().toString(QStringLiteral("yyyy")));
    ui->txtAnnoConsumi->setFocus(Qt::OtherFocusReason);
}

bool TfrmMenuCosti::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->txtAnnoConsumi) {
        switch (event->type()) {
        case QEvent::FocusIn:
            ui->effAnnoConsumi->show();
            break;
        case QEvent::FocusOut:
            ui->effAnnoConsumi->hide();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter only moves focus to the open button; the user still has to press it to open
            // the card.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ui->btnApriConsumi->setFocus(Qt::TabFocusReason);
                return true;
            }
            // Returning true swallows the key, so any key that keyPasses rejects for isDigitChar
            // never reaches the field.
            return !common::keyPasses(key, common::isDigitChar);
        }
        default:
            break;
        }
    }
    return common::Form::eventFilter(watched, event);
}

void TfrmMenuCosti::btnApriConsumiClick() {
    const QString year = ui->txtAnnoConsumi->text();
    // On a bad year the tag is left untouched and the window stays open with focus back on the
    // year.
    if (!common::AnnoValido(year)) {
        platform::showKinded(this, platform::MsgKind::Warning, kYearWarning);
        ui->txtAnnoConsumi->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The trimmed year feeds the file path, the caption and the label alike; for "2024" the
    // caption ends with "2024".
    const QString trimmed = common::Trim(year);
    // If no shared frmCosti exists, nothing is handed over, yet the tag is still set; FormClose
    // then finds no frmCosti either and falls back to frmAvvio.
    if (auto* card = common::sharedWindow<TfrmCosti>(QStringLiteral("frmCosti")))
        card->openYear(costs::costFilePath(trimmed),
                       QStringLiteral(" Veicolario - Costi sostenuti nell'anno ") + trimmed, trimmed);
    // FormClose reads this tag to pick the next window, so it must be set before close().
    setCallerTag(QStringLiteral("costi"));
    close();
}

void TfrmMenuCosti::btnApriRiepConsumiClick() {
    setCallerTag(QStringLiteral("RiepSpese"));
    close();
}

void TfrmMenuCosti::btnApriRiepStatsClick() {
    setCallerTag(QStringLiteral("stats"));
    close();
}

void TfrmMenuCosti::imgGuidaClick() {
    common::showHelp(this, QStringLiteral("costi"));
}

void TfrmMenuCosti::imgEsciClick() {
    close();
}

void TfrmMenuCosti::FormClose() {
    // Each tag maps to the registry name of the window to show; "avvio" and any unknown tag both
    // end at frmAvvio.
    static const QList<std::pair<QString, QString>> kRoutes{
        {QStringLiteral("avvio"), QStringLiteral("frmAvvio")},
        {QStringLiteral("costi"), QStringLiteral("frmCosti")},
        {QStringLiteral("RiepSpese"), QStringLiteral("frmMenuRiepSpese")},
        {QStringLiteral("stats"), QStringLiteral("frmStatCosti")},
    };
    // The tag is trimmed, so a padded label text still matches a route.
    const QString tag = common::Trim(callerTag());
    QWidget* next = nullptr;
    for (const auto& [route, window] : kRoutes)
        if (tag == route) {
            next = common::sharedWindow(window);
            break;
        }
    // A window not there (or an unknown tag) leads back to the start menu.
    if (!next)
        next = common::sharedWindow(QStringLiteral("frmAvvio"));
    if (next)
        next->show();
    // The menu is hidden, not destroyed, so the same shared instance can be shown again.
    hide();
}
