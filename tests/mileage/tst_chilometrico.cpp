/*
 * Tests the mileage-deadline card (TfrmChilometrico): its defaults on opening, how it saves to the
 * mileage archive, the two rule buttons, duplicating and loading records, key filtering and
 * normalising of number fields, Enter focus chains, the calendar and vehicle pickers, hints, help
 * and printing. Each test starts from init(), which fixes "today", makes a fresh test folder and
 * opens one card; cleanup() undoes the platform hooks, destroys every registered window and drops
 * the folder. Dialogs are answered and recorded by ModalAnswerer or runModal, so no test blocks on
 * a modal box. main() runs these tests first and then the shared CardContract built from
 * mileageCardSpec(), and fails if either run fails.
 */
#include "Boxes.h"
#include "CardContract.h"
#include "Controls.h"
#include "HelpCapture.h"
#include "ModalAnswerer.h"
#include "ModalRun.h"
#include "RecordingDevice.h"
#include "TestFolder.h"
#include "common/CardPrint.h"
#include "common/Clock.h"
#include "common/WindowRegistry.h"
#include "fleet/SchedaVeicolo.h"
#include "fleet/TfrmTrovaAutomezzi.h"
#include "mileage/SchedaChilometrico.h"
#include "mileage/TfrmChilometrico.h"
#include "platform/Dialogs.h"
#include "platform/PrintJob.h"
#include "platform/Report.h"
#include "shell/TfrmCalendario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QtTest>

#include <memory>

using testsupport::child;
using testsupport::ModalAnswerer;
namespace F = mileage::SchedaChilometrico;

namespace {

// The card's default date text for the day init() fixes with setTodayForTests, in the dd/MM/yyyy
// form the card shows.
const QString kToday = QStringLiteral("09/03/2026");
// The text stored in the Effettuata field when the done box is checked; unchecked stores "No".
const QString kDone = QString::fromUtf8("Sì");

// A mileage record from "Field=value" pairs; the rest empty.
common::Record mileageRecord(const QStringList& pairs) {
    // Every field of the layout starts empty, so only the named fields need listing.
    common::Record r(F::layout());
    for (const QString& pair : pairs) {
        // A pair with no '=' gives -1 here, so left() and mid() both return the whole pair, used
        // as the field name and as the value.
        const qsizetype eq = pair.indexOf('=');
        const int field = F::layout().indexOf(pair.left(eq));
        // An unknown field name stops the test run at once rather than writing into a wrong field.
        if (field < 0)
            qFatal("no field %s", qPrintable(pair.left(eq)));
        // Splitting at the first '=' keeps any later '=' inside the value.
        r.set(field, pair.mid(eq + 1));
    }
    return r;
}

// The record a new card with these required texts stores (type, make, model, plate, maintenance, date).
QByteArray newCardRecord(const QStringList& required) {
    // Reads required.at(0) to at(5) in the order of spec.sample and spec.required, so both lists
    // must keep that order and hold at least six entries. The number fields hold their zero
    // defaults, and DataAtt takes common::today() when called, so it matches the day the fixture
    // set.
    return mileageRecord({"Veicolo=" + required.at(0), "Marca=" + required.at(1), "Modello=" + required.at(2),
                          "Targa=" + required.at(3), "Manutenzione=" + required.at(4), "Costo=0,00",
                          "KmRil=0", "DataRil=" + required.at(5), "Ogni=0", "Prossima=0", "KmAttuali=0",
                          "DataAtt=" + common::today().toString("dd/MM/yyyy"), "StatoManutenzione=VALIDA",
                          "Effettuata=No"})
        .bytes();
}

// Describes the card to the shared CardContract: how to build it, which archive it writes, the
// bytes a new card stores, which controls are required with the warning each one shows when empty,
// sample texts that fill them, and the navigation and save buttons.
testsupport::CardSpec mileageCardSpec() {
    testsupport::CardSpec spec;
    spec.make = [] { return new TfrmChilometrico; };
    // The archive file the contract checks after saving; it is the same constant stored() reads.
    spec.archive = mileage::kMileageArchive;
    // The contract passes spec.sample to this function to get the bytes it expects the first saved
    // record to hold.
    spec.record = newCardRecord;
    const QString start = QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ");
    // Checked in this order; saveNeedsAValidReadingDate_data takes the last entry as the
    // empty-date warning, so txtDataRil must stay last.
    spec.required = {{"txtVeicolo", start + "il tipo di veicolo."},
                     {"txtMarca", start + "la marca del veicolo."},
                     {"txtModello", start + "il modello del veicolo."},
                     {"txtTarga", start + "il numero di targa del veicolo."},
                     {"txtManutenzione", start + "il tipo di manutenzione da effettuare."},
                     {"txtDataRil", start + "la data di rilevamento iniziale dei chilometri percorsi."}};
    // A valid text for each required control, in the same order; the last one is a real date so
    // the date check passes.
    spec.sample = {"Autovettura", "Fiat", "Panda", "AB123CD", "Tagliando", "01/02/2025"};
    spec.failureIcon = QMessageBox::Warning;
    // Button names the contract presses for first, back, forward, last, new, duplicate and save.
    spec.buttons = {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo",
                    "cmdNuovo", "cmdDuplica",  "cmdSalva"};
    return spec;
}

} // namespace

// Qt Test fixture: each private slot is a test, and each slot named with _data supplies the rows
// for the test of the same name.
class TestChilometrico : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnANewCard();
    void saveStoresTheCard_data();
    void saveStoresTheCard();
    void saveNeedsAValidReadingDate_data();
    void saveNeedsAValidReadingDate();
    void ruleButtonsWarnAndRepair();
    void duplicateStartsTheNextDeadline();
    void loadShowsTheStoredStatus();
    void numberFieldsFilterKeys_data();
    void numberFieldsFilterKeys();
    void leavingAFieldNormalises_data();
    void leavingAFieldNormalises();
    void enterChains_data();
    void enterChains();
    void dateFields_data();
    void dateFields();
    void plateAndCodeUpperCased();
    void todayCommands_data();
    void todayCommands();
    void hints_data();
    void hints();
    void helpHasThirteenParagraphs();
    void printsTheCardOnShow();
    void pickerFillsTheVehicle();

private:
    // Looks the control up by object name under the card on every call, so it always finds the
    // current card's widget.
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(card, name); }
    QString text(const char* name) const { return edit(name)->text(); }
    void click(const char* name) const { child<QAbstractButton>(card, name)->click(); }
    // Clicks Save and returns every message box shown meanwhile, in order.
    QList<testsupport::SeenBox> save();
    // Reads a stored record back from the archive file, counting records from 1.
    common::Record stored(int number) const;

    // Holds the directory the archives are written to; replaced in each init() so tests never see
    // each other's files.
    std::unique_ptr<testsupport::TestFolder> folder;
    // Owned by the WindowRegistry once added, so cleanup() only clears the pointer after
    // destroyAll().
    TfrmChilometrico* card = nullptr;
};

void TestChilometrico::init() {
    // The folder is made before the card so anything the card reads on opening comes from the
    // empty test folder.
    folder = std::make_unique<testsupport::TestFolder>();
    // Fixed before the card is built so its date fields start on kToday.
    common::setTodayForTests(QDate(2026, 3, 9));
    card = new TfrmChilometrico();
    // Registered so cleanup() destroys it together with any windows it opened.
    common::WindowRegistry::instance().add(card);
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    // Room for the whole panel on the small offscreen screen.
    card->setWindowState(Qt::WindowNoState);
    // The card opens maximized, so its state is cleared first; otherwise the new geometry would
    // not take.
    card->setGeometry(0, 0, 1040, 640);
    // Key clicks and focus checks need the card to be the active window.
    QApplication::setActiveWindow(card);
}

void TestChilometrico::cleanup() {
    // Empty answers remove the test hooks so later tests use the real prompt, dialog and printer.
    platform::setTextPromptAnswerForTests({});
    platform::setPrintDialogForTests({});
    platform::setPrintTargetForTests({});
    // Windows are destroyed before the folder is dropped and before "today" is reset, so nothing
    // they do on closing reads a removed folder or an unset day.
    common::WindowRegistry::instance().destroyAll();
    card = nullptr;
    common::setTodayForTests(QDate());
    folder.reset();
}

QList<testsupport::SeenBox> TestChilometrico::save() {
    // The answerer must exist before the click, since Save shows its boxes inside the click.
    ModalAnswerer answerer;
    click("cmdSalva");
    // Lets events queued by the click run while the answerer is still alive, so boxes they raise
    // are also recorded.
    QCoreApplication::processEvents();
    return answerer.seen;
}

common::Record TestChilometrico::stored(int number) const {
    const QByteArray bytes = folder->read(mileage::kMileageArchive);
    // Record n starts at (n - 1) times the record size; for n = 2 that is one record size in, and
    // mid() yields less than a full record when the file is shorter.
    return common::Record(F::layout(),
                          bytes.mid((number - 1) * mileage::kMileageRecordSize, mileage::kMileageRecordSize));
}

void TestChilometrico::opensOnANewCard() {
    QCOMPARE(card->objectName(), QString("frmChilometrico"));
    QCOMPARE(card->windowTitle(), QString(" Veicolario - Scadenzario Chilometrico"));
    // A second, unshown card is built here because init() already took the maximized state off the
    // shown one.
    QVERIFY(TfrmChilometrico().windowState() & Qt::WindowMaximized);
    const QList<std::pair<const char*, QString>> expected{
        {"txtVeicolo", ""},    {"txtTarga", ""},       {"txtDataInt", ""},    {"txtNote", ""},
        {"txtCosto", "0,00"},  {"txtKmRil", "0"},      {"txtOgni", "0"},      {"txtProssima", "0"},
        {"txtKmAttuali", "0"}, {"txtDataRil", kToday}, {"txtDataAtt", kToday}};
    for (const auto& [name, value] : expected)
        QCOMPARE(text(name), value);
    // A new card starts with the status VALIDA, the unchecked done box and no record position.
    QCOMPARE(child<QLabel>(card, "txtStato")->text(), QString("VALIDA"));
    QVERIFY(!child<QCheckBox>(card, "chkEffettuata")->isChecked());
    QCOMPARE(child<QLabel>(card, "lblPosizione")->text(), QString());
    QCOMPARE(card->focusWidget(), edit("txtVeicolo"));
    QCOMPARE(child<QLabel>(card, "panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
    // Date fields are read-only; they are filled only through the calendar picker or the today
    // commands (see dateFields and todayCommands).
    for (const char* date : {"txtDataInt", "txtDataRil", "txtDataAtt"})
        QVERIFY(edit(date)->isReadOnly());
}

void TestChilometrico::saveStoresTheCard_data() {
    QTest::addColumn<QStringList>("typed"); // control=text, set as the program sets texts
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QStringList>("expected"); // Field=stored text
    const QStringList required{"txtVeicolo=Autovettura", "txtMarca=Fiat", "txtModello=Panda",
                               "txtTarga=AB123CD", "txtManutenzione=Tagliando"};
    // Due mileage is KmRil + Ogni = 12000 + 10000 = 22000; the current reading 22001 is above it,
    // so the stored status is SCADUTA. DataRil and DataAtt keep their kToday defaults.
    QTest::newRow("overdue and done")
        << (required + QStringList{"txtKmRil=12000", "txtOgni=10000", "txtKmAttuali=22001", "txtCosto=120,50",
                                   "txtDataInt=01/03/2026", "txtNote=olio"})
        << true << 0 << QStringList{"Veicolo=Autovettura", "KmRil=12000",       "Ogni=10000",
                                    "Prossima=22000",      "KmAttuali=22001",   "StatoManutenzione=SCADUTA",
                                    "Effettuata=" + kDone, "Costo=120,50",      "DataInt=01/03/2026",
                                    "DataRil=" + kToday,   "DataAtt=" + kToday, "Note=olio"};
    // A reading equal to the due mileage, 22000, is not above it, so the status stays VALIDA.
    QTest::newRow("reading equal to the due mileage")
        << (required + QStringList{"txtKmRil=12000", "txtOgni=10000", "txtKmAttuali=22000"}) << false << 0
        << QStringList{"Prossima=22000", "StatoManutenzione=VALIDA", "Effettuata=No"};
    // A blank cost is stored as 0,00, the 35-letter plate is cut to the 30 characters the field
    // holds, and emptied or untouched dates are stored empty.
    QTest::newRow("empty cost, long plate, empty dates")
        << (required + QStringList{"txtCosto=  ", "txtTarga=" + QString(35, 'T'), "txtDataAtt="}) << false
        << 0 << QStringList{"Costo=0,00", "Targa=" + QString(30, 'T'), "DataAtt=", "DataInt="};
    // A typed due mileage is ignored on save and recomputed: 100 + 50 = 150.
    QTest::newRow("typed due mileage recomputed")
        << (required + QStringList{"txtKmRil=100", "txtOgni=50", "txtProssima=99999"}) << false << 0
        << QStringList{"Prossima=150"};
    // "1.000" is not a valid reading, so one warning is shown and it is stored as 0; the
    // recomputed status compares 0 with 150 and gives VALIDA, not the preset SCADUTA.
    QTest::newRow("bad current reading repaired, then status recomputed")
        << (required + QStringList{"txtKmRil=100", "txtOgni=50", "txtKmAttuali=1.000"}) << false << 1
        << QStringList{"KmRil=100", "Ogni=50", "Prossima=150", "KmAttuali=0", "StatoManutenzione=VALIDA"};
    // A bad initial reading resets both KmRil and Ogni to 0, so the due mileage is 0 and the
    // current reading 10 is above it, giving SCADUTA.
    QTest::newRow("bad initial reading repaired")
        << (required + QStringList{"txtKmRil=abc", "txtOgni=50", "txtKmAttuali=10"}) << false << 1
        << QStringList{"KmRil=0", "Ogni=0", "Prossima=0", "KmAttuali=10", "StatoManutenzione=SCADUTA"};
}

void TestChilometrico::saveStoresTheCard() {
    QFETCH(QStringList, typed);
    QFETCH(bool, done);
    QFETCH(int, warnings);
    QFETCH(QStringList, expected);
    // The status the card showed before: a failed status rule must not leave it stored.
    child<QLabel>(card, "txtStato")->setText("SCADUTA");
    // Sets texts directly, bypassing the key filters, as the program itself does when filling
    // controls.
    for (const QString& pair : typed)
        edit(qPrintable(pair.section('=', 0, 0)))->setText(pair.section('=', 1));
    child<QCheckBox>(card, "chkEffettuata")->setChecked(done);
    const auto seen = save();
    // Each warning comes first, then the confirmation of the insert, so the list is one longer
    // than the warning count.
    QCOMPARE(seen.size(), warnings + 1);
    for (int i = 0; i < warnings; ++i) {
        QCOMPARE(seen[i].text, mileage::kInvalidReadings);
        QCOMPARE(seen[i].icon, QMessageBox::Warning);
    }
    // After inserting the first record the position label shows 1.
    QCOMPARE(seen.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(child<QLabel>(card, "lblPosizione")->text(), QString("1"));
    const QByteArray bytes = folder->read(mileage::kMileageArchive);
    // Exactly one record of fixed size was written to the new archive.
    QCOMPARE(bytes.size(), mileage::kMileageRecordSize);
    const common::Record r = stored(1);
    for (const QString& pair : expected)
        QCOMPARE(r.get(F::layout().indexOf(pair.section('=', 0, 0))), pair.section('=', 1));
    // The done flag is three fixed bytes.
    QCOMPARE(bytes.mid(939, 3), done ? QByteArray("\x02\x53\xEC") : QByteArray("\x02No"));
}

void TestChilometrico::saveNeedsAValidReadingDate_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("warning");
    // An empty reading date gets the same warning as any empty required field, taken from the spec
    // so the two stay the same.
    QTest::newRow("emptied") << "" << mileageCardSpec().required.last().second;
    QTest::newRow("no such day") << "31/02/2025"
                                 << QString::fromUtf8(
                                        "Attenzione: la data indicata non esiste.\n\r\n\rPer poter "
                                        "salvare la scheda è necessario indicare una data valida "
                                        "nel formato gg/mm/anno.");
    // A date not in the two-digit dd/MM/yyyy form is rejected with the same message as a day that
    // does not exist.
    QTest::newRow("not a date") << "3/3/2025"
                                << QString::fromUtf8("Attenzione: la data indicata non esiste.\n\r\n\r"
                                                     "Per poter salvare la scheda è necessario "
                                                     "indicare una data valida nel formato gg/mm/anno.");
}

void TestChilometrico::saveNeedsAValidReadingDate() {
    QFETCH(QString, date);
    QFETCH(QString, warning);
    // All other required fields are filled so the reading date is the only check that can fail.
    for (const char* name : {"txtVeicolo", "txtMarca", "txtModello", "txtTarga", "txtManutenzione"})
        edit(name)->setText("x");
    edit("txtDataRil")->setText(date);
    const auto seen = save();
    COMPARE_ONE_BOX(seen, warning, QMessageBox::Warning);
    // Focus goes back to the date field so it can be corrected.
    QCOMPARE(card->focusWidget(), edit("txtDataRil"));
    // A failed check writes nothing, not even an empty archive file.
    QVERIFY(!folder->exists(mileage::kMileageArchive));
}

void TestChilometrico::ruleButtonsWarnAndRepair() {
    edit("txtKmRil")->setText("12x");
    edit("txtOgni")->setText("500");
    {
        ModalAnswerer answerer;
        // With a bad initial reading, Calcola shows the reading warning with OK and Annulla
        // buttons.
        click("btnCalcola");
        COMPARE_ONE_BOX(answerer.seen, mileage::kInvalidReadings, QMessageBox::Warning, "OK", "Annulla");
    }
    // Both operands and the result are reset to 0, and focus goes to the initial reading.
    QCOMPARE(text("txtKmRil"), QString("0"));
    QCOMPARE(text("txtOgni"), QString("0"));
    QCOMPARE(text("txtProssima"), QString("0"));
    QCOMPARE(card->focusWidget(), edit("txtKmRil"));

    edit("txtKmRil")->setText("12000");
    edit("txtOgni")->setText("10000");
    edit("txtKmAttuali")->setText("22001");
    {
        ModalAnswerer answerer;
        // Controlla recomputes the due mileage, 12000 + 10000 = 22000, and then the status: 22001
        // is above it, so SCADUTA, with no box.
        click("btnControlla");
        QCOMPARE(answerer.seen.size(), 0);
    }
    QCOMPARE(text("txtProssima"), QString("22000"));
    QCOMPARE(child<QLabel>(card, "txtStato")->text(), QString("SCADUTA"));

    // A bad current reading makes Controlla warn, reset the reading and the due mileage to 0 and
    // leave the status label alone.
    edit("txtKmAttuali")->setText("x");
    {
        ModalAnswerer answerer;
        click("btnControlla");
        COMPARE_ONE_BOX(answerer.seen, mileage::kInvalidReadings, QMessageBox::Warning);
    }
    QCOMPARE(text("txtKmAttuali"), QString("0"));
    QCOMPARE(text("txtProssima"), QString("0"));
    QCOMPARE(child<QLabel>(card, "txtStato")->text(), QString("SCADUTA")); // left as it was
    QCOMPARE(card->focusWidget(), edit("txtKmAttuali"));
}

void TestChilometrico::duplicateStartsTheNextDeadline() {
    // One overdue, done record is written straight into the archive before the card reads it.
    folder->write(
        mileage::kMileageArchive,
        mileageRecord({"Veicolo=Furgone", "Marca=Iveco", "Modello=Daily", "Targa=XY", "Manutenzione=Olio",
                       "Costo=80,00", "DataInt=01/01/2026", "KmRil=30000", "DataRil=01/06/2025", "Ogni=15000",
                       "Prossima=45000", "KmAttuali=46000", "DataAtt=01/01/2026", "StatoManutenzione=SCADUTA",
                       "Effettuata=" + kDone, "Note=n"})
            .bytes());
    {
        ModalAnswerer answerer;
        // Loads the record; the answerer takes any box that loading may show.
        click("cmdPrimo");
    }
    QVERIFY(child<QCheckBox>(card, "chkEffettuata")->isChecked());
    ModalAnswerer answerer;
    // Duplicating a done record starts its next interval: readings go to 0, the due mileage
    // becomes 0 + 15000, the work date is cleared, both reading dates become today, and the type,
    // cost and notes are copied.
    click("cmdDuplica");
    COMPARE_ONE_BOX(answerer.seen, common::kDuplicateDone, QMessageBox::Information);
    // The copy has no position yet, a VALIDA status and an unchecked done box, and focus goes to
    // the initial reading to be entered.
    const QList<std::pair<const char*, QString>> expected{
        {"txtVeicolo", "Furgone"}, {"txtCosto", "80,00"}, {"txtNote", "n"},         {"txtDataInt", ""},
        {"txtKmRil", "0"},         {"txtOgni", "15000"},  {"txtProssima", "15000"}, {"txtKmAttuali", "0"},
        {"txtDataRil", kToday},    {"txtDataAtt", kToday}};
    for (const auto& [name, value] : expected)
        QCOMPARE(text(name), value);
    QCOMPARE(child<QLabel>(card, "txtStato")->text(), QString("VALIDA"));
    QVERIFY(!child<QCheckBox>(card, "chkEffettuata")->isChecked());
    QCOMPARE(child<QLabel>(card, "lblPosizione")->text(), QString());
    QCOMPARE(card->focusWidget(), edit("txtKmRil"));
}

void TestChilometrico::loadShowsTheStoredStatus() {
    // The stored status is SCADUTA although 5 is below 20, so the check below shows the status is
    // taken as stored, not recomputed.
    QByteArray bytes = mileageRecord({"Veicolo=A", "KmRil=10", "Ogni=10", "Prossima=20", "KmAttuali=5",
                                      "StatoManutenzione=SCADUTA", "Effettuata=No"})
                           .bytes();
    // A second record whose done field holds neither of the two known values.
    bytes += mileageRecord({"Veicolo=B", "Effettuata=forse"}).bytes();
    folder->write(mileage::kMileageArchive, bytes);
    ModalAnswerer answerer;
    // Checked before loading so that the "No" record must actively clear it.
    child<QCheckBox>(card, "chkEffettuata")->setChecked(true);
    click("cmdPrimo");
    QCOMPARE(child<QLabel>(card, "txtStato")->text(), QString("SCADUTA")); // not recomputed
    QVERIFY(!child<QCheckBox>(card, "chkEffettuata")->isChecked());
    QCOMPARE(text("txtProssima"), QString("20"));
    click("cmdAvanti");
    QCOMPARE(text("txtVeicolo"), QString("B"));
    // The second record's status field is empty, and the label shows it empty.
    QCOMPARE(child<QLabel>(card, "txtStato")->text(), QString());
    QVERIFY(!child<QCheckBox>(card, "chkEffettuata")->isChecked()); // neither value: left as it was
    QCOMPARE(answerer.seen.size(), 0);
}

void TestChilometrico::numberFieldsFilterKeys_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters and comma refused") << "txtKmRil"
                                               << "1a2,3"
                                               << "123";
    // Each number field stops accepting digits at its width: 10 for the initial reading and the
    // interval, 15 for the due mileage, current reading and cost.
    QTest::newRow("initial reading at most 10") << "txtKmRil"
                                                << "123456789012"
                                                << "1234567890";
    QTest::newRow("interval at most 10") << "txtOgni"
                                         << "999999999999"
                                         << "9999999999";
    QTest::newRow("due mileage at most 15") << "txtProssima" << QString(18, '7') << QString(15, '7');
    QTest::newRow("current reading at most 15") << "txtKmAttuali" << QString(18, '5') << QString(15, '5');
    // Only the cost field takes a comma; letters are still refused.
    QTest::newRow("cost takes the comma") << "txtCosto"
                                          << "12,5x0"
                                          << "12,50";
    QTest::newRow("cost at most 15") << "txtCosto"
                                     << "1234567890,123456"
                                     << "1234567890,1234";
    // Fields without a filter accept letters, commas and blanks.
    QTest::newRow("other fields take anything") << "txtNote"
                                                << "a,1 b"
                                                << "a,1 b";
}

void TestChilometrico::numberFieldsFilterKeys() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QLineEdit* e = edit(qPrintable(field));
    // The field has focus and starts empty so the typed keys alone make its text.
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, keys);
    QCOMPARE(e->text(), shown);
    // The editing and paste checks below apply only to the filtered number fields.
    if (field == "txtNote")
        return;
    // Backspace and the arrows still work.
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Backspace);
    // Left puts the cursor before the last character and Backspace removes the one before it; for
    // "123" that leaves "13".
    QCOMPARE(e->text(), shown.left(shown.size() - 2) + shown.right(1));
    // A pasted text with a refused character, or past the width, is refused whole.
    e->clear();
    // insert() stands for a paste: the whole text is refused, not only the bad characters.
    e->insert("9a9,9");
    QCOMPARE(e->text(), QString());
    e->insert(QString(20, '9'));
    QCOMPARE(e->text(), QString());
}

void TestChilometrico::leavingAFieldNormalises_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Number fields are normalised when focus leaves: leading zeros drop and an empty reading
    // becomes 0.
    QTest::newRow("leading zeros") << "txtKmAttuali"
                                   << "007"
                                   << "7";
    QTest::newRow("empty reading") << "txtKmAttuali"
                                   << ""
                                   << "0";
    // A decimal reading is rounded half up: 1234,5 becomes 1235, while 1234,4 becomes 1234.
    QTest::newRow("half up") << "txtKmRil"
                             << "1234,5"
                             << "1235";
    QTest::newRow("below half") << "txtOgni"
                                << "1234,4"
                                << "1234";
    QTest::newRow("due mileage") << "txtProssima"
                                 << "0100"
                                 << "100";
    QTest::newRow("cost whole") << "txtCosto"
                                << "12"
                                << "12,00";
    QTest::newRow("cost empty") << "txtCosto"
                                << ""
                                << "0,00";
    QTest::newRow("cost not a number") << "txtCosto"
                                       << ",,"
                                       << "0,00";
    // Text fields keep their text as typed, blanks included.
    QTest::newRow("text field unchanged") << "txtNote"
                                          << " 007 "
                                          << " 007 ";
}

void TestChilometrico::leavingAFieldNormalises() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QLineEdit* e = edit(qPrintable(field));
    e->setFocus();
    e->setText(before);
    // Moving focus away triggers the normalising.
    edit("txtVeicolo")->setFocus();
    QCOMPARE(e->text(), after);
    // Each field has an indicator named "eff" plus the field name after "txt", e.g. effKmAttuali,
    // visible only while the field has focus.
    QVERIFY(!child<QWidget>(card, "eff" + field.mid(3))->isVisibleTo(card));
    e->setFocus();
    QVERIFY(child<QWidget>(card, "eff" + field.mid(3))->isVisibleTo(card));
}

void TestChilometrico::enterChains_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("type to make") << "txtVeicolo"
                                  << "txtMarca";
    QTest::newRow("plate to driver") << "txtTarga"
                                     << "txtConducente";
    QTest::newRow("cost to work date") << "txtCosto"
                                       << "txtDataInt";
    QTest::newRow("initial reading to its date") << "txtKmRil"
                                                 << "txtDataRil";
    QTest::newRow("interval to due mileage") << "txtOgni"
                                             << "txtProssima";
    QTest::newRow("due mileage to current reading") << "txtProssima"
                                                    << "txtKmAttuali";
    QTest::newRow("current reading to its date") << "txtKmAttuali"
                                                 << "txtDataAtt";
    QTest::newRow("notes back to type") << "txtNote"
                                        << "txtVeicolo";
}

void TestChilometrico::enterChains() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    edit(qPrintable(from))->setFocus();
    // Return moves focus to the next field in the chain; the notes field wraps around to the
    // vehicle type.
    QTest::keyClick(edit(qPrintable(from)), Qt::Key_Return);
    QCOMPARE(card->focusWidget(), edit(qPrintable(to)));
}

void TestChilometrico::dateFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tag");
    QTest::newRow("work date") << "txtDataInt"
                               << "dataint";
    QTest::newRow("initial reading date") << "txtDataRil"
                                          << "dataril";
    QTest::newRow("current reading date") << "txtDataAtt"
                                          << "dataatt";
}

void TestChilometrico::dateFields() {
    QFETCH(QString, field);
    QFETCH(QString, tag);
    QLineEdit* e = edit(qPrintable(field));
    e->setFocus();
    e->setText("01/01/2020");
    // Delete empties a date field although the field is read-only.
    QTest::keyClick(e, Qt::Key_Delete);
    QCOMPARE(e->text(), QString());
    // Enter and any other key open the picker with the field's tag; its choice lands in the field.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_X}) {
        e->setText("01/01/2020");
        QString seenTag;
        // The first callback presses the key; the second runs inside the modal window that opens,
        // picks a date and imports it.
        const testsupport::ModalRun run = testsupport::runModal(
            [&] { QTest::keyClick(e, key); },
            [&](QWidget* modal) {
                auto* picker = qobject_cast<TfrmCalendario*>(modal);
                QVERIFY(picker);
                // The picker is parented to the card, and its lblMemory carries the tag that tells
                // it which field to fill.
                QCOMPARE(modal->parentWidget(), card);
                seenTag = child<QLabel>(modal, "lblMemory")->text();
                child<QCalendarWidget>(modal, "calAppuntamenti")->setSelectedDate(QDate(2026, 4, 2));
                child<QAbstractButton>(modal, "btnImportaData")->click();
            });
        QCOMPARE(run.windows.size(), 1);
        QCOMPARE(seenTag, tag);
        // The imported date replaces the old text in dd/MM/yyyy form.
        QCOMPARE(e->text(), QString("02/04/2026"));
    }
}

void TestChilometrico::plateAndCodeUpperCased() {
    QLineEdit* plate = edit("txtTarga");
    plate->setFocus();
    // Typed lower-case letters appear upper case in the plate.
    QTest::keyClicks(plate, "ab-12 ");
    QCOMPARE(plate->text(), QString("AB-12")); // a trailing blank goes at once
    // Places the cursor between "AB" and "-12".
    plate->setCursorPosition(2);
    QTest::keyClicks(plate, " ");
    QCOMPARE(plate->text(), QString("AB -12")); // a blank between characters stays
    QLineEdit* code = edit("txtCodFisc");
    code->setFocus();
    QTest::keyClicks(code, "rssmr");
    code->insert(QString::fromUtf8("à")); // letters outside a-z keep their case
    QCOMPARE(code->text(), QString::fromUtf8("RSSMRà"));
}

void TestChilometrico::todayCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    QTest::newRow("initial date") << "btnDataRil"
                                  << "txtDataRil";
    QTest::newRow("work date") << "impDataInt"
                               << "txtDataInt";
    QTest::newRow("current date") << "impDataAtt"
                                  << "txtDataAtt";
}

void TestChilometrico::todayCommands() {
    QFETCH(QString, command);
    QFETCH(QString, field);
    edit(qPrintable(field))->setText("01/01/2000");
    // "Today" is changed after the fields were set, so the commands must read the current day when
    // clicked, not the day in force when the card opened.
    common::setTodayForTests(QDate(2026, 12, 31));
    QWidget* control = child<QWidget>(card, command);
    // Some commands are not buttons and answer a mouse press instead of click().
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else
        QTest::mouseClick(control, Qt::LeftButton);
    QCOMPARE(text(qPrintable(field)), QString("31/12/2026"));
}

void TestChilometrico::hints_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("calculate, word for word")
        << "btnCalcola"
        << "Calcola il il limite chilometrico per la prossima manutenzione.";
    QTest::newRow("check") << "btnControlla"
                           << "Controlla lo stato attuale della manutenzione.";
    QTest::newRow("overdue list")
        << "cmdScadute"
        << "Visualizza il riepilogo delle manutenzioni scadute e non ancora effettuate.";
    QTest::newRow("today") << "impDataAtt"
                           << "Inserisci la data corrente.";
    QTest::newRow("done box")
        << "chkEffettuata"
        << QString::fromUtf8("Spunta questa casella per annotare che la manutenzione è stata effettuata.");
    QTest::newRow("date field")
        << "txtDataRil"
        << "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal "
           "calendario.";
    // A control with no hint leaves the info panel as it was.
    QTest::newRow("other field: quiet") << "txtMarca"
                                        << "as it was";
    // Hovering the readings section clears the panel.
    QTest::newRow("section: clears") << "recLetture"
                                     << "";
}

void TestChilometrico::hints() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    // Preset so a control that leaves the panel alone can be told from one that clears it.
    child<QLabel>(card, "panInfo")->setText("as it was");
    QTest::mouseMove(child<QWidget>(card, control), QPoint(3, 3));
    // Waits, since the panel text may change only after the hover events are handled.
    QTRY_COMPARE(child<QLabel>(card, "panInfo")->text(), hint);
}

void TestChilometrico::helpHasThirteenParagraphs() {
    ModalAnswerer answerer;
    testsupport::SeenHelp seen;
    // Routes the help window into seen, recording its title, text and owner, instead of showing
    // it.
    testsupport::captureHelp(answerer, seen);
    click("cmdGuida");
    QCOMPARE(seen.title, QString("App Scadenzario Chilometrico"));
    // Paragraphs are separated by blank lines; the indices counted below start at 0.
    const QStringList paragraphs = seen.text.split("\n\n");
    QCOMPARE(paragraphs.size(), 13);
    QVERIFY(paragraphs.at(4).contains("Calcola"));
    QVERIFY(paragraphs.at(8).contains("Da effettuare"));
    QCOMPARE(seen.owner, card);
}

void TestChilometrico::printsTheCardOnShow() {
    // Answers the text prompt the print command asks with "1".
    platform::setTextPromptAnswerForTests([](const platform::TextPrompt&) { return QString("1"); });
    // Accepting the print dialog lets printing go ahead without a user.
    platform::setPrintDialogForTests([](QPrinter&) { return true; });
    testsupport::RecordingDevice device;
    // Drawing goes to the recording device, which keeps each text with its baseline.
    platform::setPrintTargetForTests([&](QPrinter&) { return &device; });
    // The blanks around the make are trimmed when printed: "Marca e modello" shows "Fiat Panda".
    edit("txtMarca")->setText(" Fiat ");
    edit("txtModello")->setText("Panda");
    edit("txtOgni")->setText("15000");
    edit("txtDettagli")->setText(QString(250, 'D')); // as long as the field takes
    // Answers the question box with its "Sì" button, so the card goes on to print.
    ModalAnswerer answerer({QString::fromUtf8("Sì")});
    click("cmdStampa");
    COMPARE_ONE_BOX(answerer.seen, "Si vuole stampare la presente scheda?", QMessageBox::Question);
    QCOMPARE(device.documents.size(), 1);
    // Label and value of each row, by the baseline they share; an empty value draws nothing.
    const auto& texts = device.documents[0].texts;
    QCOMPARE(texts.first().text, QString("SCHEDA SCADENZA CHILOMETRICA"));
    QStringList rows;
    // Skips the title at index 0 and stops before the footer, the last text.
    for (qsizetype i = 1; i + 1 < texts.size(); ++i) {
        // A label and a value on the same baseline make one row; a label alone means its value was
        // empty and nothing was drawn. The test against size - 1 keeps the footer from being taken
        // as a value.
        if (i + 1 < texts.size() - 1 && texts[i + 1].baseline.y() == texts[i].baseline.y()) {
            rows << texts[i].text + "|" + texts[i + 1].text;
            ++i;
        } else {
            rows << texts[i].text + "|";
        }
    }
    // Cost prints with the euro sign and two decimals; the due mileage prints as stored (0)
    // because printing does not recompute it from the 15000 interval.
    const QStringList pairs{"Tipo veicolo:|",
                            "Marca e modello:|Fiat Panda",
                            "Colore:|",
                            "Alimentazione:|",
                            "Targa:|",
                            "Conduttore:|",
                            "Codice fiscale:|",
                            "Recapito preferenziale:|",
                            "Tipo manutenzione:|",
                            "Dettagli intervento:|" + QString(250, 'D'),
                            "Officina incaricata:|",
                            QString::fromUtf8("Costo intervento:|€ 0,00"),
                            "Data intervento:|",
                            "Km e data iniziali:|0  " + kToday,
                            "Frequenza manutenzione:|Ogni 15000 km",
                            "Prossima scadenza:|A km 0",
                            "Km e data attuali:|0  " + kToday,
                            "Stato manutenzione:|VALIDA",
                            "Note:|",
                            "Manutenzione effettuata:|No"};
    QCOMPARE(rows, pairs);
    // The footer ends with the print time, which is not fixed, so only its start is compared.
    QVERIFY(texts.last().text.startsWith("Stampa eseguita in data " + kToday + " alle ore "));
}
void TestChilometrico::pickerFillsTheVehicle() {
    namespace V = fleet::SchedaVeicolo;
    // One vehicle record in the vehicle archive, which the picker lists.
    common::Record v(V::layout());
    v.set(V::Tipo, "Autocarro");
    v.set(V::Marca, "Iveco");
    v.set(V::Modello, "Daily");
    v.set(V::Colore, "Bianco");
    v.set(V::Alimentazione, "Gasolio");
    v.set(V::Targa, "ZZ999ZZ");
    // The vehicle's note must not reach the card's notes field.
    v.set(V::Note, "non copiata");
    folder->write(fleet::kVehicleArchive, v.bytes());
    // A position set beforehand, to check that importing a vehicle does not change it.
    child<QLabel>(card, "lblPosizione")->setText("4");
    // A maintenance text already typed, which importing must keep.
    edit("txtManutenzione")->setText("Freni");
    const testsupport::ModalRun run = testsupport::runModal(
        [&] { click("cmdImporta"); },
        [&](QWidget* modal) {
            QVERIFY(qobject_cast<TfrmTrovaAutomezzi*>(modal));
            // The picker's lblMemory names the card that called it.
            QCOMPARE(child<QLabel>(modal, "lblMemory")->text(), QString("chilometrico"));
            child<QAbstractButton>(modal, "btnCerca")->click();
            auto* list = child<QListView>(modal, "lstRecords");
            // Waits until the search has filled the list with the single vehicle.
            QTRY_COMPARE(list->model()->rowCount(), 1);
            auto* picker = static_cast<TfrmTrovaAutomezzi*>(modal);
            // Selecting the row and double-clicking it imports the vehicle and closes the picker.
            picker->selectIndex(0);
            picker->lstRecordsDblClick();
        });
    // Only the vehicle picker opened, and it closed again.
    QCOMPARE(run.windows, QStringList{"frmTrovaAutomezzi"});
    const QList<std::pair<const char*, QString>> expected{
        {"txtVeicolo", "Autocarro"},     {"txtMarca", "Iveco"},
        {"txtModello", "Daily"},         {"txtColore", "Bianco"},
        {"txtAlimentazione", "Gasolio"}, {"txtTarga", "ZZ999ZZ"},
        {"txtManutenzione", "Freni"},    {"txtNote", ""}};
    for (const auto& [name, value] : expected)
        QCOMPARE(text(name), value);
    // The position label still shows the value set before the import.
    QCOMPARE(child<QLabel>(card, "lblPosizione")->text(), QString("4"));
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The card windows close and are destroyed between tests; the application must not quit when
    // that leaves none open.
    QApplication::setQuitOnLastWindowClosed(false);
    TestChilometrico test;
    testsupport::CardContract contract(mileageCardSpec());
    const int failed = QTest::qExec(&test, argc, argv);
    // Both suites always run; OR-ing their failure counts makes the exit status non-zero if either
    // failed.
    return failed | QTest::qExec(&contract, argc, argv);
}
#include "tst_chilometrico.moc"
