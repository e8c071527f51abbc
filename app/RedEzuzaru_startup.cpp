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
    if (splash) {
        splash->hide();
        splash->deleteLater();
        splash = nullptr;
    }
}

void RedEzuzaru::renderPreview()
{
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
