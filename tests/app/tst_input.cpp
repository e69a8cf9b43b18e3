// What the user's input does to what the windows keep and store: Enter on a check box, free-text drop-downs,
// drop-downs filled only from their lists, the fields' leave handlers, pasted or dropped texts, and stored
// texts kept to the code page of their files, each rule over every window it concerns.
#include "../costs/CostFixture.h"
#include "../fleet/VehicleFixture.h"
#include "Controls.h"
#include "ModalAnswerer.h"
#include "ModalRun.h"
#include "TestFolder.h"
#include "app/Program.h"
#include "booking/Openers.h"
#include "booking/TfrmGiorno.h"
#include "booking/TfrmIntervallo.h"
#include "common/Archive.h"
#include "common/CardForm.h"
#include "common/Clock.h"
#include "common/ControlText.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/WindowRegistry.h"
#include "costs/SchedaCosto.h"
#include "costs/TfrmCosti.h"
#include "costs/TfrmMenuCosti.h"
#include "costs/TfrmMenuRiepSpese.h"
#include "costs/TfrmRiepSpese.h"
#include "costs/TfrmStatCosti.h"
#include "fleet/SchedaVeicolo.h"
#include "fleet/TfrmExpVeicolario.h"
#include "fleet/TfrmTrovaAutomezzi.h"
#include "fleet/TfrmVeicolario.h"
#include "maintenance/SchedaScadenza.h"
#include "maintenance/TfrmScadenzario.h"
#include "mileage/SchedaChilometrico.h"
#include "mileage/TfrmChilometrico.h"
#include "planner/DayCalendar.h"
#include "planner/SchedaPlanning.h"
#include "planner/TfrmMenuDisponibili.h"
#include "planner/TfrmPlanning.h"
#include "platform/Ansi.h"
#include "platform/Clipboard.h"
#include "shell/TfrmCodFisc.h"
#include "shell/TfrmPartitaIva.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>
#include <numeric>

using testsupport::child;

namespace {

// How a text reaches a field: Ctrl+V, the context menu's Paste, a drop, typed key by key, or committed by an
// input method.
enum class Route { Keys, Menu, Drop, Typed, Method };

// What is pasted over a pick list's entry.
enum class Piece {
    OtherEntry, // another entry of the list, over the whole entry selected
    Tail,       // the entry less its first character, over the whole entry ("2" over "12")
    SecondChar, // the entry's second character, over its first one selected ("2" over the "1" of "12")
};

// A window open for input: a card also saves, into its archive.
struct OpenWindow {
    QWidget* window = nullptr;
    QString leaveTo;            // a field that takes the focus when the test leaves one
    std::function<void()> save; // empty: the window stores nothing
    QString archive;            // file name in the program folder
    const common::RecordLayout* layout = nullptr;
};

void setText(QWidget* window, const QString& name, const QString& text) {
    if (auto* list = window->findChild<QComboBox*>(name))
        list->setEditText(text);
    else
        child<QLineEdit>(window, name)->setText(text);
}

void fill(QWidget* window, const QList<std::pair<const char*, const char*>>& texts) {
    for (const auto& [name, text] : texts)
        setText(window, QString::fromLatin1(name), QString::fromUtf8(text));
}

void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Saves the card on show, answering its boxes; fails unless the save confirmed.
void saveCard(const std::function<void()>& save) {
    testsupport::ModalAnswerer answerer;
    save();
    QCoreApplication::processEvents();
    QVERIFY(!answerer.seen.isEmpty());
    QCOMPARE(answerer.seen.last().icon, QMessageBox::Information);
}

// The schedule card open on 2025, a valid appointment on it.
OpenWindow openSchedule() {
    auto* card = new TfrmScadenzario;
    common::WindowRegistry::instance().add(card);
    OpenWindow open{card, "txtNote", [card] { card->cmdSalvaClick(); }, "2025.sca",
                    &maintenance::SchedaScadenza::layout()};
    showActive(card);
    child<QLineEdit>(card, "txtAnno")->setText("2025");
    testsupport::ModalAnswerer answerer;
    child<QAbstractButton>(card, "btnApri")->click();
    fill(card, {{"txtGiorno", "15"},
                {"txtMese", "Marzo"},
                {"txtOreApp", "09"},
                {"txtMinutiApp", "30"},
                {"txtAvviso", "5"},
                {"txtVeicolo", "Autovettura"},
                {"txtMarca", "Fiat"},
                {"txtModello", "Panda"},
                {"txtTarga", "AB123CD"},
                {"txtManutenzione", "Tagliando"}});
    return open;
}

// The mileage card, a valid card on it.
OpenWindow openMileage() {
    auto* card = new TfrmChilometrico;
    common::WindowRegistry::instance().add(card);
    OpenWindow open{card, "txtNote", [card] { card->cmdSalvaClick(); },
                    QString::fromLatin1(mileage::kMileageArchive), &mileage::SchedaChilometrico::layout()};
    showActive(card);
    // Room for the whole panel on the small offscreen screen.
    card->setWindowState(Qt::WindowNoState);
    card->setGeometry(0, 0, 1040, 640);
    fill(card, {{"txtVeicolo", "Autovettura"},
                {"txtMarca", "Fiat"},
                {"txtModello", "Panda"},
                {"txtTarga", "AB123CD"},
                {"txtManutenzione", "Tagliando"}});
    return open;
}

// The cost card open on 2024, a valid cost on it.
OpenWindow openCosts() {
    TfrmCosti* card = testsupport::makeCostCard();
    OpenWindow open{card, "txtNote", [card] { card->cmdSalvaClick(); }, "2024.eur",
                    &costs::SchedaCosto::layout()};
    showActive(card);
    fill(card, {{"txtGiorno", "05"},
                {"txtMese", "Febbraio"},
                {"txtCausale", "Bollo"},
                {"txtMarca", "Fiat"},
                {"txtModello", "Panda"},
                {"txtTarga", "AB123CD"}});
    return open;
}

// The vehicle card, a valid card on it.
OpenWindow openVehicle() {
    auto* card = new TfrmVeicolario;
    common::WindowRegistry::instance().add(card);
    OpenWindow open{card, "txtNote", [card] { child<QAbstractButton>(card, "cmdSalva")->click(); },
                    QString::fromLatin1(fleet::kVehicleArchive), &fleet::SchedaVeicolo::layout()};
    showActive(card);
    fill(
        card,
        {{"txtTipo", "Autovettura"}, {"txtMarca", "Fiat"}, {"txtModello", "Panda"}, {"txtTarga", "AB123CD"}});
    return open;
}

// The single-day booking dialog of a planner, shown; owner holds the planner.
OpenWindow openDay(std::unique_ptr<TfrmGiorno>& owner) {
    auto* planning = new TfrmPlanning;
    common::WindowRegistry::instance().add(planning);
    owner = std::make_unique<TfrmGiorno>(planning);
    showActive(owner.get());
    return {owner.get(), "btnChiudi", {}, {}, nullptr};
}

// The schedule window at its start, before a year is opened.
OpenWindow openScheduleStart() {
    auto* schedule = new TfrmScadenzario;
    common::WindowRegistry::instance().add(schedule);
    showActive(schedule);
    return {schedule, "btnApri", {}, {}, nullptr};
}

// The costs menu, whose year opens the cost card.
OpenWindow openCostsMenu() {
    auto* menu = new TfrmMenuCosti;
    common::WindowRegistry::instance().add(menu);
    showActive(menu);
    return {menu, "btnApriConsumi", {}, {}, nullptr};
}

// The cost statistics window at its start.
OpenWindow openStatistics() {
    auto* stats = new TfrmStatCosti;
    common::WindowRegistry::instance().add(stats);
    showActive(stats);
    return {stats, "btnApri", {}, {}, nullptr};
}

// The planner's entry window, whose year opens the planner.
OpenWindow openPlannerEntry() {
    auto* entry = new TfrmMenuDisponibili;
    common::WindowRegistry::instance().add(entry);
    showActive(entry);
    return {entry, "btnApriFatture", {}, {}, nullptr};
}

// The cost summary's query window, an interval given.
OpenWindow openSummary() {
    auto* query = new TfrmMenuRiepSpese;
    common::WindowRegistry::instance().add(query);
    showActive(query);
    fill(query, {{"txtGiornoInizio", "01"},
                 {"txtMeseInizio", "Gennaio"},
                 {"txtGiornoFine", "31"},
                 {"txtMeseFine", "Dicembre"}});
    return {query, "txtTipologia", {}, {}, nullptr};
}

// The interval booking dialog, an interval given; owner holds it.
OpenWindow openInterval(std::unique_ptr<TfrmIntervallo>& owner) {
    owner = std::make_unique<TfrmIntervallo>(nullptr);
    showActive(owner.get());
    fill(owner.get(), {{"txtGiornoInizio", "03"},
                       {"txtMeseInizio", "Aprile"},
                       {"txtGiornoFine", "09"},
                       {"txtMeseFine", "Aprile"}});
    return {owner.get(), "txtPrenotazione", {}, {}, nullptr};
}

// A field that takes digits, or digits and the comma, with what it shows on leaving a sample number and a
// text typed before a paste.
struct NumberField {
    const char* window;
    const char* name;
    const char* field; // stored by the card's save; empty: the window stores nothing
    int width;
    const char* sample;
    const char* sampleLeft;
    const char* typed;
    const char* typedLeft;
};

const NumberField kNumberFields[] = {
    {"schedule start", "txtAnno", "", 4, "2026", "2026", "2025", "2025"},
    {"schedule", "txtAvviso", "Avviso", 3, "15", "15", "5", "5"},
    {"schedule", "txtCosto", "Costo", 15, "15000", "15000,00", "7", "7,00"},
    {"mileage", "txtKmRil", "KmRil", 10, "16000", "16000", "500", "500"},
    {"mileage", "txtOgni", "Ogni", 10, "16000", "16000", "500", "500"},
    {"mileage", "txtProssima", "", 15, "16000", "16000", "500", "500"},
    {"mileage", "txtKmAttuali", "KmAttuali", 15, "16000", "16000", "500", "500"},
    {"mileage", "txtCosto", "Costo", 15, "1234", "1234,00", "7", "7,00"},
    {"costs", "txtImporto", "Importo", 15, "15000", "15000,00", "7", "7,00"},
    {"summary", "txtAnno", "", 4, "2026", "2026", "2025", "2025"},
    {"costs menu", "txtAnnoConsumi", "", 4, "2026", "2026", "2025", "2025"},
    {"statistics", "txtAnno", "", 4, "2026", "2026", "2025", "2025"},
    {"planner entry", "txtAnnoFatture", "", 4, "2026", "2026", "2025", "2025"},
};

int widthOf(const QString& window, const QString& name) {
    for (const NumberField& f : kNumberFields)
        if (window == QLatin1String(f.window) && name == QLatin1String(f.name))
            return f.width;
    return -1;
}

QLineEdit* lineOf(QWidget* field) {
    if (auto* list = qobject_cast<QComboBox*>(field))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// A command of a line edit's context menu, found by its shortcut; Delete, which has none, is the one after
// Paste.
QAction* menuAction(QMenu* menu, QKeySequence::StandardKey key) {
    const bool remove = key == QKeySequence::Delete;
    const QString shortcut =
        QLatin1Char('\t') +
        QKeySequence(remove ? QKeySequence::Paste : key).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions.at(i)->text().endsWith(shortcut))
            return remove ? actions.value(i + 1) : actions.at(i);
    return nullptr;
}

// Opens the focused field's context menu and runs its command; the offscreen platform leaves no window active
// once the menu closes, and a window manager gives the activation back.
void runMenuCommand(QWidget* field, QKeySequence::StandardKey key) {
    QLineEdit* line = lineOf(field);
    const QPoint at = line->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
    QApplication::sendEvent(line, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "no context menu");
    QAction* action = menuAction(menu, key);
    QVERIFY2(action && action->isEnabled(), "no such command enabled in the context menu");
    action->trigger();
    menu->close();
    QCoreApplication::processEvents();
    showActive(field->window());
    QCOMPARE(QApplication::focusWidget(), field);
}

// Whether a hovering drag is welcomed, or a drop taken: accepted, with an action.
bool welcomed(const QDropEvent& event) {
    return event.isAccepted() && event.dropAction() != Qt::IgnoreAction;
}

// Types text key by key as a keyboard sends it. QTest::keyClicks takes only ASCII: any other character comes
// as a key of its own whose text is that character, a pair of surrogates as one key.
void typeKeys(QWidget* field, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.unicode() < 0x80) {
            QTest::keyClick(field, char(ch.unicode()));
            continue;
        }
        const qsizetype size = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const Qt::Key key = ch.isLetter() ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, field, key, text.mid(i, size), Qt::NoModifier);
        i += size - 1;
    }
}

// Brings text to the focused field by the route: Ctrl+V, the context menu's Paste, a drop from outside, the
// keys, or an input method's commit. A drop tells in dropTaken whether it reached its source as done:
// accepted, with an action; the field welcomes the drag while it hovers exactly when it takes the drop.
void deliver(QWidget* field, Route route, const QString& text, bool* dropTaken = nullptr) {
    QLineEdit* line = lineOf(field);
    switch (route) {
    case Route::Typed:
        typeKeys(field, text);
        break;
    case Route::Keys:
        platform::setClipboardText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::Menu:
        platform::setClipboardText(text);
        runMenuCommand(field, QKeySequence::Paste);
        break;
    case Route::Method: {
        // To the focused control, as an input method sends it: an editable drop-down takes it itself.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(field, &event);
        break;
    }
    case Route::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at = line->rect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &move);
        QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &drop);
        const bool taken = welcomed(drop);
        if (dropTaken)
            *dropTaken = taken;
        QCOMPARE(welcomed(enter), taken);
        QCOMPARE(welcomed(move), taken);
        break;
    }
    }
}

// Brings text into the emptied control by the route and checks that it shows shown. An edit that shows
// nothing (shown empty) must have been refused whole: the redo of an undone paste is still there.
void bringIn(QWidget* control, Route route, const QString& text, const QString& shown) {
    QLineEdit* edit = lineOf(control);
    control->setFocus(Qt::TabFocusReason);
    edit->clear();
    QCOMPARE(QApplication::focusWidget(), control);
    const bool refused = shown.isEmpty();
    const QString before = QStringLiteral("ROSSI");
    if (refused) {
        deliver(control, Route::Keys, before);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QVERIFY(edit->isRedoAvailable());
    }
    bool dropTaken = false;
    deliver(control, route, text, &dropTaken);
    QCOMPARE(edit->text(), shown);
    if (route == Route::Drop)
        QCOMPARE(dropTaken, !refused);
    if (!refused)
        return;
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), before);
}

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Piece)

class TestInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void enterLeavesCheckBoxes_data();
    void enterLeavesCheckBoxes();
    void freeTextKeptAsTyped_data();
    void freeTextKeptAsTyped();
    void summaryCountsEveryCauseHoldingTheTypedText();
    void noDropDownCompletes();
    void pickListsTakeNothingPasted_data();
    void pickListsTakeNothingPasted();
    void leaveRunsOnlyOnFocusMoves_data();
    void leaveRunsOnlyOnFocusMoves();
    void pastedTextTakenWholeOrRefused_data();
    void pastedTextTakenWholeOrRefused();
    void kmCommaRoundedWhenSavedInPlace_data();
    void kmCommaRoundedWhenSavedInPlace();
    void amountTakesOnlyWhatFits_data();
    void amountTakesOnlyWhatFits();
    void pastedTextComesAsOneLine_data();
    void pastedTextComesAsOneLine();
    void taxCodeTakesAPasteWithinItsLimit_data();
    void taxCodeTakesAPasteWithinItsLimit();
    void amountSavedOnlyAsShown_data();
    void amountSavedOnlyAsShown();
    void toolkitBreaksTheSelectionAfterUndoAndRedo();
    void undoAndRedoKeepTheCursor_data();
    void undoAndRedoKeepTheCursor();
    void randomEditsKeepTheAmount_data();
    void randomEditsKeepTheAmount();
    void redoThenEditLandsAtTheCursor_data();
    void redoThenEditLandsAtTheCursor();
    void refusedEditKeepsTheRedo_data();
    void refusedEditKeepsTheRedo();
    void partialDropIsACopy_data();
    void partialDropIsACopy();
    void plannerYearTakesAPasteWholeOrNothing();
    void undoStopsOnlyAtTextsShown_data();
    void undoStopsOnlyAtTextsShown();
    void mileageTextTakesOnlyWhatItStores_data();
    void mileageTextTakesOnlyWhatItStores();
    void refusedCommitEndsItsComposition_data();
    void refusedCommitEndsItsComposition();
    void rewritingFieldWalksTheWholeHistory_data();
    void rewritingFieldWalksTheWholeHistory();
    void programsSameTextStartsTheHistoryAgain_data();
    void programsSameTextStartsTheHistoryAgain();
    void undoStepsAsAPlainLineEdit_data();
    void undoStepsAsAPlainLineEdit();
    void storedTextTakesOnlyTheCodePage_data();
    void storedTextTakesOnlyTheCodePage();
    void exportCellTakesOnlyTheCodePage_data();
    void exportCellTakesOnlyTheCodePage();

private:
    OpenWindow open(const QString& window);
    // The field's text stored by the card's last save.
    QString stored(const OpenWindow& open, const QString& field) const;
    // Leaves field, which then shows left; a card then saves, and stores left in storedField.
    void leaveThenSave(const OpenWindow& open, QWidget* field, const QString& left,
                       const QString& storedField);
    // Brings text into a day's booking of the 2025 planner by the day's dialog or the interval one, applies
    // it and closes the planner, which saves its file.
    void bookThroughThePlanner(const QString& dialog, Route route, const QString& text, const QString& shown);
    // Brings text into an attachment's description of the vehicle card, applies it and saves the card.
    void describeAttachment(const QString& name, const QString& field, Route route, const QString& text,
                            const QString& shown);
    void leave(const OpenWindow& open) const {
        child<QWidget>(open.window, open.leaveTo)->setFocus(Qt::TabFocusReason);
    }

    std::unique_ptr<testsupport::TestFolder> folder_;
    std::unique_ptr<TfrmIntervallo> interval_;
    std::unique_ptr<TfrmGiorno> day_;
    std::unique_ptr<TfrmCodFisc> check_;
};

void TestInput::init() {
    folder_ = std::make_unique<testsupport::TestFolder>();
    common::setTodayForTests(QDate(2025, 3, 10));
}

void TestInput::cleanup() {
    interval_.reset();
    day_.reset();
    check_.reset();
    common::WindowRegistry::instance().destroyAll();
    common::setTodayForTests(QDate());
    folder_.reset();
}

OpenWindow TestInput::open(const QString& window) {
    if (window == "schedule")
        return openSchedule();
    if (window == "mileage")
        return openMileage();
    if (window == "costs")
        return openCosts();
    if (window == "summary")
        return openSummary();
    if (window == "schedule start")
        return openScheduleStart();
    if (window == "costs menu")
        return openCostsMenu();
    if (window == "statistics")
        return openStatistics();
    if (window == "planner entry")
        return openPlannerEntry();
    if (window == "interval")
        return openInterval(interval_);
    if (window == "vehicle")
        return openVehicle();
    if (window == "day")
        return openDay(day_);
    if (window == "vehicle search") {
        auto* search = new TfrmTrovaAutomezzi;
        common::WindowRegistry::instance().add(search);
        showActive(search);
        return {search, "btnCerca", {}, {}, nullptr};
    }
    if (window == "fiscal code") {
        check_ = std::make_unique<TfrmCodFisc>();
        showActive(check_.get());
        return {check_.get(), "btnControlla", {}, {}, nullptr};
    }
    qFatal("no window %s", qPrintable(window));
}

QString TestInput::stored(const OpenWindow& open, const QString& field) const {
    const QByteArray bytes = folder_->read(open.archive);
    const int size = open.layout->size();
    if (bytes.size() < size)
        return QStringLiteral("<no record>");
    return common::Record(*open.layout, bytes.right(size)).get(open.layout->indexOf(field));
}

void TestInput::leaveThenSave(const OpenWindow& open, QWidget* field, const QString& left,
                              const QString& storedField) {
    leave(open);
    QCOMPARE(lineOf(field)->text(), left);
    if (storedField.isEmpty())
        return;
    saveCard(open.save);
    QCOMPARE(stored(open, storedField), left);
}

// Enter on a check box neither ticks nor clears it, nor moves on; Space still toggles it; the save stores the
// box as the user left it.
void TestInput::enterLeavesCheckBoxes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("ticked");
    const struct {
        const char* window;
        const char* box;
        const char* field;
    } boxes[] = {{"schedule", "chkDaConfermare", "AppDaConfermare"},
                 {"schedule", "chkEffettuata", "Effettuata"},
                 {"mileage", "chkEffettuata", "Effettuata"},
                 {"costs", "chkSaldato", "Saldato"}};
    for (const auto& b : boxes)
        for (const bool ticked : {false, true})
            QTest::addRow("%s %s %s", b.window, b.box, ticked ? "ticked" : "clear")
                << b.window << b.box << b.field << ticked;
}

void TestInput::enterLeavesCheckBoxes() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(bool, ticked);
    const OpenWindow w = open(window);
    auto* check = child<QCheckBox>(w.window, box);
    check->setChecked(ticked);
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Return);
    QTest::keyClick(check, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(check->isChecked(), ticked);
    QCOMPARE(QApplication::focusWidget(), check);
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(check->isChecked(), !ticked);
    QTest::keyClick(check, Qt::Key_Space);
    QTest::keyClick(check, Qt::Key_Return);
    saveCard(w.save);
    QCOMPARE(stored(w, field), ticked ? QString::fromUtf8("Sì") : QString("No"));
}

// A text typed into a free-text drop-down stays as typed, also the start of an entry of its list, and is
// saved so.
void TestInput::freeTextKeptAsTyped_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("cost card vehicle type") << "costs"
                                            << "txtVeicolo"
                                            << "Auto"
                                            << "Veicolo";
    QTest::newRow("cost card cause") << "costs"
                                     << "txtCausale"
                                     << "Cambio"
                                     << "Causale";
    QTest::newRow("cost card cause in other case") << "costs"
                                                   << "txtCausale"
                                                   << "bollo"
                                                   << "Causale";
    QTest::newRow("cost summary cause") << "summary"
                                        << "txtCausale"
                                        << "Manutenzione"
                                        << "";
}

void TestInput::freeTextKeptAsTyped() {
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    const OpenWindow w = open(window);
    auto* box = child<QComboBox>(w.window, list);
    box->setFocus(Qt::TabFocusReason);
    box->setEditText(QString());
    QTest::keyClicks(box, typed);
    QCOMPARE(box->currentText(), typed);
    leaveThenSave(w, box, typed, field);
}

// The cause typed as the start of two causes takes in the costs of both.
void TestInput::summaryCountsEveryCauseHoldingTheTypedText() {
    using testsupport::paid;
    testsupport::writeCosts("2024", {paid("10/03", "Fiat", "AB1", "Manutenzione ordinaria", "10,00"),
                                     paid("11/03", "Fiat", "AB1", "Manutenzione straordinaria", "5,50"),
                                     paid("12/03", "Fiat", "AB1", "Bollo", "3,00")});
    const OpenWindow w = open("summary");
    child<QLineEdit>(w.window, "txtAnno")->setText("2024");
    auto* cause = child<QComboBox>(w.window, "txtCausale");
    cause->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(cause, "Manutenzione");
    leave(w);
    int lines = -1;
    QString total;
    const testsupport::ModalRun run = testsupport::runModal(
        [&] { QTest::mouseClick(child<QPushButton>(w.window, "btnVisualizza"), Qt::LeftButton); },
        [&](QWidget* modal) {
            auto* summary = qobject_cast<TfrmRiepSpese*>(modal);
            QVERIFY(summary);
            lines = int(summary->lines().size());
            total = child<QLabel>(summary, "lblTotCosti")->text();
        });
    QCOMPARE(run.windows, QStringList{"frmRiepSpese"});
    QCOMPARE(lines, 2);
    QCOMPARE(total, QString("15,50"));
}

// No drop-down of the program completes what is typed: not in the windows made at start, nor in the interval
// dialog.
void TestInput::noDropDownCompletes() {
    app::startWindows();
    QList<QWidget*> windows;
    for (const QString& name : common::WindowRegistry::instance().names())
        windows.append(common::WindowRegistry::instance().window(name));
    interval_ = std::make_unique<TfrmIntervallo>(nullptr);
    windows.append(interval_.get());
    int lists = 0;
    for (QWidget* window : windows) {
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (!list->isEditable())
                continue;
            ++lists;
            QVERIFY2(!list->completer(), qPrintable(window->objectName() + "." + list->objectName()));
        }
    }
    QVERIFY(lists >= 17);
}

// A pick list keeps its entry whatever a paste or a drop brings, also a text that is an entry of its list or
// a piece of the entry shown, and the card stores the entry.
void TestInput::pickListsTakeNothingPasted_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Route>("route");
    QTest::addColumn<Piece>("piece");
    QTest::addColumn<QString>("other");
    const struct {
        const char* window;
        const char* list;
        const char* field;
        const char* other;
    } lists[] = {
        {"schedule", "txtGiorno", "GiornoMese", "99"}, {"schedule", "txtMese", "Mese", "Dicembre"},
        {"schedule", "txtOreApp", "OreApp", "99"},     {"schedule", "txtMinutiApp", "MinutiApp", "45"},
        {"costs", "txtGiorno", "GiornoMese", "31"},    {"costs", "txtMese", "Mese", "Dicembre"},
        {"summary", "txtGiornoInizio", "", "99"},      {"summary", "txtMeseInizio", "", "Marzo"},
        {"summary", "txtGiornoFine", "", "99"},        {"summary", "txtMeseFine", "", "Marzo"},
        {"interval", "txtGiornoInizio", "", "99"},     {"interval", "txtMeseInizio", "", "Maggio"},
        {"interval", "txtGiornoFine", "", "99"},       {"interval", "txtMeseFine", "", "Maggio"}};
    const std::pair<Route, const char*> routes[] = {
        {Route::Keys, "Ctrl+V"}, {Route::Menu, "context menu"}, {Route::Drop, "drop"}};
    const std::pair<Piece, const char*> pieces[] = {{Piece::OtherEntry, "another entry"},
                                                    {Piece::Tail, "its tail"},
                                                    {Piece::SecondChar, "its second character"}};
    for (const auto& l : lists)
        for (const auto& [route, how] : routes)
            for (const auto& [piece, what] : pieces)
                QTest::addRow("%s %s, %s by %s", l.window, l.list, what, how)
                    << l.window << l.list << l.field << route << piece << QString::fromLatin1(l.other);
}

void TestInput::pickListsTakeNothingPasted() {
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(QString, field);
    QFETCH(Route, route);
    QFETCH(Piece, piece);
    QFETCH(QString, other);
    const OpenWindow w = open(window);
    auto* box = child<QComboBox>(w.window, list);
    const QString entry = box->currentText();
    QVERIFY(box->findText(entry) >= 0);
    QVERIFY(entry.size() >= 2);
    box->setFocus(Qt::TabFocusReason);
    bool dropTaken = false;
    switch (piece) {
    case Piece::OtherEntry:
        box->lineEdit()->selectAll();
        deliver(box, route, other, &dropTaken);
        break;
    case Piece::Tail:
        box->lineEdit()->selectAll();
        deliver(box, route, entry.mid(1), &dropTaken);
        break;
    case Piece::SecondChar:
        box->lineEdit()->setSelection(0, 1);
        deliver(box, route, entry.mid(1, 1), &dropTaken);
        break;
    }
    QCOMPARE(box->currentText(), entry);
    QVERIFY(!dropTaken); // a refused drop reaches its source as ignored
    // A real drag over the list finds nothing that takes drops, up to its window.
    for (QWidget* under = box->lineEdit(); under; under = under->parentWidget())
        QVERIFY2(!under->acceptDrops(), qPrintable(under->objectName()));
    leaveThenSave(w, box, entry, field);
}

// The km and amount normalisers run when the focus moves to another field: not when the window loses and
// regains activation, nor when the field's context menu opens, so a Paste from the menu over a selection
// replaces it.
void TestInput::leaveRunsOnlyOnFocusMoves_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("field");
    for (const char* km : {"txtKmRil", "txtOgni", "txtKmAttuali"})
        QTest::addRow("mileage %s", km) << "mileage" << km << "007"
                                        << "016000"
                                        << "16000" << QString(km).mid(3);
    QTest::newRow("mileage txtProssima") << "mileage"
                                         << "txtProssima"
                                         << "007"
                                         << "016000"
                                         << "16000"
                                         << "";
    QTest::newRow("mileage txtCosto") << "mileage"
                                      << "txtCosto"
                                      << "7"
                                      << "12,5"
                                      << "12,50"
                                      << "Costo";
    QTest::newRow("schedule txtCosto") << "schedule"
                                       << "txtCosto"
                                       << "7"
                                       << "12,5"
                                       << "12,50"
                                       << "Costo";
    QTest::newRow("costs txtImporto") << "costs"
                                      << "txtImporto"
                                      << "7"
                                      << "12,5"
                                      << "12,50"
                                      << "Importo";
}

void TestInput::leaveRunsOnlyOnFocusMoves() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, left);
    QFETCH(QString, field);
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    QTest::keyClicks(edit, typed);
    QWidget other;
    showActive(&other);
    QCOMPARE(edit->text(), typed);
    showActive(w.window);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), typed);
    edit->selectAll();
    deliver(edit, Route::Menu, pasted);
    QCOMPARE(edit->text(), pasted);
    leaveThenSave(w, edit, left, field);
}

// A pasted or dropped text is taken whole, or refused whole and the field keeps what it held: never taken
// with characters dropped. A km text may bring a decimal comma, rounded half up on leaving.
void TestInput::pastedTextTakenWholeOrRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before"); // selected, so that a paste replaces it
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("field");
    const auto keys = Route::Keys, menu = Route::Menu, drop = Route::Drop;
    QTest::newRow("km comma, half up") << "mileage"
                                       << "txtKmRil"
                                       << "500" << keys << "1234,5"
                                       << "1234,5"
                                       << "1235"
                                       << "KmRil";
    QTest::newRow("km comma, below half") << "mileage"
                                          << "txtKmAttuali"
                                          << "500" << menu << "1234,4"
                                          << "1234,4"
                                          << "1234"
                                          << "KmAttuali";
    QTest::newRow("km comma dropped") << "mileage"
                                      << "txtOgni"
                                      << "" << drop << "1000,5"
                                      << "1000,5"
                                      << "1001"
                                      << "Ogni";
    QTest::newRow("km digits") << "mileage"
                               << "txtKmAttuali"
                               << "500" << keys << "16000"
                               << "16000"
                               << "16000"
                               << "KmAttuali";
    QTest::newRow("km thousands point refused") << "mileage"
                                                << "txtKmRil"
                                                << "500" << menu << "1.234"
                                                << "500"
                                                << "500"
                                                << "KmRil";
    QTest::newRow("km letters refused") << "mileage"
                                        << "txtOgni"
                                        << "" << drop << "12a4"
                                        << ""
                                        << "0"
                                        << "Ogni";
    QTest::newRow("km past the width refused") << "mileage"
                                               << "txtKmRil"
                                               << "500" << keys << "12345678901"
                                               << "500"
                                               << "500"
                                               << "KmRil";
    QTest::newRow("mileage amount") << "mileage"
                                    << "txtCosto"
                                    << "7" << menu << "12,5"
                                    << "12,5"
                                    << "12,50"
                                    << "Costo";
    QTest::newRow("mileage amount with a sign refused") << "mileage"
                                                        << "txtCosto"
                                                        << "7" << keys << "-12,5"
                                                        << "7"
                                                        << "7,00"
                                                        << "Costo";
    QTest::newRow("schedule amount dropped") << "schedule"
                                             << "txtCosto"
                                             << "" << drop << "1000,5"
                                             << "1000,5"
                                             << "1000,50"
                                             << "Costo";
    QTest::newRow("schedule amount with a point refused") << "schedule"
                                                          << "txtCosto"
                                                          << "3" << menu << "1.000,5"
                                                          << "3"
                                                          << "3,00"
                                                          << "Costo";
    QTest::newRow("schedule warning days") << "schedule"
                                           << "txtAvviso"
                                           << "5" << keys << "15"
                                           << "15"
                                           << "15"
                                           << "Avviso";
    QTest::newRow("schedule warning days with a comma refused") << "schedule"
                                                                << "txtAvviso"
                                                                << "5" << menu << "1,5"
                                                                << "5"
                                                                << "5"
                                                                << "Avviso";
    QTest::newRow("cost amount") << "costs"
                                 << "txtImporto"
                                 << "7" << keys << "12,5"
                                 << "12,5"
                                 << "12,50"
                                 << "Importo";
    QTest::newRow("cost amount with a currency refused") << "costs"
                                                         << "txtImporto"
                                                         << "" << drop << "12 EUR"
                                                         << ""
                                                         << "0,00"
                                                         << "Importo";
    QTest::newRow("cost amount past the width refused") << "costs"
                                                        << "txtImporto"
                                                        << "7" << menu << "1234567890123456"
                                                        << "7"
                                                        << "7,00"
                                                        << "Importo";
    QTest::newRow("summary year with a blank refused") << "summary"
                                                       << "txtAnno"
                                                       << "2025" << menu << "20 24"
                                                       << "2025"
                                                       << "2025"
                                                       << "";
    QTest::newRow("planner year with letters refused") << "planner entry"
                                                       << "txtAnnoFatture"
                                                       << "2025" << keys << "ab12"
                                                       << "2025"
                                                       << "2025"
                                                       << "";
    QTest::newRow("planner year with a tab refused") << "planner entry"
                                                     << "txtAnnoFatture"
                                                     << "2025" << menu << "x\ty"
                                                     << "2025"
                                                     << "2025"
                                                     << "";
    QTest::newRow("planner year with a letter dropped refused") << "planner entry"
                                                                << "txtAnnoFatture"
                                                                << "" << drop << "Q7"
                                                                << ""
                                                                << ""
                                                                << "";
    QTest::newRow("planner year pasted") << "planner entry"
                                         << "txtAnnoFatture"
                                         << "2025" << keys << "2027"
                                         << "2027"
                                         << "2027"
                                         << "";
    // Every field, with what a spreadsheet cell or a line of text gives when copied, by every way in. A paste
    // replaces the typed text selected; a drop lands where it is let go, so one to be taken goes into an
    // empty field.
    const std::pair<Route, const char*> routes[] = {{keys, "Ctrl+V"}, {menu, "context menu"}, {drop, "drop"}};
    for (const NumberField& f : kNumberFields) {
        const QString sample = QString::fromLatin1(f.sample);
        const QString blankInside = sample.left(1) + QLatin1Char(' ') + sample.mid(1);
        const struct {
            const char* what;
            QString pasted;
            bool taken;
        } cases[] = {{"line end", sample + "\n", true},
                     {"blanks around", " " + sample + " ", true},
                     {"CR LF", sample + "\r\n", true},
                     {"past the width", QString(f.width + 1, QLatin1Char('1')), false},
                     {"blank inside", blankInside + "\n", false}};
        for (const auto& [route, how] : routes) {
            for (const auto& c : cases) {
                const QString before = QString::fromLatin1(route == drop && c.taken ? "" : f.typed);
                QTest::addRow("%s %s, %s by %s", f.window, f.name, c.what, how)
                    << f.window << f.name << before << route << c.pasted << (c.taken ? sample : before)
                    << QString::fromLatin1(c.taken ? f.sampleLeft : f.typedLeft) << f.field;
            }
        }
    }
}

// The text before the paste is typed, so that the undo history holds it: a refused paste leaves the history
// as it was, and a paste taken is one step of it.
void TestInput::pastedTextTakenWholeOrRefused() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(Route, route);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    QFETCH(QString, field);
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    QCOMPARE(edit->maxLength(), widthOf(window, name));
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(QString());
    QTest::keyClicks(edit, before);
    QCOMPARE(edit->text(), before);
    edit->selectAll();
    bool dropTaken = false;
    deliver(edit, route, pasted, &dropTaken);
    QCOMPARE(edit->text(), shown);
    if (route == Route::Drop)
        QCOMPARE(dropTaken, shown != before); // a refused drop reaches its source as ignored
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), shown == before ? QString() : before);
    QTest::keySequence(edit, QKeySequence::Redo);
    QCOMPARE(edit->text(), shown);
    leaveThenSave(w, edit, left, field);
}

void TestInput::kmCommaRoundedWhenSavedInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("rounded");
    QTest::newRow("initial reading") << "txtKmRil"
                                     << "1234,5"
                                     << "KmRil"
                                     << "1235";
    QTest::newRow("current reading") << "txtKmAttuali"
                                     << "1234,4"
                                     << "KmAttuali"
                                     << "1234";
}

// The save is clicked while the km field still holds the pasted comma: the focus never left it.
void TestInput::kmCommaRoundedWhenSavedInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QFETCH(QString, rounded);
    const OpenWindow w = open(QStringLiteral("mileage"));
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    deliver(edit, Route::Keys, pasted);
    QCOMPARE(edit->text(), pasted);
    saveCard(w.save);
    QCOMPARE(stored(w, field), rounded);
    QCOMPARE(edit->text(), rounded);
}

// An amount field takes from the user only what leaves its text within its own width, whatever longer text
// the program showed before (a fifteen-digit amount shows ",00" after it), a removal too: deleting its comma
// would make a number a hundred times larger. It judges the characters an edit brings, not the text: a text
// read from a file written elsewhere keeps its refused characters, and a paste bringing more is refused. The
// card then stores the amount it shows.
void TestInput::amountTakesOnlyWhatFits_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");   // typed, then the field is left
    QTest::addColumn<QString>("program"); // set by the program, as a load does
    QTest::addColumn<int>("from");        // the selection: -1 all of the text, -2 none, the cursor at the end
    QTest::addColumn<int>("length");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("brought"); // "\b": the Backspace key
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    const struct {
        const char* window;
        const char* name;
        const char* field;
    } amounts[] = {{"schedule", "txtCosto", "Costo"},
                   {"mileage", "txtCosto", "Costo"},
                   {"costs", "txtImporto", "Importo"}};
    const QString digits15 = "123456789012345", long15 = "123456789012345,00";
    const QString digits14 = "99999999999999", long14 = "99999999999999,00";
    const QString file = "1.500,00";
    const auto keys = Route::Keys, menu = Route::Menu, drop = Route::Drop, typed = Route::Typed;
    const struct {
        const char* what;
        QString typed, program;
        int from, length;
        Route route;
        QString brought, shown, left;
    } cases[] = {
        {"16th digit typed over its ,00", digits15, {}, 15, 3, typed, "6", long15, long15},
        {"two digits typed over its ,00", digits15, {}, 15, 3, typed, "67", long15, long15},
        {"a digit typed at its end", digits15, {}, -2, 0, typed, "6", long15, long15},
        {"16 digits pasted over it by Ctrl+V", digits15, {}, -1, 0, keys, "1234567890123456", long15, long15},
        {"16 digits pasted over it by the menu",
         digits15,
         {},
         -1,
         0,
         menu,
         "1234567890123456",
         long15,
         long15},
        {"16 digits pasted over its ,00", digits15, {}, 15, 3, keys, "6", long15, long15},
        {"a digit dropped on it", digits15, {}, -2, 0, drop, "6", long15, long15},
        {"its last digit removed", digits15, {}, -2, 0, typed, "\b", long15, long15},
        {"its comma removed", digits15, {}, 16, 0, typed, "\b", long15, long15},
        {"its comma and a zero removed", digits15, {}, 15, 2, typed, "\b", long15, long15},
        {"its ,00 removed", digits15, {}, 15, 3, typed, "\b", digits15, long15},
        {"all of it replaced by a digit", digits15, {}, -1, 0, typed, "7", "7", "7,00"},
        {"a digit of 14 removed", digits14, {}, 1, 0, typed, "\b", long14, long14},
        {"its ,0 of 14 digits removed",
         digits14,
         {},
         14,
         2,
         typed,
         "\b",
         "999999999999990",
         "999999999999990,00"},
        {"a sign pasted over a file's text", {}, file, -1, 0, keys, "-7", file, "0,00"},
        {"thousands pasted over a file's text", {}, file, -1, 0, menu, "2.000", file, "0,00"},
        {"thousands dropped on a file's text", {}, file, -2, 0, drop, "2.000", file, "0,00"},
        {"digits pasted over a file's text", {}, file, -1, 0, keys, "7", "7", "7,00"},
        {"a digit typed after a file's text", {}, file, -2, 0, typed, "5", "1.500,005", "0,00"},
        {"a digit removed from a file's text", {}, file, -2, 0, typed, "\b", "1.500,0", "0,00"},
    };
    for (const auto& a : amounts)
        for (const auto& c : cases)
            QTest::addRow("%s %s, %s", a.window, a.name, c.what)
                << a.window << a.name << a.field << c.typed << c.program << c.from << c.length << c.route
                << c.brought << c.shown << c.left;
}

void TestInput::amountTakesOnlyWhatFits() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, program);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(Route, route);
    QFETCH(QString, brought);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    if (!typed.isEmpty()) {
        QTest::keyClicks(edit, typed);
        leave(w);
        QCOMPARE(edit->text(), typed + ",00");
        edit->setFocus(Qt::TabFocusReason);
    } else {
        edit->setText(program);
    }
    const QString before = edit->text();
    if (from == -1)
        edit->selectAll();
    else if (from == -2)
        edit->end(false);
    else
        edit->setSelection(from, length);
    bool dropTaken = false;
    if (brought == "\b")
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        deliver(edit, route, brought, &dropTaken);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->maxLength() >= 15, true);
    if (route == Route::Drop)
        QCOMPARE(dropTaken, shown != before);
    leave(w);
    QCOMPARE(edit->text(), left);
    saveCard(w.save);
    // The amount stored is the one shown, though a long one is cut to the record's fifteen characters.
    const QString saved = stored(w, field);
    QVERIFY2(saved.size() <= 15, qPrintable(saved));
    QCOMPARE(common::NormalizzaImporto(saved), edit->text());
}

// A pasted or dropped text comes into a one-line field as one line: blanks and line ends around it dropped,
// each run of control characters inside it (line ends, tabs, DEL, the C1 codes) one blank; an input method's
// commit alike, but with its own blanks kept, as typed ones are. Then the field's own rule applies (plates
// upper-cased and trimmed), and the card stores the one line, trimmed.
void TestInput::pastedTextComesAsOneLine_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // stored by the card's save; empty: the window stores nothing
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const struct {
        const char* window;
        const char* name;
        const char* field;
        const char* pasted;
        const char* shown;
        const char* committed; // shown after an input method's commit
    } fields[] = {
        {"vehicle", "txtTarga", "Targa", "ab\n123", "AB 123", "AB 123"},
        {"vehicle", "txtNote", "Note", "riga uno\nriga due\n", "riga uno riga due", "riga uno riga due "},
        {"vehicle", "txtMarca", "Marca", "Fiat\tPanda", "Fiat Panda", "Fiat Panda"},
        {"vehicle", "txtModello", "Modello",
         "a\x7f"
         "b\u0090c",
         "a b c", "a b c"},
        {"schedule", "txtTarga", "Targa", "AB\r\n123", "AB 123", "AB 123"},
        {"schedule", "txtNote", "Note", "riga uno\r\n\r\nriga due", "riga uno riga due", "riga uno riga due"},
        {"schedule", "txtDettagli", "Dettagli", "\nuno\tdue", "uno due", " uno due"},
        {"mileage", "txtTarga", "Targa", "ab\n123", "AB 123", "AB 123"},
        {"mileage", "txtNote", "Note", " riga uno\nriga due\n", "riga uno riga due", " riga uno riga due "},
        {"mileage", "txtMarca", "Marca", "Fiat\u009fPanda\u0085", "Fiat Panda", "Fiat Panda "},
        {"costs", "txtTarga", "Targa", "ab\r\n12\x7f", "AB 12", "AB 12"},
        {"costs", "txtNote", "Note", "riga uno\n\triga due", "riga uno riga due", "riga uno riga due"},
        {"costs", "txtCausale", "Causale", "Bollo\nauto", "Bollo auto", "Bollo auto"},
        {"costs", "txtVeicolo", "Veicolo", "Auto\tcarro\x7f", "Auto carro", "Auto carro "},
        {"summary", "txtCausale", "", "Bollo\u2028auto\u0085", "Bollo auto", "Bollo auto "},
        {"day", "txtPrenotazione", "", "Rossi\nMario\n", "Rossi Mario", "Rossi Mario "},
        {"interval", "txtPrenotazione", "", "Rossi\r\nMario\u2028", "Rossi Mario", "Rossi Mario "},
    };
    const std::pair<Route, const char*> routes[] = {{Route::Keys, "Ctrl+V"},
                                                    {Route::Menu, "context menu"},
                                                    {Route::Drop, "drop"},
                                                    {Route::Method, "input method"}};
    for (const auto& f : fields)
        for (const auto& [route, how] : routes)
            QTest::addRow("%s %s by %s", f.window, f.name, how)
                << f.window << f.name << f.field << route << QString::fromUtf8(f.pasted)
                << QString::fromUtf8(route == Route::Method ? f.committed : f.shown);
}

void TestInput::pastedTextComesAsOneLine() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(Route, route);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    const OpenWindow w = open(window);
    auto* control = child<QWidget>(w.window, name);
    QLineEdit* edit = lineOf(control);
    control->setFocus(Qt::TabFocusReason);
    edit->clear();
    QCOMPARE(QApplication::focusWidget(), control);
    bool dropTaken = false;
    deliver(control, route, pasted, &dropTaken);
    QCOMPARE(edit->text(), shown);
    if (route == Route::Drop)
        QVERIFY(dropTaken);
    if (field.isEmpty())
        return;
    child<QWidget>(w.window, name == "txtMarca" ? "txtModello" : "txtMarca")->setFocus(Qt::TabFocusReason);
    saveCard(w.save);
    QCOMPARE(stored(w, field), common::Trim(shown));
}

// The tax-code checks take a pasted or dropped code as one line, and only up to their limit, by every way in;
// the limit holds for the user's edits only, as for typing.
void TestInput::taxCodeTakesAPasteWithinItsLimit_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const struct {
        const char* window;
        const char* code;
    } checks[] = {{"fiscal code", "RSSMRA85T10A562S"}, {"VAT number", "00743110157"}};
    const std::pair<Route, const char*> routes[] = {
        {Route::Keys, "Ctrl+V"}, {Route::Menu, "context menu"}, {Route::Drop, "drop"}};
    for (const auto& c : checks) {
        const QString code = QString::fromLatin1(c.code);
        for (const auto& [route, how] : routes) {
            if (route == Route::Keys && code.size() == 11)
                continue; // the VAT number's keys are digits and editing keys only: Ctrl+V is swallowed
            QTest::addRow("%s with a line end by %s", c.window, how)
                << c.window << route << " " + code + "\r\n"
                << code;
            QTest::addRow("%s one past the limit by %s", c.window, how) << c.window << route << code + "1"
                                                                        << "";
        }
    }
}

void TestInput::taxCodeTakesAPasteWithinItsLimit() {
    QFETCH(QString, window);
    QFETCH(Route, route);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    std::unique_ptr<QWidget> check;
    if (window == "fiscal code")
        check = std::make_unique<TfrmCodFisc>();
    else
        check = std::make_unique<TfrmPartitaIva>();
    showActive(check.get());
    auto* edit = check->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->setFocus(Qt::TabFocusReason);
    bool dropTaken = false;
    deliver(edit, route, pasted, &dropTaken);
    QCOMPARE(edit->text(), shown);
    if (route == Route::Drop)
        QCOMPARE(dropTaken, !shown.isEmpty());
}

// A card stores the amount it shows, or nothing: an amount the program shows longer than its field (a text
// read from a file written elsewhere, normalised on leaving into exponent form) that the field would store as
// another number stops the save with a warning, the focus on the amount and the archive untouched. Saved
// where it stands, the schedule and mileage cards store the text as typed, which fits.
void TestInput::amountSavedOnlyAsShown_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("program"); // set by the program, as a load from a file written elsewhere
    QTest::addColumn<bool>("left");       // the field left before the save
    QTest::addColumn<QString>("shown");   // at the save
    QTest::addColumn<QString>("stored");  // empty: refused
    const QString program = "1234567890123E3", exponent = "1,234567890123E15";
    const struct {
        const char* window;
        const char* name;
        const char* field;
        bool savedAsTyped; // the save does not normalise
    } amounts[] = {{"schedule", "txtCosto", "Costo", true},
                   {"mileage", "txtCosto", "Costo", true},
                   {"costs", "txtImporto", "Importo", false}};
    for (const auto& a : amounts) {
        QTest::addRow("%s %s, left", a.window, a.name)
            << a.window << a.name << a.field << program << true << exponent << QString();
        QTest::addRow("%s %s, saved in place", a.window, a.name)
            << a.window << a.name << a.field << program << false << (a.savedAsTyped ? program : exponent)
            << (a.savedAsTyped ? program : QString());
    }
}

void TestInput::amountSavedOnlyAsShown() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QString, program);
    QFETCH(bool, left);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(program);
    if (left)
        leave(w);
    testsupport::ModalAnswerer answerer;
    w.save();
    QCoreApplication::processEvents();
    QCOMPARE(edit->text(), shown);
    QVERIFY(!answerer.seen.isEmpty());
    if (stored.isEmpty()) {
        QCOMPARE(answerer.seen.last().icon, QMessageBox::Warning);
        QCOMPARE(answerer.seen.last().text, common::kAmountTooLong.arg(15));
        QCOMPARE(w.window->focusWidget(), edit);
        QCOMPARE(folder_->read(w.archive).size(), 0);
    } else {
        QCOMPARE(answerer.seen.last().icon, QMessageBox::Information);
        QCOMPARE(this->stored(w, field), stored);
    }
}

// Qt 6.4's own fault: after an undo and a redo of a removed selection, a line edit's selection starts at -1;
// the next character typed then lands elsewhere, and one its validator refuses leaves a NUL.
void TestInput::toolkitBreaksTheSelectionAfterUndoAndRedo() {
    const auto undoRedoOfLast = [](QLineEdit& edit, const QString& text) {
        edit.setText(text);
        edit.setFocus();
        edit.end(false);
        edit.cursorBackward(true, 1);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keySequence(&edit, QKeySequence::Undo);
        QTest::keySequence(&edit, QKeySequence::Redo);
    };
    QLineEdit bare;
    bare.show();
    undoRedoOfLast(bare, "abc");
    if (bare.selectionStart() >= 0 || !bare.hasSelectedText())
        QSKIP("this Qt keeps the selection after an undo and a redo");
    QTest::keyClicks(&bare, "x");
    QCOMPARE(bare.text(), QString("xa"));
    QLineEdit digits;
    digits.show();
    digits.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9,]*"), &digits));
    undoRedoOfLast(digits, "125,50");
    digits.insert("a");
    QVERIFY(digits.text().contains(QChar(0)));
}

// In every one-line field, after an undo and a redo by the keys or the context menu, the next edit lands at
// the cursor that shows, a refused one leaves the text as it was, and no NUL reaches the field or the record.
void TestInput::undoAndRedoKeepTheCursor_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // stored by the card's save; empty: the window stores nothing
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted"); // after the redo, at the end
    QTest::addColumn<QString>("typed");  // then
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    const struct {
        const char* window;
        const char* name;
        const char* field;
        const char* text;
        const char* pasted;
        const char* typed;
        const char* shown;
        const char* left;
    } fields[] = {
        {"costs", "txtImporto", "Importo", "125,50", "a", "7", "125,57", "125,57"},
        {"schedule", "txtCosto", "Costo", "125,50", "a", "7", "125,57", "125,57"},
        {"costs menu", "txtAnnoConsumi", "", "2026", "a", "7", "2027", "2027"},
        {"schedule start", "txtAnno", "", "2026", "a", "5", "2025", "2025"},
        {"mileage", "txtKmRil", "KmRil", "16000", "a", "7", "16007", "16007"},
        {"mileage", "txtKmAttuali", "KmAttuali", "16000", "9", "7", "160097", "160097"},
        {"vehicle", "txtNote", "Note", "abc", "d", "x", "abdx", "abdx"},
        {"schedule", "txtNote", "Note", "abc", "d", "x", "abdx", "abdx"},
        {"costs", "txtCausale", "Causale", "Bollo", "n", "e", "Bollne", "Bollne"},
        {"day", "txtPrenotazione", "", "abc", "d", "x", "abdx", "abdx"},
    };
    for (const auto& f : fields)
        for (const bool byMenu : {false, true})
            QTest::addRow("%s %s by %s", f.window, f.name, byMenu ? "the context menu" : "the keys")
                << f.window << f.name << f.field << byMenu << f.text << f.pasted << f.typed << f.shown
                << f.left;
}

void TestInput::undoAndRedoKeepTheCursor() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(bool, byMenu);
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    const OpenWindow w = open(window);
    auto* control = child<QWidget>(w.window, name);
    QLineEdit* edit = lineOf(control);
    control->setFocus(Qt::TabFocusReason);
    edit->setText(text);
    edit->end(false);
    QTest::keyClick(control, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(control, Qt::Key_Backspace);
    const QString removed = text.chopped(1);
    QCOMPARE(edit->text(), removed);
    if (byMenu) {
        runMenuCommand(control, QKeySequence::Undo);
        QCOMPARE(edit->text(), text);
        runMenuCommand(control, QKeySequence::Redo);
    } else {
        QTest::keySequence(control, QKeySequence::Undo);
        QCOMPARE(edit->text(), text);
        QTest::keySequence(control, QKeySequence::Redo);
    }
    QCOMPARE(edit->text(), removed);
    QVERIFY(!edit->hasSelectedText() || edit->selectionStart() >= 0);
    deliver(control, Route::Keys, pasted);
    QTest::keyClicks(control, typed);
    QCOMPARE(edit->text(), shown);
    QVERIFY(!edit->text().contains(QChar(0)));
    leaveThenSave(w, control, left, field);
}

// Random edits of an amount, by every way in, with undo, redo and leaving the field between them: after each
// edit the user's text keeps within the field's width (only the program's own text is longer) and holds no
// control character; a hovering drag is welcomed exactly when its drop is taken; and each save stores the
// number shown, or refuses it and writes nothing.
void TestInput::randomEditsKeepTheAmount_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("schedule txtCosto") << "schedule"
                                       << "txtCosto"
                                       << "Costo" << 1u;
    QTest::newRow("mileage txtCosto") << "mileage"
                                      << "txtCosto"
                                      << "Costo" << 2u;
    QTest::newRow("costs txtImporto") << "costs"
                                      << "txtImporto"
                                      << "Importo" << 3u;
}

void TestInput::randomEditsKeepTheAmount() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(quint32, seed);
    constexpr int kWidth = 15, kRounds = 40, kSteps = 60;
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    QRandomGenerator random(seed);
    const QStringList pieces = {"7",
                                "12",
                                "0,5",
                                ",",
                                "123456789012345",
                                "1234567890123456",
                                "99999999999999",
                                "-7",
                                "1.000",
                                "a",
                                "12\r\n34",
                                "\t5",
                                QString::fromUtf8("3\x7f"),
                                QString::fromUtf8("\u0090"),
                                QString(QLatin1String("4\0", 2)),
                                " 8 "};
    const QStringList programTexts = {"1.500,00", "1234567890123E3", "123456789012345", "0,00"};
    const char typedKeys[] = "0123456789,a.-";
    const auto piece = [&] { return pieces.at(random.bounded(int(pieces.size()))); };
    qsizetype records = 0;
    for (int round = 0; round < kRounds; ++round) {
        edit->setFocus(Qt::TabFocusReason);
        QString programText = edit->text(); // the program's last text: the one edits may leave longer
        for (int step = 0; step < kSteps; ++step) {
            const int size = int(edit->text().size());
            // Each kind of edit as often as its weight.
            enum Kind {
                Type,
                Back,
                Del,
                Select,
                Shift,
                All,
                Paste,
                Drop,
                Method,
                Undo,
                Redo,
                Leave,
                Program
            };
            static constexpr int kWeights[] = {4, 3, 1, 2, 3, 1, 2, 1, 1, 3, 3, 1, 1};
            int pick = random.bounded(std::accumulate(std::begin(kWeights), std::end(kWeights), 0));
            int kind = 0;
            while (pick >= kWeights[kind])
                pick -= kWeights[kind++];
            QString what;
            switch (Kind(kind)) {
            case Type: {
                const char key = typedKeys[random.bounded(int(sizeof typedKeys - 1))];
                what = QStringLiteral("type %1").arg(key);
                QTest::keyClick(edit, key);
                break;
            }
            case Back:
                what = "Backspace";
                QTest::keyClick(edit, Qt::Key_Backspace);
                break;
            case Del:
                what = "Delete";
                QTest::keyClick(edit, Qt::Key_Delete);
                break;
            case Select: {
                const int from = random.bounded(size + 1);
                const int length = random.bounded(size - from + 1);
                what = QStringLiteral("select %1,%2").arg(from).arg(length);
                edit->setSelection(from, length);
                break;
            }
            case Shift: {
                static constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
                const Qt::Key key = kKeys[random.bounded(4)];
                const bool shift = random.bounded(2) == 0;
                what = QStringLiteral("key %1%2").arg(shift ? "Shift+" : "").arg(int(key), 0, 16);
                QTest::keyClick(edit, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            }
            case All:
                what = "select all";
                edit->selectAll();
                break;
            case Paste: {
                const QString p = piece();
                what = "Ctrl+V " + p;
                deliver(edit, Route::Keys, p);
                break;
            }
            case Drop: {
                const QString p = piece();
                what = "drop " + p;
                deliver(edit, Route::Drop, p);
                break;
            }
            case Method: {
                const QString p = piece();
                what = "input method " + p;
                deliver(edit, Route::Method, p);
                break;
            }
            case Undo:
                what = "undo";
                QTest::keySequence(edit, QKeySequence::Undo);
                break;
            case Redo:
                what = "redo";
                QTest::keySequence(edit, QKeySequence::Redo);
                break;
            case Leave:
                what = "leave";
                leave(w);
                edit->setFocus(Qt::TabFocusReason);
                programText = edit->text();
                break;
            case Program:
                what = "program text";
                edit->setText(programTexts.at(random.bounded(int(programTexts.size()))));
                programText = edit->text();
                break;
            }
            const QString text = edit->text();
            const QString where =
                QStringLiteral("round %1 step %2 (%3): \"%4\"").arg(round).arg(step).arg(what, text);
            QVERIFY2(text.size() <= kWidth || text == programText, qPrintable(where));
            QVERIFY2(std::none_of(text.cbegin(), text.cend(),
                                  [](QChar c) { return c.category() == QChar::Other_Control; }),
                     qPrintable(where));
            QVERIFY2(!edit->hasSelectedText() || edit->selectionStart() >= 0, qPrintable(where));
        }
        if (random.bounded(2) == 0)
            leave(w);
        testsupport::ModalAnswerer answerer;
        w.save();
        QCoreApplication::processEvents();
        QVERIFY(!answerer.seen.isEmpty());
        const QString shown = edit->text();
        const qsizetype now = folder_->read(w.archive).size() / w.layout->size();
        if (answerer.seen.last().icon == QMessageBox::Warning) {
            QCOMPARE(answerer.seen.last().text, common::kAmountTooLong.arg(kWidth));
            QVERIFY2(!common::KeepsAmount(shown, kWidth), qPrintable(shown));
            QCOMPARE(now, records);
            continue;
        }
        QCOMPARE(answerer.seen.last().icon, QMessageBox::Information);
        records = now;
        const QString saved = stored(w, field);
        double shownValue = 0, savedValue = 0;
        if (common::LeggiNumero(shown, shownValue)) {
            QVERIFY2(common::LeggiNumero(saved, savedValue), qPrintable(saved + " for " + shown));
            QCOMPARE(savedValue, shownValue);
        } else {
            QCOMPARE(saved, common::Trim(shown)); // a text that is no number is stored as typed
        }
    }
}

// An undo and a redo, by the keys or the context menu, leave the cursor and the selection within the text,
// also in a field they empty: the next typed or committed text lands at the cursor that shows, and the card
// stores it. Qt 6.4 leaves the cursor past the end after the redo of a removal at the end, and a drop-down
// emptied by a redo with a hidden selection that the next commit replaces.
void TestInput::redoThenEditLandsAtTheCursor_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // stored by the card's save; empty: the window stores nothing
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("text");    // the program's; empty: the user types first, then empties it
    QTest::addColumn<QString>("first");   // typed before the undo
    QTest::addColumn<Route>("route");     // of what comes after the redo
    QTest::addColumn<QString>("brought"); // key by key, or commit by commit
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    const auto typed = Route::Typed, method = Route::Method;
    const struct {
        const char* window;
        const char* name;
        const char* field;
        const char* text;
        const char* first;
        Route route;
        const char* brought;
        const char* shown;
        const char* left;
    } fields[] = {
        {"costs", "txtImporto", "Importo", "0,00", "1", typed, "5", "0,05", "0,05"},
        {"schedule", "txtCosto", "Costo", "0,00", "1", typed, "5", "0,05", "0,05"},
        {"mileage", "txtCosto", "Costo", "0,00", "1", typed, "5", "0,05", "0,05"},
        {"mileage", "txtKmAttuali", "KmAttuali", "1000", "1", typed, "5", "1005", "1005"},
        {"schedule", "txtAvviso", "Avviso", "100", "1", typed, "5", "105", "105"},
        {"vehicle", "txtNote", "Note", "abc", "x", typed, "y", "aby", "aby"},
        {"costs", "txtImporto", "Importo", "0,00", "1", method, "5", "0,05", "0,05"},
        {"costs", "txtCausale", "Causale", "", "x", method, "xy", "xy", "xy"},
        {"costs", "txtCausale", "Causale", "", "x", typed, "xy", "xy", "xy"},
        {"costs", "txtVeicolo", "Veicolo", "", "x", method, "xy", "xy", "xy"},
        {"summary", "txtCausale", "", "", "x", method, "xy", "xy", "xy"},
        {"planner entry", "txtAnnoFatture", "", "2026", "7", typed, "5", "2025", "2025"},
    };
    for (const auto& f : fields)
        for (const bool byMenu : {false, true})
            QTest::addRow("%s %s, %s by %s", f.window, f.name, f.route == method ? "committed" : "typed",
                          byMenu ? "the context menu" : "the keys")
                << f.window << f.name << f.field << byMenu << f.text << f.first << f.route << f.brought
                << f.shown << f.left;
}

void TestInput::redoThenEditLandsAtTheCursor() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(bool, byMenu);
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(Route, route);
    QFETCH(QString, brought);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    const OpenWindow w = open(window);
    auto* control = child<QWidget>(w.window, name);
    QLineEdit* edit = lineOf(control);
    control->setFocus(Qt::TabFocusReason);
    const auto undo = [&] {
        if (byMenu)
            runMenuCommand(control, QKeySequence::Undo);
        else
            QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
    };
    const auto redo = [&] {
        if (byMenu)
            runMenuCommand(control, QKeySequence::Redo);
        else
            QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
    QString removed;
    if (text.isEmpty()) {
        edit->setText(QString());
        QTest::keyClicks(control, first);
        QTest::keyClick(control, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(control, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        undo();
        QCOMPARE(edit->text(), first);
        redo();
    } else {
        edit->setText(text);
        edit->end(false);
        QTest::keyClick(control, Qt::Key_Backspace);
        removed = text.chopped(1);
        edit->cursorBackward(false, 1);
        edit->end(false);
        QTest::keyClicks(control, first);
        QCOMPARE(edit->text(), removed + first);
        undo();
        undo();
        QCOMPARE(edit->text(), text);
        redo();
    }
    QCOMPARE(edit->text(), removed);
    QCOMPARE(edit->cursorPosition(), int(removed.size()));
    QVERIFY(!edit->hasSelectedText());
    if (route == Route::Method)
        for (const QChar c : brought)
            deliver(control, route, QString(c));
    else
        deliver(control, route, brought);
    QCOMPARE(edit->text(), shown);
    leaveThenSave(w, control, left, field);
}

// An edit the field refuses (a typed key, a paste, a drop, an input method's commit, a removal that would
// leave a long amount longer still, by the keys or the context menu) changes nothing: the text, the cursor
// and the undo history stay, so the redo still brings back what was undone, and a refused cut copies
// nothing.
void TestInput::refusedEditKeepsTheRedo_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // stored by the card's save; empty: the window stores nothing
    QTest::addColumn<QString>("start"); // the program's text, or typed and left to be normalised
    QTest::addColumn<bool>("left");
    // The edit then undone: a 9 typed at undoneAt, or with -1 its ",00" removed.
    QTest::addColumn<int>("undoneAt");
    QTest::addColumn<int>("from"); // the refused edit's selection, or its cursor when length is 0
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("brought");
    const struct {
        const char* window;
        const char* name;
        const char* field;
        const char* text;
    } fields[] = {
        {"costs", "txtImporto", "Importo", "1250"},  {"schedule", "txtCosto", "Costo", "1250"},
        {"mileage", "txtKmRil", "KmRil", "1250"},    {"schedule", "txtAvviso", "Avviso", "12"},
        {"costs menu", "txtAnnoConsumi", "", "202"}, {"planner entry", "txtAnnoFatture", "", "202"},
    };
    const struct {
        const char* how;
        const char* brought;
        const char* what;
    } refused[] = {
        {"Ctrl+V", "x", "Ctrl+V of a letter"},
        {"Paste", "x", "the menu's Paste of a letter"},
        {"drop", "x", "a drop of a letter"},
        {"commit", "x", "a commit of a letter"},
        {"Ctrl+V", "1234567890123456", "Ctrl+V past the width"},
        {"type", "x", "a typed letter"},
    };
    for (const auto& f : fields)
        for (const auto& r : refused)
            QTest::addRow("%s %s, %s", f.window, f.name, r.what)
                << f.window << f.name << f.field << f.text << false << int(qstrlen(f.text)) - 1 << -1 << 0
                << r.how << r.brought;
    const struct {
        const char* window;
        const char* name;
        const char* field;
    } amounts[] = {{"schedule", "txtCosto", "Costo"},
                   {"mileage", "txtCosto", "Costo"},
                   {"costs", "txtImporto", "Importo"}};
    const struct {
        const char* what;
        int from, length;
        const char* how;
    } removals[] = {
        {"its last zero by Backspace", 18, 0, "Backspace"},
        {"its comma by Delete", 15, 0, "Delete"},
        {"its comma by Ctrl+X", 15, 1, "Ctrl+X"},
        {"its zeros by the menu's Cut", 16, 2, "Cut"},
        {"its comma and a zero by the menu's Delete", 15, 2, "menu Delete"},
    };
    for (const auto& a : amounts)
        for (const auto& r : removals)
            QTest::addRow("%s %s, %s of a long amount", a.window, a.name, r.what)
                << a.window << a.name << a.field << "123456789012345" << true << -1 << r.from << r.length
                << r.how << QString();
}

void TestInput::refusedEditKeepsTheRedo() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(bool, left);
    QFETCH(int, undoneAt);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, how);
    QFETCH(QString, brought);
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    if (left) {
        QTest::keyClicks(edit, start);
        leave(w);
        edit->setFocus(Qt::TabFocusReason);
    } else {
        edit->setText(start);
    }
    const QString text = edit->text();
    if (undoneAt >= 0) {
        edit->setCursorPosition(undoneAt);
        QTest::keyClick(edit, Qt::Key_9);
    } else {
        edit->setSelection(int(start.size()), 3);
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    const QString done = edit->text();
    QVERIFY(done != text);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), text);
    QVERIFY(edit->isRedoAvailable());
    if (length == 0 && from >= 0)
        edit->setCursorPosition(from);
    else if (length > 0)
        edit->setSelection(from, length);
    const int cursor = edit->cursorPosition();
    platform::setClipboardText("clipboard");
    bool dropTaken = false;
    if (how == "Backspace")
        QTest::keyClick(edit, Qt::Key_Backspace);
    else if (how == "Delete")
        QTest::keyClick(edit, Qt::Key_Delete);
    else if (how == "Ctrl+X")
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    else if (how == "Cut")
        runMenuCommand(edit, QKeySequence::Cut);
    else if (how == "menu Delete")
        runMenuCommand(edit, QKeySequence::Delete);
    else if (how == "type")
        QTest::keyClicks(edit, brought);
    else
        deliver(edit,
                how == "Ctrl+V"  ? Route::Keys
                : how == "Paste" ? Route::Menu
                : how == "drop"  ? Route::Drop
                                 : Route::Method,
                brought, &dropTaken);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), cursor);
    QVERIFY(!dropTaken);
    QVERIFY(edit->isRedoAvailable());
    if (brought.isEmpty())
        QCOMPARE(platform::clipboardText(), QString("clipboard"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), done);
    if (field.isEmpty())
        return;
    // The card stores the number the redo brought back.
    leave(w);
    saveCard(w.save);
    QCOMPARE(common::NormalizzaImporto(stored(w, field)), common::NormalizzaImporto(edit->text()));
}

// A drag that a text field takes only in part is welcomed and taken as a copy, never a move, so that its
// source keeps what the field leaves out; one from a source that offers only a move is refused whole; one
// the field takes whole keeps the action proposed.
void TestInput::partialDropIsACopy_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("room"); // characters left free in the field before the drop
    QTest::addColumn<bool>("moveOnly");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<int>("answer");    // Qt::DropAction
    QTest::addColumn<QString>("taken"); // what the field takes of the dropped text
    const struct {
        const char* window;
        const char* name;
        const char* field;
        bool upper;
    } fields[] = {{"costs", "txtTarga", "Targa", true},
                  {"vehicle", "txtNote", "Note", false},
                  {"day", "txtPrenotazione", "", false}};
    for (const auto& f : fields) {
        QTest::addRow("%s %s, in part", f.window, f.name)
            << f.window << f.name << f.field << 2 << false << "ABCDEF" << int(Qt::CopyAction) << "AB";
        QTest::addRow("%s %s, in part from a source that only moves", f.window, f.name)
            << f.window << f.name << f.field << 2 << true << "ABCDEF" << int(Qt::IgnoreAction) << "";
        QTest::addRow("%s %s, whole", f.window, f.name)
            << f.window << f.name << f.field << 6 << false << "ABCDEF" << int(Qt::MoveAction) << "ABCDEF";
        QTest::addRow("%s %s, full", f.window, f.name)
            << f.window << f.name << f.field << 0 << false << "ABCDEF" << int(Qt::IgnoreAction) << "";
        // Characters fitted into the code page or left out: the source keeps the text as it was dragged.
        const QString fitted = f.upper ? "STEFAN" : "Stefan";
        QTest::addRow("%s %s, fitted", f.window, f.name)
            << f.window << f.name << f.field << 6 << false << QString::fromUtf8("Ștefan")
            << int(Qt::CopyAction) << fitted;
        QTest::addRow("%s %s, fitted from a source that only moves", f.window, f.name)
            << f.window << f.name << f.field << 6 << true << QString::fromUtf8("Ștefan")
            << int(Qt::IgnoreAction) << "";
        QTest::addRow("%s %s, an emoji left out", f.window, f.name)
            << f.window << f.name << f.field << 6 << false << QString::fromUtf8("a😀b") << int(Qt::CopyAction)
            << (f.upper ? "AB" : "ab");
    }
}

void TestInput::partialDropIsACopy() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(int, room);
    QFETCH(bool, moveOnly);
    QFETCH(QString, dropped);
    QFETCH(int, answer);
    QFETCH(QString, taken);
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    const QString before(edit->maxLength() - room, QLatin1Char('K'));
    edit->setText(before);
    const QPoint at(2, edit->height() / 2); // before the first character
    QCOMPARE(edit->cursorPositionAt(at), 0);
    QMimeData data;
    data.setText(dropped);
    // Shift proposes a move, as a drag out of another program's editor does.
    const Qt::DropActions actions = moveOnly ? Qt::MoveAction : Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(enter.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(edit, &move);
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(edit, &drop);
    const auto answered = [](const QDropEvent& event) {
        return event.isAccepted() ? int(event.dropAction()) : int(Qt::IgnoreAction);
    };
    QCOMPARE(answered(enter), answer);
    QCOMPARE(answered(move), answer);
    QCOMPARE(answered(drop), answer);
    QCOMPARE(edit->text(), taken + before);
    if (field.isEmpty())
        return;
    child<QWidget>(w.window, w.leaveTo)->setFocus(Qt::TabFocusReason);
    saveCard(w.save);
    QCOMPARE(stored(w, field), edit->text());
}

// The planner's year box is a number field of four: a paste that would make it longer, or bring in anything
// but digits, is refused whole rather than cut, and its own keys stay (digits typed, Enter moves to "Apri").
void TestInput::plannerYearTakesAPasteWholeOrNothing() {
    const OpenWindow w = open("planner entry");
    auto* year = child<QLineEdit>(w.window, "txtAnnoFatture");
    QCOMPARE(year->maxLength(), 4);
    year->setFocus(Qt::TabFocusReason);
    year->clear();
    QTest::keyClicks(year, "12");
    deliver(year, Route::Keys, "2027");
    QCOMPARE(year->text(), QString("12"));
    deliver(year, Route::Menu, "2027");
    QCOMPARE(year->text(), QString("12"));
    QTest::keyClicks(year, "a3");
    QCOMPARE(year->text(), QString("123"));
    deliver(year, Route::Keys, "4");
    QCOMPARE(year->text(), QString("1234"));
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.window, "btnApriFatture"));
}

// An input method's commit over a selection that also replaces the text after it removes twice; Qt's undo
// stops between the two removals, on a text never shown ("1234567890123400", wider than the amount's width).
// The undo goes on to the text shown before the commit, the redo to the one after it, and the card stores
// the amount shown.
void TestInput::undoStopsOnlyAtTextsShown_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::newRow("schedule txtCosto") << "schedule"
                                       << "txtCosto"
                                       << "Costo";
    QTest::newRow("mileage txtCosto") << "mileage"
                                      << "txtCosto"
                                      << "Costo";
    QTest::newRow("costs txtImporto") << "costs"
                                      << "txtImporto"
                                      << "Importo";
}

void TestInput::undoStopsOnlyAtTextsShown() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    const QString long15 = "123456789012345,00", committed = "123456789012340";
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    QTest::keyClicks(edit, "123456789012345");
    leave(w);
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit->text(), long15);
    edit->setSelection(14, 2); // "5,"
    QInputMethodEvent commit;
    commit.setCommitString("0", 0, 2); // and the "00" after it
    QApplication::sendEvent(edit, &commit);
    QCOMPARE(edit->text(), committed);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), long15);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), committed);
    leave(w);
    QCOMPARE(edit->text(), committed + ",00");
    saveCard(w.save);
    QCOMPARE(stored(w, field), committed); // the record's fifteen characters, the same number
}

// Each text field of the mileage card takes from the user's edits no more than its record stores, by the
// keys, a paste or a drop, so the card stores the whole text it shows and says so.
void TestInput::mileageTextTakesOnlyWhatItStores_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("width");
    QTest::addColumn<Route>("route");
    const struct {
        const char* name;
        const char* field;
        int width;
    } fields[] = {
        {"txtVeicolo", "Veicolo", 50},
        {"txtMarca", "Marca", 50},
        {"txtModello", "Modello", 50},
        {"txtColore", "Colore", 50},
        {"txtAlimentazione", "Alimentazione", 50},
        {"txtTarga", "Targa", 30},
        {"txtConducente", "Conducente", 50},
        {"txtCodFisc", "CodiceFiscale", 16},
        {"txtRecapito", "Recapito", 50},
        {"txtManutenzione", "Manutenzione", 50},
        {"txtDettagli", "Dettagli", 250},
        {"txtOfficina", "Officina", 120},
        {"txtNote", "Note", 250},
    };
    const std::pair<Route, const char*> routes[] = {
        {Route::Typed, "typed"}, {Route::Keys, "pasted"}, {Route::Drop, "dropped"}};
    for (const auto& f : fields)
        for (const auto& [route, how] : routes)
            QTest::addRow("%s, %s past its width", f.name, how) << f.name << f.field << f.width << route;
}

void TestInput::mileageTextTakesOnlyWhatItStores() {
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(int, width);
    QFETCH(Route, route);
    const OpenWindow w = open("mileage");
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    // Capitals and digits, which the plate and the fiscal code show as typed.
    QString text;
    for (int i = 0; i < width + 5; ++i)
        text += QLatin1Char(i % 10 == 9 ? '0' + i / 10 % 10 : 'A' + i % 10);
    deliver(edit, route, text);
    QCOMPARE(edit->text(), text.left(width));
    leave(w);
    saveCard(w.save);
    QCOMPARE(stored(w, field), text.left(width));
}

// An input method first shows a composition, then commits. A commit the field refuses changes nothing and
// still ends the composition: the field is drawn as before it began, its cursor stays within the text, and
// the next key lands at the end.
void TestInput::refusedCommitEndsItsComposition_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const struct {
        const char* window;
        const char* name;
        const char* text;
        const char* typed;
    } fields[] = {
        {"costs", "txtImporto", "12,50", "7"},
        {"schedule", "txtCosto", "12,50", "7"},
        {"mileage", "txtCosto", "12,50", "7"},
        {"mileage", "txtKmAttuali", "1250", "7"},
        {"schedule", "txtAvviso", "12", "7"},
        {"planner entry", "txtAnnoFatture", "202", "7"},
        {"fiscal code", "txtCodFisc", "RSSMRA85T10A562", "S"},
    };
    const struct {
        const char* what;
        const char* commit;
    } commits[] = {
        {"a letter", "x"},
        {"full-width digits", "\uff13\uff14"},
        {"past the width", "1234567890123"},
    };
    for (const auto& f : fields)
        for (const auto& c : commits) {
            if (QString(f.window) == "fiscal code" && QString(c.commit) == "x")
                continue; // a letter fits the fiscal code
            QTest::addRow("%s %s, %s", f.window, f.name, c.what)
                << f.window << f.name << f.text << QString::fromUtf8(c.commit) << f.typed
                << QString(f.text) + f.typed;
        }
    // A commit a rewriting field's rewrite leaves as the text was: a blank at the end of a plate.
    QTest::newRow("vehicle txtTarga, a blank at the end") << "vehicle"
                                                          << "txtTarga"
                                                          << "AB12"
                                                          << " "
                                                          << "c"
                                                          << "AB12C";
    QTest::newRow("costs txtTarga, a blank at the end") << "costs"
                                                        << "txtTarga"
                                                        << "AB12"
                                                        << " "
                                                        << "c"
                                                        << "AB12C";
}

void TestInput::refusedCommitEndsItsComposition() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, commit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // A cursor that never blinks is drawn the same in every picture.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto restore = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(text);
    edit->end(false);
    const QImage before = edit->grab().toImage();
    QInputMethodEvent composing("34", {{QInputMethodEvent::Cursor, 2, 1, QVariant()}});
    QApplication::sendEvent(edit, &composing);
    QVERIFY2(edit->grab().toImage() != before, "the composition is not drawn");
    QInputMethodEvent committing;
    committing.setCommitString(commit);
    QApplication::sendEvent(edit, &committing);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), int(text.size()));
    QVERIFY2(edit->grab().toImage() == before, "the field is not drawn as before the composition");
    QTest::keyClick(edit, Qt::Key_Right);
    QCOMPARE(edit->cursorPosition(), int(text.size()));
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
}

// The plates and the fiscal codes upper-case what is typed and drop blanks at the ends (the vehicle plate
// also some characters), each edit coming in already so: undo and redo walk the whole history as in a plain
// field, and show no text the field would not show while typing. The card stores what is shown.
void TestInput::rewritingFieldWalksTheWholeHistory_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // stored by the card's save; empty: the window stores nothing
    QTest::newRow("vehicle txtTarga") << "vehicle"
                                      << "txtTarga"
                                      << "Targa";
    QTest::newRow("costs txtTarga") << "costs"
                                    << "txtTarga"
                                    << "Targa";
    QTest::newRow("schedule txtTarga") << "schedule"
                                       << "txtTarga"
                                       << "Targa";
    QTest::newRow("schedule txtCodFisc") << "schedule"
                                         << "txtCodFisc"
                                         << "CodiceFiscale";
    QTest::newRow("mileage txtTarga") << "mileage"
                                      << "txtTarga"
                                      << "Targa";
    QTest::newRow("mileage txtCodFisc") << "mileage"
                                        << "txtCodFisc"
                                        << "CodiceFiscale";
    QTest::newRow("fiscal code check") << "fiscal code"
                                       << "txtCodFisc"
                                       << "";
}

void TestInput::rewritingFieldWalksTheWholeHistory() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    const auto undo = [edit] { QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [edit] { QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };
    // Every text an undo or a redo shows, until it shows no other.
    const auto walk = [edit](const std::function<void()>& step) {
        QStringList shown{edit->text()};
        for (;;) {
            step();
            if (edit->text() == shown.last())
                return shown;
            shown << edit->text();
        }
    };
    edit->setText(QString());
    QTest::keyClicks(edit, "ab123");
    QCOMPARE(edit->text(), QString("AB123"));
    undo();
    QCOMPARE(edit->text(), QString());
    redo();
    QCOMPARE(edit->text(), QString("AB123"));
    // A blank typed at the end vanishes, one inside stays; a pasted text and a drop come in upper-cased.
    QTest::keyClicks(edit, " ");
    QCOMPARE(edit->text(), QString("AB123"));
    QTest::keyClicks(edit, " c");
    QCOMPARE(edit->text(), QString("AB123C"));
    edit->home(false);
    deliver(edit, Route::Keys, " x-");
    QCOMPARE(edit->text(), QString("X-AB123C"));
    const QStringList back = walk(undo);
    QCOMPARE(back.last(), QString());
    for (const QString& text : back)
        QCOMPARE(text, common::Trim(common::UpperAZ(text)));
    const QStringList forth = walk(redo);
    QCOMPARE(forth.last(), QString("X-AB123C"));
    QCOMPARE(forth.size(), back.size());
    // A text of the program's that is not so is rewritten whole by the next edit, also one that types a
    // character over itself; the undo brings the program's text back.
    edit->setText("ab 12");
    edit->setSelection(0, 1);
    QTest::keyClicks(edit, "a");
    QCOMPARE(edit->text(), QString("AB 12"));
    undo();
    QCOMPARE(edit->text(), QString("ab 12"));
    // The program's plate: a commit over its last two characters comes back with one undo.
    edit->setText("AB 12 W");
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QInputMethodEvent commit;
    commit.setCommitString(",", -1, 2);
    QApplication::sendEvent(edit, &commit);
    QCOMPARE(edit->text(), QString("AB 12,"));
    undo();
    QCOMPARE(edit->text(), QString("AB 12 W"));
    redo();
    QCOMPARE(edit->text(), QString("AB 12,"));
    // A removal that leaves a blank at the end takes the blank too, as a Backspace would: the removals are
    // one undo step, as in a plain field.
    for (const char* left : {"AB 12", "AB 1", "AB"}) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString(left));
    }
    undo();
    QCOMPARE(edit->text(), QString("AB 12,"));
    const QStringList toProgram = walk(undo);
    QCOMPARE(toProgram.last(), QString("AB 12 W"));
    for (const QString& text : toProgram)
        QCOMPARE(text, common::Trim(common::UpperAZ(text)));
    QCOMPARE(walk(redo).last(), QString("AB"));
    if (field.isEmpty())
        return;
    leave(w);
    saveCard(w.save);
    QCOMPARE(stored(w, field), QString("AB"));
}

// A leave handler that sets the text the field holds (a normalised number already so) starts the history of
// the undo again, as Qt's does: an undo goes back no further than that text.
void TestInput::programsSameTextStartsTheHistoryAgain_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // typed in two runs at the ';'
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("left");
    QTest::newRow("mileage txtKmAttuali") << "mileage"
                                          << "txtKmAttuali"
                                          << "KmAttuali"
                                          << "749;9"
                                          << "7719"
                                          << "7719";
    QTest::newRow("mileage txtKmRil") << "mileage"
                                      << "txtKmRil"
                                      << "KmRil"
                                      << "749;9"
                                      << "7719"
                                      << "7719";
    QTest::newRow("costs txtImporto") << "costs"
                                      << "txtImporto"
                                      << "Importo"
                                      << "12,5;0"
                                      << "12715"
                                      << "12715,00";
    QTest::newRow("schedule txtCosto") << "schedule"
                                       << "txtCosto"
                                       << "Costo"
                                       << "12,5;0"
                                       << "12715"
                                       << "12715,00";
}

void TestInput::programsSameTextStartsTheHistoryAgain() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, committed);
    QFETCH(QString, left);
    const OpenWindow w = open(window);
    auto* edit = child<QLineEdit>(w.window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    for (const QString& run : typed.split(';'))
        QTest::keyClicks(edit, run);
    const QString whole = QString(typed).remove(';');
    leave(w);
    QCOMPARE(edit->text(), whole);
    edit->setFocus(Qt::TabFocusReason);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QInputMethodEvent commit;
    commit.setCommitString("71", -2, 1);
    QApplication::sendEvent(edit, &commit);
    QCOMPARE(edit->text(), committed);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), whole);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), committed);
    leaveThenSave(w, edit, left, field);
}

// The rule's edits leave the undo steps, the cursor and the selection a plain line edit leaves for the same
// keys, given the characters as the field takes them: the steps are pressed on both, the plain one having
// the letters a field upper-cases typed upper-cased, and each step leaves both alike. The keys: a select
// all, B Backspace, D Delete, X Ctrl+X, V Ctrl+V of the pasted text, Z undo, Y redo, L and R the arrows,
// W the whole history walked back and forth; any other character is typed.
void TestInput::undoStepsAsAPlainLineEdit_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("upper");
    const struct {
        const char* window;
        const char* name;
        const char* program;
        bool upper;
    } fields[] = {{"vehicle", "txtMarca", "Fiat", false},       {"vehicle", "txtTarga", "AB 12,", true},
                  {"mileage", "txtConducente", "Rossi", false}, {"schedule", "txtCodFisc", "RSS", true},
                  {"costs", "txtImporto", "12,50", false},      {"costs", "txtCausale", "Bollo", false}};
    const struct {
        const char* name;
        const char* keys;
        const char* pasted;
    } sequences[] = {{"emptied by Backspace, then a paste", "aBVZZY", "75"},
                     {"emptied by Delete, then a paste", "aDVZZY", "75"},
                     {"emptied by Ctrl+X, then a paste", "aXVZZY", "75"},
                     {"select all, typed over, undone, typed", "a7Z8", ""},
                     {"typed, the history walked, typed", "L78W9ZZY", ""},
                     {"a paste between typing", "9V9ZZZ", "75"}};
    for (const auto& f : fields)
        for (const auto& q : sequences)
            QTest::addRow("%s %s, %s", f.window, f.name, q.name)
                << f.window << f.name << f.program << q.keys << q.pasted << f.upper;
}

void TestInput::undoStepsAsAPlainLineEdit() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, program);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(bool, upper);
    const OpenWindow w = open(window);
    QWidget* field = child<QWidget>(w.window, name);
    QLineEdit* line = lineOf(field);
    QLineEdit plain;
    plain.setMaxLength(line->maxLength());
    showActive(&plain);
    showActive(w.window);
    field->setFocus(Qt::TabFocusReason);
    common::setControlText(field, program);
    plain.setText(line->text());
    plain.setCursorPosition(line->cursorPosition());
    // Where Qt leaves the plain line edit's cursor or selection outside its text after an undo or a redo,
    // the rule sets them again from the text; the plain one is set so too.
    const auto settled = [&plain] {
        const int size = int(plain.text().size());
        if (plain.cursorPosition() > size || (plain.hasSelectedText() && plain.selectionStart() < 0))
            plain.setCursorPosition(std::min(plain.cursorPosition(), size));
    };
    const auto press = [&](QWidget* to, const QChar key) {
        const bool plainOne = to == &plain;
        switch (key.unicode()) {
        case 'a':
            QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
            break;
        case 'B':
            QTest::keyClick(to, Qt::Key_Backspace);
            break;
        case 'D':
            QTest::keyClick(to, Qt::Key_Delete);
            break;
        case 'X':
            QTest::keyClick(to, Qt::Key_X, Qt::ControlModifier);
            break;
        case 'V':
            platform::setClipboardText(pasted);
            QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
            break;
        case 'Z':
            QTest::keyClick(to, Qt::Key_Z, Qt::ControlModifier);
            break;
        case 'Y':
            QTest::keyClick(to, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case 'L':
            QTest::keyClick(to, Qt::Key_Left);
            break;
        case 'R':
            QTest::keyClick(to, Qt::Key_Right);
            break;
        case 'W':
            for (const bool redo : {false, true})
                while (redo ? lineOf(to)->isRedoAvailable() : lineOf(to)->isUndoAvailable())
                    QTest::keyClick(to, Qt::Key_Z,
                                    redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            break;
        default:
            QTest::keyClicks(to, plainOne && upper ? QString(key).toUpper() : QString(key));
        }
    };
    const auto state = [](const QLineEdit* edit) {
        return QStringLiteral("\"%1\" cursor %2 selection %3+%4 undo %5 redo %6")
            .arg(edit->text())
            .arg(edit->cursorPosition())
            .arg(edit->selectionStart())
            .arg(edit->selectedText().size())
            .arg(edit->isUndoAvailable())
            .arg(edit->isRedoAvailable());
    };
    for (const QChar key : keys) {
        press(field, key);
        press(&plain, key);
        settled();
        QCOMPARE(state(line), state(&plain));
    }
}

// A text field whose file stores Windows-1252 takes only what the code page holds, by every way in: a letter
// outside it comes without its mark or its stroke, any other character is left out, an edit left with
// nothing is refused, and what the code page holds comes as it is, a "?" too. The file then holds what the
// field shows. A search filter is never stored and keeps what is typed.
void TestInput::storedTextTakesOnlyTheCodePage_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // stored by the card's save, "planner" by the planner's close
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // empty: the edit is refused
    const std::pair<Route, const char*> routes[] = {{Route::Typed, "typed"},
                                                    {Route::Keys, "Ctrl+V"},
                                                    {Route::Menu, "context menu"},
                                                    {Route::Method, "input method"},
                                                    {Route::Drop, "drop"}};
    const struct {
        const char* window;
        const char* name;
        const char* field;
        const char* shown; // of "Ștefan-Łada"
    } fields[] = {
        {"vehicle", "txtNote", "Note", "Stefan-Lada"},
        {"vehicle", "txtTarga", "Targa", "STEFAN-LADA"},
        {"attachments", "txtDesc01", "Desc01", "Stefan-Lada"},
        {"schedule", "txtDettagli", "Dettagli", "Stefan-Lada"},
        {"mileage", "txtOfficina", "Officina", "Stefan-Lada"},
        {"costs", "txtNote", "Note", "Stefan-Lada"},
        {"costs", "txtCausale", "Causale", "Stefan-Lada"},
        {"day", "txtPrenotazione", "planner", "Stefan-Lada"},
        {"interval", "txtPrenotazione", "planner", "Stefan-Lada"},
    };
    for (const auto& f : fields)
        for (const auto& [route, how] : routes)
            QTest::addRow("%s %s, marked and stroked letters %s", f.window, f.name, how)
                << f.window << f.name << f.field << route << QString::fromUtf8("Ștefan-Łada")
                << QString::fromUtf8(f.shown);

    const struct {
        const char* window;
        const char* name;
        const char* field;
        Route route;
        const char* text;
        const char* shown;
        const char* what;
    } cases[] = {
        {"vehicle", "txtMarca", "Marca", Route::Typed, "Mărășești", "Marasesti", "marked letters typed"},
        {"day", "txtPrenotazione", "planner", Route::Typed, "Mărășești", "Marasesti", "marked letters typed"},
        {"vehicle", "txtMarca", "Marca", Route::Keys, "Łada Niva €", "Lada Niva €", "stroked letter pasted"},
        {"costs", "txtCausale", "Causale", Route::Menu, "Łada Niva €", "Lada Niva €",
         "stroked letter pasted"},
        {"day", "txtPrenotazione", "planner", Route::Keys, "Łada Niva €", "Lada Niva €",
         "stroked letter pasted"},
        {"vehicle", "txtNote", "Note", Route::Keys, "S\u0326tefan e\u0301", "Stefan é",
         "letters and their combining marks pasted"},
        {"mileage", "txtOfficina", "Officina", Route::Method, "S\u0326tefan e\u0301", "Stefan é",
         "letters and their combining marks committed"},
        {"schedule", "txtDettagli", "Dettagli", Route::Keys, "a😀b", "ab", "emoji in a text pasted"},
        {"mileage", "txtOfficina", "Officina", Route::Drop, "a😀b", "ab", "emoji in a text dropped"},
        {"vehicle", "txtTarga", "Targa", Route::Typed, "a😀b", "AB", "emoji in a text typed"},
        {"day", "txtPrenotazione", "planner", Route::Method, "a😀b", "ab", "emoji in a text committed"},
        {"costs", "txtCausale", "Causale", Route::Method, "😀", "", "emoji alone committed"},
        {"interval", "txtPrenotazione", "planner", Route::Typed, "😀", "", "emoji alone typed"},
        {"vehicle", "txtNote", "Note", Route::Typed, "a\u2028b", "ab", "line separator as a key's text"},
        {"costs", "txtCausale", "Causale", Route::Typed, "a\u2028b", "ab", "line separator as a key's text"},
        {"interval", "txtPrenotazione", "planner", Route::Typed, "a\u2028b", "ab",
         "line separator as a key's text"},
        {"vehicle", "txtNote", "Note", Route::Typed, "\u2028", "", "line separator alone as a key's text"},
        {"vehicle", "txtTarga", "Targa", Route::Keys, "ab-ă 12", "AB-A 12", "marked letter in a plate"},
        {"day", "txtPrenotazione", "planner", Route::Typed, "à è € “x”", "à è € “x”", "code page typed"},
        {"costs", "txtCausale", "Causale", Route::Drop, "à è € “x”", "à è € “x”", "code page dropped"},
        {"vehicle", "txtNote", "Note", Route::Typed, "Va bene?", "Va bene?", "question mark typed"},
        {"costs", "txtCausale", "Causale", Route::Typed, "?", "?", "question mark typed"},
        {"interval", "txtPrenotazione", "planner", Route::Typed, "Rossi?", "Rossi?", "question mark typed"},
        {"vehicle search", "txtMarca", "", Route::Typed, "Ș", "Ș", "filter keeps what is typed"},
        {"vehicle search", "txtMarca", "", Route::Keys, "Ștefan 😀", "Ștefan 😀",
         "filter keeps what is pasted"},
    };
    for (const auto& c : cases)
        QTest::addRow("%s %s, %s", c.window, c.name, c.what)
            << c.window << c.name << c.field << c.route << QString::fromUtf8(c.text)
            << QString::fromUtf8(c.shown);
    for (const auto& [route, how] : routes) {
        QTest::addRow("vehicle txtNote, emoji alone %s", how)
            << "vehicle"
            << "txtNote"
            << "Note" << route << QString::fromUtf8("😀") << QString();
        QTest::addRow("vehicle txtNote, code page %s", how)
            << "vehicle"
            << "txtNote"
            << "Note" << route << QString::fromUtf8("à è € “x”") << QString::fromUtf8("à è € “x”");
    }
}

void TestInput::storedTextTakesOnlyTheCodePage() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(Route, route);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    if (field == "planner")
        return bookThroughThePlanner(window, route, text, shown);
    if (window == "attachments")
        return describeAttachment(name, field, route, text, shown);
    const OpenWindow w = open(window);
    auto* control = child<QWidget>(w.window, name);
    bringIn(control, route, text, shown);
    if (QTest::currentTestFailed() || field.isEmpty())
        return;
    const QString kept = lineOf(control)->text();
    child<QWidget>(w.window, name == "txtMarca" ? "txtModello" : "txtMarca")->setFocus(Qt::TabFocusReason);
    QCOMPARE(lineOf(control)->text(), kept);
    saveCard(w.save);
    QCOMPARE(stored(w, field), kept);
}

void TestInput::bookThroughThePlanner(const QString& dialog, Route route, const QString& text,
                                      const QString& shown) {
    using namespace fleet::SchedaVeicolo;
    booking::registerWithPlanner();
    testsupport::writeVehicles(
        {{{Tipo, "Autovettura"}, {Marca, "Fiat"}, {Modello, "Panda"}, {Targa, "AB1"}}});
    auto& registry = common::WindowRegistry::instance();
    auto* start = new QWidget;
    start->setObjectName("frmAvvio");
    registry.add(start);
    auto* entry = new TfrmMenuDisponibili;
    registry.add(entry);
    auto* planning = new TfrmPlanning;
    registry.add(planning);
    showActive(entry);
    auto* vehicles = child<QListView>(entry, "lstRecords");
    vehicles->setCurrentIndex(vehicles->model()->index(0, 0));
    child<QLineEdit>(entry, "txtAnnoFatture")->setText("2025");
    child<QAbstractButton>(entry, "btnApriFatture")->click();
    QVERIFY(planning->isVisible());

    const bool day = dialog == "day";
    const int slot = planner::slotOf(4, 3);
    QString booked;
    const testsupport::ModalRun run = testsupport::runModal(
        [&] {
            if (day)
                QTest::mouseClick(child<QWidget>(planning, "lib" + planner::cellSuffix(slot)),
                                  Qt::LeftButton);
            else
                child<QAbstractButton>(planning, "cmdIntervallo")->click();
        },
        [&](QWidget* window) {
            if (!day)
                fill(window, {{"txtGiornoInizio", "03"},
                              {"txtMeseInizio", "Aprile"},
                              {"txtGiornoFine", "03"},
                              {"txtMeseFine", "Aprile"}});
            auto* field = child<QLineEdit>(window, "txtPrenotazione");
            bringIn(field, route, text, shown);
            if (QTest::currentTestFailed())
                return;
            booked = field->text();
            child<QAbstractButton>(window, "btnChiudi")->click();
        },
        {QString::fromUtf8("Sì")});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(run.windows, QStringList{day ? "frmGiorno" : "frmIntervallo"});
    QCOMPARE(planning->dayText(slot), booked);
    planning->close();
    planner::DayTexts days;
    QVERIFY(planner::loadPlanner(folder_->path(planner::plannerFileName("AB1", "2025")), days));
    QCOMPARE(days[slot - 1], booked);
}

void TestInput::describeAttachment(const QString& name, const QString& field, Route route,
                                   const QString& text, const QString& shown) {
    const OpenWindow w = open("vehicle");
    QString described;
    const testsupport::ModalRun run = testsupport::runModal(
        [&] { QTest::mouseClick(child<QAbstractButton>(w.window, "cmdFile"), Qt::LeftButton); },
        [&](QWidget* window) {
            auto* description = child<QLineEdit>(window, name);
            bringIn(description, route, text, shown);
            if (QTest::currentTestFailed())
                return;
            described = description->text();
            child<QAbstractButton>(window, "btnApplica")->click();
        });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(run.windows, QStringList{"frmAllegaCartella"});
    saveCard(w.save);
    QCOMPARE(stored(w, field), described);
}

// A cell of an export grid takes what the exported file holds: the file holds the fitted text in
// Windows-1252, never a "?" for a letter.
void TestInput::exportCellTakesOnlyTheCodePage_data() {
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("cell");
    // Not the context menu: on the offscreen platform the window is no longer active once the menu closes,
    // which ends the cell's editing.
    const std::pair<Route, const char*> routes[] = {{Route::Typed, "typed"},
                                                    {Route::Keys, "Ctrl+V"},
                                                    {Route::Method, "input method"},
                                                    {Route::Drop, "drop"}};
    for (const auto& [route, how] : routes)
        QTest::addRow("marked letter %s", how)
            << route << QString::fromUtf8("Ștefan") << QByteArray("Stefan");
    QTest::newRow("stroked letter and euro pasted")
        << Route::Keys << QString::fromUtf8("Łada Niva €") << QByteArray("Lada Niva \x80");
}

void TestInput::exportCellTakesOnlyTheCodePage() {
    QFETCH(Route, route);
    QFETCH(QString, text);
    QFETCH(QByteArray, cell);
    using namespace fleet::SchedaVeicolo;
    testsupport::writeVehicles({{{Tipo, "Autovettura"}, {Marca, "Fiat"}, {Note, "vecchia"}}});
    TfrmExpVeicolario exporter;
    showActive(&exporter);
    auto* view = child<QTableView>(&exporter, "grdRecords");
    const QModelIndex note = view->model()->index(0, 25);
    QCOMPARE(note.data().toString(), QString("vecchia"));
    view->setCurrentIndex(note);
    view->edit(note);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->clear();
    deliver(editor, route, text);
    const QString shown = platform::fromAnsi(cell);
    QCOMPARE(editor->text(), shown);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(note.data().toString(), shown);
    testsupport::ModalAnswerer answers({QString::fromUtf8("Sì"), "No"});
    QTest::mouseClick(child<QAbstractButton>(&exporter, "cmdEsporta"), Qt::LeftButton);
    QCOMPARE(answers.seen.size(), 2);
    const QByteArray file = folder_->read("Parco_Automezzi.xls");
    QVERIFY(file.contains(">" + cell + "</td>"));
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestInput test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_input.moc"
