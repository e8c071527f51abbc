#pragma once

#include <QString>

namespace voz {

// The comparable integer of a dotted version text: each part is a number, or
// one ASCII letter counting from 10 ("a" and "A" are 10), and every part
// shifts the ones before it two decimal places: "2.1.2" and "2.1.02" give
// 20102, "1.0.a" 10010. A part that is no number counts 0.
int versionInteger(const QString &text);

// The update service offers any other version, an older one as well.
bool isOtherVersion(const QString &local, const QString &offered);

} // namespace voz
