#pragma once

#include <QStringList>

namespace voz {

// Temporary print and model files a previous run may have left in the data
// folder, each to be appended to the folder's path; removed at start-up.
QStringList staleTemporaryFileNames();

// The temporaries of work-file copies a previous run was cut off in the
// middle of (its process ended during the copy), in the data folder and its
// work folders: whole paths, removed at start-up.
QStringList stalePartialCopies(const QString &dataFolder);

} // namespace voz
