#pragma once
// Parts of the mesh tools that need a large library of their own (OpenVDB,
// Open CASCADE) are built as libraries beside the mesh-tools library and
// loaded on their first use, so that a session which never needs them never
// maps them.

namespace vezadav {

// The entry point `symbol` of the library `fileName` in the folder the
// mesh-tools library was loaded from; the library stays loaded for the rest
// of the process. Null, with a message on standard error naming `purpose`,
// when the library or its entry point is missing.
void *siblingEntryPoint(const char *fileName, const char *symbol, const char *purpose);

} // namespace vezadav
