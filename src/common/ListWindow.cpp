/*
 * Shows a list of text lines in a window from which they can be printed and searched and, where
 * the subclass allows it, one loaded into the card. sortLines orders lines with only a-z folded to
 * upper case, by a most-significant-byte radix sort on 24-byte keys that turns to comparison for
 * small groups and keeps equal lines in file order; findInList walks the lines round from the
 * selection. ListWindow needs bindList or bindListByName before setLines, selection or searching,
 * since those use list_ and model_ directly. Printing fills the report made by makeRiepilogoDati
 * with the current lines, and a double-click loads a line through loadChosen and closes.
 */
#include "common/ListWindow.h"

#include "common/Clock.h"
#include "common/ControlText.h"
#include "common/Failure.h"
#include "common/Look.h"
#include "common/Text.h"
#include "platform/Dialogs.h"
#include "platform/PrintJob.h"
#include "platform/Report.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringListModel>
#include <QtAlgorithms>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace common {

namespace {

inline char16_t folded(char16_t c) {
    // Only ASCII a-z fold, e becoming E; every other unit, accented letters included, keeps its
    // value, so the order is otherwise by UTF-16 unit.
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// The next 24 bytes of a line's comparison code from a unit on: each folded unit below 254 as one byte, its
// value + 1; a larger one as 255 and its two bytes; past the end 0. Bytes compare as the units do and a
// prefix comes first. A large unit that does not fit leaves 255 and zeros, and is the next key's first.
struct Key {
    quint64 high;
    quint64 middle;
    quint64 low;
    friend auto operator<=>(const Key&, const Key&) = default;
};
constexpr int kKeyBytes = 24;

// A line to sort: its key at the current depth, its place in the file, and where its next key starts.
struct Entry {
    Key key;
    // line is the index in the input list; next is the unit where the key after this one starts.
    quint32 line;
    qint32 next;
};

inline quint64 bigEndian(const unsigned char* p) {
    quint64 v;
    std::memcpy(&v, p, sizeof v);
    return qFromBigEndian(v);
}

// Worked case: "ab" from 0 gives 0x42, 0x43 and 22 zeros, next 2; a unit 0x0100 takes the three
// bytes 0xFF 0x01 0x00, so units at or above 254 sort after all smaller ones.
void keyAt(Entry& entry, const QString& line, qint32 from) {
    const auto* text = reinterpret_cast<const char16_t*>(line.constData());
    const auto size = qint32(line.size());
    unsigned char bytes[kKeyBytes];
    qint32 p = from;
    int b = 0;
    // The fast path encodes 24 units at once; if any was too large for one byte its bytes are
    // dropped, b and p stay at 0 and from, and the loop below redoes the key.
    if (p + kKeyBytes <= size) {
        // The common case, all units small, without a branch per unit.
        unsigned wide = 0;
        for (int k = 0; k < kKeyBytes; ++k) {
            const char16_t f = folded(text[p + k]);
            wide |= unsigned(f >= 254);
            bytes[k] = static_cast<unsigned char>(f + 1);
        }
        if (!wide) {
            b = kKeyBytes;
            p += kKeyBytes;
        }
    }
    while (b < kKeyBytes) {
        if (p >= size)
            break;
        const char16_t f = folded(text[p]);
        if (f < 254) {
            bytes[b++] = static_cast<unsigned char>(f + 1);
        } else if (b + 3 <= kKeyBytes) {
            bytes[b++] = 0xFF;
            bytes[b++] = static_cast<unsigned char>(f >> 8);
            bytes[b++] = static_cast<unsigned char>(f & 0xFF);
        } else {
            bytes[b++] = 0xFF;
            break;
        }
        ++p;
    }
    // Zero bytes mark the end of the line; no unit encodes as 0, since every small one is stored
    // plus one.
    std::memset(bytes + b, 0, size_t(kKeyBytes - b));
    entry.next = p;
    // The bytes are read big-endian so that comparing the three words as integers orders keys as
    // their bytes.
    entry.key = {bigEndian(bytes), bigEndian(bytes + 8), bigEndian(bytes + 16)};
}

int byteAt(const Key& key, int b) {
    const quint64 word = b < 8 ? key.high : (b < 16 ? key.middle : key.low);
    // Byte b counts from the most significant end: byte 9 is in middle, shifted down by 48.
    return int((word >> (56 - 8 * (b % 8))) & 0xFF);
}

// The first byte where two keys differ; kKeyBytes when equal.
int firstDifference(const Key& x, const Key& y) {
    if (x.high != y.high)
        return qCountLeadingZeroBits(x.high ^ y.high) / 8;
    if (x.middle != y.middle)
        return 8 + qCountLeadingZeroBits(x.middle ^ y.middle) / 8;
    if (x.low != y.low)
        return 16 + qCountLeadingZeroBits(x.low ^ y.low) / 8;
    return kKeyBytes;
}

// Sorts entries that agree before their keys: by the first byte where the group's keys differ, the
// beginning they all share skipped at once, each part keeping its order; small groups by comparison.
// Entries start in file order, so equal lines stay in file order.
class LineSorter {
public:
    LineSorter(const QString* lines, Entry* spare)
        : lines_(lines)
        , spare_(spare) {}

    void sort(Entry* entries, qsizetype count) const {
        while (count > 1) {
            if (count < kSmall) {
                std::sort(entries, entries + count,
                          [this](const Entry& x, const Entry& y) { return less(x, y); });
                return;
            }
            // Only the smallest and largest keys are needed: every key between them shares each
            // byte the two share, so their first difference is the group's.
            Key lowest = entries[0].key;
            Key highest = lowest;
            for (qsizetype k = 1; k < count; ++k) {
                const Key& key = entries[k].key;
                if (key < lowest)
                    lowest = key;
                else if (highest < key)
                    highest = key;
            }
            const int b = firstDifference(lowest, highest);
            if (b == kKeyBytes) {
                // Equal keys whose first byte is 0 are all zero, so every line in the group has
                // ended; otherwise all have more text and move on to their next 24 bytes.
                if ((lowest.high >> 56) == 0)
                    return; // past the end of every line: equal lines, already in file order
                nextKeys(entries, count);
                continue;
            }
            // A stable counting pass on byte b keeps each part in the order it had, which is what
            // keeps equal lines in file order.
            qsizetype counts[256] = {};
            for (qsizetype k = 0; k < count; ++k)
                ++counts[byteAt(entries[k].key, b)];
            qsizetype starts[257];
            qsizetype fill[256];
            starts[0] = 0;
            for (int v = 0; v < 256; ++v) {
                starts[v + 1] = starts[v] + counts[v];
                fill[v] = starts[v];
            }
            // Each entry to its byte's part, through the spare room.
            for (qsizetype k = 0; k < count; ++k)
                spare_[fill[byteAt(entries[k].key, b)]++] = entries[k];
            std::copy(spare_, spare_ + count, entries);
            // The largest part goes on in this loop, the others below it: the depth stays small.
            int largest = 0;
            for (int v = 1; v < 256; ++v)
                if (counts[v] > counts[largest])
                    largest = v;
            for (int v = 0; v < 256; ++v)
                if (v != largest && counts[v] > 1)
                    sort(entries + starts[v], counts[v]);
            entries += starts[largest];
            count = counts[largest];
        }
    }

private:
    // Below this size std::sort with less is used; less breaks ties by line index, so its lack of
    // stability does not matter.
    static constexpr qsizetype kSmall = 48;

    // Entries with equal keys go on to their next keys, which start at one unit for all of them.
    void nextKeys(Entry* entries, qsizetype count) const {
        // Equal keys encode the same units, so all entries of the group share one next and the new
        // keys start there.
        const qint32 from = entries[0].next;
        // The lines are read in no order: each line's place in the list is fetched ahead, then its text.
        for (qsizetype k = 0; k < count; ++k) {
            if (k + 32 < count)
                __builtin_prefetch(&lines_[entries[k + 32].line]);
            if (k + 16 < count) {
                const QString& ahead = lines_[entries[k + 16].line];
                if (from < ahead.size())
                    __builtin_prefetch(ahead.constData() + from);
            }
            keyAt(entries[k], lines_[entries[k].line], from);
        }
    }

    bool less(const Entry& x, const Entry& y) const {
        // Different keys decide alone; equal ones compare the folded units after the key, then put
        // the shorter line first, then go by file order.
        if (x.key != y.key)
            return x.key < y.key;
        const QString& a = lines_[x.line];
        const QString& b = lines_[y.line];
        const auto* ta = reinterpret_cast<const char16_t*>(a.constData());
        const auto* tb = reinterpret_cast<const char16_t*>(b.constData());
        const qsizetype n = std::min(a.size(), b.size());
        // Units are compared from x.next; equal keys mean y.next is the same.
        for (qsizetype d = x.next; d < n; ++d) {
            const char16_t ca = folded(ta[d]);
            const char16_t cb = folded(tb[d]);
            if (ca != cb)
                return ca < cb;
        }
        return a.size() != b.size() ? a.size() < b.size() : x.line < y.line;
    }

    const QString* lines_;
    Entry* spare_;
};

} // namespace

void sortLines(QStringList& lines) {
    const qsizetype count = lines.size();
    if (count < 2)
        return;
    QString* data = lines.data(); // detaches
    // Twice count entries: the first half is sorted, the second is the counting pass's spare room.
    const auto room = std::make_unique_for_overwrite<Entry[]>(static_cast<size_t>(count) * 2);
    Entry* entries = room.get(); // the second half is spare room
    for (qsizetype i = 0; i < count; ++i) {
        if (i + 8 < count)
            __builtin_prefetch(data[i + 8].constData());
        entries[i].line = quint32(i);
        // Each entry starts with its first key and its own line index, in file order.
        keyAt(entries[i], data[i], 0);
    }
    LineSorter(data, entries + count).sort(entries, count);
    // The lines move to their places along the permutation's cycles; a placed entry points at itself.
    for (qsizetype i = 0; i < count; ++i) {
        if (entries[i].line == quint32(i))
            continue;
        QString held = std::move(data[i]);
        qsizetype at = i;
        for (;;) {
            const qsizetype from = entries[at].line;
            entries[at].line = quint32(at);
            if (from == i) {
                data[at] = std::move(held);
                break;
            }
            data[at] = std::move(data[from]);
            at = from;
        }
    }
}

int findInList(const QStringList& lines, int selected, const QString& typed, QString& lastSearch) {
    if (lines.isEmpty())
        return -1;
    const int count = int(lines.size());
    if (selected < 0 || selected >= count)
        selected = 0;
    // As typed, not trimmed; only A-Z fold.
    QString folded = typed;
    for (QChar& c : folded)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    // An empty search matches nothing.
    auto matches = [&](int i) { return !folded.isEmpty() && ContainsFolded(lines.at(i), folded); };
    int start = 0;
    int index = 0;
    bool hit = false;
    if (folded != lastSearch) {
        hit = matches(0);
    } else {
        start = selected;
        index = selected;
    }
    if (!hit) {
        do {
            index = (index + 1) % count;
            hit = matches(index);
        } while (!hit && index != start);
    }
    lastSearch = folded;
    // With no match the selection stays, or becomes 0 if it was out of range; lastSearch always
    // keeps the folded text.
    return hit ? index : selected;
}

namespace {

// Every line is as wide as the widest list line may be, so long lines scroll sideways instead of being cut.
class LineModel : public QStringListModel {
public:
    LineModel(QObject* parent, int lineHeight, int itemWidth)
        : QStringListModel(parent)
        , lineHeight_(lineHeight)
        , itemWidth_(itemWidth) {}
    QVariant data(const QModelIndex& index, int role) const override {
        // Every line reports the same size, the width set for the window, so the view can scroll
        // sideways to the longest line.
        if (role == Qt::SizeHintRole)
            return QSize(itemWidth_, lineHeight_);
        return QStringListModel::data(index, role);
    }
    void setItemWidth(int width) {
        itemWidth_ = width;
        // The view caches item sizes: a layout change makes it ask again.
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
    }

private:
    int lineHeight_;
    int itemWidth_;
};

constexpr double kLineHeight = 12.822;
constexpr double kBandSpare = 10;
const QColor kSlateGrey(112, 128, 144);
} // namespace

std::unique_ptr<platform::Report> makeRiepilogoDati() {
    using platform::BandKind;
    auto report = std::make_unique<platform::Report>();
    report->setDateSource(&common::today);
    platform::ReportPage* page = report->addPage(QStringLiteral("Page"));
    page->paperMm = {210, 297};
    page->orientation = QPageLayout::Landscape;
    const double width = page->printableUnits().width();

    // fillRiepilogoDati looks up the title memo, the data band and its memo by these names.
    platform::ReportBand* title = page->addBand(QStringLiteral("ReportTitle"), BandKind::ReportTitle, 30.24);
    platform::ReportMemo* txtTitolo = title->addMemo(QStringLiteral("txtTitolo"), QRectF(0, 0, width, 22.68));
    txtTitolo->font = QFont(QStringLiteral("Verdana"), 9, QFont::Bold);
    txtTitolo->textColor = Qt::white;
    txtTitolo->fillColor = kSlateGrey;
    txtTitolo->alignment = Qt::AlignCenter;
    txtTitolo->setText(QStringLiteral("Riepilogo"));

    // The data band's height and its memo's are set for each print from the number of lines;
    // allowSplit lets the band run on over pages.
    platform::ReportBand* data =
        page->addBand(QStringLiteral("MasterData"), BandKind::MasterData, kBandSpare);
    data->allowSplit = true;
    platform::ReportMemo* txtRiepilogo =
        data->addMemo(QStringLiteral("txtRiepilogo"), QRectF(0, 0, 1031.8, 0));
    txtRiepilogo->font = QFont(QStringLiteral("Courier New"), 8);
    txtRiepilogo->lineHeight = kLineHeight;

    platform::ReportBand* footer = page->addBand(QStringLiteral("Footer"), BandKind::Footer, 30.24);
    platform::ReportMemo* txtPagina =
        footer->addMemo(QStringLiteral("txtPagina"), QRectF(0, 7.56, width, 22.68));
    txtPagina->font = QFont(QStringLiteral("Verdana"), 8, QFont::Bold);
    txtPagina->textColor = Qt::white;
    txtPagina->fillColor = kSlateGrey;
    txtPagina->alignment = Qt::AlignCenter;
    txtPagina->setText(QStringLiteral("Stampa eseguita in data [DATE]"));
    return report;
}

void fillRiepilogoDati(platform::Report& report, const QString& title, const QStringList& lines) {
    platform::ReportMemo* txtTitolo = report.findMemo(QStringLiteral("txtTitolo"));
    platform::ReportMemo* txtRiepilogo = report.findMemo(QStringLiteral("txtRiepilogo"));
    platform::ReportBand* masterData = report.findBand(QStringLiteral("MasterData"));
    // A layout missing any of the three named objects throws Failure instead of printing.
    if (!txtTitolo || !txtRiepilogo || !masterData)
        throw Failure("the list print layout lacks an object");
    txtTitolo->setText(title);
    txtRiepilogo->lines() = lines;
    // Height is lines times the line height, and the band adds its spare: 100 lines give 1282.2
    // and 1292.2.
    txtRiepilogo->setHeight(double(lines.size()) * kLineHeight);
    masterData->setHeight(txtRiepilogo->height() + kBandSpare);
}

bool loadMatchingRecords(ArchiveFile& archive, const QString& chosen, const std::vector<qint64>& listed,
                         const std::function<QString(const Record&)>& lineOf,
                         const std::function<void(qint64, const Record&)>& load) {
    // Only the trimmed line compares, on both sides.
    const QString wanted = Trim(chosen);
    qint64 found = 0;
    std::optional<Record> last;
    auto next = listed.begin();
    archive.forEach([&](qint64 number, const Record& record) {
        // A merge walk: next only moves forward, so records are matched only when listed is
        // ascending and forEach visits numbers in ascending order; records not listed are skipped.
        while (next != listed.end() && *next < number)
            ++next;
        if (next == listed.end() || *next != number)
            return;
        // Every match overwrites the one before, so the last matching listed record is the one
        // loaded.
        if (Trim(lineOf(record)) == wanted) {
            found = number;
            last = Record(record); // a copy owns its bytes beyond the visit
        }
    });
    if (!last)
        return false;
    // load runs once, after the visit, with the held copy.
    load(found, *last);
    return true;
}

ListWindow::ListWindow(QWidget* parent)
    : Dialog(parent)
    , report_(makeRiepilogoDati()) {}

ListWindow::~ListWindow() = default;

void missingControl(const QWidget* form, const char* name) {
    // qFatal ends the program.
    qFatal("control %s missing in %s", name, qPrintable(form->objectName()));
}

void ListWindow::bindListByName() {
    // The list and the print and close buttons are required; the find field, its button and its
    // mark may be absent and stay null.
    bindList(
        requiredControl<QListView>(this, "lstRecords"), requiredControl<QPushButton>(this, "btnStampa"),
        requiredControl<QPushButton>(this, "btnChiudi"), findChild<QLineEdit*>(QStringLiteral("txtTrova")),
        findChild<QPushButton*>(QStringLiteral("btnTrova")), findChild<QWidget*>(QStringLiteral("effTrova")));
}

void ListWindow::bindList(QListView* list, QPushButton* print, QPushButton* closeButton, QLineEdit* find,
                          QPushButton* findButton, QWidget* findMark) {
    list_ = list;
    list_->setFont(QFont(QStringLiteral("Courier New"), 12));
    // Row height is the font's line height plus 2; the width is any set before binding.
    model_ = new LineModel(this, QFontMetrics(list_->font()).height() + 2, itemWidth_);
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Text, Qt::black);
    list_->setPalette(palette);
    // A double-click anywhere in the list, on a line or where no line is.
    list_->viewport()->installEventFilter(this);
    // The instruction to double-click a line, where a double-click loads it.
    if (auto* instruction = findChild<QLabel*>(QStringLiteral("lblRigo03")); instruction && hasLoadFromList())
        setTextColour(instruction, kInstructionColour);
    connect(print, &QPushButton::clicked, this, &ListWindow::btnStampaClick);
    connect(closeButton, &QPushButton::clicked, this, &ListWindow::btnChiudiClick);
    find_ = find;
    findButton_ = findButton;
    findMark_ = findMark;
    // The find controls are each optional; every later use checks them for null.
    if (findButton_)
        connect(findButton_, &QPushButton::clicked, this, &ListWindow::btnTrovaClick);
    if (find_)
        find_->installEventFilter(this);
    if (findMark_) {
        QPalette mark = findMark_->palette();
        mark.setColor(QPalette::Window, Qt::yellow);
        findMark_->setPalette(mark);
        findMark_->setAutoFillBackground(true);
        findMark_->hide();
    }
}

void ListWindow::setItemWidth(int width) {
    itemWidth_ = width;
    // Before binding there is no model yet; the width is kept and passed on in bindList.
    if (model_)
        static_cast<LineModel*>(model_)->setItemWidth(width);
}

void ListWindow::setLines(QStringList lines, std::vector<qint64> numbers) {
    if (sorted_)
        sortLines(lines);
    lines_ = std::move(lines);
    numbers_ = std::move(numbers);
    model_->setStringList(lines_);
    // The new list starts with nothing selected and no current line.
    list_->clearSelection();
    list_->setCurrentIndex(QModelIndex());
}

void ListWindow::clearLines() {
    lines_.clear();
    numbers_.clear();
    if (model_)
        model_->setStringList(lines_);
}

int ListWindow::selectedIndex() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    // -1 when nothing is selected.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListWindow::selectIndex(int index) {
    const QModelIndex at = model_->index(index);
    // Sets the current line and selects only it, then scrolls it into view.
    list_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(at);
}

void ListWindow::resetFind() {
    if (QString* last = UltimaRicerca())
        last->clear();
    if (find_)
        common::emptyField(find_);
    list_->clearSelection();
}

void ListWindow::btnTrovaClick() {
    if (lines_.isEmpty()) {
        platform::showPlain(this,
                            QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    QString* last = UltimaRicerca();
    QString scratch;
    const int index =
        findInList(lines_, selectedIndex(), find_ ? find_->text() : QString(), last ? *last : scratch);
    if (index >= 0)
        selectIndex(index);
}

void ListWindow::btnStampaClick() {
    platform::guardPrint(this, platform::kPrintFailed, [this] {
        // The report is filled with the lines as they are shown, sorted when sorted_ was set.
        fillRiepilogoDati(*report_, printTitle(), lines_);
        report_->prepare();
        report_->print(this);
    });
}

void ListWindow::btnChiudiClick() {
    close();
}

void ListWindow::lstRecordsDblClick() {
    loadFromLine(selectedIndex());
}

void ListWindow::loadFromLine(int index) {
    // Without loading from the list nothing happens and the window stays open.
    if (!hasLoadFromList())
        return;
    try {
        // An invalid index is treated as a failed load, so the window still closes.
        if (index < 0 || index >= lines_.size())
            throw Failure("no line chosen");
        loadChosen(Trim(lines_.at(index)));
    } catch (const std::exception&) {
        // A failed load only closes the list; what reached the card stays.
    }
    close();
}

void ListWindow::closeEvent(QCloseEvent* event) {
    Dialog::closeEvent(event);
    // A close the base refused keeps the lines; an accepted one runs FormClose and empties the
    // list.
    if (event->isAccepted()) {
        FormClose();
        clearLines();
    }
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (list_ && watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Double-clicks of other buttons are not consumed and skip the base filter.
        if (mouse->button() != Qt::LeftButton)
            return false;
        // The press before it has selected the line under the mouse; no line there is no choice.
        const QModelIndex at = list_->indexAt(mouse->position().toPoint());
        if (at.isValid())
            selectIndex(at.row());
        // An empty spot gives -1, which closes the window without loading when loading is enabled.
        loadFromLine(at.isValid() ? at.row() : -1);
        return true;
    }
    if (watched == find_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter moves the focus to the find button instead of searching, and is consumed;
            // without a button it goes on as usual.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && findButton_) {
                findButton_->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn && findMark_) {
            findMark_->show();
        } else if (event->type() == QEvent::FocusOut && findMark_) {
            findMark_->hide();
        }
    }
    // Every event not consumed above still reaches the base filter.
    return Dialog::eventFilter(watched, event);
}

} // namespace common
