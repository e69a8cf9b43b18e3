/*
 * Runs a search window that lists the archive records matching several text filters. bindSearch
 * has to come first: it finds the shared controls by name, builds the results panel into
 * panContainer and watches each filter. A search counts the non-blank filters, reads only their
 * fields from each record and lists the records whose fields contain enough of them, then swaps
 * the start panel for the results. loadChosen opens the archive again for the records that were
 * listed.
 */
#include "common/SearchWindow.h"

#include "common/ControlText.h"
#include "common/Look.h"
#include "common/Text.h"
#include "platform/Dialogs.h"
#include "ui_SearchResults.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace common {

namespace {
const char* const kArchiveFailure = "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                    "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                    "installazione del programma.";
} // namespace

// Counts the filters that are not blank after Trim; this count becomes the number of hits a record
// needs.
int countFilters(const QStringList& filters) {
    int n = 0;
    for (const QString& f : filters)
        if (!Trim(f).isEmpty())
            ++n;
    return n;
}

int countHits(const QStringList& filters, const QStringList& values) {
    int hits = 0;
    // Pairs filters and values by index up to the shorter list; a blank filter never hits, and a
    // hit is a substring match with a-z folded.
    for (qsizetype i = 0; i < filters.size() && i < values.size(); ++i)
        if (!Trim(filters.at(i)).isEmpty() && ContainsFolded(values.at(i), filters.at(i)))
            ++hits;
    return hits;
}

SearchWindow::SearchWindow(QWidget* parent)
    : ListWindow(parent) {}

SearchWindow::~SearchWindow() = default;

void SearchWindow::bindSearch(const QList<QLineEdit*>& filters, const QList<QWidget*>& highlights,
                              FindFrame frame) {
    c_.filters = filters;
    c_.highlights = highlights;
    c_.btnCerca = requiredControl<QPushButton>(this, "btnCerca");
    c_.btnAnnulla = requiredControl<QPushButton>(this, "btnAnnulla");
    c_.lblConta = requiredControl<QLabel>(this, "lblConta");
    c_.lblAttendere = requiredControl<QLabel>(this, "lblAttendere");
    c_.panAvvio = requiredControl<QWidget>(this, "panAvvio");
    c_.panContainer = requiredControl<QFrame>(this, "panContainer");
    results_ = std::make_unique<Ui::SearchResults>();
    results_->setupUi(c_.panContainer);
    // Without a find frame, effTrova is deleted and set to null, so bindList receives no frame.
    if (frame == FindFrame::Without) {
        delete results_->effTrova;
        results_->effTrova = nullptr;
    }
    setFixedSize(size());
    bindList(results_->lstRecords, results_->btnStampa, results_->btnChiudi, results_->txtTrova,
             results_->btnTrova, results_->effTrova);
    for (QLineEdit* filter : c_.filters)
        filter->installEventFilter(this);
    for (QWidget* highlight : c_.highlights)
        markFocusRectangle(highlight);
    // pressed fires before clicked, so the wait label appears before the archive scan starts;
    // FormClose hides it again.
    connect(c_.btnCerca, &QPushButton::pressed, this, &SearchWindow::btnCercaMouseDown);
    connect(c_.btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    connect(c_.btnAnnulla, &QPushButton::clicked, this, &SearchWindow::btnAnnullaClick);
}

void SearchWindow::FormShow() {
    resetFind();
    c_.panContainer->hide();
    c_.panAvvio->show();
    if (!c_.filters.isEmpty())
        c_.filters.first()->setFocus();
}

void SearchWindow::FormClose() {
    c_.lblAttendere->hide();
}

void SearchWindow::btnCercaMouseDown() {
    c_.lblAttendere->show();
}

void SearchWindow::btnAnnullaClick() {
    close();
}

void SearchWindow::btnCercaClick() {
    QStringList filters;
    for (QLineEdit* filter : c_.filters)
        filters << filter->text();
    // The threshold travels through lblConta: its text is written here and read back as n below.
    c_.lblConta->setText(QString::number(countFilters(filters)));
    const QList<int> fields = filterFields();
    QStringList lines;
    std::vector<qint64> numbers;
    try {
        clearLines();
        ArchiveFile archive = openArchive();
        const int n = c_.lblConta->text().toInt();
        // Only the filters that count can hit; the other fields are not read.
        QList<int> used;
        QStringList usedFilters;
        for (qsizetype i = 0; i < filters.size() && i < fields.size(); ++i)
            if (!Trim(filters.at(i)).isEmpty()) {
                used << fields.at(i);
                usedFilters << filters.at(i);
            }
        // values is sized once and refilled for each record, one value for each kept filter.
        QStringList values(usedFilters.size());
        archive.forEach([&](qint64 number, const Record& record) {
            for (qsizetype k = 0; k < used.size(); ++k)
                values[k] = record.get(used.at(k));
            // n counts every non-blank filter, so with as many fields as filters a record is
            // listed only when each kept filter occurs in its field; with all filters blank, n is
            // 0 and every record is listed.
            if (countHits(usedFilters, values) >= n) {
                lines << lineOf(record);
                numbers.push_back(number);
            }
        });
    } catch (const std::exception&) {
        setLines(std::move(lines), std::move(numbers));
        platform::showPlain(this, QString::fromUtf8(kArchiveFailure));
        return;
    }
    setLines(std::move(lines), std::move(numbers));
    // The found count goes into lblTrovate, then the results panel replaces the start panel and
    // the list's find field starts empty with focus.
    results_->lblTrovate->setText(countText(int(this->lines().size())));
    c_.panContainer->show();
    c_.panAvvio->hide();
    common::emptyField(results_->txtTrova);
    results_->txtTrova->setFocus();
}

void SearchWindow::loadChosen(const QString& chosen) {
    // Opens the archive again and passes the record numbers listed by the last search, with lineOf
    // and pick as the callbacks.
    ArchiveFile archive = openArchive();
    loadMatchingRecords(
        archive, chosen, listedNumbers(), [this](const Record& r) { return lineOf(r); },
        [this](qint64 number, const Record& r) { pick(number, r); });
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    // qobject_cast gives null for anything but a line edit, so only the filters reach the switch;
    // highlights must pair with filters by index.
    const qsizetype i = c_.filters.indexOf(qobject_cast<QLineEdit*>(watched));
    if (i >= 0) {
        switch (event->type()) {
        case QEvent::FocusIn:
            c_.highlights.at(i)->show();
            break;
        case QEvent::FocusOut:
            c_.highlights.at(i)->hide();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter moves focus to the next filter, wrapping from the last back to the first,
                // and the key is consumed.
                c_.filters.at((i + 1) % c_.filters.size())->setFocus();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return ListWindow::eventFilter(watched, event);
}

} // namespace common
