/*
 * Shows an archive's records in an editable table and writes that table to a spreadsheet file.
 * ExportGrid keeps every cell in one flat list, row after row, sized by its columns.
 * appendRecordRows builds such a list from the archive, and fillGrid hands what readRows produced
 * to setCells, which replaces the whole model. ExportWindow lays out the fixed-size window and
 * binds the grid to its view with an editor held to Windows-1252. The Esporta command asks first,
 * calls writeFile and offers to open the file; FormShow refills the grid, so table edits last only
 * until it runs again.
 */
#include "common/ExportWindow.h"

#include "common/CommandTable.h"
#include "common/FieldFilter.h"
#include "common/Help.h"
#include "common/Look.h"
#include "common/Misc.h"
#include "common/Placement.h"
#include "common/Spreadsheet.h"
#include "common/StatusHints.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "ui_ExportWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace common {

namespace {

const QString kAskExport =
    QString::fromUtf8("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                      "del numero di schede presenti in archivio.\r\n\r\n"
                      "Si vuole esportare i dati adesso?");
const QString kAskOpen = QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                        "Si vuole aprire il file di Excel?");
const QString kExportFailed =
    QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                      "Accertarsi che il file di Excel non sia già aperto.");

const QString kHintEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString kHintGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString kHintEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

// A cell's editor takes what the exported file holds: one line, in Windows-1252.
class CellEditing : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The base delegate picks the editor for the cell's value; only a line edit gets the
        // Windows-1252 rule, and any other editor is returned as made.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            takeOnlyAnsi(line);
        return editor;
    }
};

} // namespace

// One grid column per record column, in the same order, so grid column c and columns[c] describe
// the same cells.
QList<ExportColumn> gridColumns(const QList<RecordColumn>& columns) {
    QList<ExportColumn> grid;
    grid.reserve(columns.size());
    for (const RecordColumn& c : columns)
        grid.append(c.column);
    return grid;
}

void appendRecordRows(ArchiveFile& archive, const QList<RecordColumn>& columns, QList<QString>& cells,
                      UnreadRows unread) {
    // The size the list reaches once every record is read: for example 10 cells already, 3 records
    // and 4 columns give 22.
    const qsizetype end = cells.size() + archive.count() * columns.size();
    cells.reserve(end);
    try {
        // Each visited record adds one cell per column, row after row; the record-number column
        // takes the number forEach passes rather than a stored field.
        archive.forEach([&](qint64 number, const Record& record) {
            for (const RecordColumn& c : columns)
                cells.append(c.field == kRecordNumber ? QString::number(number) : record.get(c.field));
        });
    } catch (...) {
        // With UnreadRows::Empty a failed read still leaves a full-size list: the missing cells,
        // the rest of a half-read row included, become empty strings, so every record keeps its
        // row; either way the failure goes on to the caller.
        if (unread == UnreadRows::Empty)
            cells.resize(end);
        throw;
    }
}

ExportGrid::ExportGrid(QList<ExportColumn> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(std::move(columns)) {}

int ExportGrid::rowCount(const QModelIndex& parent) const {
    // Cells are stored row after row, so the row count is the cell count over the column count;
    // with no columns there are no rows, which also avoids dividing by zero.
    return parent.isValid() || columns_.isEmpty() ? 0 : int(cells_.size() / columns_.size());
}

int ExportGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ExportGrid::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.row(), index.column());
}

bool ExportGrid::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only edits go through, and never into a read-only column; the cell sits at row times column
    // count plus column, for example row 2, column 1 of 3 columns is cell 7.
    if (!index.isValid() || role != Qt::EditRole || columns_[index.column()].readOnly)
        return false;
    cells_[index.row() * columns_.size() + index.column()] = value.toString();
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant ExportGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the horizontal titles come from the layout; vertical and out-of-range sections fall
    // back to the base model.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ExportGrid::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell is editable exactly when its column is not read-only, matching what setData accepts.
    if (!columns_[index.column()].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

void ExportGrid::setCells(QList<QString> cells) {
    // A model reset, since rows may appear or vanish wholesale and views must drop every cached
    // index.
    beginResetModel();
    cells_ = std::move(cells);
    // A short last row is padded with empty cells to a whole row: 7 cells over 3 columns leave a
    // rest of 1 and grow to 9.
    if (const qsizetype rest = columns_.isEmpty() ? 0 : cells_.size() % columns_.size())
        cells_.resize(cells_.size() + columns_.size() - rest);
    endResetModel();
}

ExportWindow::ExportWindow(ExportLayout layout, QWidget* owner)
    : Dialog(owner)
    , ui(std::make_unique<Ui::frmExport>())
    , layout_(std::move(layout)) {
    ui->setupUi(this);
    setObjectName(layout_.instanceName);
    setWindowTitle(layout_.caption);
    setNoTitleButtons();
    // The strips span the width, the right commands keep their distance from the right edge, the grid
    // fills what is left: the layout's own size, or a smaller screen's.
    keepAtEdges(ui->panContainer, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    keepAtEdges(ui->shpSfondo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    keepAtEdges(ui->lblTitolo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    for (QWidget* right : {static_cast<QWidget*>(ui->cmdGuida), static_cast<QWidget*>(ui->cmdEsci)})
        keepAtEdges(right, Qt::TopEdge | Qt::RightEdge);
    keepAtEdges(ui->grdRecords, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    keepAtEdges(ui->shpInfo, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    keepAtEdges(ui->panInfo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    // The layout's size where it gives one, otherwise the size set up by the form; that size is
    // kept as the largest the window may take.
    if (layout_.size.isValid())
        resize(layout_.size);
    designedSize_ = size();
    setFixedSize(designedSize_);
    setCentredOnScreen(true);

    setBackground(ui->shpSfondo, QColor(70, 130, 180));
    setBackground(ui->shpInfo, QColor(220, 228, 238));
    QPalette white = ui->lblTitolo->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    white.setColor(QPalette::ButtonText, Qt::white);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblTitolo), static_cast<QWidget*>(ui->imgMano)})
        w->setPalette(white);
    // Under the mouse a command is raised in a darker blue of the strip, so its white caption stays readable.
    QPalette command = white;
    command.setColor(QPalette::Button, QColor(54, 100, 139));
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdEsporta), static_cast<QWidget*>(ui->cmdGuida),
                       static_cast<QWidget*>(ui->cmdEsci)})
        w->setPalette(command);
    ui->lblTitolo->setText(layout_.caption.trimmed());
    // The pictures of the cards' toolbars, drawn when the window is first shown.
    drawOnFirstShow(ui->cmdEsporta, commandPicture(Command::Export, 48));
    drawOnFirstShow(ui->cmdGuida, commandPicture(Command::Help, 48));
    drawOnFirstShow(ui->cmdEsci, commandPicture(Command::Exit, 48));
    drawOnFirstShow(ui->imgMano, [](QWidget* hand) {
        static_cast<QLabel*>(hand)->setPixmap(pointingHand(std::min(hand->width(), hand->height())));
    });

    // The grid gets its own copy of the layout's columns; the model is a child of the window and
    // the delegate a child of the view, so each goes with its parent.
    grid_ = new ExportGrid(layout_.columns, this);
    QTableView* view = ui->grdRecords;
    view->setModel(grid_);
    view->setItemDelegate(new CellEditing(view));
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height and the columns keep the layout's grid widths; the user can resize
    // neither.
    view->verticalHeader()->setDefaultSectionSize(21);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < layout_.columns.size(); ++c)
        view->setColumnWidth(c, layout_.columns[c].gridWidth);

    connect(ui->cmdEsporta, &QToolButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(ui->cmdGuida, &QToolButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(ui->cmdEsci, &QToolButton::clicked, this, &ExportWindow::cmdEsciClick);

    auto* hints = new StatusHints(ui->panInfo, this);
    hints->add(ui->cmdEsporta, kHintEsporta);
    hints->add(ui->cmdGuida, kHintGuida);
    hints->add(ui->cmdEsci, kHintEsci);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(ui->panContainer),
                       static_cast<QWidget*>(ui->shpSfondo), static_cast<QWidget*>(ui->shpInfo),
                       static_cast<QWidget*>(ui->grdRecords), ui->grdRecords->viewport()})
        hints->addBackground(w);
}

ExportWindow::~ExportWindow() = default;

void ExportWindow::showEvent(QShowEvent* event) {
    // Fixed in size: the layout's, or less where the screen is smaller.
    if (!event->spontaneous()) {
        // Only a show the program asks for resets the size: the fixed size set earlier is lifted
        // so the window can return to the designed size before the base show adjusts it, and the
        // result is fixed again after.
        setMinimumSize(0, 0);
        setMaximumSize(designedSize_);
        resize(designedSize_);
    }
    Dialog::showEvent(event);
    setFixedSize(size());
}

void ExportWindow::fillGrid() {
    QList<QString> cells;
    try {
        // readRows appends into cells; a std::exception ends the reading, but what was appended
        // still reaches the grid and setCells pads a half row; any other exception is not caught
        // here.
        readRows(cells);
    } catch (const std::exception&) {
        // Silent: the rows read so far stay.
    }
    grid_->setCells(std::move(cells));
}

void ExportWindow::cmdEsportaClick() {
    // A cell still being edited goes into the grid first.
    if (QWidget* editor = QApplication::focusWidget(); editor && ui->grdRecords->isAncestorOf(editor))
        ui->grdRecords->setFocus();
    // Declining leaves everything as it was; the export starts only after a yes.
    if (!platform::askYesNo(this, kAskExport))
        return;
    try {
        // A failure in writing or in opening the file shows the same warning; the offer to open
        // comes only after writeFile returned.
        writeFile();
        // The path is quoted so that one with spaces reaches the opener whole.
        if (platform::askYesNo(this, kAskOpen))
            TMisc::Open(QLatin1Char('"') + platform::programPath(layout_.fileName) + QLatin1Char('"'));
    } catch (const std::exception&) {
        platform::showPlain(this, kExportFailed);
    }
}

void ExportWindow::writeFile() const {
    QList<SpreadsheetColumn> columns;
    // Grid column 0 is left out of the file: with 4 grid columns the sheet gets 3, and sheet
    // column 0 reads grid column 1, as the lambda adds 1 back.
    for (int c = 1; c < layout_.columns.size(); ++c)
        columns.append({layout_.columns[c].title, layout_.columns[c].fileWidth});
    // Rows are read from the grid, so the cell edits made in the table are what get written.
    writeSpreadsheet(platform::programPath(layout_.fileName), layout_.sheetName, columns, grid_->rowCount(),
                     [this](qsizetype row, int column) { return grid_->cell(row, column + 1); });
}

void ExportWindow::cmdEsciClick() {
    close();
}

void ExportWindow::cmdGuidaClick() {
    showHelp(this, layout_.helpKey);
}

void ExportWindow::FormShow() {
    // Each run reloads the grid and drops any edits made in the table.
    fillGrid();
}

} // namespace common
