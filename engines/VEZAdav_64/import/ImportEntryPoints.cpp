// The mesh-tools library's model-import entry points: STEP and IGES are read
// in the import library (loaded beside this one on the first import), VRML
// by the VRML reader program beside it, and published here, where the
// caller releases them. FAV files are read here: each object's voxels become
// its closed surface. Every import looks at the cancel flag its thread
// watches.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include "engines/VEZAdav_64/ResultArrays.h"
#include "engines/VEZAdav_64/SiblingLibrary.h"
#include "engines/VEZAdav_64/import/FavReader.h"
#include "engines/VEZAdav_64/import/ImportCancel.h"
#include "engines/VEZAdav_64/import/ModelImportRun.h"
#include "engines/VEZAdav_64/import/VrmlSceneRun.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace vezadav;

namespace {

// The cancel flag the imports of this thread look at (watchModelImportCancel).
thread_local const int *watchedCancel = nullptr;
// The file the last import of this thread found to be none (modelImportNotAFile).
thread_local std::string notAFile;

// Reads the file in the import library; -1 when that library is missing.
int runImport(ImportFormat format, const char *path, std::vector<float> &facets, const ImportCancel &cancel)
{
    static const auto run = reinterpret_cast<ImportRunFunction>(
        siblingEntryPoint(ImportLibraryFileName, ImportRunSymbol, "STEP or IGES import"));
    return run ? run(format, path, facets, cancel.flag()) : -1;
}

// NUL-terminated copies of the names, released with the other arrays.
char **namesOf(const std::vector<std::string> &names)
{
    char **out = ResultArrays::allocate<char *>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        out[i] = ResultArrays::allocate<char>(names[i].size() + 1);
        std::memcpy(out[i], names[i].c_str(), names[i].size() + 1);
    }
    return out;
}

void handOver(const std::vector<float> &facets, float **vertices, int *triangleCount)
{
    if (vertices)
        *vertices = facets.empty() ? nullptr : ResultArrays::copyOf(facets);
    if (triangleCount)
        *triangleCount = int(facets.size() / 9);
}

int importInto(ImportFormat format, const char *path, float **vertices, int *triangleCount)
{
    handOver({}, vertices, triangleCount);
    if (!path)
        return -1;
    std::vector<float> facets;
    const ImportCancel cancel(watchedCancel);
    if (cancel.requested())
        return VEZADAV_IMPORT_CANCELLED;
    const int result = runImport(format, path, facets, cancel);
    if (result == 0)
        handOver(facets, vertices, triangleCount);
    return result;
}

template <typename T>
void release(std::vector<T> &array)
{
    std::vector<T>().swap(array);
}

int readerTimeLimitMs()
{
#ifdef RERUZ_TEST_HOOKS
    // Tests reach the time limit in seconds rather than minutes.
    if (const char *chosen = std::getenv("VEZADAV_VRML_TIME_LIMIT_MS")) {
        const long ms = std::strtol(chosen, nullptr, 10);
        if (ms > 0 && ms < VrmlReaderTimeLimitMs)
            return int(ms);
    }
#endif
    return VrmlReaderTimeLimitMs;
}

int vrmlImportResult(VrmlStatus status)
{
    switch (status) {
    case VrmlStatus::Read: return 0;
    case VrmlStatus::NotVrml97: return VEZADAV_IMPORT_NOT_VRML97;
    case VrmlStatus::TooLarge: return VEZADAV_IMPORT_TOO_LARGE;
    case VrmlStatus::TooSlow: return VEZADAV_IMPORT_TOO_SLOW;
    case VrmlStatus::Cancelled: return VEZADAV_IMPORT_CANCELLED;
    case VrmlStatus::NestedTooDeep: return VEZADAV_IMPORT_NESTED_TOO_DEEP;
    case VrmlStatus::NotAFile: return VEZADAV_IMPORT_NOT_A_FILE;
    default: return -1;
    }
}

}  // namespace

extern "C" {

int importFileStep(const char *path, float **vertices, int *triangleCount)
{
    return importInto(ImportFormat::Step, path, vertices, triangleCount);
}

int importFileIges(const char *path, float **vertices, int *triangleCount)
{
    return importInto(ImportFormat::Iges, path, vertices, triangleCount);
}

int importFileVRML(const char *path, float **vertices, float **colours, float **texCoords, int **textureIndices,
                   int *triangleCount, char ***textureNames, int *textureCount)
{
    handOver({}, vertices, triangleCount);
    for (float **slot : {colours, texCoords})
        if (slot)
            *slot = nullptr;
    if (textureIndices)
        *textureIndices = nullptr;
    if (textureNames)
        *textureNames = nullptr;
    if (textureCount)
        *textureCount = 0;
    notAFile.clear();
    if (!path)
        return -1;
    VrmlTriangles scene;
    const VrmlStatus status =
        runVrmlReader(path, scene, ImportCancel(watchedCancel), notAFile, VrmlLimits(), readerTimeLimitMs());
    if (status != VrmlStatus::Read)
        return vrmlImportResult(status);
    if (scene.textureIndices.empty())
        return 0;
    // Each array goes as soon as it is copied: a large scene is not held
    // twice over.
    handOver(scene.vertices, vertices, triangleCount);
    release(scene.vertices);
    if (colours)
        *colours = ResultArrays::copyOf(scene.colours);
    release(scene.colours);
    if (texCoords)
        *texCoords = ResultArrays::copyOf(scene.texCoords);
    release(scene.texCoords);
    if (textureIndices)
        *textureIndices = ResultArrays::copyOf(scene.textureIndices);
    if (textureNames && !scene.textureNames.empty())
        *textureNames = namesOf(scene.textureNames);
    if (textureCount)
        *textureCount = int(scene.textureNames.size());
    return 0;
}

void watchModelImportCancel(const int *cancelled)
{
    watchedCancel = cancelled;
}

const char *modelImportNotAFile(void)
{
    return notAFile.c_str();
}

int importFileFav(const char *path, float **vertices, void **colours, void **further2, void **further3,
                  int **objectTriangleCounts, int *objectCount)
{
    if (vertices)
        *vertices = nullptr;
    for (void **slot : {colours, further2, further3})
        if (slot)
            *slot = nullptr;
    if (objectTriangleCounts)
        *objectTriangleCounts = nullptr;
    if (objectCount)
        *objectCount = 0;
    if (!path)
        return int(fav::FavStatus::Unreadable);
    fav::FavSurfaces surfaces;
    const fav::FavStatus status =
        fav::readFavFile(path, fav::defaultFavMemoryLimit(), surfaces, ImportCancel(watchedCancel));
    if (status == fav::FavStatus::Cancelled)
        return VEZADAV_IMPORT_CANCELLED;
    if (status != fav::FavStatus::Ok)
        return int(status);
    if (vertices && !surfaces.vertices.empty())
        *vertices = ResultArrays::copyOf(surfaces.vertices);
    if (colours && !surfaces.colours.empty())
        *colours = ResultArrays::copyOf(surfaces.colours);
    if (objectTriangleCounts && !surfaces.objectTriangles.empty())
        *objectTriangleCounts = ResultArrays::copyOf(surfaces.objectTriangles);
    if (objectCount)
        *objectCount = int(surfaces.objectTriangles.size());
    return 0;
}
}
