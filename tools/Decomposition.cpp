/*
 * Cuts a mesh into parts through the function pointers of meshToolCalls, in a uniform or an
 * automatic variant chosen by uniformMode. The input arrays have to be filled first with
 * set_InputData. updatePreview then gets the contours on the calling thread, while
 * decomposition_Process makes the cut on a worker and waits for it. The parts end up in the
 * inherited output pointers, ready for export_OutputDataList.
 */
#include "tools/Decomposition.h"

#include "slicing/run/EngineCalls.h"

#include <QDebug>

Decomposition::Decomposition()
{
    reset();
}

Decomposition::~Decomposition()
{
    // The worker holds a plain pointer to this object, so it has to finish before the members go.
    endWorker(worker, running);
}

void Decomposition::reset()
{
    // Ending the worker comes first because it writes to the members that clear() resets.
    // uniformMode keeps its value.
    endWorker(worker, running);
    clear();
    applied = false;
    pieceCount = 4;
    tuning1 = tuning2 = 150;
}

void Decomposition::updatePreview()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "decomposition facets_num = " << facets_num;
    MeshToolCalls &calls = meshToolCalls();
    void **flags = reinterpret_cast<void **>(&previewFlags);
    if (uniformMode) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "decompositionUniformPreview";
        if (calls.decompositionUniformPreview)
            calls.decompositionUniformPreview(pieceCount, inputVertices.data(), int(facets_num), &previewPoints,
                                              &previewCounts, &previewPartCount, flags);
    } else {
        qDebug() << Q_FUNC_INFO << __LINE__ << "decompositionAutoPreview";
        if (calls.decompositionAutoPreview)
            calls.decompositionAutoPreview(inputVertices.data(), int(facets_num), &previewPoints, &previewCounts,
                                           &previewPartCount, flags);
    }
}

// The thread that called process() is blocked until this returns, so the members are used here
// without a lock. If the library call is not set, the output pointers stay as they were.
void Decomposition::DecompositionThread::run()
{
    qDebug() << Q_FUNC_INFO << __LINE__ << "RUN";
    MeshToolCalls &calls = meshToolCalls();
    Decomposition *t = tool;
    if (t->uniformMode) {
        if (calls.decompositionUniform)
            calls.decompositionUniform(t->pieceCount, t->tuning1, t->tuning2, t->inputVertices.data(),
                                       t->inputColors.data(), t->inputTexCoords.data(), t->inputMaterialIds.data(),
                                       int(t->facets_num), &t->outputVertices, &t->outputColors,
                                       &t->outputTexCoords, &t->outputMaterialIds, &t->partFacetCounts,
                                       &t->model_num_, t->progressSlot());
    } else if (calls.decompositionAuto) {
        calls.decompositionAuto(t->tuning1, t->tuning2, t->inputVertices.data(), t->inputColors.data(),
                                t->inputTexCoords.data(), t->inputMaterialIds.data(), int(t->facets_num),
                                &t->outputVertices, &t->outputColors, &t->outputTexCoords, &t->outputMaterialIds,
                                &t->partFacetCounts, &t->model_num_, t->progressSlot());
    }
}

// Returns 0 whatever the run produced; model_num_ tells how many parts there are.
int Decomposition::decomposition_Process(int &progressOut)
{
    process(this, progressOut);
    qDebug() << Q_FUNC_INFO << __LINE__ << "After decomposition_Process model num = " << model_num_;
    return 0;
}
