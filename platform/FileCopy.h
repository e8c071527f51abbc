#pragma once

#include <QString>

namespace voz::platform {

// Copies a file the way QFile::copy does (never over an existing target,
// false into a missing folder), letting the kernel move the bytes.
bool copyFileNoReplace(const QString &from, const QString &to);

} // namespace voz::platform
