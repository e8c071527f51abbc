/*
 * Saves the main window's placement in the program's stored settings, overwriting the values of
 * the previous save.
 */
#include "app/core/WindowPlacement.h"

#include "app/core/AppVersion.h"

#include <QSettings>

namespace voz {

void storeWindowPlacement(const WindowPlacement &placement)
{
    QSettings settings(settingsOrganisation(), settingsApplication());
    settings.setValue(QStringLiteral("geometry"), placement.geometry);
    settings.setValue(QStringLiteral("windowState"), placement.windowState);
    settings.setValue(QStringLiteral("Resolution"), placement.resolution);
    settings.setValue(QStringLiteral("screenNumber"), placement.screenNumber);
    settings.setValue(QStringLiteral("screenCount"), placement.screenCount);
    // Writes the values out before returning, so they survive a process that ends abruptly soon
    // after.
    settings.sync();
}

} // namespace voz
