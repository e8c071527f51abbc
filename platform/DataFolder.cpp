#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace voz::platform {

namespace {
QString xdgDataHome()
{
    const QString fromEnv = qEnvironmentVariable("XDG_DATA_HOME");
    if (!fromEnv.isEmpty() && QDir::isAbsolutePath(fromEnv))
        return QDir::cleanPath(fromEnv);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share"));
}
} // namespace

QString dataFolderPath()
{
    return xdgDataHome() + QStringLiteral("/DIZazivovarIri/VOZazaro");
}

QString legacyUserDataPath()
{
    // Earlier versions kept their records in the per-user folder named after
    // the executable.
    return xdgDataHome() + QStringLiteral("/VOZazaro");
}

bool ensurePrivateFolder(const QString &path)
{
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir(path).exists();
}

bool testMarkerPresent()
{
    return QFile::exists(dataFolderPath() + QStringLiteral("/wwoqbhpxy.zn"));
}

} // namespace voz::platform
