#pragma once
// STEP and IGES are read with Open CASCADE in a library of their own beside
// the mesh-tools library, loaded on the first such import: Open CASCADE,
// large and needed by nothing else, stays out of every session that never
// opens one of these files.
#include <vector>

namespace vezadav {

enum class ImportFormat { Step, Iges };

// The import library's one entry point: the part's triangles, nine floats
// each, in `facets`; 0 on success, -1 when the file cannot be read,
// VEZADAV_IMPORT_CANCELLED once it has found *cancelled set (see
// ImportCancel.h; null: no cancel), `facets` then empty.
using ImportRunFunction = int (*)(ImportFormat format, const char *path, std::vector<float> &facets,
                                  const int *cancelled);
constexpr const char *ImportLibraryFileName = "libVEZAdav_64_import.so";
constexpr const char *ImportRunSymbol = "vezadavImportRun";

} // namespace vezadav
