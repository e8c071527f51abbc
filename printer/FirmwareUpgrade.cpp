/*
 * Runs the firmware page: finds out which image the device needs, obtains it, writes it on a
 * worker thread and waits for the printer to restart. refreshFirmwareInfo fills the page,
 * prepareBundledFirmware turns the choice into state, imagePath and useLocalImage, and the Upgrade
 * slot acts on these before writeImage takes over. state is 0 for no update, 1 for a download, 2
 * for a built-in image and 3 for a needed image the program lacks. A wait can end because the
 * program is closing, and the code then returns without going on.
 */
#include "printer/FirmwareUpgrade.h"

#include "app/ModalWithoutLoop.h"
#include "app/ScreenDensity.h"
#include "app/core/AppVersion.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "controller/interface/RERuzeririzur.h"
#include "platform/DataFolder.h"
#include "printer/FirmwareUpgradeForm.h"
#include "printer/PacedWait.h"
#include "printer/PrinterInfo.h"
#include "printer/UpgradeThread.h"
#include "records/ModelCodeTests.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QPointer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextStream>

using modelcodes::containsAny;

FirmwareUpgrade::FirmwareUpgrade(QWidget *parent)
    : QWidget(parent), ui(new Ui::FirmwareUpgrade), printerInfo(new PrinterInfo)
{
    ui->setupUi(this);
    folder = voz::platform::dataFolderPath();
    ui->ReleaseNoteScrollArea->hide();
    ui->progressBar->hide();
}

FirmwareUpgrade::~FirmwareUpgrade()
{
    // Destroying a QThread that is still running aborts the program, so the write has to end
    // first.
    if (upgradeThread) {
        upgradeThread->wait();
        delete upgradeThread;
    }
    delete printerInfo;
    delete ui;
}

// Copies what printerInfo holds at this moment without refreshing it, so updatePrinterInfo() has
// to come first when current values are needed.
voz::firmware::DeviceFacts FirmwareUpgrade::deviceFacts() const
{
    voz::firmware::DeviceFacts facts;
    facts.modelName = printerInfo->printerModelName;
    facts.revisionB = printerInfo->isMwRevisionB;
    facts.firmwareVersion = printerInfo->firmwareVersion;
    facts.wifiBoxFirmwareVersion = printerInfo->wifiBoxFirmwareVersion;
    facts.serial = printerInfo->printerSerial;
    facts.wifiBoxSn = printerInfo->wifiBoxSn;
    facts.modeName = printerInfo->modeName;
    return facts;
}

bool FirmwareUpgrade::isOlderVersion(const QString &a, const QString &b) const
{
    return compareVersion(a) < compareVersion(b);
}

// Gives 0 both when the versions differ and when the latest one is not known yet.
int FirmwareUpgrade::matchesAppVersion() const
{
    if (appLatestVersion.isEmpty())
        return 0;
    return compareVersion(voz::appVersion()) == compareVersion(appLatestVersion) ? 1 : 0;
}

void FirmwareUpgrade::refreshFirmwareInfo()
{
    ui->progressBar->hide();
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->lbl_Message->setText(tr("Updating printer firmware..."));
    downloadMode = false;
    requestFinished = false;
    printerInfo->updatePrinterInfo();
    const bool box = voz::firmware::isWifiBoxSerial(printerInfo->printerSerial);
    deviceKey = box ? QStringLiteral("8RWB1") : printerInfo->printerModelName;
    // The check is repeated for another device, for an empty key and for a box in station mode.
    // Otherwise latestVersion and releaseNotes from the last check are shown again. Starting an
    // upgrade empties lastCheckedKey, which forces a new check on the next refresh.
    if (deviceKey != lastCheckedKey || lastCheckedKey.isEmpty() || (box && printerInfo->modeName == QLatin1String("station"))) {
        lastCheckedKey = deviceKey;
        getLatestFW();
        if (voz::programClosing())
            return;
    }
    ui->lbl_CurrentVersion_Value->setText(printerInfo->firmwareVersion);
    ui->lbl_NewVersion_Value->setText(latestVersion);
    ui->stackedWidget->setCurrentIndex(0);
    ui->btn_FirmwareUpgrade_Cancel->setEnabled(true);
    ui->lbl_FirmwareAutoUpgrade->show();
    ui->lbl_ImageMissing->hide();
    const bool notes = !releaseNotes.isEmpty();
    ui->ReleaseNoteScrollArea->setVisible(notes);
    if (notes)
        ui->lbl_ReleaseNote->setText(releaseNotes);
    // With release notes the buttons sit 150 pixels lower, to leave room for the text.
    const int y = notes ? 360 : 210;
    ui->btn_FirmwareUpgrade_Cancel->move(10, y);
    ui->btn_FirmwareUpgrade_Upgrade->move(209, y);
    // Opened from the dashboard's button: the page keeps saying what it lacks.
    if (state == 3)
        showImageMissing();
}

// Returns the number it stores in state. It uses latestVersion and printerInfo as they stand, so
// both must be up to date. Call it after refreshFirmwareInfo, which turns Cancel on and would undo
// the locked Cancel of a mandatory update.
int FirmwareUpgrade::prepareBundledFirmware()
{
    using voz::firmware::BundledChoice;
    QDir().mkpath(folder + QStringLiteral("/firmware"));
    useLocalImage = true;
    const BundledChoice choice = voz::firmware::chooseFirmware(deviceFacts(), latestVersion);
    switch (choice.kind) {
    case BundledChoice::MandatoryWithoutImage:
        return lackImage(QString());
    case BundledChoice::Mandatory: {
        const QString resource = QLatin1String(voz::firmware::kBundledFolder) + choice.image;
        // An image that is absent from the program's resources counts as no update, unlike one
        // that fails the next test, which leads to state 3.
        if (!QFile::exists(resource)) {
            state = 0;
            return 0;
        }
        if (!voz::firmware::isRealBundledImage(resource, choice.image))
            return lackImage(choice.version);
        imagePath = resource;
        ui->btn_FirmwareUpgrade_Cancel->setEnabled(false);
        ui->lbl_NewVersion_Value->setText(choice.version);
        state = 2;
        return 2;
    }
    case BundledChoice::Download:
        // Only the target path is settled here; the download itself starts when Upgrade is
        // clicked.
        imagePath = folder + QStringLiteral("/firmware/") + voz::firmware::downloadTargetName(printerInfo->printerModelName);
        useLocalImage = false;
        ui->btn_FirmwareUpgrade_Cancel->setEnabled(true);
        ui->lbl_FirmwareAutoUpgrade->hide();
        state = 1;
        return 1;
    case BundledChoice::None:
        break;
    }
    state = 0;
    return 0;
}

// A printer needs an image the program lacks (a placeholder stands in for it,
// or none is known): the page says so and leaves the way on open. Nothing is
// sent unless the user picks an image file.
int FirmwareUpgrade::lackImage(const QString &version)
{
    // An image left by an earlier download on this page is not this printer's.
    imagePath.clear();
    lackedVersion = version;
    state = 3;
    showImageMissing();
    return 3;
}

// refreshFirmwareInfo calls this last, because it overrides the version text, the visibility and
// the button positions set there.
void FirmwareUpgrade::showImageMissing()
{
    if (!lackedVersion.isEmpty())
        ui->lbl_NewVersion_Value->setText(lackedVersion);
    ui->btn_FirmwareUpgrade_Cancel->setEnabled(true);
    ui->lbl_FirmwareAutoUpgrade->hide();
    ui->ReleaseNoteScrollArea->hide();
    ui->lbl_ImageMissing->show();
    ui->btn_FirmwareUpgrade_Cancel->move(10, 290);
    ui->btn_FirmwareUpgrade_Upgrade->move(209, 290);
}

// True once for a model and version, then false until either changes. Only the last device is
// remembered, so returning to an earlier one gives the notice again.
bool FirmwareUpgrade::takeMissingImageNotice()
{
    const QString device = printerInfo->printerModelName + QLatin1Char('/') + printerInfo->firmwareVersion;
    if (state != 3 || missingImageNoticed == device)
        return false;
    missingImageNoticed = device;
    return true;
}

// A cancelled dialog passes an empty text to answered. With imageDialogAnswer set, answered runs
// before this method returns, otherwise only after the dialog has closed, so work that depends on
// the choice belongs inside it.
void FirmwareUpgrade::askForImage(std::function<void(const QString &chosen)> answered)
{
    if (imageDialogAnswer) {
        QFileDialog dialog(nullptr, tr("Select a Bin"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setNameFilter(QStringLiteral("files(*.bin)"));
        answered(imageDialogAnswer(dialog));
        return;
    }
    auto *dialog = new QFileDialog(nullptr, tr("Select a Bin"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(QStringLiteral("files(*.bin)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Without a loop of its own (see ModalWithoutLoop.h), and modal to the
    // whole program: nothing else is done on the page before the answer.
    voz::showModalWithoutLoop(*dialog, [self = QPointer<FirmwareUpgrade>(this), dialog,
                                        answered = std::move(answered)](int result) {
        // The page may have been destroyed while the dialog was open. The callback from the
        // Upgrade slot uses the page's this, so it must not run then.
        if (self)
            answered(result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString());
    });
}

void FirmwareUpgrade::on_btn_FirmwareUpgrade_Upgrade_clicked()
{
    upgradeSucceeded = false;
    const bool testMode = voz::platform::testMarkerPresent() && useLocalImage;
    const bool box = printerInfo->printerSerial.endsWith(QLatin1String(",8RWB1"));
    // With a connectionType other than 0 the upgrade stops here: page 4 is shown and nothing is
    // sent. Boxes and test runs are exempt.
    if (!testMode && printerInfo->connectionType != 0 && !box) {
        ui->stackedWidget->setCurrentIndex(4);
        // Nothing follows the pause, which a close ends early.
        if (voz::pacedWait(50, 40) == voz::WaitEnd::Closing)
            return;
        return;
    }
    // Clears a -1 left by an earlier write, which writeImage would otherwise take for a failure of
    // this one.
    upgradeProgress.result.storeRelease(0);
    lastCheckedKey.clear();
    ui->btn_FirmwareUpgrade_Upgrade->setEnabled(false);
    ui->stackedWidget->setCurrentIndex(1);

    // The callback calls writeImage itself, so the slot has to return after this or the image
    // would be written twice. A cancelled dialog leaves imagePath as it was, and writeImage
    // decides by that path.
    if (useLocalImage && (testMode || state == 3)) {
        askForImage([this, box](const QString &chosen) {
            if (!chosen.isEmpty()) {
                imagePath = chosen;
                qDebug() << Q_FUNC_INFO << __LINE__ << "savePath" << imagePath << "wifibox FW testing:" << imagePath;
            }
            writeImage(box);
        });
        return;
    }
    if (!useLocalImage) {
        // The check's reply is read as a check, also after a failed download.
        downloadMode = false;
        startRequest(QUrl(checkUrl));
        if (waitForRequest(100) == voz::WaitEnd::Closing) {
            abortRequest();
            return;
        }
        downloadMode = true;
        const bool downloaded = downloadFile(QUrl(downloadUrl));
        if (voz::programClosing())
            return;
        // After a failed download no write is tried, and Upgrade is turned on again for another
        // attempt.
        if (!downloaded) {
            ui->stackedWidget->setCurrentIndex(3);
            ui->btn_FirmwareUpgrade_Upgrade->setEnabled(true);
            return;
        }
    }
    writeImage(box);
}

void FirmwareUpgrade::writeImage(bool box)
{
    // Without an image meant for the device (none chosen, or a placeholder of
    // ours) nothing is sent: the page goes back to where it was.
    if (!voz::firmware::isSendableImage(imagePath)) {
        ui->stackedWidget->setCurrentIndex(0);
        ui->btn_FirmwareUpgrade_Upgrade->setEnabled(true);
        return;
    }

    if (voz::programClosing())
        return;
    // Declared outside the block below because constData() points into these bytes, which must
    // stay alive until the thread has ended.
    const QByteArray path = imagePath.toLocal8Bit();
    // The thread object of an earlier upgrade is kept after its run, so it is removed here, once
    // it has surely ended.
    if (upgradeThread) {
        upgradeThread->wait();
        delete upgradeThread;
    }
    {
        // A half-written image leaves the printer unable to start: the window
        // refuses a close until the write has ended, so this loop does not
        // look at the close.
        const voz::UncuttableWorkScope uncuttable(voz::UncuttableWork::FirmwareWrite);
        upgradeThread = new UpgradeThread;
        upgradeThread->filePath = path.constData();
        upgradeThread->start(QThread::InheritPriority);
        ui->progressBar->setRange(0, 100);
        ui->progressBar->setValue(0);
        ui->progressBar->show();
        while (!upgradeThread->isFinished()) {
            ui->progressBar->setValue(upgradeProgress.percentNow());
            // The image is written whole: a close meanwhile waits for the
            // write, then ends the upgrade below.
            if (voz::processPendingEvents() == voz::WaitEnd::Closing)
                break;
            voz::scaledSleep(10);
        }
        // After a break the thread may still be writing. This blocks until it has ended, while
        // uncuttable is still in force.
        upgradeThread->wait();
    }
    if (voz::programClosing())
        return;
    // A range of 0 to 0 makes QProgressBar show a busy animation instead of a percentage. The next
    // write or refresh sets 0 to 100 again.
    ui->progressBar->setMaximum(0);

    // Looked at only after wait(), when the thread can no longer change it. A value other than -1
    // counts as success.
    if (upgradeProgress.result.loadAcquire() == -1) {
        ui->stackedWidget->setCurrentIndex(3);
        return;
    }
    // A box gets neither the restart wait nor page 2 and goes straight to the common end.
    if (!box) {
        if (!waitForRestart())
            return;
        // Shows the version that was offered, not one read back from the printer.
        ui->lbl_CurrentVersion_Value_After->setText(ui->lbl_NewVersion_Value->text());
        ui->stackedWidget->setCurrentIndex(2);
    }
    ui->progressBar->hide();
    ui->btn_FirmwareUpgrade_Upgrade->setEnabled(true);
    // The Upgrade slot clears this and only this line sets it, so it stays false after a refused
    // image, a failed write or a close.
    upgradeSucceeded = true;
}

// The printer restarts with its new firmware; some models take longer.
bool FirmwareUpgrade::waitForRestart()
{
    using voz::WaitEnd;
    // Copied because updatePrinterInfo() below may change the name while later tests still need
    // the one the upgrade started with.
    const QString model = printerInfo->printerModelName;
    // The waits add up for a model named in several tests: zu1DA3V0 goes through pacedWait(30,
    // 1500), then (30, 2500), then (60, 8000). A false result means that the program is closing,
    // and writeImage then returns at once.
    if (voz::pacedWait(30, 1500) == WaitEnd::Closing)
        return false;
    if (containsAny(model, {"ts1CP0A0", "ts1SW0A0", "ts1SW0B0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0",
                            "zu1DA3V0", "de1ZE1Z0", "ts1FPEA0"})
        && voz::pacedWait(30, 2500) == WaitEnd::Closing)
        return false;
    // These models get the listener and the printer update here and once more below, after the
    // longer wait.
    if (containsAny(model, {"ts1MW0C0", "do1VE0D0", "ts1MW0A0"})) {
        if (voz::pacedWait(60, 3000) == WaitEnd::Closing)
            return false;
        startScheduledListener(0);
        printerInfo->updatePrinterInfo();
    }
    if (model.startsWith(QLatin1String("zu1DA3V0")) && voz::pacedWait(60, 8000) == WaitEnd::Closing)
        return false;
    startScheduledListener(0);
    printerInfo->updatePrinterInfo();
    // Error E2 adds one more wait; the printer's data is not read again after it.
    if (printerInfo->errorCode == QLatin1String("E2"))
        return voz::pacedWait(30, 2000) != WaitEnd::Closing;
    return true;
}

void FirmwareUpgrade::on_btn_FirmwareUpgrade_Cancel_clicked()
{
    hide();
}

void FirmwareUpgrade::on_btn_FirmwareUpgrade_OK_clicked()
{
    emit leaveFWUpgrade();
    ui->stackedWidget->setCurrentIndex(0);
    hide();
}

void FirmwareUpgrade::on_btn_FirmwareUpgrade_Retry_clicked()
{
    // writeImage leaves Upgrade turned off after a failed write, so going back to the first page
    // has to turn it on again.
    ui->btn_FirmwareUpgrade_Upgrade->setEnabled(true);
    ui->stackedWidget->setCurrentIndex(0);
}

void FirmwareUpgrade::on_btn_FirmwareUpgrade_Cancel_2_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
    hide();
}

void FirmwareUpgrade::on_btn_FirmwareUpgrade_CancelViaUSB_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
    hide();
}

// QFile creates no folders, so mkpath comes first. When the file cannot be opened, the line is
// dropped without notice.
void FirmwareUpgrade::log(QString text)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/aaaa.txt"));
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return;
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral(" Log : ") + text + QLatin1Char('\n');
    file.write(line.toLatin1());
}

void FirmwareUpgrade::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    QFont font(QStringLiteral("Calibri"), 12);
    font.setBold(true);
    const int dpi = voz::screenLogicalDpiX();
    // Above 96 dpi the density alone decides: 144 gives 10 points, 120 gives 11. Up to 96 the
    // language decides, and languages not listed keep 12.
    if (dpi > 132) {
        font.setPointSize(10);
    } else if (dpi > 96) {
        font.setPointSize(11);
    } else {
        // The translation of this key serves as the language's name. Without one, tr() returns the
        // key itself, which matches no name, so 12 points stay.
        const QString language = tr("current_language");
        if (language == QLatin1String("German"))
            font.setPointSize(11);
        else if (language == QLatin1String("Japanese"))
            font.setPointSize(10);
        else if (language == QLatin1String("Thai"))
            font.setPointSize(8);
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->lbl_FirmwareAutoUpgrade), static_cast<QWidget *>(ui->btn_FirmwareUpgrade_Upgrade),
                       static_cast<QWidget *>(ui->lbl_CurrentVersion), static_cast<QWidget *>(ui->lbl_NewVersion)})
        w->setFont(font);
}
