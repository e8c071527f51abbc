#pragma once

#include <QString>

namespace voz::platform {

// Copies a file the way QFile::copy does (never over an existing target,
// false into a missing folder), letting the kernel move the bytes.
bool copyFileNoReplace(const QString &from, const QString &to);

// A second name for a file that is only read through it, such as a copy
// that is sent and deleted: a hard link where the filesystem allows one,
// otherwise a copy as above. Never over an existing target.
bool linkOrCopyFile(const QString &from, const QString &to);

} // namespace voz::platform
