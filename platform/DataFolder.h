#pragma once

#include <QString>

namespace voz::platform {

// The folder every subsystem keeps its work files in. On Windows this is the
// machine-wide ProgramData folder; here it is the user's XDG data home:
// $XDG_DATA_HOME/DIZazivovarIri/VOZazaro (default ~/.local/share/...).
// Used by the program and by the printer-control library alike.
QString dataFolderPath();

// The user's own application-data folder of earlier versions, the source of
// the one-time migration into the data folder.
QString legacyUserDataPath();

// Creates the folder with all missing parents, private to the user (0700).
// Returns false when it does not exist afterwards.
bool ensurePrivateFolder(const QString &path);

// True on testers' machines: the marker file "wwoqbhpxy.zn" lies in the data
// folder and brings out the test controls.
bool testMarkerPresent();

} // namespace voz::platform
