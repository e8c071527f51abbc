#pragma once

#include <QString>

#include <atomic>

namespace voz::platform {

// Copies a file the way QFile::copy does (never over an existing target,
// false into a missing folder), letting the kernel move the bytes. The copy
// is whole or absent: it is written as a WholeFileWrite (WholeFileWrite.h)
// and takes the target's name only once complete. A `stop` raised meanwhile
// (the window's close) ends it early, with no target and no temporary left.
bool copyFileNoReplace(const QString &from, const QString &to, const std::atomic<bool> *stop = nullptr);

// A second name for a file that is only read through it, such as a copy
// that is sent and deleted: a hard link where the filesystem allows one,
// otherwise a copy as above. Never over an existing target.
bool linkOrCopyFile(const QString &from, const QString &to);

} // namespace voz::platform
