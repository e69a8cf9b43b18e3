/*
 * Runs the maintenance appointment schedule in two stages. At each show, the start panel asks for
 * a four-digit year and checks the current year's file for imminent appointments, which switches
 * the banners, enables the imminent list and plays an alarm. btnApriClick stores the chosen year's
 * file path in lblFile and shows the card panel; from then on the CardForm hooks here
 * (openArchive, clearFields, recordToFields, fieldsToRecord, beforeSave, checkBeforeSave) read and
 * write records of that file. controls_ maps record field i to one control, followed by two yes/no
 * flags. Keys and focus changes of the pick lists and the number fields pass through this window's
 * eventFilter.
 */
#include "maintenance/TfrmScadenzario.h"

#include "common/CardFields.h"
#include "common/Clock.h"
#include "common/CommandTable.h"
#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Help.h"
#include "common/Look.h"
#include "common/Numbers.h"
#include "common/Placement.h"
#include "common/StatusHints.h"
#include "common/Text.h"
#include "common/WindowRegistry.h"
#include "fleet/TfrmTrovaAutomezzi.h"
#include "maintenance/AppointmentSheet.h"
#include "maintenance/SchedaScadenza.h"
#include "maintenance/ScheduleExports.h"
#include "maintenance/ScheduleLists.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/PrintJob.h"
#include "platform/ProgramFolder.h"
#include "platform/Report.h"
#include "shell/TaxCodes.h"
#include "ui_TfrmScadenzario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace maintenance::SchedaScadenza;
using platform::MsgKind;

namespace {

// The window title; btnApriClick appends " anno " and the opened year to it.
const QString kCaption = QStringLiteral(" Veicolario - Scadenzario Manutenzioni");
const QString kYearRefused = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// Common head of every missing-field warning in checkBeforeSave; each check's tail completes the
// sentence.
const QString kRequired = QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ");
// Shown when the month text matches no month, so monthNumber gives 0.
const QString kMonthRefused =
    QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer "
                   "poter salvare la scheda è necessario indicare una data valida.");

// Zero-padded two-digit items from "from" to "to" inclusive: twoDigits(1, 31) gives "01" up to
// "31", and twoDigits(0, 59) starts at "00". If from is greater than to, the list is empty.
QStringList twoDigits(int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

} // namespace

TfrmScadenzario::TfrmScadenzario(QWidget* parent)
    : common::Form(parent)
    , common::CardForm(this, nullptr,
                       common::CardMessages{common::kAppendedSalvata, MsgKind::Error, MsgKind::Error})
    , ui(std::make_unique<Ui::frmScadenzario>()) {
    ui->setupUi(this);
    setPositionLabel(ui->lblPosizione);
    setWindowState(Qt::WindowMaximized);
    common::setBackground(this, QColor(0x46, 0x82, 0xB4));
    common::setBackground(ui->panAvvio, Qt::white);
    common::setBackground(ui->panContainer, Qt::white);
    common::setBackground(ui->imgAssenti, QColor(0xD8, 0xF0, 0xD8));
    common::setBackground(ui->imgPresenti, QColor(0xFF, 0xD7, 0x80));
    // The card stays hidden until btnApriClick opens a year, so at first only the start panel with
    // the year field can be used.
    ui->panContainer->hide();
    common::keepCentred(ui->panAvvio);
    common::keepCentred(ui->panContainer);
    // The calendar starts on today's date; calendarDate reports whatever day is selected later.
    ui->calAppuntamenti->setSelectedDate(common::today());

    // Listed in record order: entry i is written to and read from record field i by position. It
    // includes lblAnno, lblData and lblOra, which no one types in, so their text is stored as
    // well.
    controls_ = {ui->txtGiorno,     ui->txtMese,         ui->lblAnno,     ui->lblData,
                 ui->txtOreApp,     ui->txtMinutiApp,    ui->lblOra,      ui->txtAvviso,
                 ui->txtConducente, ui->txtCodFisc,      ui->txtRecapito, ui->txtVeicolo,
                 ui->txtMarca,      ui->txtModello,      ui->txtColore,   ui->txtAlimentazione,
                 ui->txtTarga,      ui->txtManutenzione, ui->txtDettagli, ui->txtOfficina,
                 ui->txtCosto,      ui->txtContatto,     ui->txtNote};
    // The 23 text controls fill fields 0 to AppDaConfermare-1, so the first flag field follows
    // them directly. Adding a control without changing the record layout makes this assertion fail
    // in debug builds.
    Q_ASSERT(controls_.size() == AppDaConfermare);

    // These four combos are the pick lists that eventFilter, resetDateTime and beforeSave handle.
    lists_ = {ui->txtGiorno, ui->txtMese, ui->txtOreApp, ui->txtMinutiApp};
    ui->txtGiorno->addItems(twoDigits(1, 31));
    ui->txtMese->addItems(maintenance::monthNames());
    ui->txtOreApp->addItems(twoDigits(0, 23));
    ui->txtMinutiApp->addItems(twoDigits(0, 59));
    // Maximum typed lengths in lists_ order: day 2, month 10, hours 2, minutes 2. Both arrays are
    // indexed by the same i, so they must keep the same order and length.
    const int widths[] = {2, 10, 2, 2};
    for (int i = 0; i < lists_.size(); ++i) {
        QComboBox* list = lists_.at(i);
        list->lineEdit()->setMaxLength(widths[i]);
        common::takeOnlyFromList(list);
        // With index -1 no item is chosen. Hours and minutes then get "00" as text, while day and
        // month stay blank.
        list->setCurrentIndex(-1);
    }
    common::setFieldText(ui->txtOreApp, QStringLiteral("00"));
    common::setFieldText(ui->txtMinutiApp, QStringLiteral("00"));
    common::setFieldText(ui->txtCosto, QStringLiteral("0,00"));
    // The same three fields also have their typed keys checked in eventFilter.
    common::filterField(ui->txtAvviso, common::isDigitChar);
    common::filterField(ui->txtCosto, common::isAmountChar);
    common::filterField(ui->txtAnno, common::isDigitChar);

    // Enter order, with the yellow highlight behind the focused field; this window's filter sees the keys
    // first.
    const QList<QWidget*> enterOrder{
        ui->txtGiorno,     ui->txtMese,     ui->txtOreApp,        ui->txtMinutiApp, ui->txtAvviso,
        ui->txtConducente, ui->txtCodFisc,  ui->txtRecapito,      ui->txtVeicolo,   ui->txtMarca,
        ui->txtModello,    ui->txtColore,   ui->txtAlimentazione, ui->txtTarga,     ui->txtManutenzione,
        ui->txtDettagli,   ui->txtOfficina, ui->txtCosto,         ui->txtContatto,  ui->txtNote};
    // The Enter run holds the 20 fields a user types in; the three labels of controls_ and txtAnno
    // are left out of it.
    fields_ = new common::CardFields(this);
    fields_->addRun(enterOrder, std::nullopt, this);
    // txtAnno sits on the start panel, outside the Enter run, so this window filters it directly;
    // eventFilter turns its Enter into a move to btnApri.
    ui->txtAnno->installEventFilter(this);
    // The tax code and the plate are typed in upper case, and each user edit is passed through
    // rewriteTyped.
    for (QLineEdit* upper : {ui->txtCodFisc, ui->txtTarga}) {
        common::upperCaseTyping(upper);
        connect(upper, &QLineEdit::textEdited, this, [upper] { common::rewriteTyped(upper); });
    }

    for (QToolButton* arrow : {ui->cmdPrimo, ui->cmdIndietro, ui->cmdAvanti, ui->cmdUltimo})
        arrow->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // The player is owned by this window through its parent. scanImminent loads and plays the
    // alarm, and FormClose stops it.
    player_ = new platform::MediaPlayer(this);
    player_->setObjectName(QStringLiteral("MediaPlayer"));

    using common::Command;
    using common::commandPicture;
    using W = TfrmScadenzario;
    // Static, so it is built once and shared by every instance. Each row gives a child object's
    // name, its picture, its status hint (nullptr for none) and the slot it runs. cmdGuida and
    // imgGuida share imgGuidaClick, and cmdEsci and imgEsci both close the window.
    static const common::CommandTable<W> kCommands{
        {"cmdNuovo", commandPicture(Command::New, 26),
         "Prepara la schermata per la registrazione di una nuova scheda.", &W::cmdNuovoClick},
        {"cmdDuplica", commandPicture(Command::Duplicate, 26),
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
         &W::cmdDuplicaClick},
        {"cmdImporta", commandPicture(Command::Import, 26), "Importa i dati dal parco automezzi.",
         &W::cmdImportaClick},
        {"cmdSalva", commandPicture(Command::Save, 26), "Salva la scheda corrente in archivio.",
         &W::cmdSalvaClick},
        {"cmdTrova", commandPicture(Command::Find, 26), "Trova una scheda in archivio.", &W::cmdTrovaClick},
        {"cmdStampa", commandPicture(Command::Print, 26), "Stampa la scheda corrente.", &W::cmdStampaClick},
        {"cmdPrimo", commandPicture(Command::First, 26), "Visualizza la prima scheda in archivio.",
         &W::cmdPrimoClick},
        {"cmdIndietro", commandPicture(Command::Previous, 26), "Visualizza la scheda precedente in archivio.",
         &W::cmdIndietroClick},
        {"cmdAvanti", commandPicture(Command::Next, 26), "Visualizza la scheda successiva in archivio.",
         &W::cmdAvantiClick},
        {"cmdUltimo", commandPicture(Command::Last, 26), "Visualizza l'ultima scheda in archivio.",
         &W::cmdUltimoClick},
        {"cmdEsporta", commandPicture(Command::Export, 26),
         "Esporta le schede in archivio in un file di Microsoft Excel.", &W::cmdEsportaClick},
        {"cmdDaConfermare", commandPicture(Command::Find, 26),
         "Visualizza l'elenco degli appuntamenti in attesa di conferma.", &W::cmdDaConfermareClick},
        {"cmdDaEffettuare", commandPicture(Command::Find, 26),
         "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non.",
         &W::cmdDaEffettuareClick},
        {"cmdEffettuate", commandPicture(Command::Find, 26),
         "Visualizza il riepilogo storico delle manutenzioni effettuate.", &W::cmdEffettuateClick},
        {"cmdGuida", commandPicture(Command::Help, 26),
         "Visualizza la pagina della guida sensibile al contesto.", &W::imgGuidaClick},
        {"cmdEsci", commandPicture(Command::Exit, 26), "Esci da questa schermata di lavoro.",
         &W::cmdEsciClick},
        {"btnCodFisc", commandPicture(Command::Find, 20), "Controlla il codice fiscale.",
         &W::btnCodFiscClick},
        {"imgGuida", commandPicture(Command::Help, 26), nullptr, &W::imgGuidaClick},
        {"imgEsci", commandPicture(Command::Exit, 26), nullptr, &W::imgEsciClick},
        {"btnGiorno", commandPicture(Command::Find, 26), nullptr, &W::btnGiornoClick},
        {"btnMese", commandPicture(Command::Find, 26), nullptr, &W::btnMeseClick},
        {"btnApri", {}, nullptr, &W::btnApriClick},
        {"btnOK", {}, nullptr, &W::btnOKClick},
    };
    // Status texts are shown in panInfo; installCommands registers each command's hint here.
    hints_ = new common::StatusHints(ui->panInfo, this);
    common::installCommands(this, kCommands, hints_);
    hints_->add(
        ui->chkDaConfermare,
        QString::fromUtf8("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    hints_->add(
        ui->chkEffettuata,
        QString::fromUtf8("Spunta questa casella per annotare che la manutenzione è stata effettuata."));
    // The typed fields are registered without a hint text, unlike the two checkboxes above.
    for (QWidget* field : enterOrder)
        hints_->addQuiet(field);
    hints_->addBackgroundTree(ui->panContainer);
    // Its file stores the texts in Windows-1252: the fields take only what the code page holds.
    common::takeOnlyAnsiEverywhere(this);
}

TfrmScadenzario::~TfrmScadenzario() = default;

// lblFile holds the path set by btnApriClick, and openArchive reads it, so the archive always
// follows the year opened last.
QString TfrmScadenzario::yearFile() const {
    return common::Trim(ui->lblFile->text());
}

QDate TfrmScadenzario::calendarDate() const {
    return ui->calAppuntamenti->selectedDate();
}

// Writes the picked vehicle into six fields, in the order type, make, model, colour, fuel and
// plate; the rest of the card is left as it is.
void TfrmScadenzario::setVehicle(const common::PickedVehicle& vehicle) {
    common::writeVehicle(vehicle, {ui->txtVeicolo, ui->txtMarca, ui->txtModello, ui->txtColore,
                                   ui->txtAlimentazione, ui->txtTarga});
}

// Start panel.

void TfrmScadenzario::FormShow() {
    // Every show goes back to the start panel with the current year filled in as four digits and
    // focused. A card that was open before is hidden, not cleared.
    setWindowTitle(kCaption);
    ui->panContainer->hide();
    ui->panAvvio->show();
    common::setFieldText(ui->txtAnno,
                         QStringLiteral("%1").arg(common::today().year(), 4, 10, QLatin1Char('0')));
    ui->txtAnno->setFocus(Qt::OtherFocusReason);
    // Runs at every show, so the banners reflect today's date and not the date of the first show.
    scanImminent();
}

// Only the current calendar year's file is read, whatever year is typed. The count of imminent
// appointments decides which banner shows and whether btnOK, which opens the imminent list, is
// enabled.
void TfrmScadenzario::scanImminent() {
    try {
        const QDate today = common::today();
        int count = 0;
        {
            common::ArchiveFile file = maintenance::openYearFile(
                maintenance::yearFilePath(QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'))));
            // A record whose date or warning days cannot be read is skipped, not the end of the scan.
            if (file.count() > 0)
                count = maintenance::countImminent(file, today);
            file.close();
        }
        ui->imgAssenti->setVisible(count == 0);
        ui->imgPresenti->setVisible(count > 0);
        ui->btnOK->setEnabled(count > 0);
        // The alarm plays only when at least one appointment is imminent; its file is set again at
        // every show.
        if (count > 0) {
            player_->setFileName(platform::programPath(QStringLiteral("Avviso.mp3")));
            player_->play();
        }
    } catch (const std::exception&) {
        // Silent: the banners keep the last decision.
    }
}

// Returns to the start panel so the next show begins there, and stops any alarm still playing. It
// then shows the window registered as "frmAvvio", if there is one, and hides itself rather than
// being destroyed, so the same window and card are reused.
void TfrmScadenzario::FormClose() {
    ui->panContainer->hide();
    ui->panAvvio->show();
    player_->stop();
    if (QWidget* menu = common::sharedWindow(QStringLiteral("frmAvvio")))
        menu->show();
    hide();
}

// AnnoValido gets the raw text, while the trimmed text names the file, fills lblAnno and extends
// the title. A refused year leaves the start panel up with focus back on the year field.
void TfrmScadenzario::btnApriClick() {
    const QString year = common::Trim(ui->txtAnno->text());
    if (!common::AnnoValido(ui->txtAnno->text())) {
        platform::showKinded(this, MsgKind::Warning, kYearRefused);
        ui->txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // lblFile is set before newCard runs, so from here on openArchive returns the new year's file.
    ui->lblFile->setText(maintenance::yearFilePath(year));
    ui->lblAnno->setText(year);
    // The title becomes kCaption, then " anno ", then the year, for example "... Manutenzioni anno
    // " followed by the four digits.
    setWindowTitle(kCaption + QStringLiteral(" anno ") + year);
    ui->panAvvio->hide();
    ui->panContainer->show();
    newCard();
}

void TfrmScadenzario::imgGuidaClick() {
    common::showHelp(this, QStringLiteral("scadenzario"));
}

void TfrmScadenzario::imgEsciClick() {
    close();
}

void TfrmScadenzario::cmdEsciClick() {
    close();
}

// Lists opened from the window, each for one use.

void TfrmScadenzario::btnOKClick() {
    // Each list below is modal, parented to this window and destroyed when exec returns. btnOK is
    // enabled only when scanImminent found something imminent.
    TfrmExpImminenti window(this);
    window.exec();
}

void TfrmScadenzario::btnGiornoClick() {
    TfrmExpGiornaliere window(this);
    window.exec();
}

void TfrmScadenzario::btnMeseClick() {
    TfrmExpMensili window(this);
    window.exec();
}

void TfrmScadenzario::cmdDaEffettuareClick() {
    TfrmConfermati window(this);
    window.exec();
}

void TfrmScadenzario::cmdEffettuateClick() {
    TfrmNonConfermati window(this);
    window.exec();
}

void TfrmScadenzario::cmdDaConfermareClick() {
    TfrmDaConfermare window(this);
    window.exec();
}

void TfrmScadenzario::cmdEsportaClick() {
    TfrmExpScadenzario window(this);
    window.exec();
}

// The caller tag is passed as it stands; the import picker below gets "scadenzario" in lower case.
void TfrmScadenzario::cmdTrovaClick() {
    TfrmTrovaScadenzario window(this);
    window.setCallerTag(QStringLiteral("Scadenzario"));
    window.exec();
}

void TfrmScadenzario::cmdImportaClick() {
    TfrmTrovaAutomezzi picker(this);
    picker.setCallerTag(QStringLiteral("scadenzario"));
    picker.exec();
}

void TfrmScadenzario::cmdStampaClick() {
    // The report is made on the first print and kept in sheet_. It is refilled from the current
    // card every time, so unsaved edits are printed too.
    platform::guardPrint(this, platform::kPrintFailed, [this] {
        if (!sheet_)
            sheet_ = maintenance::makeSchedaInformativa();
        maintenance::fillSchedaInformativa(*sheet_, sheetValues());
        sheet_->print(this);
    });
}

// Returns twenty values. The first is the date as day, month text and year joined by spaces; the
// second is the time as hours, ':' and minutes, so "09" and "30" give "09:30". Next come sixteen
// trimmed text fields in sheet order, then the two flags as kSi or kNo.
QStringList TfrmScadenzario::sheetValues() const {
    auto text = [](const QWidget* field) { return common::trimmedText(field); };
    const QString si = maintenance::kSi, no = maintenance::kNo;
    return {text(ui->txtGiorno) + QLatin1Char(' ') + text(ui->txtMese) + QLatin1Char(' ') + text(ui->lblAnno),
            text(ui->txtOreApp) + QLatin1Char(':') + text(ui->txtMinutiApp),
            text(ui->txtAvviso),
            text(ui->txtConducente),
            text(ui->txtCodFisc),
            text(ui->txtRecapito),
            text(ui->txtVeicolo),
            text(ui->txtMarca),
            text(ui->txtModello),
            text(ui->txtColore),
            text(ui->txtAlimentazione),
            text(ui->txtTarga),
            text(ui->txtManutenzione),
            text(ui->txtDettagli),
            text(ui->txtOfficina),
            text(ui->txtCosto),
            text(ui->txtContatto),
            text(ui->txtNote),
            ui->chkDaConfermare->isChecked() ? si : no,
            ui->chkEffettuata->isChecked() ? si : no};
}

void TfrmScadenzario::btnCodFiscClick() {
    // The tax code is trimmed before it is checked.
    shell::openTaxCodeCheck(this, common::Trim(ui->txtCodFisc->text()));
}

// Card commands.

common::ArchiveFile TfrmScadenzario::openArchive() {
    // Before any year is opened, yearFile is empty and this opens whatever that empty path gives.
    return maintenance::openYearFile(yearFile());
}

// Shared by clearFields and duplicateFields. Day and month are blanked, hours and minutes go back
// to "00", and the selection of all four lists is reset.
void TfrmScadenzario::resetDateTime() {
    common::emptyField(ui->txtGiorno);
    common::emptyField(ui->txtMese);
    common::setFieldText(ui->txtOreApp, QStringLiteral("00"));
    common::setFieldText(ui->txtMinutiApp, QStringLiteral("00"));
    for (QComboBox* list : lists_)
        common::resetSelection(list);
}

// lblAnno, lblData and lblOra are not touched here. lblAnno keeps the opened year, and the other
// two keep their last text until checkBeforeSave writes them again.
void TfrmScadenzario::clearFields() {
    resetDateTime();
    for (QLineEdit* edit :
         {ui->txtAvviso, ui->txtConducente, ui->txtCodFisc, ui->txtRecapito, ui->txtVeicolo, ui->txtMarca,
          ui->txtModello, ui->txtColore, ui->txtAlimentazione, ui->txtTarga, ui->txtManutenzione,
          ui->txtDettagli, ui->txtOfficina, ui->txtContatto, ui->txtNote})
        common::emptyField(edit);
    // The cost goes back to "0,00", as set in the constructor, not to blank.
    common::setFieldText(ui->txtCosto, QStringLiteral("0,00"));
    ui->chkDaConfermare->setChecked(false);
    ui->chkEffettuata->setChecked(false);
}

QWidget* TfrmScadenzario::firstField() const {
    return ui->txtGiorno;
}

// Copies by position through controls_. A flag text that is neither kSi nor kNo leaves its
// checkbox as it was.
void TfrmScadenzario::recordToFields(const common::Record& record) {
    for (int i = 0; i < controls_.size(); ++i)
        common::setControlText(controls_.at(i), record.get(i));
    const std::pair<QCheckBox*, int> flags[] = {{ui->chkDaConfermare, AppDaConfermare},
                                                {ui->chkEffettuata, Effettuata}};
    for (const auto& [box, field] : flags) {
        const QString flag = record.get(field);
        if (flag == maintenance::kSi)
            box->setChecked(true);
        else if (flag == maintenance::kNo)
            box->setChecked(false);
    }
}

// All 23 controls are written by position, including lblData and lblOra as they stand; the two
// flags are then stored as kSi or kNo.
void TfrmScadenzario::fieldsToRecord(common::Record& record) const {
    for (int i = 0; i < controls_.size(); ++i)
        record.set(i, common::controlText(controls_.at(i)));
    record.set(AppDaConfermare, ui->chkDaConfermare->isChecked() ? maintenance::kSi : maintenance::kNo);
    record.set(Effettuata, ui->chkEffettuata->isChecked() ? maintenance::kSi : maintenance::kNo);
}

// Resets the selection in the four lists and turns a blank cost into "0,00", so the stored amount
// is never empty.
void TfrmScadenzario::beforeSave() {
    for (QComboBox* list : lists_)
        common::resetSelection(list);
    if (common::Trim(ui->txtCosto->text()).isEmpty())
        common::setFieldText(ui->txtCosto, QStringLiteral("0,00"));
}

// The cost is the card's only stored amount, paired with its width in the record layout.
QList<common::StoredAmount> TfrmScadenzario::storedAmounts() const {
    return {{ui->txtCosto, maintenance::SchedaScadenza::layout().width(Costo)}};
}

// Runs the required-field checks first, then writes the time and date labels that the record
// stores, and refuses a date that does not exist.
bool TfrmScadenzario::checkBeforeSave() {
    auto text = [](const QWidget* field) { return common::trimmedText(field); };
    struct Check {
        bool fails;
        QWidget* field;
        const char* tail;
    };
    // Every condition is computed when the array is built, but only the first failing row is
    // reported, so row order sets precedence. An empty day reports the missing day rather than the
    // two-digit rule, and both empty checks on hours and minutes come before their two-digit
    // rules.
    const Check checks[] = {
        {text(ui->txtGiorno).isEmpty(), ui->txtGiorno, "il giorno della scadenza."},
        {text(ui->txtGiorno).size() < 2, ui->txtGiorno, "il giorno della scadenza usando due cifre."},
        {text(ui->txtMese).isEmpty(), ui->txtMese, "il mese della scadenza."},
        {text(ui->txtOreApp).isEmpty(), ui->txtOreApp, "l'ora dell'appuntamento."},
        {text(ui->txtMinutiApp).isEmpty(), ui->txtMinutiApp, "i minuti dell'ora dell'appuntamento."},
        {text(ui->txtOreApp).size() < 2, ui->txtOreApp, "l'ora dell'appuntamento usando due cifre."},
        {text(ui->txtMinutiApp).size() < 2, ui->txtMinutiApp,
         "i minuti dell'ora dell'appuntamento usando due cifre."},
        {text(ui->txtAvviso).isEmpty(), ui->txtAvviso, "i giorni di preavviso."},
        {text(ui->txtVeicolo).isEmpty(), ui->txtVeicolo, "il tipo di veicolo."},
        {text(ui->txtMarca).isEmpty(), ui->txtMarca, "la marca del veicolo."},
        {text(ui->txtModello).isEmpty(), ui->txtModello, "il modello del veicolo."},
        {text(ui->txtTarga).isEmpty(), ui->txtTarga, "il numero di targa del veicolo."},
        {text(ui->txtManutenzione).isEmpty(), ui->txtManutenzione, "il tipo di manutenzione da effettuare."},
    };
    for (const Check& check : checks) {
        if (check.fails) {
            // The warning is kRequired followed by the row's tail; the failing field gets focus
            // and the save stops.
            platform::showKinded(this, MsgKind::Warning, kRequired + QString::fromUtf8(check.tail));
            check.field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // lblOra is written as soon as the required checks pass, so a save refused later for the month
    // or the date still changes it.
    ui->lblOra->setText(text(ui->txtOreApp) + QLatin1Char(':') + text(ui->txtMinutiApp));
    const int month = maintenance::monthNumber(text(ui->txtMese));
    if (month == 0) {
        platform::showKinded(this, MsgKind::Warning, kMonthRefused);
        ui->txtMese->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The day is taken as typed (two digits by now) and the month number is padded, so month 3
    // becomes "03". The year comes from lblAnno, giving day/03/year.
    const QString date = text(ui->txtGiorno) + QLatin1Char('/') +
                         QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + QLatin1Char('/') +
                         common::Trim(ui->lblAnno->text());
    // lblData is set before the validity check, so a refused date still shows in the label.
    ui->lblData->setText(date);
    if (!common::DataValida(date)) {
        platform::showPlain(this, QStringLiteral("Attenzione: la data ") + date +
                                      QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è "
                                                     "necessario indicare una data valida."));
        ui->txtGiorno->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Keeps every field except the date and time, which resetDateTime clears, and moves focus to the
// day so the new appointment's date is entered first.
void TfrmScadenzario::duplicateFields() {
    resetDateTime();
    ui->txtGiorno->setFocus(Qt::OtherFocusReason);
}

// Field keys and exits.

void TfrmScadenzario::fieldExit(QWidget* field) {
    // A combo keeps its text only if keepOnlyListed accepts it; the cost is rewritten through
    // NormalizzaImporto and shown whole. Other fields are left alone.
    if (auto* list = qobject_cast<QComboBox*>(field))
        common::keepOnlyListed(list);
    else if (field == ui->txtCosto)
        common::showWhole(ui->txtCosto, common::NormalizzaImporto(ui->txtCosto->text()));
}

bool TfrmScadenzario::eventFilter(QObject* watched, QEvent* event) {
    // Objects that are not widgets go straight to the base filter.
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field)
        return common::Form::eventFilter(watched, event);
    auto* list = qobject_cast<QComboBox*>(field);
    // For the four pick lists, pickListKey sorts each key press: Clear empties the list and
    // consumes the key, Swallow consumes it, and Pass or Enter return false at once without
    // reaching the base filter.
    if (list && lists_.contains(list)) {
        if (event->type() == QEvent::KeyPress) {
            switch (common::pickListKey(*static_cast<QKeyEvent*>(event))) {
            case common::PickKey::Clear:
                common::emptyField(list);
                return true;
            case common::PickKey::Swallow:
                return true;
            case common::PickKey::Pass:
            case common::PickKey::Enter:
                return false; // Enter moves on through the Enter order
            }
        }
        // Only focus changes that isFieldFocusChange accepts reset the selection on entry or run
        // fieldExit on leaving.
        if (event->type() == QEvent::FocusIn && common::isFieldFocusChange(event))
            common::resetSelection(list);
        if (event->type() == QEvent::FocusOut && common::isFieldFocusChange(event))
            fieldExit(list);
    } else if (field == ui->txtAvviso || field == ui->txtCosto || field == ui->txtAnno) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter in the year field only moves focus to btnApri and is consumed; it does not
            // press the button.
            if (field == ui->txtAnno && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                ui->btnApri->setFocus(Qt::OtherFocusReason);
                return true;
            }
            // The cost accepts amount characters, while the warning days and the year accept
            // digits only; a refused key is consumed.
            if (!common::keyPasses(key, field == ui->txtCosto ? common::CharFilter(common::isAmountChar)
                                                              : common::CharFilter(common::isDigitChar)))
                return true;
        }
        if (field == ui->txtCosto && event->type() == QEvent::FocusOut && common::isFieldFocusChange(event))
            fieldExit(field);
    }
    // Any event not consumed above continues to Form's own filter.
    return common::Form::eventFilter(watched, event);
}
