#include "app/core/DataFolderMigration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace voz {

namespace {

QStringList entriesNewestNameFirst(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::Reversed);
}

// Copies the plain files of `source` into `target`; folders are not files and
// are passed over, and a file already in the target stays as it is.
bool copyFilesWithoutOverwriting(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    for (const QString &name : entriesNewestNameFirst(source)) {
        const QString from = source + QLatin1Char('/') + name;
        const QString to = target + QLatin1Char('/') + name;
        if (QFileInfo(from).isDir() || QFileInfo::exists(to))
            continue;
        if (!QFile::copy(from, to))
            ok = false;
    }
    return ok;
}

// One level of subfolders, each copied file by file. `nameLength` > 0 keeps
// only subfolders whose names have exactly that many characters.
bool copySubfolders(const QString &source, const QString &target, int nameLength)
{
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    for (const QString &name : entriesNewestNameFirst(source)) {
        if (nameLength > 0 && name.size() != nameLength)
            continue;
        ok = copyFilesWithoutOverwriting(source + QLatin1Char('/') + name,
                                         target + QLatin1Char('/') + name) && ok;
    }
    return ok;
}

} // namespace

bool migrateLegacyDataFolder(const QString &oldFolder, const QString &dataFolder)
{
    if (oldFolder.isEmpty() || !QFileInfo(oldFolder).isDir())
        return true;
    if (!QDir().mkpath(dataFolder))
        return false;

    bool ok = true;
    const QString history = QStringLiteral("/RatePrintingHistory");
    if (QFileInfo(oldFolder + history).isDir())
        ok = copyFilesWithoutOverwriting(oldFolder + history, dataFolder + history) && ok;

    // One subfolder per printer model code, which is 10 characters long.
    const QString profiles = QStringLiteral("/Profiles");
    if (QFileInfo(oldFolder + profiles).isDir())
        ok = copySubfolders(oldFolder + profiles, dataFolder + profiles, 10) && ok;

    const QString recent = QStringLiteral("/OpenRecent");
    if (QFileInfo(oldFolder + recent).isDir())
        ok = copySubfolders(oldFolder + recent, dataFolder + recent, 0) && ok;
    return ok;
}

} // namespace voz
