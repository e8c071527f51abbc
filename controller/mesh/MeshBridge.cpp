/*
 * Forwards mesh operations to a separately loaded library, looking up the entry point by name on
 * each call. findEntryPoint tells a missing library from a missing entry point, and yesNo,
 * passThrough and noResult turn that answer, or an exception, into what the method returns.
 * Methods that need extra tracing or another mapping of the result do these steps themselves.
 * Arguments go on as the caller gave them, and the bridge keeps no results between calls.
 */
#include "controller/mesh/MeshBridge.h"

#include "controller/core/EngineLibrary.h"

#include <QDebug>

namespace reruz {
namespace {

// The two failures are kept apart because several methods answer them differently, for example -1
// against 0.
enum class Lookup { Found, NoLibrary, NoEntryPoint };

// Resolves one entry point of the mesh-tools library, loaded by absolute
// path from the application folder and kept loaded. A missing entry point
// writes `debugLine` when there is one; a missing library writes nothing.
template <typename Fn>
Lookup findEntryPoint(const char *name, const char *debugLine, Fn &function)
{
    try {
        // This object is gone when the function returns, yet the resolved address is called
        // afterwards; StayLoaded keeps that address valid.
        EngineLibrary library(QStringLiteral(VEZADAV_LIBRARY_BASE_NAME), EngineLibrary::Residency::StayLoaded);
        if (!library.isLoaded())
            return Lookup::NoLibrary;
        // The cast is unchecked: name and Fn must belong together, or the call goes out with the
        // wrong arguments. Each method therefore passes the two as a pair.
        function = reinterpret_cast<Fn>(library.resolve(name));
    } catch (...) {
        // An exception while loading or resolving ends up as NoEntryPoint, not NoLibrary, so it
        // also writes debugLine.
        function = nullptr;
    }
    if (function)
        return Lookup::Found;
    if (debugLine)
        qDebug().noquote() << debugLine;
    return Lookup::NoEntryPoint;
}

// Runs the call; an exception from the entry point gives `onFailure`.
template <typename Result, typename Call>
Result guarded(Result onFailure, Call call)
{
    try {
        return call();
    } catch (...) {
        return onFailure;
    }
}

template <typename Call>
void guarded(Call call)
{
    try {
        call();
    } catch (...) {
    }
}

// Members that wrap a yes/no answer: 1 or 0, -1 without the library.
template <typename Fn, typename Call>
int yesNo(const char *name, Call call)
{
    Fn function = nullptr;
    switch (findEntryPoint(name, nullptr, function)) {
    case Lookup::NoLibrary: return -1;
    case Lookup::NoEntryPoint: return 0;
    case Lookup::Found: break;
    }
    // A true answer becomes 1. An exception gives 0, the same as a plain no and as a missing entry
    // point, so -1 is the one failure the caller can tell apart.
    return guarded(0, [&] { return call(function) ? 1 : 0; });
}

// Members without a result: nothing happens when anything is missing.
template <typename Fn, typename Call>
void noResult(const char *name, const char *debugLine, Call call)
{
    Fn function = nullptr;
    // When the lookup fails, out-parameters keep what the caller put in them; a count set to zero
    // beforehand makes that visible.
    if (findEntryPoint(name, debugLine, function) == Lookup::Found)
        guarded([&] { call(function); });
}

// Previews: the entry point's own result; `noLibrary` / `noEntryPoint` otherwise.
template <typename Fn, typename Result, typename Call>
Result passThrough(const char *name, const char *debugLine, Result noLibrary, Result noEntryPoint, Call call)
{
    Fn function = nullptr;
    switch (findEntryPoint(name, debugLine, function)) {
    case Lookup::NoLibrary: return noLibrary;
    case Lookup::NoEntryPoint: return noEntryPoint;
    case Lookup::Found: break;
    }
    // The answer goes out as the library gave it, converted to Result; an exception gives the
    // noEntryPoint value. With -1 and 0 as the two fallbacks, an exception therefore reads as 0.
    return guarded(noEntryPoint, [&] { return Result(call(function)); });
}

} // namespace

void MeshBridge::balancingFromData(float value, void *p1, int n, void *p2, void *p3, void *p4)
{
    noResult<VezBalancingFn>("balancingFromData", "-----BalancingFromData failed---------",
                             [&](VezBalancingFn f) { f(value, p1, n, p2, p3, p4); });
}

int MeshBridge::balancingPreviewFromData(void *p1, void *p2, int n, void *p3, void *p4, void *p5, void *p6)
{
    // Both fallbacks are -1, so a missing library, a missing entry point and an exception look
    // alike here, unlike in the decomposition previews.
    return passThrough<VezBalancingPreviewFn>("balancingPreviewFromData",
                                              "-----BalancingPreviewFromDatafailed---------", -1, -1,
                                              [&](VezBalancingPreviewFn f) { return f(p1, p2, n, p3, p4, p5, p6); });
}

void MeshBridge::cellularInfillFromData(float wall, float densityPercent, const float *vertices, int facetCount,
                                        float **outVertices, int *outFacetCount, int *progress)
{
    noResult<VezCellularInfillFn>("cellularInfillFromData", "------Cellfailed---------", [&](VezCellularInfillFn f) {
        f(wall, densityPercent, vertices, facetCount, outVertices, outFacetCount, progress);
    });
}

void MeshBridge::decompositionAutoFromData(int parameter1, int parameter2, const float *vertices,
                                           const float *colours, const float *uvs, const int *materials,
                                           int facetCount, float **outVertices, float **outColours, float **outUvs,
                                           int **outMaterials, int **partFacetCounts, int *partCount, int *progress)
{
    noResult<VezDecompositionFn>("decompositionAutoFromData", "-----DecompositionAutoFromDatafailed---------",
                                 [&](VezDecompositionFn f) {
                                     // The first argument is fixed at 5, in the place where
                                     // decompositionUniformFromData puts its caller's level; both
                                     // entry points share one signature.
                                     f(5, parameter1, parameter2, vertices, colours, uvs, materials, facetCount,
                                       outVertices, outColours, outUvs, outMaterials, partFacetCounts, partCount,
                                       progress);
                                 });
}

int MeshBridge::decompositionAutoPreview(const float *vertices, int facetCount, float **points, int **pointCounts,
                                         int *contourCount, void **further)
{
    // -1 means no library; 0 means no entry point or an exception, and may also be the library's
    // own answer. The 5 is the same as in decompositionAutoFromData: if the two differed, preview
    // and decomposition would be asked for with different values.
    return passThrough<VezDecompositionPreviewFn>(
        "decompositionAutoPreview", "-----DecompositionAutoPreviewfailed---------", -1, 0,
        [&](VezDecompositionPreviewFn f) { return f(5, vertices, facetCount, points, pointCounts, contourCount, further); });
}

void MeshBridge::decompositionUniformFromData(int level, int parameter1, int parameter2, const float *vertices,
                                              const float *colours, const float *uvs, const int *materials,
                                              int facetCount, float **outVertices, float **outColours,
                                              float **outUvs, int **outMaterials, int **partFacetCounts,
                                              int *partCount, int *progress)
{
    noResult<VezDecompositionFn>("decompositionUniformFromData", "-----DecompositionUniformFromDatafailed---------",
                                 [&](VezDecompositionFn f) {
                                     // level takes the place of the fixed 5 in the auto variant.
                                     // The rest of the argument list is the same, so a change to
                                     // VezDecompositionFn reaches both methods.
                                     f(level, parameter1, parameter2, vertices, colours, uvs, materials, facetCount,
                                       outVertices, outColours, outUvs, outMaterials, partFacetCounts, partCount,
                                       progress);
                                 });
}

int MeshBridge::decompositionUniformPreview(int level, const float *vertices, int facetCount, float **points,
                                            int **pointCounts, int *contourCount, void **further)
{
    return passThrough<VezDecompositionPreviewFn>(
        "decompositionUniformPreview", "-----DecompositionUniformPreviewfailed---------", -1, 0,
        [&](VezDecompositionPreviewFn f) {
            return f(level, vertices, facetCount, points, pointCounts, contourCount, further);
        });
}

int MeshBridge::errorDetectAfterMeshReduceFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5,
                                                        void *p6, void *p7, void *p8, void *p9, bool flag,
                                                        void *p10, void *p11, void *p12, void *p13, void *p14)
{
    // The sixteen arguments must keep their order. Apart from n and flag they are void pointers,
    // so the compiler catches no swap among them.
    return yesNo<VezColorDataFn>("errorDetectAfterMeshReduceFromColorData", [&](VezColorDataFn f) {
        return f(p1, p2, p3, p4, n, p5, p6, p7, p8, p9, flag, p10, p11, p12, p13, p14);
    });
}

int MeshBridge::errorDetectFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5, void *p6,
                                         void *p7, void *p8, void *p9, bool flag, void *p10, void *p11, void *p12,
                                         void *p13, void *p14)
{
    // Same function type as the detection after mesh reduction: the name alone selects the
    // operation, so a mixed-up name would still compile and run the other one.
    return yesNo<VezColorDataFn>("errorDetectFromColorData", [&](VezColorDataFn f) {
        return f(p1, p2, p3, p4, n, p5, p6, p7, p8, p9, flag, p10, p11, p12, p13, p14);
    });
}

void MeshBridge::freeAllArray()
{
    // A missing library leaves no trace at all; a missing entry point at least writes its debug
    // line. In both cases nothing is released.
    noResult<VezFreeFn>("freeAllArray", "-----freeAllArrayFailed---------", [](VezFreeFn f) { f(); });
}

void MeshBridge::hollowFromData(float wall, const float *vertices, int facetCount, float **outVertices,
                                int *outFacetCount, int *progress)
{
    noResult<VezHollowFn>("hollowFromData", "------Hollowfailed---------", [&](VezHollowFn f) {
        f(wall, vertices, facetCount, outVertices, outFacetCount, progress);
    });
}

void MeshBridge::lampshadeFromData(float thickness, const float *vertices, const float *colours, const float *uvs,
                                   const int *materials, int facetCount, float **outVertices, float **outColours,
                                   float **outUvs, int **outMaterials, int *outFacetCount, int *progress)
{
    noResult<VezLampshadeFn>("lampshadeFromData", "-----LampshadeFromDatafailed---------", [&](VezLampshadeFn f) {
        f(thickness, vertices, colours, uvs, materials, facetCount, outVertices, outColours, outUvs, outMaterials,
          outFacetCount, progress);
    });
}

bool MeshBridge::lampshadePreview(float thickness, const float *vertices, int facetCount, float **points,
                                  int **pointCounts, int *contourCount, void **further)
{
    // With bool as the result type both fallbacks are false, so the caller cannot tell a failed
    // lookup from a preview the library answered with false. The decomposition previews return int
    // and keep -1 for a missing library.
    return passThrough<VezLampshadePreviewFn>(
        "lampshadePreview", "-----LampshadePreviewfailed---------", false, false, [&](VezLampshadePreviewFn f) {
            return f(thickness, vertices, facetCount, points, pointCounts, contourCount, further);
        });
}

int MeshBridge::meshPreprocessorFromFile(void *p1, void *p2, void *p3, void *p4)
{
    // A yes is 1 here, whereas saveasObjFromDataDoublePrecision reports success as 0, so the two
    // results cannot be tested alike.
    return yesNo<VezPreprocessorFromFileFn>("meshPreprocessorFromFile",
                                            [&](VezPreprocessorFromFileFn f) { return f(p1, p2, p3, p4); });
}

int MeshBridge::meshReduceFromColorData(double value, void *p1, void *p2, void *p3, void *p4, void *p5, void *p6,
                                        void *p7, void *p8, void *p9, void *p10, void *p11)
{
    return yesNo<VezMeshReduceColorFn>("meshReduceFromColorData", [&](VezMeshReduceColorFn f) {
        return f(value, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11);
    });
}

int MeshBridge::meshPreprocessorFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount,
                                         int *progress)
{
    // vertices and facetCount are passed as pointers, as in modelRepairFromData, so the library is
    // able to change the caller's input as well as fill the output.
    return yesNo<VezMeshPreprocessorFn>("meshPreprocessorFromData", [&](VezMeshPreprocessorFn f) {
        return f(vertices, facetCount, outVertices, outFacetCount, progress);
    });
}

int MeshBridge::meshPreprocessorFromDataModelList(void *p1, const unsigned *facetCounts, int n, void *p2,
                                                  int **reducedModelNumbers, void *p3, void *p4)
{
    // Written out instead of using yesNo because debug lines stand before and after the call; the
    // return values follow the same scheme.
    VezPreprocessorModelListFn function = nullptr;
    switch (findEntryPoint("meshPreprocessorFromDataModelList", nullptr, function)) {
    case Lookup::NoLibrary: return -1;
    // No early return: the facet count is still traced before the method gives 0.
    case Lookup::NoEntryPoint: break;
    case Lookup::Found: break;
    }
    qDebug().noquote() << "facets_num[0]";
    // A null facetCounts is traced as 0; the library still gets the pointer as it came.
    qDebug().noquote() << (facetCounts ? facetCounts[0] : 0u);
    if (!function)
        return 0;
    const int result = guarded(0, [&] { return function(p1, facetCounts, n, p2, reducedModelNumbers, p3, p4) ? 1 : 0; });
    qDebug().noquote() << "model_num_reduced[0]";
    // Both levels are tested: the caller may have passed no pointer, or the pointer behind it may
    // still be null.
    if (reducedModelNumbers && *reducedModelNumbers) {
        for (int i = 0; i < 3; ++i)
            qDebug().noquote() << (*reducedModelNumbers)[i];
    }
    return result;
}

void MeshBridge::freeVertexArray()
{
    // The null debug line keeps a missing entry point silent here, unlike in freeAllArray.
    noResult<VezFreeFn>("freeVertexArray", nullptr, [](VezFreeFn f) { f(); });
}

int MeshBridge::modelRepairFromColorDataWithPostDetection(void *p1, void *p2, void *p3, void *p4, int n, void *p5,
                                                          void *p6, void *p7, void *p8, void *p9, bool flag,
                                                          void *p10, void *p11, void *p12, void *p13, void *p14)
{
    return yesNo<VezColorDataFn>("modelRepairFromColorDataWithPostDetection", [&](VezColorDataFn f) {
        return f(p1, p2, p3, p4, n, p5, p6, p7, p8, p9, flag, p10, p11, p12, p13, p14);
    });
}

void MeshBridge::modelRepairFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount,
                                     int *progress)
{
    // There is neither a return value nor a debug line, so a failed lookup shows only in
    // out-parameters that stay as they were.
    noResult<VezModelRepairFn>("modelRepairFromData", nullptr, [&](VezModelRepairFn f) {
        f(vertices, facetCount, outVertices, outFacetCount, progress);
    });
}

int MeshBridge::saveasObjFromDataDoublePrecision(const char *path, const double *vertices, const double *colours,
                                                 const double *uvs, const int *materials, int facetCount)
{
    VezSaveObjFn function = nullptr;
    if (findEntryPoint("saveasObjFromDataDoublePrecision", "------saveasObjFromDataFail---------", function)
        != Lookup::Found)
        return -1;
    qDebug().noquote() << "------saveasObjFromData---------";
    // The library's 0 is passed on as 0 and each other code is folded into -1: a 3 becomes -1, the
    // same as an exception or a failed lookup.
    return guarded(-1, [&] { return function(path, vertices, colours, uvs, materials, facetCount) == 0 ? 0 : -1; });
}

int MeshBridge::orientationOptimization(const float *vertices, int facetCount, double *rotation, int goal)
{
    VezOrientationFn function = nullptr;
    if (findEntryPoint("orientationOptimization", nullptr, function) != Lookup::Found)
        return -1;
    return guarded(-1, [&] {
        // The 0 below tells just that this call came back without an exception; no value from the
        // entry point takes part in it.
        function(vertices, facetCount, rotation, goal);
        return 0;
    });
}

void MeshBridge::strengthColoringFromData(int a, int b, void *p1, int n, void *p2, void *p3, void *p4, void *p5)
{
    noResult<VezStrengthColoringFn>("strengthColoringFromData", "-----StrengthColoringFromData failed---------",
                                    [&](VezStrengthColoringFn f) { f(a, b, p1, n, p2, p3, p4, p5); });
}

void MeshBridge::weaknessDetect(const float *vertices, int facetCount, float **points, float **levels,
                                int **pointCounts, int *contourCount, int *further)
{
    // points and levels have the same type and stand side by side; swapped, they would still
    // compile, so keep them in line with VezWeaknessDetectFn.
    noResult<VezWeaknessDetectFn>("weaknessDetect", "-----WeaknessDetectfailed---------", [&](VezWeaknessDetectFn f) {
        f(vertices, facetCount, points, levels, pointCounts, contourCount, further);
    });
}

} // namespace reruz
