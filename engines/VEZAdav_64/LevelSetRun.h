#pragma once
// Hollowing, cellular infill and lamp shades run on OpenVDB level sets in a
// library of their own beside the mesh-tools library, loaded on the first
// such run: OpenVDB, large and needed by nothing else, stays out of every
// session that never makes one.
#include "engines/VEZAdav_64/FacetSoup.h"

namespace vezadav {

enum class LevelSetKind { Hollow, CellularInfill, Lampshade };

struct LevelSetRequest
{
    LevelSetKind kind = LevelSetKind::Hollow;
    float size = 0;             // wall (hollow, infill shell) or thickness (lamp shade), mm
    float densityPercent = 0;   // cellular infill only
    const float *vertices = nullptr;
    int facetCount = 0;
    int *progress = nullptr;    // may be null; the caller reports the end
};

// The level-set library's one entry point: the resulting soup, or false when
// the input makes no grid or the run failed.
using LevelSetRunFunction = bool (*)(const LevelSetRequest &request, FacetSoup &result);
constexpr const char *LevelSetLibraryFileName = "libVEZAdav_64_levelsets.so";
constexpr const char *LevelSetRunSymbol = "vezadavLevelSetRun";

// In the mesh-tools library: loads the level-set library from the folder the
// mesh-tools library was loaded from and runs the request. False, with a
// message on standard error the first time, when the library or its entry
// point is missing.
bool runLevelSet(const LevelSetRequest &request, FacetSoup &result);

} // namespace vezadav
