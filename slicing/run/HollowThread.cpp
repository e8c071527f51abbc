/*
 * Runs the mesh library's hollow call on a worker thread, taking input, output and progress slot
 * from the shared modelToolBuffers.
 */
#include "slicing/run/HollowThread.h"

#include "app/core/ModelToolBuffers.h"
#include "slicing/run/EngineCalls.h"

HollowThread::~HollowThread()
{
    // The wait comes first because run() may still be writing into the buffers that the reset
    // clears.
    wait();
    modelToolBuffers.resetToolOutput();
}

void HollowThread::run()
{
    ModelToolBuffers &b = modelToolBuffers;
    meshToolCalls().hollow(4.0f, b.triangleBuffer.data(), b.triangleCount, &b.toolResultBuffer, &b.toolResultCount,
                           b.progressSlot());
}
