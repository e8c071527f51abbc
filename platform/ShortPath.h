#pragma once

#include <QString>

namespace voz::platform {

// Windows hands 8.3 short paths to the engines so that they never see
// non-ASCII characters. Linux paths are byte strings: the path is used as is.
inline QString shortPath(const QString &path) { return path; }

} // namespace voz::platform
