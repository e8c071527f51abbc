// Start-up completion of the main window, after it is shown.

#include "app/RedEzuzaru.h"

#include "app/core/DataFolderMigration.h"
#include "app/core/AppVersion.h"
#include "app/core/ProcessState.h"
#include "dialogs/SplpshScreen.h"
#include "platform/DataFolder.h"

#include <QSettings>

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

void RedEzuzaru::renderPreview()
{
    startupCompleted = true;
    openPendingStartupFile();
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
    if (!startupCompleted || pendingStartupFile.isEmpty() || pendingStartupFileOpened)
        return;
    pendingStartupFileOpened = true;
    const QString path = pendingStartupFile;
    pendingStartupFile.clear();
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
