// Slicing and mesh-tool exports: they forward to the slicing bridge and the
// mesh-tools bridge.

#include "controller/interface/RERuzeririzur.h"

#include "controller/log/LibraryLog.h"
#include "controller/mesh/MeshBridge.h"
#include "controller/slicing/SliceBridge.h"

using reruz::MeshBridge;
using reruz::SliceBridge;

extern "C" {

// Each slicing export creates a SliceBridge that ends with the statement. Whatever has to last
// from here to slice and the export calls therefore cannot sit in ordinary members of that object.
int sliceInitial(const double *vertices, const int *triangleCounts, int objectCount, int meshLayout,
                 const char *parameterFilePath, const char *text)
{
    const QString path = QString::fromLocal8Bit(parameterFilePath);
    // A null triangleCounts is logged as 0 but still passed on as null, and a non-null one must
    // have at least one entry. The path is filled in last, so a percent sign followed by a digit
    // inside it is not taken for a placeholder.
    LibraryLog::writeLog(QStringLiteral("face_Num=%1,objectcount=%2,parameterFilePath=%3")
                             .arg(triangleCounts ? triangleCounts[0] : 0)
                             .arg(objectCount)
                             .arg(path));
    return SliceBridge().sliceInitial(vertices, triangleCounts, objectCount, meshLayout, path,
                                      QString::fromLocal8Bit(text));
}

// Layout and object count decide only which log line is written. The bridge is called in every
// case with the arguments as they came, including combinations that log nothing, such as layout 3
// with three objects.
int sliceInitial_color(const double *vertices, const int *triangleCounts, int objectCount,
                       const float *vertexColours, const float *textureCoords, const int *textureIndices,
                       int textureCount, int meshLayout, const char *const *texturePaths,
                       const char *parameterFilePath, const char *text)
{
    const QString path = QString::fromLocal8Bit(parameterFilePath);
    // Gives 0 for a null array. It does not check the index, so the branches below must only ask
    // for entries that objectCount promises.
    const auto faces = [triangleCounts](int i) { return triangleCounts ? triangleCounts[i] : 0; };
    if (meshLayout == 1) {
        LibraryLog::writeLog(QStringLiteral("face_Num=%1,objectcount=%2,parameterFilePath=%3")
                                 .arg(faces(0))
                                 .arg(objectCount)
                                 .arg(path));
    } else if (meshLayout == 3 && objectCount == 2) {
        LibraryLog::writeLog(QStringLiteral("face_Num0=%1,face_Num1=%2,objectcount=%3")
                                 .arg(faces(0)).arg(faces(1)).arg(objectCount));
    } else if (meshLayout == 3 && objectCount >= 4) {
        // Only read four counts where the host gave four.
        LibraryLog::writeLog(QStringLiteral("face_Num0=%1,face_Num1=%2,face_Num2=%3,face_Num3=%4,objectcount=%5")
                                 .arg(faces(0)).arg(faces(1)).arg(faces(2)).arg(faces(3)).arg(objectCount));
    }
    return SliceBridge().sliceInitial_color(vertices, triangleCounts, objectCount, vertexColours, textureCoords,
                                            textureIndices, textureCount, meshLayout, texturePaths, path,
                                            QString::fromLocal8Bit(text));
}

// The caller owns the progress variable; this function only hands its address on, without a null
// test.
int slice(int *progress)
{
    return SliceBridge().slice(progress);
}

int slice_color(int *progress)
{
    return SliceBridge().slice_color(progress);
}

// Takes a function for progress reports where slice takes a variable. Apart from that, both return
// the bridge's result unchanged.
int sliceWithCallback(SliceProgressCallback callback)
{
    return SliceBridge().sliceWithCallback(callback);
}

int sliceExport(int *progress)
{
    return SliceBridge().sliceExport(progress);
}

// Has its own bridge method, as slice_color has, so the host chooses between plain and colour at
// each step. Nothing here remembers which kind sliceInitial or sliceInitial_color prepared.
int sliceExport_color(int *progress)
{
    return SliceBridge().sliceExport_color(progress);
}

int sliceExportWithCallback(SliceProgressCallback callback)
{
    return SliceBridge().sliceExportWithCallback(callback);
}

// value is passed through untouched as a 64-bit number, so it is not shortened on the way to the
// bridge.
int sliceExportMemoryWithCallback(SliceProgressCallback callback, long long value)
{
    return SliceBridge().sliceExportMemoryWithCallback(callback, value);
}

void sliceRelease()
{
    SliceBridge().sliceRelease();
}

// Goes to a different bridge method than stop_slice_color, so the host has to call the one that
// fits the job it started.
void stop_slice_normal()
{
    SliceBridge().stop_slice_normal();
}

void stop_slice_color()
{
    SliceBridge().stop_slice_color();
}

// The untyped pointers accept arrays of any type, so the compiler does not notice two of them
// being swapped. Their order here must stay the same as in the bridge call.
void balancingFromData(float value, void *p1, int n, void *p2, void *p3, void *p4)
{
    MeshBridge().balancingFromData(value, p1, n, p2, p3, p4);
}

int balancingPreviewFromData(void *p1, void *p2, int n, void *p3, void *p4, void *p5, void *p6)
{
    return MeshBridge().balancingPreviewFromData(p1, p2, n, p3, p4, p5, p6);
}

// The exported name writes InFill and the bridge method Infill. Hosts find the export by its exact
// name, so the two spellings cannot simply be made equal. densityPercent is passed on without
// scaling.
void cellularInFillFromData(float wall, float densityPercent, const float *vertices, int facetCount,
                            float **outVertices, int *outFacetCount, int *progress)
{
    MeshBridge().cellularInfillFromData(wall, densityPercent, vertices, facetCount, outVertices, outFacetCount,
                                        progress);
}

// Vertices, colours and uvs share one pointer type, as do their three outputs, so a changed order
// would still compile. The result is a set of parts, which is why it carries an array of facet
// counts and a part count in place of a single facet count.
void decompositionAutoFromData(int parameter1, int parameter2, const float *vertices, const float *colours,
                               const float *uvs, const int *materials, int facetCount, float **outVertices,
                               float **outColours, float **outUvs, int **outMaterials, int **partFacetCounts,
                               int *partCount, int *progress)
{
    MeshBridge().decompositionAutoFromData(parameter1, parameter2, vertices, colours, uvs, materials, facetCount,
                                           outVertices, outColours, outUvs, outMaterials, partFacetCounts,
                                           partCount, progress);
}

// Takes neither parameter1 nor parameter2 of decompositionAutoFromData, so a preview is requested
// with the mesh alone. The contours come back through the pointers, and the return value is the
// bridge's.
int decompositionAutoPreview(const float *vertices, int facetCount, float **points, int **pointCounts,
                             int *contourCount, void **further)
{
    return MeshBridge().decompositionAutoPreview(vertices, facetCount, points, pointCounts, contourCount, further);
}

// Same list as decompositionAutoFromData with level in front. Three int values now stand side by
// side, and the compiler cannot tell them apart.
void decompositionUniformFromData(int level, int parameter1, int parameter2, const float *vertices,
                                  const float *colours, const float *uvs, const int *materials, int facetCount,
                                  float **outVertices, float **outColours, float **outUvs, int **outMaterials,
                                  int **partFacetCounts, int *partCount, int *progress)
{
    MeshBridge().decompositionUniformFromData(level, parameter1, parameter2, vertices, colours, uvs, materials,
                                              facetCount, outVertices, outColours, outUvs, outMaterials,
                                              partFacetCounts, partCount, progress);
}

// Of the three settings of decompositionUniformFromData only level is taken here.
int decompositionUniformPreview(int level, const float *vertices, int facetCount, float **points,
                                int **pointCounts, int *contourCount, void **further)
{
    return MeshBridge().decompositionUniformPreview(level, vertices, facetCount, points, pointCounts, contourCount,
                                                    further);
}

// This function, errorDetectFromColorData and modelRepairFromColorDataWithPostDetection have the
// same parameter list: n after the fourth pointer and flag after the ninth. Forwarding to the
// wrong one of the three would compile without complaint, so the method name has to be checked by
// eye.
int errorDetectAfterMeshReduceFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5, void *p6,
                                            void *p7, void *p8, void *p9, bool flag, void *p10, void *p11,
                                            void *p12, void *p13, void *p14)
{
    return MeshBridge().errorDetectAfterMeshReduceFromColorData(p1, p2, p3, p4, n, p5, p6, p7, p8, p9, flag, p10,
                                                                p11, p12, p13, p14);
}

int errorDetectFromColorData(void *p1, void *p2, void *p3, void *p4, int n, void *p5, void *p6, void *p7,
                             void *p8, void *p9, bool flag, void *p10, void *p11, void *p12, void *p13, void *p14)
{
    return MeshBridge().errorDetectFromColorData(p1, p2, p3, p4, n, p5, p6, p7, p8, p9, flag, p10, p11, p12, p13,
                                                 p14);
}

void hollowFromData(float wall, const float *vertices, int facetCount, float **outVertices, int *outFacetCount,
                    int *progress)
{
    MeshBridge().hollowFromData(wall, vertices, facetCount, outVertices, outFacetCount, progress);
}

// Carries colours, uvs and materials along with the vertices, unlike hollowFromData, but gives
// back one mesh with a single facet count and no list of parts.
void lampshadeFromData(float thickness, const float *vertices, const float *colours, const float *uvs,
                       const int *materials, int facetCount, float **outVertices, float **outColours,
                       float **outUvs, int **outMaterials, int *outFacetCount, int *progress)
{
    MeshBridge().lampshadeFromData(thickness, vertices, colours, uvs, materials, facetCount, outVertices,
                                   outColours, outUvs, outMaterials, outFacetCount, progress);
}

// Returns bool where the decomposition previews return int, so a host can read only success or
// failure from it and no code.
bool lampshadePreview(float thickness, const float *vertices, int facetCount, float **points, int **pointCounts,
                      int *contourCount, void **further)
{
    return MeshBridge().lampshadePreview(thickness, vertices, facetCount, points, pointCounts, contourCount,
                                         further);
}

// The exported name says meshReduceDetect, but the bridge method is meshPreprocessorFromData. The
// input vertices and their count are passed by address, so the bridge is able to change the
// caller's own pointer and count.
int meshReduceDetectFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount,
                             int *progress)
{
    return MeshBridge().meshPreprocessorFromData(vertices, facetCount, outVertices, outFacetCount, progress);
}

// Also forwards to a meshPreprocessor method, the one that works from files.
int meshReduceDetectFromFile(void *p1, void *p2, void *p3, void *p4)
{
    return MeshBridge().meshPreprocessorFromFile(p1, p2, p3, p4);
}

// Unlike the neighbouring meshReduce exports, this one reaches a bridge method of the same name.
int meshReduceFromColorData(double value, void *p1, void *p2, void *p3, void *p4, void *p5, void *p6, void *p7,
                            void *p8, void *p9, void *p10, void *p11)
{
    return MeshBridge().meshReduceFromColorData(value, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11);
}

// Forwards to the meshPreprocessor method for model lists. The facet counts are unsigned here,
// while the other mesh exports use int.
int meshReduceFromDataModelList(void *p1, const unsigned *facetCounts, int n, void *p2, int **reducedModelNumbers,
                                void *p3, void *p4)
{
    return MeshBridge().meshPreprocessorFromDataModelList(p1, facetCounts, n, p2, reducedModelNumbers, p3, p4);
}

int modelRepairFromColorDataWithPostDetection(void *p1, void *p2, void *p3, void *p4, int n, void *p5, void *p6,
                                              void *p7, void *p8, void *p9, bool flag, void *p10, void *p11,
                                              void *p12, void *p13, void *p14)
{
    return MeshBridge().modelRepairFromColorDataWithPostDetection(p1, p2, p3, p4, n, p5, p6, p7, p8, p9, flag, p10,
                                                                  p11, p12, p13, p14);
}

// Returns nothing, so the host learns the outcome only through the pointers. As in
// meshReduceDetectFromData, the input array and count are passed by address and can be changed by
// the call.
void modelRepairFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount, int *progress)
{
    MeshBridge().modelRepairFromData(vertices, facetCount, outVertices, outFacetCount, progress);
}

// Expects arrays of double, where most of the typed mesh exports take float. The path goes on as
// raw char text, without the conversion to QString that the slicing exports make, so its encoding
// is left to the bridge.
int modelSaveObjFromData(const char *path, const double *vertices, const double *colours, const double *uvs,
                         const int *materials, int facetCount)
{
    return MeshBridge().saveasObjFromDataDoublePrecision(path, vertices, colours, uvs, materials, facetCount);
}

int orientationOptimization(const float *vertices, int facetCount, double *rotation, int goal)
{
    return MeshBridge().orientationOptimization(vertices, facetCount, rotation, goal);
}

void strengthColoringFromData(int a, int b, void *p1, int n, void *p2, void *p3, void *p4, void *p5)
{
    MeshBridge().strengthColoringFromData(a, b, p1, n, p2, p3, p4, p5);
}

// Adds an array of levels to the points and counts that the previews return. further is a plain
// int pointer here and not the untyped pointer of the previews, so the two cannot share a
// variable.
void weaknessDetect(const float *vertices, int facetCount, float **points, float **levels, int **pointCounts,
                    int *contourCount, int *further)
{
    MeshBridge().weaknessDetect(vertices, facetCount, points, levels, pointCounts, contourCount, further);
}

// The result is true in every case and says nothing about whether there was anything to free.
// Pointers to arrays released by this call must not be used afterwards.
bool freeAllArray()
{
    MeshBridge().freeAllArray();
    return true;
}

// Calls freeVertexArray and not freeAllArray, so it does not replace the export above. Its result
// is likewise true in every case.
bool meshRelease()
{
    MeshBridge().freeVertexArray();
    return true;
}

} // extern "C"

// From here on the functions have C++ linkage and exchange QString objects, so the host must be
// built with a matching compiler and Qt. text is a reference, which lets the bridge write straight
// into the caller's string.
int sliceExportMemory(int *progress, QString &text, int kind)
{
    return SliceBridge().sliceExportMemory(progress, text, kind);
}

// The text is returned by value, so the caller's string manages its own lifetime and needs no
// release call.
QString sliceGetGcode()
{
    return SliceBridge().sliceGetGcode();
}

// Reads through the colour method of the bridge. The host has to choose the getter itself, since
// neither one checks which kind of job was run.
QString sliceGetGcodeColor()
{
    return SliceBridge().sliceGetGcodeColor();
}

// A single function serves for the size, where the text has a plain and a colour getter.
unsigned sliceGetGcodeSize()
{
    return SliceBridge().sliceGetGcodeSize();
}
