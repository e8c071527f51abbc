// Slicing and mesh-tool exports. They forward to the engine bridges, which
// are not in the library yet: each call reports that and fails.

#include "controller/interface/RERuzeririzur.h"

#include "controller/interface/NotYetAvailable.h"
#include "controller/log/LibraryLog.h"


#define RERUZ_UNAVAILABLE_MESH_TOOL(name)                                               \
    RERUZ_UNAVAILABLE(name, const float *, int, const double *, int, float **, int *)

namespace {
constexpr int kNotSupported = -129;
}

extern "C" {

int sliceInitial(const float *vertices, const int *faceCounts, int objectCount, int option,
                 const char *parameterFilePath, const char *outputPath)
{
    LibraryLog::writeLog(QStringLiteral("face_Num=%1,objectcount=%2,parameterFilePath=%3")
                             .arg(faceCounts ? faceCounts[0] : 0)
                             .arg(objectCount)
                             .arg(QString::fromUtf8(parameterFilePath)));
    return NotYetAvailable::report("sliceInitial");
}

int sliceInitial_color(const float *, const int *faceCounts, int objectCount, const float *, const float *,
                       const int *, int, int colorMode, const int *, const char *parameterFilePath,
                       const char *)
{
    const auto faces = [faceCounts](int i) { return faceCounts ? faceCounts[i] : 0; };
    if (colorMode == 1) {
        LibraryLog::writeLog(QStringLiteral("face_Num=%1,objectcount=%2,parameterFilePath=%3")
                                 .arg(faces(0))
                                 .arg(objectCount)
                                 .arg(QString::fromUtf8(parameterFilePath)));
    } else if (colorMode == 3 && objectCount == 2) {
        LibraryLog::writeLog(QStringLiteral("face_Num0=%1,face_Num1=%2,objectcount=%3")
                                 .arg(faces(0)).arg(faces(1)).arg(objectCount));
    } else if (colorMode == 3 && objectCount >= 4) {
        LibraryLog::writeLog(QStringLiteral("face_Num0=%1,face_Num1=%2,face_Num2=%3,face_Num3=%4,objectcount=%5")
                                 .arg(faces(0)).arg(faces(1)).arg(faces(2)).arg(faces(3)).arg(objectCount));
    }
    return NotYetAvailable::report("sliceInitial_color");
}

RERUZ_UNAVAILABLE(slice, int *)
RERUZ_UNAVAILABLE(slice_color, int *)
RERUZ_UNAVAILABLE(sliceWithCallback, SliceProgressCallback)
RERUZ_UNAVAILABLE(sliceExport, int *)
RERUZ_UNAVAILABLE(sliceExport_color, int *)
RERUZ_UNAVAILABLE(sliceExportMemory, int *, char **, int)

int sliceExportWithCallback(SliceProgressCallback)
{
    return kNotSupported;
}

int sliceExportMemoryWithCallback(SliceProgressCallback, int)
{
    return kNotSupported;
}

void sliceRelease() {}

void stop_slice_normal() {}

void stop_slice_color() {}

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

QString sliceGetGcode()
{
    return QString();
}

QString sliceGetGcodeColor()
{
    return QString();
}

unsigned sliceGetGcodeSize()
{
    return 0;
}
