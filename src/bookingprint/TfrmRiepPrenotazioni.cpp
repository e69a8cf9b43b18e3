/*
 * Booking summary window. It is a ListWindow whose lines are built once, at creation, from the
 * shared planning window's day texts; bindList ties the list to the print, close, find field and
 * find button controls. The lines keep the order they were built in (setSorted(false)). The print
 * title names the planning window's make, model and year. The last find text lives in a
 * function-local static shared by every summary window of the run.
 */
#include "bookingprint/TfrmRiepPrenotazioni.h"

#include "bookingprint/BookingSummary.h"
#include "bookingprint/GradientFrame.h"
#include "common/CommandPictures.h"
#include "common/ControlText.h"
#include "common/Look.h"
#include "common/Pictures.h"
#include "common/WindowRegistry.h"
#include "planner/TfrmPlanning.h"
#include "ui_TfrmRiepPrenotazioni.h"

#include <QPainter>

namespace {

// Width given to every list line through setItemWidth.
constexpr int kItemWidth = 760;
const QColor kFrameBlue(0x9F, 0xBE, 0xD8);

// The last find text of every booking summary of the run: never reset.
QString& ultimaRicerca() {
    static QString text;
    return text;
}

TfrmPlanning* plannerWindow() {
    return common::sharedWindow<TfrmPlanning>(QStringLiteral("frmPlanning"));
}

} // namespace

TfrmRiepPrenotazioni::TfrmRiepPrenotazioni(QWidget* owner)
    : common::ListWindow(owner)
    , ui(std::make_unique<Ui::frmRiepPrenotazioni>()) {
    ui->setupUi(this);
    // Fixed at the size the form file gives, so the list and buttons keep their laid-out places.
    setFixedSize(size());
    setNoTitleButtons();
    setCentredOnScreen(true);
    common::setBackground(ui->icoIstruzioni01, Qt::white);
    QFont small = ui->icoIstruzioni01->font();
    small.setPointSizeF(8);
    ui->icoIstruzioni01->setFont(small);
    common::setBackground(ui->shpLente, Qt::white);
    ui->shpLente->setFrameShape(QFrame::Box);
    QPalette outline = ui->shpLente->palette();
    outline.setColor(QPalette::WindowText, kFrameBlue);
    ui->shpLente->setPalette(outline);
    ui->txtTrova->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    for (QPushButton* button : {ui->btnTrova, ui->btnChiudi, ui->btnStampa}) {
        button->setFont(QFont(QStringLiteral("Verdana"), button->font().pointSize()));
        button->setCursor(Qt::PointingHandCursor);
    }
    bindList(ui->lstRecords, ui->btnStampa, ui->btnChiudi, ui->txtTrova, ui->btnTrova);
    setSorted(false);
    setItemWidth(kItemWidth);
    // Lines are built in the constructor, so they show the planner as it was when this window was
    // created, not when it is shown.
    FormCreate();
}

TfrmRiepPrenotazioni::~TfrmRiepPrenotazioni() = default;

void TfrmRiepPrenotazioni::FormCreate() {
    common::emptyField(ui->txtTrova);
    QStringList lines;
    try {
        // With no planning window the list stays empty. The lambda holds the window pointer and is
        // called by appendSummaryLines once per slot it asks for.
        if (TfrmPlanning* source = plannerWindow())
            bookingprint::appendSummaryLines(lines, [source](int slot) { return source->dayText(slot); });
    } catch (const std::exception&) {
        // The lines built so far stay; the window shows all the same.
    }
    setLines(lines);
    ui->txtTrova->setFocus();
}

void TfrmRiepPrenotazioni::FormShow() {
    // Pictures are drawn when first seen, not at the program's start.
    if (ui->imgLogo->pixmap().isNull()) {
        ui->imgLogo->setPixmap(common::logoPicture(ui->imgLogo->size()));
        ui->imgLente->setPixmap(common::commandIcon(common::Command::Find, 40).pixmap(40, 40));
    }
    ui->txtTrova->setFocus();
}

// Returns a pointer into the static, so a find text written through it is still there for any
// later summary.
QString* TfrmRiepPrenotazioni::UltimaRicerca() {
    return &ultimaRicerca();
}

QString TfrmRiepPrenotazioni::printTitle() const {
    const TfrmPlanning* source = plannerWindow();
    // With no planning window, the title is built from three empty values.
    if (!source)
        return bookingprint::summaryTitle({}, {}, {});
    return bookingprint::summaryTitle(source->make(), source->model(), source->year());
}

void TfrmRiepPrenotazioni::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The shade is painted first and the base class paints over it.
    bookingprint::paintSteelBlueShade(painter, rect());
    common::ListWindow::paintEvent(event);
}
