#pragma once

#include <QString>

namespace voz::platform {

// Deletes a file even when it is marked read-only: the file is made writable
// first, then removed. Returns true when no file of that name is left.
bool removeFileEvenIfReadOnly(const QString &path);

} // namespace voz::platform
