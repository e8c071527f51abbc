// Slicing and mesh-tool exports. Slicing forwards to the slicing bridge; the
// mesh-tools bridge is not in the library yet: each of its calls reports that and fails.

#include "controller/interface/RERuzeririzur.h"

#include "controller/interface/NotYetAvailable.h"
#include "controller/log/LibraryLog.h"
#include "controller/slicing/SliceBridge.h"


#define RERUZ_UNAVAILABLE_MESH_TOOL(name)                                               \
    RERUZ_UNAVAILABLE(name, const float *, int, const double *, int, float **, int *)

using reruz::SliceBridge;

extern "C" {

int sliceInitial(const double *vertices, const int *triangleCounts, int objectCount, int meshLayout,
                 const char *parameterFilePath, const char *text)
{
    const QString path = QString::fromLocal8Bit(parameterFilePath);
    LibraryLog::writeLog(QStringLiteral("face_Num=%1,objectcount=%2,parameterFilePath=%3")
                             .arg(triangleCounts ? triangleCounts[0] : 0)
                             .arg(objectCount)
                             .arg(path));
    return SliceBridge().sliceInitial(vertices, triangleCounts, objectCount, meshLayout, path,
                                      QString::fromLocal8Bit(text));
}

int sliceInitial_color(const double *vertices, const int *triangleCounts, int objectCount,
                       const float *vertexColours, const float *textureCoords, const int *textureIndices,
                       int textureCount, int meshLayout, const char *const *texturePaths,
                       const char *parameterFilePath, const char *text)
{
    const QString path = QString::fromLocal8Bit(parameterFilePath);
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

int slice(int *progress)
{
    return SliceBridge().slice(progress);
}

int slice_color(int *progress)
{
    return SliceBridge().slice_color(progress);
}

int sliceWithCallback(SliceProgressCallback callback)
{
    return SliceBridge().sliceWithCallback(callback);
}

int sliceExport(int *progress)
{
    return SliceBridge().sliceExport(progress);
}

int sliceExport_color(int *progress)
{
    return SliceBridge().sliceExport_color(progress);
}

int sliceExportWithCallback(SliceProgressCallback callback)
{
    return SliceBridge().sliceExportWithCallback(callback);
}

int sliceExportMemoryWithCallback(SliceProgressCallback callback, long long value)
{
    return SliceBridge().sliceExportMemoryWithCallback(callback, value);
}

void sliceRelease()
{
    SliceBridge().sliceRelease();
}

void stop_slice_normal()
{
    SliceBridge().stop_slice_normal();
}

void stop_slice_color()
{
    SliceBridge().stop_slice_color();
}

RERUZ_UNAVAILABLE_MESH_TOOL(balancingFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(balancingPreviewFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(cellularInFillFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(decompositionAutoFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(decompositionAutoPreview)
RERUZ_UNAVAILABLE_MESH_TOOL(decompositionUniformFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(decompositionUniformPreview)
RERUZ_UNAVAILABLE_MESH_TOOL(errorDetectAfterMeshReduceFromColorData)
RERUZ_UNAVAILABLE_MESH_TOOL(errorDetectFromColorData)
RERUZ_UNAVAILABLE_MESH_TOOL(hollowFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(lampshadeFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(lampshadePreview)
RERUZ_UNAVAILABLE_MESH_TOOL(meshReduceDetectFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(meshReduceFromColorData)
RERUZ_UNAVAILABLE_MESH_TOOL(meshReduceFromDataModelList)
RERUZ_UNAVAILABLE_MESH_TOOL(modelRepairFromColorDataWithPostDetection)
RERUZ_UNAVAILABLE_MESH_TOOL(modelRepairFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(modelSaveObjFromData)
RERUZ_UNAVAILABLE_MESH_TOOL(orientationOptimization)
RERUZ_UNAVAILABLE_MESH_TOOL(strengthColoringFromData)
RERUZ_UNAVAILABLE(meshReduceDetectFromFile, const char *, const double *, int, float **, int *)
RERUZ_UNAVAILABLE(weaknessDetect, const float *, int, float **, float **, int **, int *, int *)

// Nothing was handed out by a mesh-tools library, so there is nothing to release.
bool freeAllArray()
{
    return true;
}

bool meshRelease()
{
    return true;
}

} // extern "C"

int sliceExportMemory(int *progress, QString &text, int kind)
{
    return SliceBridge().sliceExportMemory(progress, text, kind);
}

QString sliceGetGcode()
{
    return SliceBridge().sliceGetGcode();
}

QString sliceGetGcodeColor()
{
    return SliceBridge().sliceGetGcodeColor();
}

unsigned sliceGetGcodeSize()
{
    return SliceBridge().sliceGetGcodeSize();
}
