#include "platform/FileRemoval.h"

#include <QFile>
#include <QFileInfo>

namespace voz::platform {

bool removeFileEvenIfReadOnly(const QString &path)
{
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir())
        return false;
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner);
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace voz::platform
