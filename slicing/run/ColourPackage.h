#pragma once

// Builds the colour package "Color3cp/0.3cp" of the data folder: a single
// archive of "ColorTemp" (or "SyncTemp"), or the two-level form holding
// "Z01.3cp" and "K01.3cp". Each archive is made by an archiver worker on a
// thread of its own while the caller's thread runs its event loop.

#include <QString>

struct ColourPackageRequest
{
    QString folder;                 // the data folder
    bool twoLevelInk = false;       // the model's ink kind contains "JB;VUR;"
    bool colourInkjetPrint = false; // the slice was made with colour inkjet
    bool colourInkjetOn = false;    // the colour switch now
    bool syncPrinting = false;
};

// 0 when "Color3cp/0.3cp" exists afterwards; non-zero when an archive failed
// (the build stops at once) or the package is missing.
unsigned buildColourPackage(const ColourPackageRequest &request);
