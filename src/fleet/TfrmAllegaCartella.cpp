#include "fleet/TfrmAllegaCartella.h"

#include "common/CommandTable.h"
#include "common/ControlText.h"
#include "common/FieldFilter.h"
#include "common/Misc.h"
#include "common/Text.h"
#include "common/WindowRegistry.h"
#include "fleet/SchedaVeicolo.h"
#include "fleet/TfrmVeicolario.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "ui_TfrmAllegaCartella.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

using common::Trim;

namespace {

const QString kAskOverwrite = QString::fromUtf8(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kCopyFailed = QString::fromUtf8(
    "Attenzione: il sistema non permette di copiare il file nella cartella dei documenti allegati.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

QString attachmentPath(const QString& name) {
    return fleet::attachmentsFolder() + QLatin1Char('/') + name;
}

} // namespace

namespace fleet {

QString attachmentsFolder() {
    return platform::programPath(QStringLiteral("Documenti_Allegati"));
}

QString attachmentName(const QString& fileName, qsizetype width) {
    // One name for the slot, the card's record and the folder: the record holds one byte a character.
    const QString fitted = Trim(platform::fitAnsi(fileName));
    if (fitted.isEmpty() || fitted == QLatin1String(".") || fitted == QLatin1String(".."))
        return {};
    if (fitted.size() <= width)
        return fitted;
    // The extension stays, so that the copy still opens with its program; one that leaves no room for the
    // rest of the name is no extension. A leading dot starts a hidden file's name, not an extension.
    const qsizetype dot = fitted.lastIndexOf(QLatin1Char('.'));
    const qsizetype extension = dot > 0 ? fitted.size() - dot : 0;
    if (extension > 0 && extension < width)
        return fitted.left(width - extension) + fitted.mid(dot);
    // A cut may end on blanks, which the record would drop.
    return Trim(fitted.left(width));
}

} // namespace fleet

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner)
    : common::Dialog(owner)
    , ui(std::make_unique<Ui::frmAllegaCartella>()) {
    ui->setupUi(this);
    setFixedSize(size());
    setCentredOnOwner(true);
    slots_[0] = {ui->txtFile01, ui->txtDesc01, ui->btnApri01};
    slots_[1] = {ui->txtFile02, ui->txtDesc02, ui->btnApri02};
    slots_[2] = {ui->txtFile03, ui->txtDesc03, ui->btnApri03};
    // A description takes from the user's edits no more than the vehicle card stores.
    for (int i = 0; i < 3; ++i)
        slots_[i].desc->setMaxLength(fleet::SchedaVeicolo::layout().width(fleet::SchedaVeicolo::Desc01 + i));
    for (const Slot& slot : slots_) {
        QPushButton* apri = slot.apri;
        connect(slot.file, &QLineEdit::textChanged, apri,
                [apri](const QString& name) { apri->setEnabled(!Trim(name).isEmpty()); });
    }
    for (QToolButton* b : {ui->imgCancella01, ui->imgCancella02, ui->imgCancella03})
        common::drawOnFirstShow(b, [](QWidget* button) {
            static_cast<QToolButton*>(button)->setIcon(
                button->style()->standardIcon(QStyle::SP_DialogDiscardButton));
        });
    connect(ui->btnSfoglia01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia01Click);
    connect(ui->btnSfoglia02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia02Click);
    connect(ui->btnSfoglia03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia03Click);
    connect(ui->btnApri01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri01Click);
    connect(ui->btnApri02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri02Click);
    connect(ui->btnApri03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri03Click);
    connect(ui->imgCancella01, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella01Click);
    connect(ui->imgCancella02, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella02Click);
    connect(ui->imgCancella03, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella03Click);
    connect(ui->btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
    // The vehicle card stores the descriptions in Windows-1252: they take only what the code page holds.
    common::takeOnlyAnsiEverywhere(this);
}

TfrmAllegaCartella::~TfrmAllegaCartella() = default;

void TfrmAllegaCartella::sfoglia(int slot) {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Open;
    request.title = QStringLiteral("Selezionare il file da allegare:");
    // Every file, names without a dot included.
    request.filter = QStringLiteral("Tutti i file (*)");
    const QString source = platform::askFileName(this, request);
    if (source.isEmpty())
        return;
    // The copy is made under the name the card stores, so that the slot, the record and the folder agree.
    const QString name =
        fleet::attachmentName(QFileInfo(source).fileName(),
                              fleet::SchedaVeicolo::layout().width(fleet::SchedaVeicolo::File01 + slot));
    if (name.isEmpty()) {
        // No name the card can hold names this file: the command ends as a failed browse does, the slot
        // keeping what it named.
        return;
    }
    if (!QDir().mkpath(fleet::attachmentsFolder())) {
        platform::showPlain(this, kCopyFailed); // the slot keeps what it named
        return;
    }
    const QString destination = attachmentPath(name);
    if (QFileInfo::exists(destination) && !platform::askYesNo(this, kAskOverwrite)) {
        // The slot names the file already in the folder.
        common::setFieldText(slots_[slot].file, name);
        return;
    }
    // Only a file that is really in the folder is named by the slot; a failed copy leaves the folder's file
    // as it was and says so.
    if (platform::copyFileReplacing(source, destination))
        common::setFieldText(slots_[slot].file, name);
    else
        platform::showPlain(this, kCopyFailed);
}

void TfrmAllegaCartella::apri(int slot) {
    TMisc::Open(QLatin1Char('"') + attachmentPath(Trim(slots_[slot].file->text())) + QLatin1Char('"'));
}

void TfrmAllegaCartella::cancella(int slot) {
    common::emptyField(slots_[slot].file);
}

void TfrmAllegaCartella::btnApplicaClick() {
    if (Trim(ui->lblMemory->text()) != QLatin1String("veicolario"))
        return;
    if (auto* card = common::sharedWindow<TfrmVeicolario>(QStringLiteral("frmVeicolario"))) {
        QStringList files, descriptions;
        for (const Slot& slot : slots_) {
            files.append(Trim(slot.file->text()));
            descriptions.append(Trim(slot.desc->text()));
        }
        card->applyAttachments(files, descriptions);
    }
    close();
}

void TfrmAllegaCartella::btnAnnullaClick() {
    close();
}

void TfrmAllegaCartella::showSlots(const QString& callerTag, const QStringList& files,
                                   const QStringList& descriptions) {
    ui->lblMemory->setText(callerTag);
    for (int k = 0; k < 3; ++k) {
        common::setFieldText(slots_[k].file, files.value(k));
        common::setFieldText(slots_[k].desc, descriptions.value(k));
    }
}
