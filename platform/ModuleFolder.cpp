#include "platform/ModuleFolder.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace voz::platform {

QString programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

QString moduleFolder(const void *addressInModule)
{
    Dl_info info {};
    if (addressInModule && dladdr(addressInModule, &info) != 0 && info.dli_fname
        && info.dli_fname[0] == '/') {
        const QString path = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
        if (!path.isEmpty())
            return QFileInfo(path).absolutePath();
    }
    return programFolder();
}

} // namespace voz::platform
