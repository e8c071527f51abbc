#pragma once

#include <QString>

namespace voz::platform {

// Shows a file or folder in the desktop's file manager, through a file URL
// (no command line). Returns whether the desktop accepted it.
bool openInFileManager(const QString &path);

} // namespace voz::platform
