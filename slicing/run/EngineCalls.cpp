/*
 * Holds two process-wide tables of callable entries, filled from the library's exports during
 * static initialisation. Callers reach them by reference, so a changed entry takes effect at the
 * next call through it. Nothing here locks, so entries may be changed only while no other thread
 * is using them.
 */
#include "slicing/run/EngineCalls.h"

#include "controller/interface/RERuzeririzur.h"

namespace {

SliceEngineCalls librarySliceCalls()
{
    // A member left unset here would be an empty std::function, which throws
    // std::bad_function_call when called.
    SliceEngineCalls calls;
    calls.sliceInitial = ::sliceInitial;
    calls.sliceInitialColor = ::sliceInitial_color;
    calls.slice = ::slice;
    calls.sliceColor = ::slice_color;
    calls.sliceExportMemory = [](int *progress, QString &text, int kind) {
        return ::sliceExportMemory(progress, text, kind);
    };
    calls.stopNormal = ::stop_slice_normal;
    calls.stopColor = ::stop_slice_color;
    return calls;
}

MeshToolCalls libraryMeshCalls()
{
    MeshToolCalls calls;
    calls.hollow = ::hollowFromData;
    calls.cellularInfill = ::cellularInFillFromData;
    calls.repair = ::modelRepairFromData;
    calls.meshReduceDetect = ::meshReduceDetectFromData;
    calls.saveObj = ::modelSaveObjFromData;
    calls.orientation = ::orientationOptimization;
    calls.weaknessDetect = ::weaknessDetect;
    calls.lampshadePreview = ::lampshadePreview;
    calls.lampshade = ::lampshadeFromData;
    calls.decompositionUniformPreview = ::decompositionUniformPreview;
    calls.decompositionAutoPreview = ::decompositionAutoPreview;
    calls.decompositionUniform = ::decompositionUniformFromData;
    calls.decompositionAuto = ::decompositionAutoFromData;
    return calls;
}

SliceEngineCalls g_sliceCalls = librarySliceCalls();
MeshToolCalls g_meshCalls = libraryMeshCalls();

} // namespace

SliceEngineCalls &sliceEngineCalls()
{
    return g_sliceCalls;
}

MeshToolCalls &meshToolCalls()
{
    return g_meshCalls;
}

void resetEngineCalls()
{
    // Both tables are assigned in place, so references handed out earlier stay valid and see the
    // library's functions again.
    g_sliceCalls = librarySliceCalls();
    g_meshCalls = libraryMeshCalls();
}
