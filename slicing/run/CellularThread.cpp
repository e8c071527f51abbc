/*
 * Runs the cellular infill library call on a worker thread, with the shared modelToolBuffers as
 * both input and output.
 */
#include "slicing/run/CellularThread.h"

#include "app/core/ModelToolBuffers.h"
#include "slicing/run/EngineCalls.h"

CellularThread::~CellularThread()
{
    // The running call writes into modelToolBuffers, so it must end before they are reset.
    wait();
    modelToolBuffers.resetToolOutput();
}

void CellularThread::run()
{
    if (!cancelRequested.load()) {
        ModelToolBuffers &b = modelToolBuffers;
        meshToolCalls().cellularInfill(4.0f, float(b.smartInfillDensity), b.triangleBuffer.data(), b.triangleCount,
                                       &b.toolResultBuffer, &b.toolResultCount, b.progressSlot());
    }
    finished.store(true, std::memory_order_release);
}
