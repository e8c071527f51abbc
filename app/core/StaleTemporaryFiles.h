#pragma once

#include <QStringList>

namespace voz {

// What a previous run may have left in the data folder and its work folders,
// as whole paths, removed at start-up: its temporary print and model files,
// and the temporaries of the writes it was cut off in the middle of (its
// process ended during them): whole-file writes and copies of work files,
// the crypto library's print files being encrypted or decrypted, and the
// folders print files are decrypted into (removed with what they hold).
QStringList staleWorkFiles(const QString &dataFolder);

} // namespace voz
