#pragma once

// The printer-control library's slicing and mesh-tool exports as the slicing
// run and the model-tool workers call them. The process-wide set starts as
// the library's own exports; tests put their own functions in its place.

#include <QString>

#include <functional>

struct SliceEngineCalls
{
    std::function<int(const double *vertices, const int *triangleCounts, int objectCount, int meshLayout,
                      const char *parameterFilePath, const char *text)>
        sliceInitial;
    std::function<int(const double *vertices, const int *triangleCounts, int objectCount, const float *colours,
                      const float *textureCoords, const int *textureIndices, int textureCount, int meshLayout,
                      const char *const *texturePaths, const char *parameterFilePath, const char *text)>
        sliceInitialColor;
    std::function<int(int *progress)> slice;
    std::function<int(int *progress)> sliceColor;
    std::function<int(int *progress, QString &text, int kind)> sliceExportMemory;
    std::function<void()> stopNormal;
    std::function<void()> stopColor;
};

// The mesh tools the workers call, with the library exports' parameters:
// facet soups of 9 floats a facet with a facet count; results are the
// library's arrays; progress goes 0 to 100.
struct MeshToolCalls
{
    std::function<void(float wall, const float *vertices, int facetCount, float **outVertices, int *outFacetCount,
                       int *progress)>
        hollow;
    std::function<void(float wall, float densityPercent, const float *vertices, int facetCount,
                       float **outVertices, int *outFacetCount, int *progress)>
        cellularInfill;
    std::function<void(float **vertices, int *facetCount, float **outVertices, int *outFacetCount, int *progress)>
        repair;
    // 1 defects, 0 clean, -1 no mesh-tools library.
    std::function<int(float **vertices, int *facetCount, float **outVertices, int *outFacetCount, int *progress)>
        meshReduceDetect;
    // 0 once written, -1 otherwise.
    std::function<int(const char *path, const double *vertices, const double *colours, const double *uvs,
                      const int *materials, int facetCount)>
        saveObj;

    // Orientation, strength and the lamp-shade and decomposition tools.
    // 0 once the angles were filled; -1 without the mesh-tools library.
    std::function<int(const float *vertices, int facetCount, double *rotation, int goal)> orientation;
    std::function<void(const float *vertices, int facetCount, float **points, float **levels, int **pointCounts,
                       int *contourCount, int *further)>
        weaknessDetect;
    std::function<bool(float thickness, const float *vertices, int facetCount, float **points, int **pointCounts,
                       int *partCount, void **flags)>
        lampshadePreview;
    std::function<void(float thickness, const float *vertices, const float *colours, const float *uvs,
                       const int *materials, int facetCount, float **outVertices, float **outColours,
                       float **outUvs, int **outMaterials, int *outFacetCount, int *progress)>
        lampshade;
    std::function<int(int pieces, const float *vertices, int facetCount, float **points, int **pointCounts,
                      int *partCount, void **flags)>
        decompositionUniformPreview;
    std::function<int(const float *vertices, int facetCount, float **points, int **pointCounts, int *partCount,
                      void **flags)>
        decompositionAutoPreview;
    std::function<void(int pieces, int tuning1, int tuning2, const float *vertices, const float *colours,
                       const float *uvs, const int *materials, int facetCount, float **outVertices,
                       float **outColours, float **outUvs, int **outMaterials, int **partFacetCounts,
                       int *partCount, int *progress)>
        decompositionUniform;
    std::function<void(int tuning1, int tuning2, const float *vertices, const float *colours, const float *uvs,
                       const int *materials, int facetCount, float **outVertices, float **outColours,
                       float **outUvs, int **outMaterials, int **partFacetCounts, int *partCount, int *progress)>
        decompositionAuto;
};

SliceEngineCalls &sliceEngineCalls();
MeshToolCalls &meshToolCalls();
// Puts the library's exports back.
void resetEngineCalls();
