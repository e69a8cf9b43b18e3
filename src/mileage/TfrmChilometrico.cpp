/*
 * Edits one mileage-based maintenance card kept in a single archive. Its line edits sit in edits_
 * by record index, with null gaps for the fields kept in txtStato and chkEffettuata. Two rules
 * work on the km readings: btnCalcolaClick sets the due mileage, and statusPart judges the status
 * against it. Both write their possibly repaired readings back into the fields. checkBeforeSave
 * runs the base and date checks before applying these rules, and eventFilter plus beforeSave keep
 * the km and cost text in stored form.
 */
#include "mileage/TfrmChilometrico.h"

#include "common/CardFields.h"
#include "common/CardPrint.h"
#include "common/Clock.h"
#include "common/CommandTable.h"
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
#include "fleet/TfrmTrovaAutomezzi.h"
#include "mileage/MileageLists.h"
#include "mileage/SchedaChilometrico.h"
#include "mileage/TfrmExpChilometrico.h"
#include "mileage/TfrmTrovaChilometrico.h"
#include "shell/TaxCodes.h"
#include "shell/TfrmCalendario.h"
#include "ui_TfrmChilometrico.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>

using namespace mileage::SchedaChilometrico;

namespace {

// Each required-field message is paired with its field in requiredFields.
const QString kRequiredVeicolo =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo.");
const QString kRequiredMarca =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la marca del veicolo.");
const QString kRequiredModello =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il modello del veicolo.");
const QString kRequiredTarga = QString::fromUtf8(
    "Attenzione: per salvare la scheda è necessario indicare il numero di targa del veicolo.");
const QString kRequiredManutenzione = QString::fromUtf8(
    "Attenzione: per salvare la scheda è necessario indicare il tipo di manutenzione da effettuare.");
const QString kRequiredDataRil =
    QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data di rilevamento "
                      "iniziale dei chilometri percorsi.");
// Shown when the initial reading date fails DataValida.
const QString kInvalidDate =
    QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                   "indicare una data valida nel formato gg/mm/anno.");
// Status hint given only to the three date fields.
const QString kDateHint = QStringLiteral(
    "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");
// The question passed to printCard by cmdStampaClick.
const QString kPrintQuestion = QStringLiteral("Si vuole stampare la presente scheda?");

// Colours for the card sections, the band behind recAttuali, the top of the window gradient and
// the info bar.
const QColor kSection{0xE0, 0xE9, 0xF1};
const QColor kBand{0xB0, 0xC4, 0xDE};
const QColor kSteelBlue{0x46, 0x82, 0xB4};
const QColor kInfoBar{0x1E, 0x3C, 0x78};

// Today's date in shell's short form, used for the reading and current dates and by the three
// "today" buttons.
QString todayText() {
    return shell::shortDate(common::today());
}

} // namespace

TfrmChilometrico::TfrmChilometrico(QWidget* parent)
    : common::Form(parent)
    , common::CardForm(this, nullptr,
                       {common::kAppendedInserita, platform::MsgKind::Warning, platform::MsgKind::Error})
    , ui(std::make_unique<Ui::frmChilometrico>()) {
    ui->setupUi(this);
    setPositionLabel(ui->lblPosizione);
    setWindowState(Qt::WindowMaximized);

    // Steel blue fading to white behind the centred panel.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, kSteelBlue);
    gradient.setColorAt(1, Qt::white);
    QPalette background = palette();
    background.setBrush(QPalette::Window, gradient);
    setPalette(background);
    setAutoFillBackground(true);
    // panScheda paints no background of its own, so the window gradient shows through around the
    // sections.
    ui->panScheda->setAutoFillBackground(false);
    common::keepCentred(ui->panScheda);
    for (QWidget* section : {ui->recVeicolo, ui->recConducente, ui->recManutenzione, ui->recLetture,
                             ui->recNote, ui->recEffettuata})
        common::setBackground(section, kSection);
    common::setBackground(ui->recAttuali, kBand);
    common::setBackground(ui->panComandi, Qt::white);
    // The status text is shown in yellow on black.
    QPalette status = ui->txtStato->palette();
    status.setColor(QPalette::Window, Qt::black);
    status.setColor(QPalette::WindowText, Qt::yellow);
    ui->txtStato->setPalette(status);
    QPalette info = ui->panInfo->palette();
    info.setColor(QPalette::Window, kInfoBar);
    info.setColor(QPalette::WindowText, Qt::white);
    ui->panInfo->setPalette(info);

    // Listed in record order: entry i is the edit of record field i. The two nulls keep every
    // later edit at its own index, and every loop over edits_ skips nulls.
    edits_ = {ui->txtVeicolo,  ui->txtMarca,      ui->txtModello,  ui->txtColore,    ui->txtAlimentazione,
              ui->txtTarga,    ui->txtConducente, ui->txtCodFisc,  ui->txtRecapito,  ui->txtManutenzione,
              ui->txtDettagli, ui->txtOfficina,   ui->txtCosto,    ui->txtDataInt,   ui->txtKmRil,
              ui->txtDataRil,  ui->txtOgni,       ui->txtProssima, ui->txtKmAttuali, ui->txtDataAtt,
              nullptr,         nullptr,           ui->txtNote};
    Q_ASSERT(edits_.size() == FieldCount);
    // The four km readings: digit filtering, rounding on exit and before save, and zeroing on a
    // new or duplicated card all use this list.
    kmFields_ = {ui->txtKmRil, ui->txtOgni, ui->txtProssima, ui->txtKmAttuali};

    // Enter runs through the fields in record order; each date field opens the date picker instead, and
    // the notes lead back to the first field.
    fields_ = new common::CardFields(this);
    fields_->dateEnterMovesOn = false;
    // edits_ without its nulls, so Enter follows the record order.
    QList<QWidget*> enterOrder;
    for (QLineEdit* field : std::as_const(edits_))
        if (field)
            enterOrder << field;
    fields_->addRun(enterOrder, QColor(Qt::white), this);
    // Maps each date field to the tag that the calendar window receives. The hint loop below also
    // uses it to choose kDateHint.
    const QHash<QLineEdit*, QString> dateTags{{ui->txtDataInt, QStringLiteral("dataint")},
                                              {ui->txtDataRil, QStringLiteral("dataril")},
                                              {ui->txtDataAtt, QStringLiteral("dataatt")}};
    for (auto it = dateTags.cbegin(); it != dateTags.cend(); ++it)
        fields_->setDate(it.key(), it.value());
    // A date field that asks for the picker runs a modal calendar carrying that field's tag.
    fields_->openPicker = [this](const QString& tag) { apriCalendario(tag); };

    // Each text field takes from the user's edits no more than its field stores.
    for (const int f : {Veicolo, Marca, Modello, Colore, Alimentazione, Targa, Conducente, CodiceFiscale,
                        Recapito, Manutenzione, Dettagli, Officina, Note})
        edits_.at(f)->setMaxLength(mileage::SchedaChilometrico::layout().width(f));
    // Number fields take digits, the cost also the comma, each at most as many as its field stores. A km
    // text pasted with a decimal comma is taken, and rounded on leaving; typed, the comma is refused.
    for (QLineEdit* km : std::as_const(kmFields_)) {
        // edits_.indexOf(km) is the field's record index, because edits_ is in record order, so
        // each reading is limited to its own stored width.
        km->setMaxLength(mileage::SchedaChilometrico::layout().width(int(edits_.indexOf(km))));
        common::filterField(km, common::isAmountChar);
    }
    ui->txtCosto->setMaxLength(mileage::SchedaChilometrico::layout().width(Costo));
    common::filterField(ui->txtCosto, common::isAmountChar);
    // The plate and the tax code are typed in upper case, and each user edit is passed through
    // rewriteTyped.
    for (QLineEdit* upper : {ui->txtTarga, ui->txtCodFisc}) {
        common::upperCaseTyping(upper);
        connect(upper, &QLineEdit::textEdited, this, [upper] { common::rewriteTyped(upper); });
    }

    using common::Command;
    using common::commandPicture;
    using W = TfrmChilometrico;
    // Static, so it is shared by all instances. Top commands use 26-pixel pictures, while the
    // arrows and field buttons use 24; btnCalcola, btnControlla and btnDataRil have no picture.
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
        {"cmdEsporta", commandPicture(Command::Export, 26),
         "Esporta le schede in archivio in un file di Microsoft Excel.", &W::cmdEsportaClick},
        {"cmdScadute", commandPicture(Command::Overdue, 26),
         "Visualizza il riepilogo delle manutenzioni scadute e non ancora effettuate.", &W::cmdScaduteClick},
        {"cmdDaEffettuare", commandPicture(Command::ToDo, 26),
         "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non.",
         &W::cmdDaEffettuareClick},
        {"cmdEffettuate", commandPicture(Command::Done, 26),
         "Visualizza il riepilogo storico delle manutenzioni effettuate.", &W::cmdEffettuateClick},
        {"cmdGuida", commandPicture(Command::Help, 26),
         "Visualizza la pagina della guida sensibile al contesto.", &W::cmdGuidaClick},
        {"cmdEsci", commandPicture(Command::Exit, 26), "Esci dalla schermata di lavoro corrente.",
         &W::cmdEsciClick},
        {"cmdPrimo", commandPicture(Command::First, 24), "Visualizza la prima scheda in archivio.",
         &W::cmdPrimoClick},
        {"cmdIndietro", commandPicture(Command::Previous, 24), "Visualizza la scheda precedente in archivio.",
         &W::cmdIndietroClick},
        {"cmdAvanti", commandPicture(Command::Next, 24), "Visualizza la scheda successiva in archivio.",
         &W::cmdAvantiClick},
        {"cmdUltimo", commandPicture(Command::Last, 24), "Visualizza l'ultima scheda in archivio.",
         &W::cmdUltimoClick},
        {"btnCalcola",
         {},
         "Calcola il il limite chilometrico per la prossima manutenzione.",
         &W::btnCalcolaClick},
        {"btnControlla", {}, "Controlla lo stato attuale della manutenzione.", &W::btnControllaClick},
        {"btnDataRil", {}, "Inserisci la data corrente.", &W::btnDataRilClick},
        {"impDataInt", commandPicture(Command::Today, 24), "Inserisci la data corrente.",
         &W::impDataIntClick},
        {"impDataAtt", commandPicture(Command::Today, 24), "Inserisci la data corrente.",
         &W::impDataAttClick},
        {"btnCodFisc", commandPicture(Command::CheckCode, 24), "Controlla il codice fiscale.",
         &W::btnCodFiscClick},
    };
    hints_ = new common::StatusHints(ui->panInfo, this);
    common::installCommands(this, kCommands, hints_);
    hints_->add(
        ui->chkEffettuata,
        QString::fromUtf8("Spunta questa casella per annotare che la manutenzione è stata effettuata."));
    // Date fields get kDateHint, other edits are registered without a hint, and null entries are
    // skipped.
    for (QLineEdit* field : std::as_const(edits_)) {
        if (!field)
            continue;
        if (dateTags.contains(field))
            hints_->add(field, kDateHint);
        else
            hints_->addQuiet(field);
    }
    // The window, its panel and sections, the captions and the status label.
    hints_->addBackgroundTree(this);
    // Its file stores the texts in Windows-1252: the fields take only what the code page holds.
    common::takeOnlyAnsiEverywhere(this);
}

TfrmChilometrico::~TfrmChilometrico() = default;

// The logo is drawn once, at the first show, sized to imgDecorazione at that moment. Every show
// then starts a new card, so a card left open is replaced.
void TfrmChilometrico::FormShow() {
    if (!decorated_) {
        decorated_ = true;
        ui->imgDecorazione->setPixmap(common::logoPicture(ui->imgDecorazione->size()));
    }
    newCard();
}

// Shows the window registered as "frmAvvio", if any, and hides rather than being destroyed, so the
// window is reused.
void TfrmChilometrico::FormClose() {
    if (QWidget* menu = common::sharedWindow(QStringLiteral("frmAvvio")))
        menu->show();
    hide();
}

void TfrmChilometrico::setVehicle(const common::PickedVehicle& vehicle) {
    common::writeVehicle(vehicle, {ui->txtVeicolo, ui->txtMarca, ui->txtModello, ui->txtColore,
                                   ui->txtAlimentazione, ui->txtTarga});
}

// Card form hooks.

common::ArchiveFile TfrmChilometrico::openArchive() {
    // Every card lives in one mileage archive, not in a per-year file.
    return mileage::openMileageArchive();
}

// Empties every edit, then sets the defaults: cost "0,00", each reading "0", reading and current
// dates today, status kValida and the box unticked. The intervention date stays empty.
void TfrmChilometrico::clearFields() {
    for (QLineEdit* field : std::as_const(edits_))
        if (field)
            common::emptyField(field);
    common::setFieldText(ui->txtCosto, QStringLiteral("0,00"));
    for (QLineEdit* km : std::as_const(kmFields_))
        common::setFieldText(km, QStringLiteral("0"));
    common::setFieldText(ui->txtDataRil, todayText());
    common::setFieldText(ui->txtDataAtt, todayText());
    ui->txtStato->setText(mileage::kValida);
    ui->chkEffettuata->setChecked(false);
}

QWidget* TfrmChilometrico::firstField() const {
    return ui->txtVeicolo;
}

// The text is set as stored. The status comes from its own field, and only kDone or kNotDone
// changes the checkbox, so any other text leaves it as it was.
void TfrmChilometrico::recordToFields(const common::Record& record) {
    for (int i = 0; i < FieldCount; ++i)
        if (QLineEdit* field = edit(i))
            common::setFieldText(field, record.get(i));
    ui->txtStato->setText(record.get(StatoManutenzione));
    const QString done = record.get(Effettuata);
    if (done == mileage::kDone)
        ui->chkEffettuata->setChecked(true);
    else if (done == mileage::kNotDone)
        ui->chkEffettuata->setChecked(false);
}

// The edits' text is stored untrimmed, with the status text and the done flag as kDone or
// kNotDone.
void TfrmChilometrico::fieldsToRecord(common::Record& record) const {
    for (int i = 0; i < FieldCount; ++i)
        if (QLineEdit* field = edit(i))
            record.set(i, field->text());
    record.set(StatoManutenzione, ui->txtStato->text());
    record.set(Effettuata, ui->chkEffettuata->isChecked() ? mileage::kDone : mileage::kNotDone);
}

// The six fields that must not be blank, each with its own warning.
QList<common::RequiredField> TfrmChilometrico::requiredFields() const {
    return {{ui->txtVeicolo, kRequiredVeicolo},           {ui->txtMarca, kRequiredMarca},
            {ui->txtModello, kRequiredModello},           {ui->txtTarga, kRequiredTarga},
            {ui->txtManutenzione, kRequiredManutenzione}, {ui->txtDataRil, kRequiredDataRil}};
}

// The cost is the card's only stored amount, paired with its layout width.
QList<common::StoredAmount> TfrmChilometrico::storedAmounts() const {
    return {{ui->txtCosto, mileage::SchedaChilometrico::layout().width(Costo)}};
}

void TfrmChilometrico::beforeSave() {
    // A km field can hold a pasted decimal comma until it is left; the save does not move the focus, so
    // such a reading is rounded here rather than stored with its comma.
    for (QLineEdit* field : std::as_const(kmFields_))
        if (field->text().contains(QLatin1Char(',')))
            common::setFieldText(field, mileage::normaliseKm(field->text()));
}

// The base check and the date check both come first, so a refused card is not changed by the
// defaults or the rules below.
bool TfrmChilometrico::checkBeforeSave() {
    if (!common::CardForm::checkBeforeSave())
        return false;
    if (!common::DataValida(ui->txtDataRil->text())) {
        platform::showKinded(this, platform::MsgKind::Warning, kInvalidDate);
        ui->txtDataRil->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The card is valid: what the save stores is completed and computed now.
    if (common::Trim(ui->txtCosto->text()).isEmpty())
        common::setFieldText(ui->txtCosto, QStringLiteral("0,00"));
    btnCalcolaClick();
    // The status rule, which runs the due-mileage rule again first.
    btnCalcolaClick();
    if (!statusPart()) {
        // A reading was repaired to 0: the stored due mileage and status follow the repaired readings.
        btnCalcolaClick();
        statusPart();
    }
    return true;
}

// Keeps the vehicle, driver, maintenance, workshop, cost, frequency and notes. It resets the
// intervention date, the three readings, both dates and the status, then reruns both rules so the
// due mileage and the status follow the reset readings. Focus ends on txtKmRil whatever the rules
// did with it.
void TfrmChilometrico::duplicateFields() {
    common::emptyField(ui->txtDataInt);
    common::setFieldText(ui->txtKmRil, QStringLiteral("0"));
    common::setFieldText(ui->txtProssima, QStringLiteral("0"));
    common::setFieldText(ui->txtKmAttuali, QStringLiteral("0"));
    common::setFieldText(ui->txtDataRil, todayText());
    common::setFieldText(ui->txtDataAtt, todayText());
    ui->txtStato->setText(mileage::kValida);
    ui->chkEffettuata->setChecked(false);
    btnCalcolaClick();
    btnControllaClick();
    ui->txtKmRil->setFocus(Qt::OtherFocusReason);
}

// The two rules.

void TfrmChilometrico::btnCalcolaClick() {
    // Only the three fields the due-mileage rule uses are filled. The results are written back
    // even when the rule fails, so repaired values show, and a failure also warns and focuses
    // txtKmRil.
    mileage::Readings r{ui->txtKmRil->text(), ui->txtOgni->text(), ui->txtProssima->text(), {}, {}};
    const bool ok = mileage::dueMileageRule(r);
    if (!ok)
        platform::showKinded(this, platform::MsgKind::Warning, mileage::kInvalidReadings);
    common::setFieldText(ui->txtKmRil, r.kmRil);
    common::setFieldText(ui->txtOgni, r.ogni);
    common::setFieldText(ui->txtProssima, r.prossima);
    if (!ok)
        ui->txtKmRil->setFocus(Qt::OtherFocusReason);
}

// Works on the due mileage, the current km and the status, and writes all three back. Its result
// lets checkBeforeSave run the rules again after a repair.
bool TfrmChilometrico::statusPart() {
    mileage::Readings r{{}, {}, ui->txtProssima->text(), ui->txtKmAttuali->text(), ui->txtStato->text()};
    const bool ok = mileage::statusRule(r);
    if (!ok)
        platform::showKinded(this, platform::MsgKind::Warning, mileage::kInvalidReadings);
    common::setFieldText(ui->txtProssima, r.prossima);
    common::setFieldText(ui->txtKmAttuali, r.kmAttuali);
    ui->txtStato->setText(r.stato);
    if (!ok)
        ui->txtKmAttuali->setFocus(Qt::OtherFocusReason);
    return ok;
}

// The due mileage is recomputed first, so the status is judged against a fresh value.
void TfrmChilometrico::btnControllaClick() {
    btnCalcolaClick();
    statusPart();
}

// Commands.

void TfrmChilometrico::cmdEsciClick() {
    close();
}

// A modal fleet picker, given this window's caller tag.
void TfrmChilometrico::cmdImportaClick() {
    TfrmTrovaAutomezzi picker(this);
    picker.setCallerTag(QStringLiteral("chilometrico"));
    picker.exec();
}

// A modal search of this archive, given the same caller tag.
void TfrmChilometrico::cmdTrovaClick() {
    TfrmTrovaChilometrico search(this);
    search.setCallerTag(QStringLiteral("chilometrico"));
    search.exec();
}

// The content is built now from the card as it stands, so unsaved edits print too.
void TfrmChilometrico::cmdStampaClick() {
    common::printCard(this, kPrintQuestion, printContent());
}

void TfrmChilometrico::cmdEsportaClick() {
    TfrmExpChilometrico window(this);
    window.exec();
}

void TfrmChilometrico::cmdScaduteClick() {
    TfrmScaduteKm window(this);
    window.exec();
}

void TfrmChilometrico::cmdDaEffettuareClick() {
    TfrmDaEffettuare window(this);
    window.exec();
}

void TfrmChilometrico::cmdEffettuateClick() {
    TfrmEffettuate window(this);
    window.exec();
}

void TfrmChilometrico::cmdGuidaClick() {
    common::showHelp(this, QStringLiteral("chilometrico"));
}

// Each of these three buttons puts today's date in its own date field.
void TfrmChilometrico::btnDataRilClick() {
    common::setFieldText(ui->txtDataRil, todayText());
}
void TfrmChilometrico::impDataIntClick() {
    common::setFieldText(ui->txtDataInt, todayText());
}
void TfrmChilometrico::impDataAttClick() {
    common::setFieldText(ui->txtDataAtt, todayText());
}

// The tax code is passed untrimmed here.
void TfrmChilometrico::btnCodFiscClick() {
    shell::openTaxCodeCheck(this, ui->txtCodFisc->text());
}

// Builds a title and label-value rows from trimmed text. A frequency of "15000" prints as "Ogni
// 15000 km", and a due mileage of "27000" as "A km 27000". Km and dates are joined by two spaces,
// the cost gets "€ " in front, and the flag prints as "Sì" or "No".
common::CardPrintContent TfrmChilometrico::printContent() const {
    const auto t = [](const QLineEdit* field) { return common::Trim(field->text()); };
    common::CardPrintContent card{QStringLiteral("SCHEDA SCADENZA CHILOMETRICA"), {}};
    card.rows = {
        {QStringLiteral("Tipo veicolo:"), t(ui->txtVeicolo)},
        {QStringLiteral("Marca e modello:"), t(ui->txtMarca) + QLatin1Char(' ') + t(ui->txtModello)},
        {QStringLiteral("Colore:"), t(ui->txtColore)},
        {QStringLiteral("Alimentazione:"), t(ui->txtAlimentazione)},
        {QStringLiteral("Targa:"), t(ui->txtTarga)},
        {QStringLiteral("Conduttore:"), t(ui->txtConducente)},
        {QStringLiteral("Codice fiscale:"), t(ui->txtCodFisc)},
        {QStringLiteral("Recapito preferenziale:"), t(ui->txtRecapito)},
        {QStringLiteral("Tipo manutenzione:"), t(ui->txtManutenzione)},
        {QStringLiteral("Dettagli intervento:"), t(ui->txtDettagli)},
        {QStringLiteral("Officina incaricata:"), t(ui->txtOfficina)},
        {QStringLiteral("Costo intervento:"), QString::fromUtf8("€ ") + t(ui->txtCosto)},
        {QStringLiteral("Data intervento:"), t(ui->txtDataInt)},
        {QStringLiteral("Km e data iniziali:"), t(ui->txtKmRil) + QStringLiteral("  ") + t(ui->txtDataRil)},
        {QStringLiteral("Frequenza manutenzione:"),
         QStringLiteral("Ogni ") + t(ui->txtOgni) + QStringLiteral(" km")},
        {QStringLiteral("Prossima scadenza:"), QStringLiteral("A km ") + t(ui->txtProssima)},
        {QStringLiteral("Km e data attuali:"),
         t(ui->txtKmAttuali) + QStringLiteral("  ") + t(ui->txtDataAtt)},
        {QStringLiteral("Stato manutenzione:"), common::Trim(ui->txtStato->text())},
        {QStringLiteral("Note:"), t(ui->txtNote)},
        {QStringLiteral("Manutenzione effettuata:"),
         ui->chkEffettuata->isChecked() ? QString::fromUtf8("Sì") : QStringLiteral("No")},
    };
    return card;
}

// Fields.

void TfrmChilometrico::apriCalendario(const QString& tag) {
    // A modal calendar whose caller tag names the date field it serves.
    TfrmCalendario picker(this);
    picker.setCallerTag(tag);
    picker.exec();
}

// Only the card's line edits are handled. Typed keys in km fields must be digits and in the cost
// amount characters, and a refused key is consumed. On a real field exit, a km reading goes
// through normaliseKm and the cost through NormalizzaImporto.
bool TfrmChilometrico::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && edits_.contains(field)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (kmFields_.contains(field) || field == ui->txtCosto) {
                const common::CharFilter allowed =
                    field == ui->txtCosto ? common::isAmountChar : common::isDigitChar;
                if (!common::keyPasses(static_cast<QKeyEvent*>(event), allowed))
                    return true;
            }
            break;
        case QEvent::FocusOut:
            if (!common::isFieldFocusChange(event))
                break;
            if (kmFields_.contains(field))
                common::setFieldText(field, mileage::normaliseKm(field->text()));
            else if (field == ui->txtCosto)
                common::showWhole(field, common::NormalizzaImporto(field->text()));
            break;
        default:
            break;
        }
    }
    // Everything not consumed continues to Form's own filter.
    return common::Form::eventFilter(watched, event);
}
