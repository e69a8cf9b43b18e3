/*
 * Dialog that books one customer name over a span of days. It has four pick-list boxes (start day,
 * start month, end day, end month), the start and end years preset as labels, and the name field.
 * The event filter runs the boxes through the DateBox table: pickListKey sorts each key into move
 * on, clear, pass or swallow, the wheel is swallowed, and focus shows or hides the row's
 * highlight. On leaving a box, its text is kept only if it is a valid entry. Chiudi checks boxes,
 * dates, order and name in turn, asks for confirmation and hands the span to bookInterval on the
 * shared planning window.
 */
#include "booking/TfrmIntervallo.h"

#include "booking/BookingPictures.h"
#include "booking/BookingText.h"
#include "booking/Interval.h"
#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/WindowRegistry.h"
#include "planner/DayCalendar.h"
#include "planner/TfrmPlanning.h"
#include "platform/Dialogs.h"
#include "ui_TfrmIntervallo.h"

#include <QKeyEvent>
#include <QLineEdit>

// One row of date input: the box, the highlight shown while focus is in it, the widget Enter moves
// to, and whether it lists days (true) or month names.
struct TfrmIntervallo::DateBox {
    QComboBox* box;
    QWidget* highlight;
    QWidget* next;
    bool day;
};

namespace {

using common::Trim;

const char* const kDayMissingStart =
    "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.";
const char* const kMonthMissingStart =
    "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.";
const char* const kDayMissingEnd =
    "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.";
const char* const kMonthMissingEnd =
    "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.";

} // namespace

TfrmIntervallo::TfrmIntervallo(QWidget* owner)
    : common::Dialog(owner)
    , ui(std::make_unique<Ui::frmIntervallo>()) {
    ui->setupUi(this);
    setFixedSize(778, 366);
    setNoTitleButtons();
    setCentredOnScreen(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor::fromRgb(0xFFEBEAEA));
    setPalette(background);
    setAutoFillBackground(true);

    ui->shpSfondo->setFill(QColor::fromRgb(0xFFEAEAEA), Qt::white);
    ui->recCamera->setFill(QColor(0x00, 0x00, 0x80), Qt::white);
    ui->bkgDataInizio->setFill(QColor(0xF5, 0xF5, 0xF5), Qt::white);
    ui->bkgDataFine->setFill(QColor(0xF5, 0xF5, 0xF5), Qt::white);
    ui->effPrenotazione->setFill(QColor::fromRgb(0xFFFEFEC0), Qt::yellow);
    for (planner::Shape* highlight :
         {ui->effGiornoInizio, ui->effMeseInizio, ui->effGiornoFine, ui->effMeseFine})
        highlight->setFill(Qt::yellow, QColor(0xFF, 0xFF, 0xA0));
    QPalette white = ui->infCamera->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    ui->infCamera->setPalette(white);
    QPalette darkBlue = ui->lblDataInizio->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x8B));
    ui->lblDataInizio->setPalette(darkBlue);
    ui->lblDataFine->setPalette(darkBlue);

    ui->cmdClipboard->setMaker(&booking::copyIconPicture);
    ui->cmdCancella->setMaker(&booking::eraserIconPicture);
    ui->cmdClipboard->setCommand();
    ui->cmdCancella->setCommand();
    ui->txtPrenotazione->setMaxLength(50);

    // Every box gets days "01" to "31" whatever the month. A day the month lacks, such as 31 with
    // April, is caught only by the DataValida check in btnChiudiClick.
    QStringList days, months;
    for (int d = 1; d <= 31; ++d)
        days.append(QString::number(d).rightJustified(2, QLatin1Char('0')));
    for (const planner::Month& m : planner::kMonths)
        months.append(QString::fromLatin1(m.title));
    // Each row's next is the following row's box, and the last row's next is the name field. So
    // Enter walks start day, start month, end day, end month, booking.
    boxes_ = {{ui->txtGiornoInizio, ui->effGiornoInizio, ui->txtMeseInizio, true},
              {ui->txtMeseInizio, ui->effMeseInizio, ui->txtGiornoFine, false},
              {ui->txtGiornoFine, ui->effGiornoFine, ui->txtMeseFine, true},
              {ui->txtMeseFine, ui->effMeseFine, ui->txtPrenotazione, false}};
    for (const DateBox& b : boxes_) {
        b.box->addItems(b.day ? days : months);
        // Index -1 leaves the box empty, so no date is preselected and the empty-box warnings in
        // btnChiudiClick can fire.
        b.box->setCurrentIndex(-1);
        // Without completion, leaving a box does not turn "MARZO" into the entry "Marzo" either.
        common::takeOnlyFromList(b.box);
        // Both the box and its line edit are watched; dateBox maps either one back to the same
        // row, while the focus rules act only when the box itself is watched.
        b.box->installEventFilter(this);
        b.box->lineEdit()->installEventFilter(this);
    }
    ui->txtPrenotazione->installEventFilter(this);

    connect(ui->cmdCancella, &QAbstractButton::clicked, this, &TfrmIntervallo::cmdCancellaClick);
    connect(ui->cmdClipboard, &QAbstractButton::clicked, this, &TfrmIntervallo::cmdClipboardClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmIntervallo::btnChiudiClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmIntervallo::btnAnnullaClick);
    // The planner file stores the booking in Windows-1252: it takes only what the code page holds.
    common::takeOnlyAnsi(ui->txtPrenotazione);
}

TfrmIntervallo::~TfrmIntervallo() = default;

// The four boxes are emptied on each preset, so a reused dialog shows no span from an earlier
// booking.
void TfrmIntervallo::preset(const planner::IntervalDialogPreset& preset) {
    ui->lblAnnoInizio->setText(preset.yearStart);
    ui->lblAnnoFine->setText(preset.yearEnd);
    ui->infCamera->setText(preset.vehicleLine);
    for (const DateBox& b : boxes_)
        common::emptyField(b.box);
}

void TfrmIntervallo::FormShow() {
    ui->txtPrenotazione->setFocus();
}

// Linear search over the four rows. It returns null for any other object, the name field included,
// so eventFilter falls through to its second rule.
const TfrmIntervallo::DateBox* TfrmIntervallo::dateBox(QObject* watched) const {
    for (const DateBox& b : boxes_)
        if (watched == b.box || watched == b.box->lineEdit())
            return &b;
    return nullptr;
}

// Returns true when the key is consumed, so the box never sees it.
bool TfrmIntervallo::dateBoxKeyDown(const DateBox& b, QKeyEvent* event) {
    switch (common::pickListKey(*event)) {
    case common::PickKey::Enter:
        b.next->setFocus();
        return true;
    case common::PickKey::Clear:
        common::emptyField(b.box);
        return true;
    case common::PickKey::Pass:
        return false;
    case common::PickKey::Swallow:
        // No typing, no stepping through the entries with the arrows or paging.
        return true;
    }
    // Reached only if pickListKey returns a value outside the four cases; that key is swallowed
    // too.
    return true;
}

// Shows the row's highlight on entry; dateBoxExit hides it again.
void TfrmIntervallo::dateBoxEnter(const DateBox& b) {
    common::resetSelection(b.box);
    b.highlight->show();
}

void TfrmIntervallo::dateBoxExit(const DateBox& b) {
    b.highlight->hide();
    // A month in any case is taken, not only as listed.
    if (b.day)
        common::keepOnlyAccepted(b.box, &booking::isDayEntry);
    else
        common::keepOnlyAccepted(b.box, [](const QString& text) { return booking::monthOfName(text) != 0; });
}

bool TfrmIntervallo::eventFilter(QObject* watched, QEvent* event) {
    if (const DateBox* b = dateBox(watched)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return dateBoxKeyDown(*b, static_cast<QKeyEvent*>(event));
        case QEvent::Wheel:
            // The wheel is swallowed so scrolling over a box cannot change its entry.
            return true;
        case QEvent::FocusIn:
            // Coming back from the box's own list or menu is no new entry into the box.
            if (watched == b->box && common::isFieldFocusChange(event))
                dateBoxEnter(*b);
            break;
        case QEvent::FocusOut:
            if (watched == b->box && common::isFieldFocusChange(event))
                dateBoxExit(*b);
            break;
        default:
            break;
        }
        return common::Dialog::eventFilter(watched, event);
    }
    // Enter in the name field moves focus to Chiudi instead of acting, so the booking is confirmed
    // only through the button.
    if (watched == ui->txtPrenotazione && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui->btnChiudi->setFocus();
            return true;
        }
    }
    return common::Dialog::eventFilter(watched, event);
}

void TfrmIntervallo::cmdCancellaClick() {
    booking::clearBookingText(ui->txtPrenotazione);
}

void TfrmIntervallo::cmdClipboardClick() {
    booking::copyBookingText(this, ui->txtPrenotazione);
}

void TfrmIntervallo::btnChiudiClick() {
    // Both date labels are cleared first, so after a failed check they hold no date from an
    // earlier attempt.
    ui->lblDataInizio->clear();
    ui->lblDataFine->clear();
    try {
        const struct {
            QComboBox* box;
            const char* warning;
        } required[] = {{ui->txtGiornoInizio, kDayMissingStart},
                        {ui->txtMeseInizio, kMonthMissingStart},
                        {ui->txtGiornoFine, kDayMissingEnd},
                        {ui->txtMeseFine, kMonthMissingEnd}};
        // Checked in the order start day, start month, end day, end month. The first empty one
        // gets its warning and focus, so one click shows one message.
        for (const auto& r : required) {
            if (Trim(r.box->currentText()).isEmpty()) {
                platform::showKinded(this, platform::MsgKind::Warning, QString::fromUtf8(r.warning));
                r.box->setFocus();
                return;
            }
        }
        // The date is composed from the day text, the month name and the year label, then read
        // back trimmed from the label and validated. For example 31 with April fails, and focus
        // returns to the start day.
        ui->lblDataInizio->setText(booking::composeDate(
            ui->txtGiornoInizio->currentText(), ui->txtMeseInizio->currentText(), ui->lblAnnoInizio->text()));
        const QString start = Trim(ui->lblDataInizio->text());
        if (!common::DataValida(start)) {
            platform::showPlain(this,
                                QStringLiteral("Attenzione: la data ") + start +
                                    QString::fromUtf8(" di inizio intervallo non esiste.\n\r\n\rPer poter "
                                                      "effettuare la prenotazione è necessario indicare una "
                                                      "data valida."));
            ui->txtGiornoInizio->setFocus();
            return;
        }
        ui->lblDataFine->setText(booking::composeDate(
            ui->txtGiornoFine->currentText(), ui->txtMeseFine->currentText(), ui->lblAnnoFine->text()));
        const QString end = Trim(ui->lblDataFine->text());
        if (!common::DataValida(end)) {
            platform::showPlain(this,
                                QStringLiteral("Attenzione: la data ") + end +
                                    QString::fromUtf8(" di fine intervallo non esiste.\n\r\n\rPer effettuare "
                                                      "la prenotazione è necessario indicare una data "
                                                      "valida."));
            ui->txtGiornoFine->setFocus();
            return;
        }
        const QDate startDate = common::LeggiData(start);
        const QDate endDate = common::LeggiData(end);
        // Equal dates pass, which books a single day. Only an end before the start is refused, and
        // no box receives focus then.
        if (startDate > endDate) {
            platform::showPlain(
                this, QStringLiteral("Attenzione: la data di fine intervallo (") + end +
                          QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") +
                          start +
                          QString::fromUtf8(").\n\r\n\rPer effettuare la prenotazione è necessario indicare "
                                            "un intervallo di tempo valido."));
            return;
        }
        // The name is stored trimmed, unlike in the one-day dialog.
        const QString text = Trim(ui->txtPrenotazione->text());
        if (text.isEmpty()) {
            platform::showKinded(this, platform::MsgKind::Warning,
                                 QString::fromUtf8("Attenzione: per effettuare la prenotazione è necessario "
                                                   "indicare il nome del cliente."));
            ui->txtPrenotazione->setFocus();
            return;
        }
        // A No leaves the dialog open with everything as entered.
        if (!platform::askYesNo(this, QStringLiteral("INTERVALLO SELEZIONATO:  DAL  ") + start +
                                          QStringLiteral(" AL ") + end +
                                          QStringLiteral(".\r\n\r\nSi conferma la prenotazione?")))
            return;
        auto* planning = common::sharedWindow<TfrmPlanning>(QStringLiteral("frmPlanning"));
        // With no planning window, the dialog stays open and nothing is booked.
        if (!planning)
            return;
        // Only the start year is passed, parsed from its label; a label that is not a number gives
        // 0.
        booking::bookInterval(*planning, Trim(ui->lblAnnoInizio->text()).toInt(), startDate, endDate, text);
        // The dialog closes only after bookInterval returns; an exception skips this and lands in
        // the handler below.
        close();
    } catch (const std::exception&) {
        // The dialog stays open; the days booked before the failure stay booked.
    }
}

void TfrmIntervallo::btnAnnullaClick() {
    close();
}
