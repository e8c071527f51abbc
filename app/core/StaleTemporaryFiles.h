#pragma once

#include <QStringList>

namespace voz {

// Temporary print and model files a previous run may have left in the data
// folder, removed at start-up.
QStringList staleTemporaryFileNames();

// Removes them from `folder`, read-only ones included.
void removeStaleTemporaryFiles(const QString &folder);

} // namespace voz
