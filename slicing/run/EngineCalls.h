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

// Every mesh tool takes a triangle buffer with its count and parameters and
// hands back the library's own buffer with its count.
using MeshToolCall = std::function<int(const float *vertices, int triangleCount, const double *parameters,
                                       int parameterCount, float **outVertices, int *outTriangleCount)>;

struct MeshToolCalls
{
    MeshToolCall hollow;
    MeshToolCall cellularInfill;
    MeshToolCall repair;
    MeshToolCall meshReduceDetect;
    MeshToolCall saveObj;
};

SliceEngineCalls &sliceEngineCalls();
MeshToolCalls &meshToolCalls();
// Puts the library's exports back.
void resetEngineCalls();
