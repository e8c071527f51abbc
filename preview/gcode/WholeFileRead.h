#pragma once
// A file read whole into memory, in pieces: one read of a whole file is a
// single system call, which the kernel finishes before the process can end
// (hundreds of megabytes take seconds on busy cores), so the close would
// wait for it.

#include <QByteArray>
#include <QString>

namespace voz::gcode {

// The file's bytes into `bytes`, with room kept for `spare` more bytes.
// False when the file cannot be opened or read whole.
bool readWholeFile(const QString &path, QByteArray &bytes, int spare = 0);

} // namespace voz::gcode
