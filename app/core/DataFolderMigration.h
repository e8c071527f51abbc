#pragma once

#include <QString>

namespace voz {

// Copies the records of earlier versions from the user's own folder into the
// data folder, once: print history files, the profiles of each printer model
// (subfolders with 10-character names) and the recent-file entries. Nothing is
// moved and nothing existing is overwritten. Returns true when every copy that
// was needed succeeded (a missing old folder needs none), so the caller can
// try again on the next start otherwise.
bool migrateLegacyDataFolder(const QString &oldFolder, const QString &dataFolder);

} // namespace voz
