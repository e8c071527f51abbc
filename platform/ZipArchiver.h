#pragma once

// The archiver the colour and print packages are built with: adds every
// plain file of a folder to a zip archive, the way "a -tzip archive
// folder/*.*" does; an existing archive keeps its entries (an entry of the
// same name is replaced). The archive itself is never added to itself.

#include <QString>

namespace voz::platform {

// 0 when the archive was written; otherwise a non-zero code and nothing
// replaced.
int zipAddFolder(const QString &archivePath, const QString &sourceFolder);

} // namespace voz::platform
