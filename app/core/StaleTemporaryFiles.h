#pragma once

#include <QStringList>

namespace voz {

// Temporary print and model files a previous run may have left in the data
// folder, each to be appended to the folder's path; removed at start-up.
QStringList staleTemporaryFileNames();

} // namespace voz
