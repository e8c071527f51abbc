#include "platform/FileManager.h"

#include <QDesktopServices>
#include <QUrl>

namespace voz::platform {

bool openInFileManager(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace voz::platform
