#include "slicing/run/RepairThread.h"

#include "app/core/ModelToolBuffers.h"
#include "slicing/run/EngineCalls.h"

void RepairThread::run()
{
    ModelToolBuffers &b = modelToolBuffers;
    meshToolCalls().repair(b.triangleBuffer.data(), b.triangleCount, nullptr, 0, &b.repairedBuffer,
                           &b.repairedCount);
}
