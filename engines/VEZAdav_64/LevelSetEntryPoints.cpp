// The mesh-tools library's hollowing, cellular infill and lamp-shade entry
// points: each runs in the level-set library (loaded beside this one on the
// first run) and publishes its result here, where the caller releases it.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include "engines/VEZAdav_64/FacetSoup.h"
#include "engines/VEZAdav_64/LevelSetRun.h"
#include "engines/VEZAdav_64/ResultArrays.h"
#include "engines/VEZAdav_64/SiblingLibrary.h"

#include <vector>

namespace vezadav {

bool runLevelSet(const LevelSetRequest &request, FacetSoup &result)
{
    static const auto run = reinterpret_cast<LevelSetRunFunction>(siblingEntryPoint(
        LevelSetLibraryFileName, LevelSetRunSymbol, "level-set runs (hollowing, cellular infill, lamp shades)"));
    return run && run(request, result);
}

// Runs a request and publishes its soup: the result array and its facet
// count, or null and 0 when the run failed or left nothing.
float *publishedRun(const LevelSetRequest &request, int &count)
{
    count = 0;
    reportProgress(request.progress, 0);
    try {
        FacetSoup soup;
        if (runLevelSet(request, soup))
            return publishSoup(soup, &count);
    } catch (...) {
        count = 0;
    }
    return nullptr;
}

} // namespace vezadav

using namespace vezadav;

extern "C" {

void hollowFromData(float wall, const float *vertices, int facetCount, float **outVertices, int *outFacetCount,
                    int *progress)
{
    int count = 0;
    float *published = publishedRun({LevelSetKind::Hollow, wall, 0, vertices, facetCount, progress}, count);
    if (outVertices)
        *outVertices = published;
    if (outFacetCount)
        *outFacetCount = count;
    reportProgress(progress, 100);
}

void cellularInfillFromData(float wall, float densityPercent, const float *vertices, int facetCount,
                            float **outVertices, int *outFacetCount, int *progress)
{
    int count = 0;
    float *published =
        publishedRun({LevelSetKind::CellularInfill, wall, densityPercent, vertices, facetCount, progress}, count);
    if (outVertices)
        *outVertices = published;
    if (outFacetCount)
        *outFacetCount = count;
    reportProgress(progress, 100);
}

void lampshadeFromData(float thickness, const float *vertices, const float *colours, const float *uvs,
                       const int *materials, int facetCount, float **outVertices, float **outColours,
                       float **outUvs, int **outMaterials, int *outFacetCount, int *progress)
{
    (void)colours;
    (void)uvs;
    (void)materials;
    int count = 0;
    float *published = publishedRun({LevelSetKind::Lampshade, thickness, 0, vertices, facetCount, progress}, count);
    float *white = nullptr, *noUvs = nullptr;
    int *noMaterials = nullptr;
    if (count > 0) {
        try {
            // Plain white, no texture mapping, no material.
            white = ResultArrays::copyOf(std::vector<float>(std::size_t(count) * 9, 1.0f));
            noUvs = ResultArrays::copyOf(std::vector<float>(std::size_t(count) * 6, -1.0f));
            noMaterials = ResultArrays::copyOf(std::vector<int>(std::size_t(count), -1));
        } catch (...) {
            published = white = noUvs = nullptr;
            noMaterials = nullptr;
            count = 0;
        }
    }
    if (outVertices)
        *outVertices = published;
    if (outColours)
        *outColours = white;
    if (outUvs)
        *outUvs = noUvs;
    if (outMaterials)
        *outMaterials = noMaterials;
    if (outFacetCount)
        *outFacetCount = count;
    reportProgress(progress, 100);
}

} // extern "C"
