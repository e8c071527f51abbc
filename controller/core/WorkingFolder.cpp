/*
 * Puts the library's work files directly into the platform's data folder.
 */
#include "controller/core/WorkingFolder.h"

#include "platform/DataFolder.h"

QString WorkingFolder::path()
{
    return voz::platform::dataFolderPath();
}

QString WorkingFolder::filePath(const QString &name)
{
    return path() + QLatin1Char('/') + name;
}
