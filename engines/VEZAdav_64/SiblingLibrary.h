#pragma once
// Parts of the mesh tools that need a large library of their own (OpenVDB,
// Open CASCADE, Coin) are built as libraries or programs beside the
// mesh-tools library and loaded or started on their first use, so that a
// session which never needs them never maps them.
#include <string>

namespace vezadav {

// The path of the file `fileName` in the folder the mesh-tools library was
// loaded from.
std::string siblingPath(const char *fileName);

// The entry point `symbol` of the library `fileName` in the folder the
// mesh-tools library was loaded from; the library stays loaded for the rest
// of the process. Null, with a message on standard error naming `purpose`,
// when the library or its entry point is missing.
void *siblingEntryPoint(const char *fileName, const char *symbol, const char *purpose);

} // namespace vezadav
