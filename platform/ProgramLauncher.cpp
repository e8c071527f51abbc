#include "platform/ProgramLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace voz::platform {

namespace {
std::function<bool(const QString &)> &launcherOverride()
{
    static std::function<bool(const QString &)> launcher;
    return launcher;
}
} // namespace

bool startDetachedProgram(const QString &path)
{
    if (launcherOverride())
        return launcherOverride()(path);
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    // A downloaded file carries no execute permission of its own.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return QProcess::startDetached(file.absoluteFilePath(), QStringList(), file.absolutePath());
}

void setProgramLauncher(std::function<bool(const QString &)> launcher)
{
    launcherOverride() = std::move(launcher);
}

} // namespace voz::platform
