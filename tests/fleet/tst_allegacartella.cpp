/*
 * Drives the attachment window TfrmAllegaCartella both from a vehicle card, through its cmdFile
 * button inside the modal loop, and standalone. init replaces the file dialog, the shell's open
 * and, for some rows, the program folder with test hooks, and cleanup clears them. Each test gets
 * a fresh TestFolder, a temporary folder for source files and a card registered in WindowRegistry.
 * The checks cover the copy into Documenti_Allegati under the name the card can store, the
 * overwrite question, failures that keep the slot and any earlier attachment, opening through the
 * shell, and capped descriptions.
 */
#include "Controls.h"
#include "ModalAnswerer.h"
#include "SmallDisk.h"
#include "TestFolder.h"
#include "common/Archive.h"
#include "common/CardForm.h"
#include "common/WindowRegistry.h"
#include "fleet/SchedaVeicolo.h"
#include "fleet/TfrmAllegaCartella.h"
#include "fleet/TfrmVeicolario.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using testsupport::child;
using testsupport::ModalAnswerer;

namespace {

// Expected box texts, compared exactly, line-end sequences included.
const QString kAskOverwrite = QString::fromUtf8(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kCopyFailed = QString::fromUtf8(
    "Attenzione: il sistema non permette di copiare il file nella cartella dei documenti allegati.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// A file name of 255 bytes, the longest one a folder entry takes, and the 250 characters the card stores of
// it.
const QString kLongName = QString(251, u'a') + ".pdf";
// The stored name keeps the extension and shortens the stem: 255 − 250 = 5 characters come off the
// 251 a's, leaving 246.
const QString kLongStored = QString(246, u'a') + ".pdf";

// On failure QVERIFY returns from this helper only; the failure is recorded, but the calling test
// goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unreadable file reads as "<missing>", so a comparison with expected bytes shows why
// it failed.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestAllegaCartella : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cardOpensAndApplies();
    void annullaLeavesCard();
    void otherTagAppliesNothing();
    void browseCopies();
    void browseCancelled();
    void browseStoresWhatTheCardHolds_data();
    void browseStoresWhatTheCardHolds();
    void browseOfNothingStoredKeepsSlot_data();
    void browseOfNothingStoredKeepsSlot();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void failedCopyKeepsSlot_data();
    void failedCopyKeepsSlot();
    void apriOpensAttachment();
    void descriptionTakesWhatTheCardStores_data();
    void descriptionTakesWhatTheCardStores();

private:
    std::unique_ptr<testsupport::TestFolder> folder;
    std::unique_ptr<QTemporaryDir> elsewhere; // where the user's documents are
    std::unique_ptr<TfrmVeicolario> card;
    std::unique_ptr<TfrmAllegaCartella> window;
    QString answer; // the file dialog's answer
    // Each file dialog request the window made, in order, as recorded by the hook set in init.
    QList<platform::FileDialogRequest> requests;
    // URLs the window passed to the shell, recorded by the hook instead of being opened.
    QList<QUrl> opened;

    // Writes a file outside the program folder and returns its path, to be given as the file
    // dialog's answer.
    QString source(const QString& name, const QByteArray& bytes) {
        const QString path = elsewhere->filePath(name);
        writeFile(path, bytes);
        return path;
    }
    // Where a copied attachment lands under the test's program folder.
    QString attached(const QString& name) const { return folder->path("Documenti_Allegati/" + name); }
    // Clicks the card's attach command and runs steps in the modal window it opens; false if none opened.
    bool runModal(const std::function<void(TfrmAllegaCartella*)>& steps) {
        bool seen = false;
        ModalAnswerer modal;
        modal.onOther = [&](QWidget* w) {
            auto* a = qobject_cast<TfrmAllegaCartella*>(w);
            // Widgets that are not the attachment window, and any second one, are turned down by
            // returning false.
            if (!a || seen)
                return false;
            seen = true;
            steps(a);
            if (a->isVisible()) // a failed check must not leave the window open
                a->close();
            return true;
        };
        QTest::mouseClick(child<QToolButton>(card, "cmdFile"), Qt::LeftButton);
        // A failed check inside steps leaves the lambda early, so the test's failed state is
        // checked as well as seen.
        return seen && !QTest::currentTestFailed();
    }
    // Opens the window on its own with the tag veicolario, the one Applica needs to reach the
    // card.
    void openWindow(const QString& file01 = {}) {
        window = std::make_unique<TfrmAllegaCartella>();
        child<QLabel>(window, "lblMemory")->setText("veicolario");
        child<QLineEdit>(window, "txtFile01")->setText(file01);
        window->show();
    }
    // Saves the card as a new vehicle; returns the texts of the boxes it showed.
    QStringList saveCard() {
        child<QLineEdit>(card, "txtTipo")->setText("Autovettura");
        child<QLineEdit>(card, "txtMarca")->setText("Fiat");
        child<QLineEdit>(card, "txtModello")->setText("Panda");
        child<QLineEdit>(card, "txtTarga")->setText("AB123CD");
        // Catches every box the save raises; their texts are returned so the caller can check that
        // only the insertion notice appeared.
        ModalAnswerer answers;
        QTest::mouseClick(child<QToolButton>(card, "cmdSalva"), Qt::LeftButton);
        QStringList texts;
        for (const testsupport::SeenBox& box : answers.seen)
            texts << box.text;
        return texts;
    }
    common::Record savedRecord() const {
        // Reads the vehicle archive back through the card's layout to see what the save really
        // stored.
        return common::Record(fleet::SchedaVeicolo::layout(), folder->read(fleet::kVehicleArchive));
    }
};

void TestAllegaCartella::init() {
    folder = std::make_unique<testsupport::TestFolder>();
    elsewhere = std::make_unique<QTemporaryDir>();
    card = std::make_unique<TfrmVeicolario>();
    // Registered before each test and destroyed in cleanup, so the window applies to this test's
    // card.
    common::WindowRegistry::instance().add(card.get());
    requests.clear();
    opened.clear();
    answer.clear();
    // Each file dialog returns the current value of answer. An empty answer leaves the slot as it
    // was (browseCancelled).
    platform::setFileDialogAnswerForTests([this](const platform::FileDialogRequest& r) {
        requests.append(r);
        return answer;
    });
    platform::setShellOpenRecorder([this](const QUrl& url) { opened.append(url); });
}

void TestAllegaCartella::cleanup() {
    // The hooks capture this, so they are cleared before the objects they write to are destroyed.
    platform::setFileDialogAnswerForTests({});
    platform::setShellOpenRecorder({});
    // The window goes before the card it applies to, and the program folder last.
    window.reset();
    card.reset();
    folder.reset();
}

void TestAllegaCartella::cardOpensAndApplies() {
    // Blanks around a stored name are trimmed when the window loads it.
    child<QLabel>(card, "lblFile01")->setText("  libretto.pdf ");
    child<QLabel>(card, "lblDesc01")->setText("Libretto");
    child<QLabel>(card, "lblFile03")->setText("fattura.pdf");
    const bool seen = runModal([this](TfrmAllegaCartella* a) {
        QCOMPARE(a->windowTitle(), QStringLiteral(" Allega file"));
        QCOMPARE(child<QLabel>(a, "lblMemory")->text(), QStringLiteral("veicolario"));
        QCOMPARE(child<QLineEdit>(a, "txtFile01")->text(), QStringLiteral("libretto.pdf"));
        QCOMPARE(child<QLineEdit>(a, "txtDesc01")->text(), QStringLiteral("Libretto"));
        QCOMPARE(child<QLineEdit>(a, "txtFile02")->text(), QString());
        QVERIFY(child<QPushButton>(a, "btnApri01")->isEnabled());
        QVERIFY(!child<QPushButton>(a, "btnApri02")->isEnabled());
        QVERIFY(child<QPushButton>(a, "btnApri03")->isEnabled());
        QVERIFY(child<QLineEdit>(a, "txtFile01")->isReadOnly());
        // Clearing a slot disables its "Apri" and touches nothing else.
        QTest::mouseClick(child<QToolButton>(a, "imgCancella01"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(a, "txtFile01")->text(), QString());
        QVERIFY(!child<QPushButton>(a, "btnApri01")->isEnabled());
        QCOMPARE(child<QLineEdit>(a, "txtDesc01")->text(), QStringLiteral("Libretto"));
        QCOMPARE(child<QLabel>(card, "lblFile01")->text(), QStringLiteral("  libretto.pdf "));
        // A description typed with blanks is applied trimmed.
        child<QLineEdit>(a, "txtDesc02")->setText("  Polizza  ");
        QTest::mouseClick(child<QPushButton>(a, "btnApplica"), Qt::LeftButton);
    });
    QVERIFY(seen);
    // Applica writes every slot back: the cleared name empties lblFile01, the untouched
    // description stays and slot 3's name passes through.
    QCOMPARE(child<QLabel>(card, "lblFile01")->text(), QString());
    QCOMPARE(child<QLabel>(card, "lblDesc01")->text(), QStringLiteral("Libretto"));
    QCOMPARE(child<QLabel>(card, "lblDesc02")->text(), QStringLiteral("Polizza"));
    QCOMPARE(child<QLabel>(card, "lblFile03")->text(), QStringLiteral("fattura.pdf"));
    // No modal window may be left open after Applica.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestAllegaCartella::annullaLeavesCard() {
    // Annulla drops the slot change but not the copy Sfoglia already made.
    const QString path = source("libretto.pdf", "PDF");
    answer = path;
    const bool seen = runModal([](TfrmAllegaCartella* a) {
        QTest::mouseClick(child<QPushButton>(a, "btnSfoglia02"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(a, "txtFile02")->text(), QStringLiteral("libretto.pdf"));
        QTest::mouseClick(child<QPushButton>(a, "btnAnnulla"), Qt::LeftButton);
    });
    QVERIFY(seen);
    QCOMPARE(child<QLabel>(card, "lblFile02")->text(), QString());
    // The copy stays in the folder.
    QCOMPARE(readFile(attached("libretto.pdf")), QByteArray("PDF"));
}

// The tag is matched exactly after trimming. "Veicolario" leaves the window open and the card
// untouched; " veicolario " applies and closes it.
void TestAllegaCartella::otherTagAppliesNothing() {
    openWindow("a.pdf");
    child<QLabel>(window, "lblMemory")->setText("Veicolario");
    QTest::mouseClick(child<QPushButton>(window, "btnApplica"), Qt::LeftButton);
    QVERIFY(window->isVisible());
    QCOMPARE(child<QLabel>(card, "lblFile01")->text(), QString());
    child<QLabel>(window, "lblMemory")->setText(" veicolario ");
    QTest::mouseClick(child<QPushButton>(window, "btnApplica"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(child<QLabel>(card, "lblFile01")->text(), QStringLiteral("a.pdf"));
}

void TestAllegaCartella::browseCopies() {
    openWindow();
    // A name without a dot is a file like any other.
    answer = source("LIBRETTO", QByteArray(3 << 20, 'x'));
    QTest::mouseClick(child<QPushButton>(window, "btnSfoglia01"), Qt::LeftButton);
    // One Open dialog with this title per click.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].title, QStringLiteral("Selezionare il file da allegare:"));
    QCOMPARE(requests[0].kind, platform::FileDialogRequest::Kind::Open);
    QCOMPARE(child<QLineEdit>(window, "txtFile01")->text(), QStringLiteral("LIBRETTO"));
    QVERIFY(child<QPushButton>(window, "btnApri01")->isEnabled());
    // The 3 MiB copy (3 << 20 bytes) must match the source byte for byte.
    QCOMPARE(readFile(attached("LIBRETTO")), QByteArray(3 << 20, 'x'));
    // The source stays where it was.
    QVERIFY(QFile::exists(answer));
}

// An empty dialog answer changes nothing and does not even create Documenti_Allegati.
void TestAllegaCartella::browseCancelled() {
    openWindow("vecchio.pdf");
    answer.clear();
    QTest::mouseClick(child<QPushButton>(window, "btnSfoglia01"), Qt::LeftButton);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(child<QLineEdit>(window, "txtFile01")->text(), QStringLiteral("vecchio.pdf"));
    QVERIFY(!QDir(folder->path("Documenti_Allegati")).exists());
}

// The question is about the name the card stores, which the copy takes: a file there of the name as chosen
// is another file.
// The slot, the card's record and the folder hold one name, which the record stores whole: in Windows-1252,
// at most the field's 250 characters.
void TestAllegaCartella::browseStoresWhatTheCardHolds_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");
    QTest::newRow("letters outside the code page")
        << 1 << QString::fromUtf8("Polizza Ștefan ăț.pdf") << QStringLiteral("Polizza Stefan at.pdf");
    QTest::newRow("255 bytes, the extension kept") << 2 << kLongName << kLongStored;
    // Short enough for the card, too long for the copy's temporary to bear the whole name.
    QTest::newRow("accented letters, 254 bytes") << 3 << QString::fromUtf8("è").repeated(125) + ".pdf"
                                                 << QString::fromUtf8("è").repeated(125) + ".pdf";
    // The name is 253 characters before ș is handled. However ș comes out, it stays over 250, and
    // the cut keeping .pdf leaves 246 a's.
    QTest::newRow("outside the code page and long")
        << 1 << QString(248, u'a') + QString::fromUtf8("ș.pdf") << QString(246, u'a') + ".pdf";
    QTest::newRow("blanks around") << 2 << "  libretto.pdf "
                                   << "libretto.pdf";
    // The record drops blanks at the end of what it stores.
    QTest::newRow("cut on a blank, no extension") << 3 << QString(249, u'a') + " bcdef" << QString(249, u'a');
    // "a." plus 253 b's is 255 characters; the extension alone is too long to keep, so the name is
    // simply cut at 250, leaving "a." and 248 b's.
    QTest::newRow("extension with no room for the name")
        << 1 << "a." + QString(253, u'b') << "a." + QString(248, u'b');
    // Neither CJK character is held, so only ".pdf" is left.
    QTest::newRow("only the extension held") << 2 << QString::fromUtf8("合同.pdf") << ".pdf";
}

void TestAllegaCartella::browseStoresWhatTheCardHolds() {
    QFETCH(int, slot);
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    // The content names the chosen file, so a copy from the wrong source would show.
    const QByteArray bytes = "documento " + chosen.toUtf8();
    openWindow();
    answer = source(chosen, bytes);
    auto* file = child<QLineEdit>(window, QStringLiteral("txtFile0%1").arg(slot));
    {
        // No box may appear while browsing here, not even the overwrite question.
        ModalAnswerer answers;
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("btnSfoglia0%1").arg(slot)),
                          Qt::LeftButton);
        QCOMPARE(answers.seen.size(), 0);
    }
    QCOMPARE(file->text(), stored);
    // The folder holds exactly the stored name, hidden entries included, so no temporary and no
    // second name may remain.
    QCOMPARE(QDir(folder->path("Documenti_Allegati")).entryList(QDir::Files | QDir::Hidden),
             QStringList{stored});
    QCOMPARE(readFile(attached(stored)), bytes);
    // Apri opens the copy under the stored name, not the source.
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("btnApri0%1").arg(slot)), Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(attached(stored))});
    QTest::mouseClick(child<QPushButton>(window, "btnApplica"), Qt::LeftButton);
    // The name must survive the whole chain: applied to the card, saved as a new vehicle with only
    // the insertion notice, and read back from the archive.
    QCOMPARE(saveCard(), QStringList{common::kAppendedInserita});
    // Slot 3 reads field File01 + 2.
    QCOMPARE(savedRecord().get(fleet::SchedaVeicolo::File01 + slot - 1), stored);
}

// A name of which the code page holds nothing that names a file: nothing is copied, and the box says why
// the slot stays as it was.
void TestAllegaCartella::browseOfNothingStoredKeepsSlot_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("no character held") << QString::fromUtf8("合同");
    // What is left, "..", would name the parent folder, so it counts as nothing.
    QTest::newRow("only the dots of the parent folder") << QString::fromUtf8("合同..");
    QTest::newRow("only a dot and a blank") << QString::fromUtf8("合同 .");
}

void TestAllegaCartella::browseOfNothingStoredKeepsSlot() {
    QFETCH(QString, chosen);
    openWindow("vecchio.pdf");
    answer = source(chosen, "documento");
    ModalAnswerer answers;
    QTest::mouseClick(child<QPushButton>(window, "btnSfoglia01"), Qt::LeftButton);
    // Unlike a failed copy, this raises no box at all.
    QCOMPARE(answers.seen.size(), 0);
    QCOMPARE(child<QLineEdit>(window, "txtFile01")->text(), QStringLiteral("vecchio.pdf"));
    QVERIFY(!QFileInfo::exists(folder->path("Documenti_Allegati")));
}

// present is the name already in the folder and stored the name the copy takes; the question comes
// only when the two are the same.
void TestAllegaCartella::overwriteQuestion_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("present"); // the file already in the folder
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QByteArray>("inFolder"); // under the stored name, afterwards
    const QString yes = QString::fromUtf8("Sì");
    const QString outside = QString::fromUtf8("Polizza Ștefan.pdf");
    const QString fitted = QStringLiteral("Polizza Stefan.pdf");
    QTest::newRow("No keeps the file there") << "No"
                                             << "polizza.pdf"
                                             << "polizza.pdf"
                                             << "polizza.pdf" << true << QByteArray("primo veicolo");
    QTest::newRow("Yes replaces it") << yes << "polizza.pdf"
                                     << "polizza.pdf"
                                     << "polizza.pdf" << true << QByteArray("secondo veicolo");
    QTest::newRow("No, letters outside the code page")
        << "No" << outside << fitted << fitted << true << QByteArray("primo veicolo");
    QTest::newRow("Yes, letters outside the code page")
        << yes << outside << fitted << fitted << true << QByteArray("secondo veicolo");
    QTest::newRow("No, 255-byte name")
        << "No" << kLongName << kLongStored << kLongStored << true << QByteArray("primo veicolo");
    QTest::newRow("Yes, 255-byte name")
        << yes << kLongName << kLongStored << kLongStored << true << QByteArray("secondo veicolo");
    // A file under the name as chosen is not the stored one. No question is asked, the copy takes
    // the stored name and the earlier file stays.
    QTest::newRow("the name as chosen, outside the code page")
        << QString() << outside << outside << fitted << false << QByteArray("secondo veicolo");
    QTest::newRow("the name as chosen, 255 bytes")
        << QString() << kLongName << kLongName << kLongStored << false << QByteArray("secondo veicolo");
}

void TestAllegaCartella::overwriteQuestion() {
    QFETCH(QString, reply);
    QFETCH(QString, chosen);
    QFETCH(QString, present);
    QFETCH(QString, stored);
    QFETCH(bool, asks);
    QFETCH(QByteArray, inFolder);
    QVERIFY(QDir().mkpath(folder->path("Documenti_Allegati")));
    writeFile(attached(present), "primo veicolo");
    openWindow("altro.pdf");
    answer = source(chosen, "secondo veicolo");
    // reply is the button pressed at the overwrite question; rows that expect none pass an empty
    // one.
    ModalAnswerer answers({reply});
    QTest::mouseClick(child<QPushButton>(window, "btnSfoglia01"), Qt::LeftButton);
    QCOMPARE(answers.seen.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(answers.seen[0].text, kAskOverwrite);
        QCOMPARE(answers.seen[0].buttons, QStringList({QString::fromUtf8("Sì"), "No"}));
    }
    QCOMPARE(readFile(attached(stored)), inFolder);
    // When the names differ, the earlier file must not be touched.
    if (present != stored)
        QCOMPARE(readFile(attached(present)), QByteArray("primo veicolo"));
    // Either way the slot names the file in the folder.
    QCOMPARE(child<QLineEdit>(window, "txtFile01")->text(), stored);
}

// Each obstacle stops the copy at a different point, yet all must end with the same failure box
// and an unchanged slot.
void TestAllegaCartella::failedCopyKeepsSlot_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("source gone") << "source";
    QTest::newRow("source is a named pipe") << "pipe";
    QTest::newRow("folder is a file") << "folder";
    QTest::newRow("destination is a folder") << "destination";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("full disk over an attachment") << "full";
    QTest::newRow("full small real disk over an attachment") << "real full";
}

void TestAllegaCartella::failedCopyKeepsSlot() {
    QFETCH(QString, obstacle);
    testsupport::SmallDisk disk;
    std::optional<platform::FullDiskForTests> simulated;
    // Running as root, file permissions do not stop writes, so the read-only row then needs the
    // small real disk made read-only as a whole.
    const bool realDisk = obstacle == "real full" || (obstacle == "read-only" && ::geteuid() == 0);
    if (realDisk) {
        SKIP_UNLESS_MOUNTED(disk);
        platform::setProgramFolderForTests(disk.folder());
    }
    // Computed after any program folder switch, so in the real-disk rows it lies on the small
    // disk.
    const QString kept = platform::programPath("Documenti_Allegati/nuovo.pdf");
    openWindow("vecchio.pdf");
    answer = source("nuovo.pdf", QByteArray(200'000, 'n'));
    if (obstacle == "source") {
        QVERIFY(QFile::remove(answer));
    } else if (obstacle == "pipe") {
        QVERIFY(QFile::remove(answer));
        // The source becomes a FIFO with no writer, and opening it for reading would block; the
        // timer below would catch that.
        QCOMPARE(::mkfifo(QFile::encodeName(answer).constData(), 0600), 0);
    } else if (obstacle == "folder") {
        writeFile(folder->path("Documenti_Allegati"), "un file");
    } else if (obstacle == "destination") {
        // A folder sitting at the destination path blocks the file.
        QVERIFY(QDir().mkpath(attached("nuovo.pdf")));
    } else {
        // An attachment of that name is already there and must stay whole.
        QVERIFY(QDir().mkpath(platform::programPath("Documenti_Allegati")));
        writeFile(kept, "il documento di prima");
        if (obstacle == "read-only" && realDisk)
            QVERIFY(disk.makeReadOnly());
        else if (obstacle == "read-only")
            QVERIFY(QFile::setPermissions(platform::programPath("Documenti_Allegati"),
                                          QFile::ReadOwner | QFile::ExeOwner));
        else if (obstacle == "real full")
            QVERIFY(disk.fill());
        else
            simulated.emplace(1000);
    }
    const bool hadAttachment = QFileInfo(kept).isFile();
    // The overwrite question comes first only when an attachment is already there, or a folder
    // holds the name.
    const bool asks = obstacle == "destination" || hadAttachment;
    // Sì answers the overwrite question when it comes, so the copy is tried over the existing
    // file.
    ModalAnswerer answers({QString::fromUtf8("Sì"), ""});
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(child<QPushButton>(window, "btnSfoglia01"), Qt::LeftButton);
    // A wait on a pipe would never end; the bound leaves room for the boxes on a loaded machine.
    QVERIFY(timer.elapsed() < 5000);
    // The slot keeps what it named, and the failure is shown.
    QCOMPARE(child<QLineEdit>(window, "txtFile01")->text(), QStringLiteral("vecchio.pdf"));
    // Two boxes when asked, the question and then the failure; otherwise only the failure.
    QCOMPARE(answers.seen.size(), asks ? 2 : 1);
    QCOMPARE(answers.seen.last().text, kCopyFailed);
    QCOMPARE(answers.seen.last().buttons, QStringList{"OK"});
    if (hadAttachment)
        QCOMPARE(readFile(kept), QByteArray("il documento di prima"));
    else
        QVERIFY(!QFileInfo(kept).isFile());
    // No temporary stays beside it.
    if (QDir(platform::programPath("Documenti_Allegati")).exists())
        QVERIFY(
            QDir(platform::programPath("Documenti_Allegati")).entryList(QDir::Files | QDir::Hidden).size() <=
            1);
    // The write bit comes back so the folder and its contents can be removed afterwards.
    if (obstacle == "read-only" && !realDisk)
        QFile::setPermissions(platform::programPath("Documenti_Allegati"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The stored name is trimmed, and its inner blanks kept, in the URL given to the shell.
void TestAllegaCartella::apriOpensAttachment() {
    openWindow("  libretto di circolazione.pdf ");
    QTest::mouseClick(child<QPushButton>(window, "btnApri01"), Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(attached("libretto di circolazione.pdf"))});
    // A missing file is the shell's business: no message here.
    QVERIFY(!QApplication::activeModalWidget());
}

// A description takes from the user's typing, a paste or a drop no more than the card stores of it, so the
// card's save stores the whole description the window showed.
void TestAllegaCartella::descriptionTakesWhatTheCardStores_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("how");
    for (int slot = 1; slot <= 3; ++slot)
        for (const char* how : {"typed", "pasted", "dropped"})
            QTest::addRow("description %d %s", slot, how) << slot << QString(how);
}

void TestAllegaCartella::descriptionTakesWhatTheCardStores() {
    QFETCH(int, slot);
    QFETCH(QString, how);
    // 250 is what the card stores of a description. The text is 256 characters of a to z repeated,
    // so the place of any cut shows.
    constexpr int kStored = 250;
    QString text;
    for (int i = 0; i < kStored + 6; ++i)
        text += QLatin1Char('a' + i % 26);
    const QString name = QStringLiteral("txtDesc0%1").arg(slot);
    QString shown;
    const bool seen = runModal([&](TfrmAllegaCartella* a) {
        auto* desc = child<QLineEdit>(a, name);
        desc->setFocus();
        if (how == "typed") {
            QTest::keyClicks(desc, text);
        } else if (how == "pasted") {
            // Ctrl+V pastes what was put on the clipboard.
            platform::setClipboardText(text);
            QTest::keyClick(desc, Qt::Key_V, Qt::ControlModifier);
        } else {
            QMimeData data;
            data.setText(text);
            const QPoint at = desc->rect().center();
            // The drop follows a drag enter, as in a real drag.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(desc, &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(desc, &drop);
            // The line edit must accept the drop, or the text never arrived.
            QVERIFY(drop.isAccepted());
        }
        shown = desc->text();
        QTest::mouseClick(child<QPushButton>(a, "btnApplica"), Qt::LeftButton);
    });
    QVERIFY(seen);
    // Whichever way it came in, the field holds only the first 250 characters.
    QCOMPARE(shown, text.left(kStored));
    QCOMPARE(saveCard(), QStringList{common::kAppendedInserita});
    // The saved description equals what the window showed, nothing cut further.
    QCOMPARE(savedRecord().get(fleet::SchedaVeicolo::Desc01 + slot - 1), shown);
}

// QTEST_MAIN creates the QApplication that the widgets, clipboard and events need.
QTEST_MAIN(TestAllegaCartella)
#include "tst_allegacartella.moc"
