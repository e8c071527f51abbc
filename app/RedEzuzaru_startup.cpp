// Start-up completion of the main window, after it is shown.

#include "app/RedEzuzaru.h"

#include "account/loginprofile.h"
#include "dialogs/Privacy.h"

#include "app/core/DataFolderMigration.h"
#include "app/core/AppVersion.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProcessState.h"
#include "dialogs/SplpshScreen.h"
#include "files/core/ModelRecordConversion.h"
#include "platform/DataFolder.h"
#include "tools/frame_object_list.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

void RedEzuzaru::connectSettingSignals()
{
    closing = false;
    wireSettingsPanel();
    if (splash) {
        splash->hide();
        splash->deleteLater();
        splash = nullptr;
    }
}

// The last step of start-up, once the window is shown: consent, the first
// printer, the banner, the account panel and a file from the command line.
void RedEzuzaru::renderPreview()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "renderPreview S";
    if (objectList)
        objectList->on_btn_collapased_clicked();
    // Before the consent question, which a settings file started anew asks again.
    if (!closing)
        reportDamagedFiles();
    // The first printer choice joins the first discovery pass when the
    // printer picker is pressed.
    if (!closing && showFeedbackDialog() == voz::WaitEnd::Closing)
        return;
    // Closed meanwhile: nothing more is set up, and nothing opens.
    if (voz::requestedProgramExit())
        return;
    layoutSmartBanner();
    loadUnitSetting();
    loginSetupRunning = true;
    btn_Save->hide();
    btn_Save_2->hide();
    const int w = widgetPrinterDetails->width();
    const int h = widgetPrinterDetails->height();
    lbl_outOfBoundary->setGeometry(0, h - 50, w, 50);
    lbl_outOfBoundary_right->move(objectListExpanded ? w - 225 : w - 58, 0);

    btn_SaveFile->setEnabled(false);
    btn_DeleteFile->setEnabled(false);
    if (!loginDialogsCreated) {
        loginDialogsCreated = true;
        loginProfile.get();
        connectMenuSignals();
        setUpAccount();
    }
    loginSetupRunning = false;
    toolbarChecker();
    btn_UserLogin->setEnabled(true);
    btn_UserLogin_2->setEnabled(true);

    // An empty recent list leaves nothing worth keeping in "OpenRecent".
    QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
    settings.beginGroup(QStringLiteral("recentlyPath"));
    const bool noRecentFiles = settings.childKeys().isEmpty() && settings.childGroups().isEmpty();
    settings.endGroup();
    QDir recentFolder(dataFolder + QStringLiteral("/OpenRecent"));
    if (noRecentFiles && !dataFolder.isEmpty() && recentFolder.exists())
        recentFolder.removeRecursively();

    // The reselection reads the printer list, which the first discovery pass
    // completes; on a network that pass waits a second for replies. The
    // window shows its complete picture meanwhile, with the remembered
    // printer standing in, and the reselection and the file named on the
    // command line follow when the pass ends. The pass is watched before its
    // state is read, so that an end in between is not missed; a second join
    // finds nothing left to do.
    afterFirstDiscoveryPass = [this] { completeStartup(); };
    if (discoveryThread)
        connect(discoveryThread, &QThread::finished, this, &RedEzuzaru::finishFirstDiscoveryPass,
                Qt::QueuedConnection);
    if (!discoveryThread || discoveryThread->isFinished())
        finishFirstDiscoveryPass();
}

// Start-up's steps that need the first discovery pass's printers.
void RedEzuzaru::completeStartup()
{
    // A close under way waits for its workers in nested loops, where this
    // can come in: nothing more starts then.
    if (voz::programClosing())
        return;
    reselectLastPrinter();
    if (voz::programClosing())
        return;
    startupCompleted = true;
    openPendingStartupFile();
    checkForUpdateAfterStartup();
    qDebug() << Q_FUNC_INFO << __LINE__ << "renderPreview E";
}

// Asks once per run for the privacy and feedback consent, then, on a first
// run, waits until a printer has been chosen. The policy dialog is made only
// when the consent is asked.
voz::WaitEnd RedEzuzaru::showFeedbackDialog()
{
    if (feedbackPromptDone)
        return voz::WaitEnd::Done;
    feedbackPromptDone = true;
    privacyPromptShown = true;
    QSettings suite(voz::accountSettingsOrganisation(), voz::settingsApplication());
    if (!suite.value(QStringLiteral("FeedBack"), false).toBool()) {
        privacyDialog->setModal(true);
        privacyDialog->move(2, 29);
        privacyDialog->showPolicy(width() - 4, height() - 31, uiLanguage);
        const bool accepted = privacyDialog->exec() == QDialog::Accepted;
        // Closing the program answers nothing.
        if (voz::requestedProgramExit())
            return voz::WaitEnd::Closing;
        suite.setValue(QStringLiteral("FeedBack"), accepted);
        QSettings application(voz::settingsOrganisation(), voz::settingsApplication());
        application.setValue(QStringLiteral("FeedBack"), accepted);
    }
    // From here a first choice is remembered, and that ends the wait.
    startupPromptDone = true;
    return waitForFirstPrinterChoice();
}

// The 3D view is ready: the files named on the command line take turns as the
// pending file, so the last one is opened.
void RedEzuzaru::checkAndRenderModelByInitializeInput()
{
    for (const QString &file : qAsConst(commandLineFiles))
        pendingStartupFile = file;
    openPendingStartupFile();
}

// Opens the pending file once both the view is ready and start-up has
// completed, whichever of the two comes last.
void RedEzuzaru::openPendingStartupFile()
{
    if (!startupCompleted || pendingStartupFileOpened)
        return;
    // A name on the command line that is no file is not passed over in
    // silence: the user would wait for a model that never comes. A folder,
    // a device or a pipe is there, and is told as what it is.
    const QStringList unopenable = std::exchange(unopenableStartupArguments, QStringList());
    for (const QString &name : unopenable) {
        const QFileInfo info(name);
        askNotice(10, info.isDir() ? 10 : info.exists() ? 12 : 6, QDir::toNativeSeparators(name));
    }
    if (pendingStartupFile.isEmpty())
        return;
    pendingStartupFileOpened = true;
    const QString path = pendingStartupFile;
    pendingStartupFile.clear();
    // A print file named at start-up is shown as one chosen in the dialog,
    // with its preview panel set up for it.
    previewFromPrintFile = isPrintFileSuffix(QFileInfo(path).suffix().toLower());
    OpenRODIzezIzavozirIzivoTFile(path, 0, -1);
}

// Copies the old per-user records in once. The flag is set only when every
// needed copy succeeded, so a failed copy is tried again on the next start;
// copies never overwrite, so a repeat is harmless.
void RedEzuzaru::migrateDataFolder()
{
    if (voz::migrateLegacyDataFolder(voz::platform::legacyUserDataPath(), dataFolder)) {
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        settings.setValue(QStringLiteral("IsDirMoved"), true);
    }
}
