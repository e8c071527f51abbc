#pragma once

#include "engines/VEZAdav_64/VEZAdav_64.h"

namespace reruz {

// The mesh-tools bridge: each member loads the mesh-tools library from the
// application folder, resolves the entry point of its own name and calls it
// with the caller's arguments in the caller's order. It owns no data and
// converts nothing; result arrays stay the mesh-tools library's until
// freeVertexArray / freeAllArray. The library, once loaded, stays loaded.
//
// Results: the int members that wrap a yes/no answer give 1 or 0, 0 when the
// entry point is missing and -1 when the library is; the previews pass the
// entry point's result through (-1 without the library, 0 without the entry
// point); members without a result do nothing when anything is missing and
// leave every output slot untouched. Nothing is written when the library is
// missing; a missing entry point writes at most one debug line.
class MeshBridge
{
public:
    void balancingFromData(float value, void *p1, int n, void *p2, void *p3, void *p4);
    int balancingPreviewFromData(void *p1, void *p2, int n, void *p3, void *p4, void *p5, void *p6);
    void cellularInfillFromData(float wall, float densityPercent, const float *vertices, int facetCount,
                                float **outVertices, int *outFacetCount, int *progress);
    // The entry point takes a leading 5, supplied here.
    void decompositionAutoFromData(int parameter1, int parameter2, const float *vertices, const float *colours,
                                   const float *uvs, const int *materials, int facetCount, float **outVertices,
                                   float **outColours, float **outUvs, int **outMaterials, int **partFacetCounts,
                                   int *partCount, int *progress);
    int decompositionAutoPreview(const float *vertices, int facetCount, float **points, int **pointCounts,
                                 int *contourCount, void **further);
    void decompositionUniformFromData(int level, int parameter1, int parameter2, const float *vertices,
                                      const float *colours, const float *uvs, const int *materials,
                                      int facetCount, float **outVertices, float **outColours, float **outUvs,
                                      int **outMaterials, int **partFacetCounts, int *partCount, int *progress);
    int decompositionUniformPreview(int level, const float *vertices, int facetCount, float **points,
                                    int **pointCounts, int *contourCount, void **further);
    int errorDetectAfterMeshReduceFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5,
                                                void *p6, void *p7, void *p8, void *p9, bool flag, void *p10,
                                                void *p11, void *p12, void *p13, void *p14);
    int errorDetectFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5, void *p6, void *p7,
                                 void *p8, void *p9, bool flag, void *p10, void *p11, void *p12, void *p13,
                                 void *p14);
    void freeAllArray();
    void hollowFromData(float wall, const float *vertices, int facetCount, float **outVertices,
                        int *outFacetCount, int *progress);
    void lampshadeFromData(float thickness, const float *vertices, const float *colours, const float *uvs,
                           const int *materials, int facetCount, float **outVertices, float **outColours,
                           float **outUvs, int **outMaterials, int *outFacetCount, int *progress);
    bool lampshadePreview(float thickness, const float *vertices, int facetCount, float **points,
                          int **pointCounts, int *contourCount, void **further);
    int meshPreprocessorFromFile(void *p1, void *p2, void *p3, void *p4);
    int meshReduceFromColorData(double value, void *p1, void *p2, void *p3, void *p4, void *p5, void *p6,
                                void *p7, void *p8, void *p9, void *p10, void *p11);
    int meshPreprocessorFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount,
                                 int *progress);
    int meshPreprocessorFromDataModelList(void *p1, const unsigned *facetCounts, int n, void *p2,
                                          int **reducedModelNumbers, void *p3, void *p4);
    void freeVertexArray();
    int modelRepairFromColorDataWithPostDetection(void *p1, void *p2, void *p3, void *p4, int n, void *p5,
                                                  void *p6, void *p7, void *p8, void *p9, bool flag, void *p10,
                                                  void *p11, void *p12, void *p13, void *p14);
    void modelRepairFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount,
                             int *progress);
    // 0 once the OBJ was written; -1 when the library, the entry point or the write failed.
    int saveasObjFromDataDoublePrecision(const char *path, const double *vertices, const double *colours,
                                         const double *uvs, const int *materials, int facetCount);
    // 0 once the tool ran (rotation filled); -1 when the library or entry point is missing,
    // so a missing tool is not taken for the answer "no rotation".
    int orientationOptimization(const float *vertices, int facetCount, double *rotation, int goal);
    void strengthColoringFromData(int a, int b, void *p1, int n, void *p2, void *p3, void *p4, void *p5);
    void weaknessDetect(const float *vertices, int facetCount, float **points, float **levels, int **pointCounts,
                        int *contourCount, int *further);
};

} // namespace reruz
