/*
 * Runs a maximised card window that records what was paid for a vehicle, one record for each card,
 * in a year's cost file. The constructor binds controls_ in record field order, sets each field's
 * width from the record layout, and installs the input filters, the Enter order with its
 * highlights, the commands and the status hints. The card-form base calls back through hooks that
 * move controls_ to and from a record by index, normalise the amount before a save, and refuse a
 * save that lacks required text or names a day that does not exist. openYear supplies the file
 * name and the year, which openArchive and the date check later read back from labels.
 */
#include "costs/TfrmCosti.h"

#include "common/CardFields.h"
#include "common/CardPrint.h"
#include "common/CommandPictures.h"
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
#include "costs/CostKeys.h"
#include "costs/SchedaCosto.h"
#include "costs/TfrmDaSaldare.h"
#include "costs/TfrmExpCosti.h"
#include "costs/TfrmTrovaCosti.h"
#include "fleet/TfrmTrovaAutomezzi.h"
#include "ui_TfrmCosti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace costs::SchedaCosto;

namespace {

// Warnings shown by checkBeforeSave, one for each required field it tests.
const QString kNeedDay =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il giorno del pagamento.");
const QString kNeedTwoDigitDay = QString::fromUtf8(
    "Attenzione: per salvare la scheda è necessario indicare il giorno del pagamento usando due cifre.");
const QString kNeedMonth =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il mese del pagamento.");
const QString kNeedCause =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la causale del pagamento.");
const QString kNeedMake =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la marca del veicolo.");
const QString kNeedModel =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il modello del veicolo.");
const QString kNeedPlate = QString::fromUtf8(
    "Attenzione: per salvare la scheda è necessario indicare il numero di targa del veicolo.");
const QString kBadMonth =
    QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                   "Per poter salvare la scheda è necessario indicare una data valida.");

// Width in characters that beforeSave cuts the amount to and that storedAmounts reports for it.
constexpr int kAmountWidth = 15;

} // namespace

TfrmCosti::TfrmCosti(QWidget* parent)
    : common::Form(parent)
    , common::CardForm(this, nullptr, common::CardMessages{common::kAppendedSalvata})
    , ui(std::make_unique<Ui::frmCosti>()) {
    // setupUi creates every ui member, so it has to run before anything below touches them.
    ui->setupUi(this);
    common::keepCentred(ui->panScheda);
    setPositionLabel(ui->lblPosizione);
    setWindowState(Qt::WindowMaximized);
    common::setBackground(this, QColor(0x2E, 0x8B, 0x57));
    common::setBackground(ui->panScheda, Qt::white);
    for (QWidget* box : {ui->recVeicolo, ui->recPagamento, ui->recPersone, ui->recNote})
        common::setBackground(box, common::kPaleBlueBox);

    // Index f of controls_ is record field f, which recordToFields and fieldsToRecord rely on; the
    // two labels and the check box are part of it too.
    controls_ = {ui->txtGiorno,      ui->txtMese,          ui->lblAnno,         ui->lblData,
                 ui->txtLuogo,       ui->txtVeicolo,       ui->txtMarca,        ui->txtModello,
                 ui->txtColore,      ui->txtAlimentazione, ui->txtTarga,        ui->txtCausale,
                 ui->txtDescrizione, ui->txtModalita,      ui->txtEstremi,      ui->txtImporto,
                 ui->txtPagatore,    ui->txtRecPagatore,   ui->txtBeneficiario, ui->txtRecBeneficiario,
                 ui->txtConducente,  ui->txtRecapito,      ui->chkSaldato,      ui->txtNote};
    Q_ASSERT(controls_.size() == FieldCount);

    // The list contents come from the cost keys, and the day and month lists later serve as the
    // only texts those two fields keep.
    ui->txtVeicolo->addItems(costs::vehicleTypes());
    ui->txtCausale->addItems(costs::causes());
    ui->txtGiorno->addItems(costs::dayItems());
    ui->txtMese->addItems(costs::monthNames());
    // The widths of the record.
    for (int f = 0; f < FieldCount; ++f) {
        QWidget* control = controls_.at(f);
        const int width = costs::SchedaCosto::layout().width(f);
        // Only line edits and the edit part of combo boxes get a maximum length; the labels and
        // the check box take none.
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->lineEdit()->setMaxLength(width);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setMaxLength(width);
    }
    // A paste or a drop is taken whole or refused: the amount takes digits and the comma up to its width (a
    // normalised amount may be longer), the day and month nothing but a pick from their lists. The vehicle
    // type and the cause keep what is typed.
    common::filterField(ui->txtImporto, common::isAmountChar);
    for (QComboBox* list : {ui->txtGiorno, ui->txtMese})
        common::takeOnlyFromList(list);
    for (QComboBox* list : {ui->txtVeicolo, ui->txtCausale})
        common::keepTypedText(list);

    // Enter order, highlights and the keys of the filtered fields.
    fields_ = new common::CardFields(this);
    // Every entry field except the labels and the check box, in the order Enter walks; eventFilter
    // acts only on these.
    const QList<QWidget*> enterOrder{ui->txtVeicolo,     ui->txtMarca,         ui->txtModello,
                                     ui->txtColore,      ui->txtAlimentazione, ui->txtTarga,
                                     ui->txtGiorno,      ui->txtMese,          ui->txtLuogo,
                                     ui->txtCausale,     ui->txtDescrizione,   ui->txtModalita,
                                     ui->txtEstremi,     ui->txtImporto,       ui->txtPagatore,
                                     ui->txtRecPagatore, ui->txtBeneficiario,  ui->txtRecBeneficiario,
                                     ui->txtConducente,  ui->txtRecapito,      ui->txtNote};
    for (QWidget* field : enterOrder) {
        // The filters of this window run before the Enter order's.
        auto* highlight = findChild<QWidget*>(QStringLiteral("eff") + field->objectName().mid(3));
        // Each field needs a sibling named eff followed by its name after the first three
        // characters, so txtMarca pairs with effMarca.
        Q_ASSERT(highlight);
        highlight->setAutoFillBackground(true);
        // The cardHighlight property is what the style rule added below uses to select these
        // frames.
        highlight->setProperty("cardHighlight", true);
        fields_->addHighlighted(field, highlight);
        field->installEventFilter(this);
    }
    // Kept so that eventFilter can tell the card's fields apart from other watched objects.
    enterOrder_ = enterOrder;
    // The windows the card owns (search, payments to settle) take its sheet too: the rule names the card's
    // own highlights, so their frames keep the look of every other list and search window.
    fields_->addStyle(QStringLiteral("QFrame[cardHighlight=\"true\"] { background: #FFFF00; border: 2px "
                                     "solid qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #FFFF00, "
                                     "stop:1 #FFFFFF); }\n"));
    common::upperCaseTyping(ui->txtTarga);
    // textEdited fires only on the user's edits, not on setText, so a plate loaded from a record
    // does not pass through rewriteTyped.
    connect(ui->txtTarga, &QLineEdit::textEdited, this, &TfrmCosti::txtTargaChange);

    using common::Command;
    using common::commandPicture;
    using W = TfrmCosti;
    // Static, so the table is built on the first construction and shared by later ones; each row
    // pairs a command name with its picture, its hint and its handler.
    static const common::CommandTable<W> kCommands{
        {"cmdNuovo", commandPicture(Command::New, 26),
         "Prepara la schermata per la registrazione di una nuova scheda.", &W::cmdNuovoClick},
        {"cmdSalva", commandPicture(Command::Save, 26), "Salva la scheda corrente in archivio.",
         &W::cmdSalvaClick},
        {"cmdTrova", commandPicture(Command::Find, 26), "Trova una scheda in archivio.", &W::cmdTrovaClick},
        {"cmdImporta", commandPicture(Command::Import, 26), "Importa i dati dal Parco Automezzi.",
         &W::cmdImportaClick},
        {"cmdStampa", commandPicture(Command::Print, 26), "Stampa la scheda corrente.", &W::cmdStampaClick},
        {"cmdEsporta", commandPicture(Command::Export, 26),
         "Esporta le schede in archivio in un file di Microsoft Excel.", &W::cmdEsportaClick},
        {"cmdPrimo", commandPicture(Command::First, 26), "Visualizza la prima scheda in archivio.",
         &W::cmdPrimoClick},
        {"cmdIndietro", commandPicture(Command::Previous, 26), "Visualizza la scheda precedente in archivio.",
         &W::cmdIndietroClick},
        {"cmdAvanti", commandPicture(Command::Next, 26), "Visualizza la scheda successiva in archivio.",
         &W::cmdAvantiClick},
        {"cmdUltimo", commandPicture(Command::Last, 26), "Visualizza l'ultima scheda in archivio.",
         &W::cmdUltimoClick},
        {"cmdSospese", commandPicture(Command::Pending, 26),
         "Visualizza il riepilogo dei pagamenti da saldare.", &W::cmdSospeseClick},
        {"cmdGuida", commandPicture(Command::Help, 26),
         "Visualizza la pagina della guida sensibile al contesto.", &W::cmdGuidaClick},
        {"cmdEsci", commandPicture(Command::Exit, 26), "Esci da questa schermata di lavoro.",
         &W::cmdEsciClick},
    };
    // Hints show in panInfo; the commands get theirs from the table, and the check box gets its
    // own text.
    hints_ = new common::StatusHints(ui->panInfo, this);
    common::installCommands(this, kCommands, hints_);
    hints_->add(ui->chkSaldato,
                QString::fromUtf8("Spunta questa casella per indicare che il pagamento è stato saldato."));
    // The inner line edit of each combo box is registered as well as the combo box itself.
    for (QWidget* field : enterOrder) {
        hints_->addQuiet(field);
        if (auto* combo = qobject_cast<QComboBox*>(field))
            hints_->addQuiet(combo->lineEdit());
    }
    hints_->addBackgroundTree(this);
    // Its file stores the texts in Windows-1252: the fields take only what the code page holds.
    common::takeOnlyAnsiEverywhere(this);
}

TfrmCosti::~TfrmCosti() = default;

// Sets the file label that costFile reads, the window title, and the year label from which the
// saved date and the printed date are built.
void TfrmCosti::openYear(const QString& file, const QString& caption, const QString& year) {
    ui->lblFile->setText(file);
    setWindowTitle(caption);
    ui->lblAnno->setText(year);
}

QString TfrmCosti::costFile() const {
    return common::Trim(ui->lblFile->text());
}

// The order matches writeVehicle: type, make, model, colour, fuel, plate.
void TfrmCosti::setVehicle(const common::PickedVehicle& v) {
    common::writeVehicle(
        v, {ui->txtVeicolo, ui->txtMarca, ui->txtModello, ui->txtColore, ui->txtAlimentazione, ui->txtTarga});
}

void TfrmCosti::FormShow() {
    // Every showing starts from an empty card.
    newCard();
}

void TfrmCosti::FormClose() {
    // The start window is shown again only when the registry holds one named frmAvvio; this window
    // then hides.
    if (QWidget* menu = common::sharedWindow(QStringLiteral("frmAvvio")))
        menu->show();
    hide();
}

// Card form hooks.

common::ArchiveFile TfrmCosti::openArchive() {
    // The archive file name is whatever openYear put in lblFile, trimmed.
    return costs::openCostArchive(costFile());
}

void TfrmCosti::clearListSelections(std::initializer_list<QComboBox*> lists) {
    // Without a selected item, but with the text as it was.
    for (QComboBox* list : lists)
        common::resetSelection(list);
}

void TfrmCosti::clearFields() {
    clearListSelections({ui->txtGiorno, ui->txtMese, ui->txtCausale});
    for (QWidget* control : controls_)
        if (control != ui->lblAnno && control != ui->lblData)
            common::setControlText(control, QString());
    // A new card shows the amount as 0,00 rather than empty.
    common::setFieldText(ui->txtImporto, QStringLiteral("0,00"));
    ui->chkSaldato->setChecked(false);
    // Index -1 leaves the four lists with no item selected.
    for (QComboBox* list : {ui->txtGiorno, ui->txtMese, ui->txtVeicolo, ui->txtCausale})
        list->setCurrentIndex(-1);
}

QWidget* TfrmCosti::firstField() const {
    return ui->txtVeicolo;
}

void TfrmCosti::recordToFields(const common::Record& record) {
    // Fields are copied by index through controls_, the labels included.
    for (int f = 0; f < FieldCount; ++f) {
        if (f == Saldato) {
            const QString settled = record.get(f);
            if (settled == costs::kSaldatoSi)
                ui->chkSaldato->setChecked(true);
            else if (settled == costs::kSaldatoNo)
                ui->chkSaldato->setChecked(false);
            continue; // any other text leaves the box as it was
        }
        common::setControlText(controls_.at(f), record.get(f));
    }
}

void TfrmCosti::fieldsToRecord(common::Record& record) const {
    // Every field is written trimmed, and Saldato comes from the check box through saldatoText.
    for (int f = 0; f < FieldCount; ++f)
        record.set(f, f == Saldato ? costs::saldatoText(ui->chkSaldato->isChecked())
                                   : common::trimmedText(controls_.at(f)));
}

void TfrmCosti::beforeSave() {
    clearListSelections({ui->txtGiorno, ui->txtMese, ui->txtCausale});
    // A longer amount is cut to the width before it is normalised only where the cut keeps its number;
    // otherwise it stays as shown and the save refuses it.
    const QString amount = ui->txtImporto->text();
    // "12,5" fits and becomes "12,50"; "12,50000000000000" is cut to 15 characters and also
    // becomes "12,50"; "1234567890123456" is left as typed.
    if (common::KeepsAmount(amount, kAmountWidth))
        common::showWhole(ui->txtImporto, common::NormalizzaImporto(amount.left(kAmountWidth)));
}

QList<common::StoredAmount> TfrmCosti::storedAmounts() const {
    // A single stored amount: the amount field with its width of 15.
    return {{ui->txtImporto, kAmountWidth}};
}

bool TfrmCosti::refuse(QWidget* field, const QString& warning) {
    // Returns false so that a check can refuse and stop in one return statement; focus moves to
    // the field the warning names.
    platform::showKinded(this, platform::MsgKind::Warning, warning);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TfrmCosti::checkBeforeSave() {
    // The checks run in a fixed order, and the first that fails ends the save with its warning.
    const QString day = common::trimmedText(ui->txtGiorno);
    if (day.isEmpty())
        return refuse(ui->txtGiorno, kNeedDay);
    // A one-character day such as "5" is refused.
    if (day.size() < 2)
        return refuse(ui->txtGiorno, kNeedTwoDigitDay);
    if (common::trimmedText(ui->txtMese).isEmpty())
        return refuse(ui->txtMese, kNeedMonth);
    if (common::trimmedText(ui->txtCausale).isEmpty())
        return refuse(ui->txtCausale, kNeedCause);
    if (common::trimmedText(ui->txtMarca).isEmpty())
        return refuse(ui->txtMarca, kNeedMake);
    if (common::trimmedText(ui->txtModello).isEmpty())
        return refuse(ui->txtModello, kNeedModel);
    if (common::trimmedText(ui->txtTarga).isEmpty())
        return refuse(ui->txtTarga, kNeedPlate);
    // A blank amount is not refused but set to 0,00.
    if (common::trimmedText(ui->txtImporto).isEmpty())
        common::setFieldText(ui->txtImporto, QStringLiteral("0,00"));
    const int month = costs::monthNumber(ui->txtMese->currentText());
    // A result of 0 from monthNumber is taken to mean the text names no month.
    if (month == 0)
        return refuse(ui->txtMese, kBadMonth);
    // lblData is rewritten from the day, month and year before the check, and it keeps that text
    // even when the date is refused.
    ui->lblData->setText(costs::composeDate(day, month, ui->lblAnno->text()));
    const QString date = common::Trim(ui->lblData->text());
    // A composed date that DataValida rejects, such as day 31 of a 30-day month, is shown in the
    // message, and focus returns to the day.
    if (!common::DataValida(date)) {
        platform::showPlain(this, QString::fromUtf8("Attenzione: la data ") + date +
                                      QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è "
                                                     "necessario indicare una data valida."));
        ui->txtGiorno->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Fields.

bool TfrmCosti::eventFilter(QObject* watched, QEvent* event) {
    // qobject_cast gives null for anything that is not a widget, and enterOrder_ holds no null.
    auto* field = qobject_cast<QWidget*>(watched);
    if (field && enterOrder_.contains(field)) {
        auto* combo = qobject_cast<QComboBox*>(field);
        // The day and month keep only picks from their lists, so their keys are handled apart from
        // the other fields.
        const bool takesNoTyping = field == ui->txtGiorno || field == ui->txtMese;
        switch (event->type()) {
        case QEvent::FocusIn:
            // When focus moves between fields, a combo box's selection is cleared on entry.
            if (combo && common::isFieldFocusChange(event))
                clearListSelections({combo});
            break;
        case QEvent::FocusOut:
            if (!common::isFieldFocusChange(event))
                break;
            // Leaving the day or the month with a text that is not among its items empties the
            // field; combo is set here because both are combo boxes.
            if (takesNoTyping) {
                const QStringList& items = field == ui->txtGiorno ? costs::dayItems() : costs::monthNames();
                if (!items.contains(common::Trim(combo->currentText())))
                    common::emptyField(combo);
            } else if (field == ui->txtImporto) {
                // The amount is normalised whole on leaving, so "12,5" shows as "12,50".
                common::showWhole(ui->txtImporto, common::NormalizzaImporto(ui->txtImporto->text()));
            }
            break;
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (takesNoTyping) {
                // listKey sorts the key: Clear empties the list's text and Swallow drops the key,
                // and both stop the key here.
                switch (costs::listKey(key)) {
                case costs::KeyAction::Clear:
                    common::emptyField(combo);
                    return true;
                case costs::KeyAction::Swallow:
                    return true;
                default:
                    break; // Enter moves on through the Enter order
                }
            } else if (field == ui->txtImporto && !common::keyPasses(&key, common::isAmountChar)) {
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    // Anything not consumed above goes on to the base filter.
    return common::Form::eventFilter(watched, event);
}

void TfrmCosti::txtTargaChange(const QString&) {
    common::rewriteTyped(ui->txtTarga);
}

// Commands.

void TfrmCosti::cmdEsciClick() {
    close();
}

void TfrmCosti::cmdGuidaClick() {
    common::showHelp(this, QStringLiteral("costi"));
}

void TfrmCosti::cmdTrovaClick() {
    // The search runs modal through exec with a caller tag, and the card waits behind it until it
    // closes.
    TfrmTrovaCosti search(this);
    search.setCallerTag(QStringLiteral("Costi"));
    search.exec();
}

void TfrmCosti::cmdImportaClick() {
    // The vehicle picker runs modal in the same way, with its own caller tag.
    TfrmTrovaAutomezzi picker(this);
    picker.setCallerTag(QStringLiteral("costi"));
    picker.exec();
}

void TfrmCosti::cmdSospeseClick() {
    // The payments to settle, and the export below, also run as modal windows owned by this card.
    TfrmDaSaldare list(this);
    list.exec();
}

void TfrmCosti::cmdEsportaClick() {
    TfrmExpCosti window(this);
    window.exec();
}

QString TfrmCosti::printTitle() {
    return QStringLiteral("SCHEDA COSTI SOSTENUTI");
}

QList<std::pair<QString, QString>> TfrmCosti::printRows() const {
    // t trims each control's text, and withPhone joins a name and a phone with "  Tel. " between
    // them.
    auto t = [](const QWidget* control) { return common::trimmedText(control); };
    auto withPhone = [&](const QWidget* who, const QWidget* phone) {
        return t(who) + QStringLiteral("  Tel. ") + t(phone);
    };
    // Rows in print order: the date joins the day, month and year, and the amount gets a euro sign
    // in front.
    return {
        {QStringLiteral("Data saldo:"),
         t(ui->txtGiorno) + QLatin1Char(' ') + t(ui->txtMese) + QLatin1Char(' ') + t(ui->lblAnno)},
        {QStringLiteral("Luogo pagamento:"), t(ui->txtLuogo)},
        {QStringLiteral("Veicolo:"),
         t(ui->txtVeicolo) + QLatin1Char(' ') + t(ui->txtMarca) + QLatin1Char(' ') + t(ui->txtModello)},
        {QStringLiteral("Targa:"), t(ui->txtTarga)},
        {QStringLiteral("Causale pagamento:"), t(ui->txtCausale)},
        {QStringLiteral("Descrizione costi:"), t(ui->txtDescrizione)},
        {QString::fromUtf8("Modalità di pagamento:"), t(ui->txtModalita)},
        {QStringLiteral("Estremi ricevuta:"), t(ui->txtEstremi)},
        {QStringLiteral("Importo pagato:"), QStringLiteral("\u20AC ") + t(ui->txtImporto)},
        {QStringLiteral("Pagatore:"), withPhone(ui->txtPagatore, ui->txtRecPagatore)},
        {QStringLiteral("Beneficiario:"), withPhone(ui->txtBeneficiario, ui->txtRecBeneficiario)},
        {QStringLiteral("Conduttore o responsabile:"), withPhone(ui->txtConducente, ui->txtRecapito)},
        {QStringLiteral("Pagamento saldato:"), costs::saldatoText(ui->chkSaldato->isChecked())},
        {QStringLiteral("Note:"), t(ui->txtNote)},
    };
}

void TfrmCosti::cmdStampaClick() {
    // The title goes in first, the rows are copied one by one from printRows, and printCard gets
    // the question as its prompt text.
    common::CardPrintContent card{printTitle(), {}};
    for (const auto& [label, value] : printRows())
        card.rows.push_back({label, value});
    common::printCard(this, QStringLiteral("Si vuole stampare la presente scheda?"), card);
}
