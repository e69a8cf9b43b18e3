/*
 * Shows a year's costs as a chart of monthly totals. The window opens on a page that asks for a
 * four-digit year. btnApriClick then reads the cost archive for that year, sums each month's
 * amounts into twelve labels, rounds them, and gives the chart one point per month before it swaps
 * the year page for the chart page. The chart's plot and icons are made on the first show only;
 * every show resets the year, empties the series and brings back the year page. The bar and pie
 * buttons only change how the loaded points are drawn, and printing draws the current chart once
 * per requested copy.
 */
#include "costs/TfrmStatCosti.h"

#include "common/CardPrint.h"
#include "common/Clock.h"
#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Help.h"
#include "common/Look.h"
#include "common/Numbers.h"
#include "common/Pictures.h"
#include "common/Placement.h"
#include "common/StatusHints.h"
#include "common/Text.h"
#include "common/WindowRegistry.h"
#include "costs/CostStats.h"
#include "costs/SchedaCosto.h"
#include "platform/Chart.h"
#include "platform/Dialogs.h"
#include "platform/PrintJob.h"
#include "ui_TfrmStatCosti.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <array>

using namespace costs::SchedaCosto;

namespace {

// Shown when the year text fails common::AnnoValido; the year field then gets the focus back, so
// the user stays on the year page.
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

} // namespace

// setupUi runs first because every later step works on its widgets; the year field takes at most
// four characters, and only digits reach it, through common::filterField and the key handling in
// eventFilter, which is installed here.
TfrmStatCosti::TfrmStatCosti(QWidget* parent)
    : common::Form(parent)
    , ui(std::make_unique<Ui::frmStatCosti>()) {
    ui->setupUi(this);
    common::keepCentred(ui->panAvvio);
    common::keepCentred(ui->panContainer);
    setWindowState(Qt::WindowMaximized);
    common::setBackground(this, QColor(0x2E, 0x8B, 0x57));
    common::setBackground(ui->panAvvio, Qt::white);
    common::setBackground(ui->panContainer, Qt::white);
    common::setBackground(ui->bkgSezione01, QColor(0xE0, 0xE9, 0xF1));
    common::setBackground(ui->shpSezione01, QColor(0xE0, 0xE9, 0xF1));
    common::setBackground(ui->shpInfo, QColor(0xDC, 0xE4, 0xEE));
    common::markFocusRectangle(ui->effAnno);
    ui->txtAnno->setMaxLength(4);
    common::filterField(ui->txtAnno, common::isDigitChar);
    ui->txtAnno->installEventFilter(this);
    // The chart is a child of panChart, and the zero-margin layout makes it fill the panel and
    // follow its size.
    chart_ = new platform::Chart(ui->panChart);
    chart_->setObjectName(QStringLiteral("ChartStats"));
    auto* layout = new QVBoxLayout(ui->panChart);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_);
    chart_->setTitle(QStringLiteral("Statistiche costi mensili"),
                     QFont(QStringLiteral("Verdana"), 20, QFont::Bold), QColor::fromRgba(0xFFD04498));
    chart_->setFooter(QStringLiteral("Tutti gli importi sono arrotondati all'euro"),
                      QFont(QStringLiteral("Verdana"), 11, QFont::Bold), QColor::fromRgba(0xFF7294F9));
    chart_->setLegendTitle(QStringLiteral("Costi sostenuti:"));
    chart_->setSeriesName(QStringLiteral("Series1"));
    chart_->setView3D(true);
    chart_->setOrthogonal(true);

    // Status hints appear in panInfo: each listed button gets its own text, and the container tree
    // and the window itself are registered as backgrounds.
    hints_ = new common::StatusHints(ui->panInfo, this);
    hints_->add(ui->btnBarre,
                QStringLiteral("Visualizza le statistiche dei costi sotto forma di grafico a barre "
                               "tridimensionali."));
    hints_->add(ui->btnTorta,
                QStringLiteral("Visualizza le statistiche dei costi sotto forma di grafico a torta "
                               "tridimensionale."));
    hints_->add(ui->btnStampa, QStringLiteral("Stampa il grafico corrente."));
    hints_->add(ui->btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    hints_->add(ui->cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    hints_->addBackgroundTree(ui->panContainer);
    hints_->addBackground(this);

    // Two pairs of controls share one slot each: both exit controls close the window and both help
    // controls open the same help page.
    connect(ui->btnApri, &QPushButton::clicked, this, &TfrmStatCosti::btnApriClick);
    connect(ui->btnBarre, &QPushButton::clicked, this, &TfrmStatCosti::btnBarreClick);
    connect(ui->btnTorta, &QPushButton::clicked, this, &TfrmStatCosti::btnTortaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmStatCosti::btnStampaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmStatCosti::imgEsciClick);
    connect(ui->imgEsci, &QToolButton::clicked, this, &TfrmStatCosti::imgEsciClick);
    connect(ui->imgGuida, &QToolButton::clicked, this, &TfrmStatCosti::imgGuidaClick);
    connect(ui->cmdGuida, &QToolButton::clicked, this, &TfrmStatCosti::imgGuidaClick);
}

TfrmStatCosti::~TfrmStatCosti() = default;

void TfrmStatCosti::makeChart() {
    // The chart's plot and the pictures are made when first needed, not at start.
    chart_->makePlot();
    hints_->addBackgroundTree(chart_);
    ui->imgGuida->setIcon(QIcon(common::iconPicture(common::Icon::Help, 40)));
    ui->imgGuida->setIconSize(QSize(40, 40));
    ui->imgEsci->setIcon(QIcon(common::iconPicture(common::Icon::Exit, 40)));
    ui->imgEsci->setIconSize(QSize(40, 40));
    ui->cmdGuida->setIcon(QIcon(common::iconPicture(common::Icon::Help, 36)));
    ui->cmdGuida->setIconSize(QSize(36, 36));
    ui->imgFattura->setPixmap(common::invoicePicture(ui->imgFattura->size()));
    // Set last, so FormShow calls makeChart on the first show only and the hint background and
    // icons are added once.
    chartMade_ = true;
}

// Each show starts over: the year field gets the current year as four digits and the focus, any
// series from an earlier year is removed, and the year page is put back in front of the chart
// page.
void TfrmStatCosti::FormShow() {
    if (!chartMade_)
        makeChart();
    common::setFieldText(ui->txtAnno, common::today().toString(QStringLiteral("yyyy")));
    ui->txtAnno->setFocus(Qt::OtherFocusReason);
    chart_->clearSeries();
    ui->panAvvio->show();
    ui->panContainer->hide();
}

// The window is hidden, not destroyed, so chartMade_ survives to the next show; the start window
// comes back only when one is registered as frmAvvio.
void TfrmStatCosti::FormClose() {
    if (QWidget* menu = common::sharedWindow(QStringLiteral("frmAvvio")))
        menu->show();
    hide();
}

// effAnno marks whether the year field has the focus. Return or Enter moves the focus to btnApri
// instead of opening at once, so the user confirms with that button. Any other key is swallowed
// when common::keyPasses rejects it for isDigitChar. Events of other objects, and the other event
// types of the year field, go on to the base class.
bool TfrmStatCosti::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->txtAnno) {
        switch (event->type()) {
        case QEvent::FocusIn:
            ui->effAnno->show();
            break;
        case QEvent::FocusOut:
            ui->effAnno->hide();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ui->btnApri->setFocus(Qt::TabFocusReason);
                return true;
            }
            return !common::keyPasses(key, common::isDigitChar);
        }
        default:
            break;
        }
    }
    return common::Form::eventFilter(watched, event);
}

// The year text is checked before anything else, so an invalid year opens no file. The trimmed
// year names the cost file, and the text of lblFile is what the archive is opened from.
void TfrmStatCosti::btnApriClick() {
    const QString yearText = ui->txtAnno->text();
    if (!common::AnnoValido(yearText)) {
        platform::showKinded(this, platform::MsgKind::Warning, kYearWarning);
        ui->txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = common::Trim(yearText);
    ui->lblFile->setText(costs::costFilePath(year));
    ui->lblTitolo->setText(QStringLiteral("Rappresentazione grafica dei costi sostenuti nell'anno ") + year +
                           QLatin1Char('.'));
    // Index 0 is January, and the same index is used for totals, counted, monthNames and, plus
    // one, monthColour.
    QLabel* const months[12] = {ui->memGennaio,   ui->memFebbraio, ui->memMarzo,    ui->memAprile,
                                ui->memMaggio,    ui->memGiugno,   ui->memLuglio,   ui->memAgosto,
                                ui->memSettembre, ui->memOttobre,  ui->memNovembre, ui->memDicembre};
    // The labels carry the totals; they are written once the scan ends, and on a failure with what the
    // totals had reached.
    std::array<double, 12> totals{};
    // A month with no record of the year keeps counted false and shows "0" instead of a formatted
    // total.
    std::array<bool, 12> counted{};
    const auto writeTotals = [&] {
        for (int m = 0; m < 12; ++m)
            months[m]->setText(counted[m] ? common::FormatoGenerale(totals[m]) : QStringLiteral("0"));
    };
    try {
        common::ArchiveFile archive = costs::openCostArchive(ui->lblFile->text());
        archive.forEach([&](qint64, const common::Record& cost) {
            // A result of 0 means the record does not count for the year and is skipped. Any other
            // result is taken as a month counted from 1, e.g. 3 adds the amount to totals[2] and
            // marks March counted.
            const int m = costs::statisticsMonth(cost.get(Data), year);
            if (m == 0)
                return;
            double amount = 0;
            // The throw ends forEach and lands in the catch below, so the chart page stays hidden
            // and the chart keeps its cleared series.
            if (!common::LeggiNumero(cost.get(Importo), amount))
                throw std::runtime_error("an amount that is not a number");
            totals[m - 1] += amount;
            counted[m - 1] = true;
        });
        archive.close();
    } catch (const std::exception&) {
        writeTotals();
        return; // silent: the year page stays
    }
    writeTotals();
    // The labels are rounded in place, and the chart then reads its values back from those labels,
    // so the chart and the labels show the same rounded amounts.
    for (QLabel* month : months)
        month->setText(costs::roundedMonthTotal(month->text()));
    // Cleared first, so opening a second year replaces the twelve points instead of adding to
    // them.
    chart_->clearSeries();
    for (int m = 0; m < 12; ++m) {
        double value = 0;
        common::LeggiNumero(months[m]->text(), value);
        // Each point gets the month's name from monthNames() by index 0 to 11 and its colour from
        // monthColour by month number 1 to 12.
        chart_->addPoint(value, costs::monthNames().at(m), costs::monthColour(m + 1));
    }
    ui->panAvvio->hide();
    ui->panContainer->show();
}

// Brings back the look set in the constructor: bars, three-dimensional and orthogonal, with the
// loaded points unchanged.
void TfrmStatCosti::btnBarreClick() {
    chart_->setSeriesType(platform::Chart::SeriesType::Bar);
    chart_->setView3D(true);
    chart_->setOrthogonal(true);
}

// The points stay as loaded; only the series type changes, ending on a three-dimensional pie.
void TfrmStatCosti::btnTortaClick() {
    chart_->setSeriesType(platform::Chart::SeriesType::Bar);
    chart_->setView3D(true);
    chart_->setSeriesType(platform::Chart::SeriesType::Pie);
}

// Nothing prints when the copies prompt is declined. Otherwise one landscape job receives the
// chart once per copy inside guardPrint, e.g. 2 copies draw the chart twice on the same device.
void TfrmStatCosti::btnStampaClick() {
    platform::PrintJob job;
    const std::optional<int> copies = common::askPrintCopies(
        this, QStringLiteral("Si vuole stampare il presente grafico statistico?"), job);
    if (!copies)
        return;
    platform::guardPrint(this, platform::kPrintFailed, [&] {
        QPaintDevice& device = job.open(QPageLayout::Landscape);
        for (int copy = 0; copy < *copies; ++copy)
            chart_->print(device);
    });
}

// The help topic is fixed, so this page's help is the same whichever button opened it.
void TfrmStatCosti::imgGuidaClick() {
    common::showHelp(this, QStringLiteral("statcosti"));
}

void TfrmStatCosti::imgEsciClick() {
    close();
}
