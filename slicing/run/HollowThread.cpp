#include "slicing/run/HollowThread.h"

#include "app/core/ModelToolBuffers.h"
#include "slicing/run/EngineCalls.h"

HollowThread::~HollowThread()
{
    wait();
    modelToolBuffers.resetToolOutput();
}

void HollowThread::run()
{
    ModelToolBuffers &b = modelToolBuffers;
    const double parameters[1] = {4.0};
    meshToolCalls().hollow(b.triangleBuffer.data(), b.triangleCount, parameters, 1, &b.toolResultBuffer,
                           &b.toolResultCount);
}
