/*
 * Runs the mesh library's repair call on a worker thread, from and into the shared
 * modelToolBuffers.
 */
#include "slicing/run/RepairThread.h"

#include "app/core/ModelToolBuffers.h"
#include "slicing/run/EngineCalls.h"

void RepairThread::run()
{
    ModelToolBuffers &b = modelToolBuffers;
    // The call takes both by address, so locals keep a change to them out of the shared members.
    float *vertices = b.triangleBuffer.data();
    int facetCount = b.triangleCount;
    meshToolCalls().repair(&vertices, &facetCount, &b.repairedBuffer, &b.repairedCount, b.progressSlot());
}
