#pragma once
// Files of the program's own that start-up finds damaged. Each is moved aside
// to a name beside it, so the program starts from its defaults while the
// user keeps what was there, and is told so once.
#include <QString>
#include <QStringList>

namespace voz {

// Whether a settings file is not what the settings store writes: empty,
// not text, cut short (its last line unfinished) or unreadable as settings.
// A missing file is not damaged.
bool settingsFileIsDamaged(const QString &path);

// Moves the file to "<path>.damaged" (numbered when that is taken); the new
// path, or empty when it could not be moved.
QString keepDamagedCopy(const QString &path);

// Checks the program's two settings stores before anything reads them and
// moves each damaged one aside; the kept copies.
QStringList setAsideDamagedSettings();

} // namespace voz
