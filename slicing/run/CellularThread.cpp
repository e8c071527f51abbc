#include "slicing/run/CellularThread.h"

#include "app/core/ModelToolBuffers.h"
#include "slicing/run/EngineCalls.h"

CellularThread::~CellularThread()
{
    wait();
    modelToolBuffers.resetToolOutput();
}

void CellularThread::run()
{
    if (!cancelRequested.load()) {
        ModelToolBuffers &b = modelToolBuffers;
        const double parameters[2] = {4.0, double(float(b.smartInfillDensity))};
        meshToolCalls().cellularInfill(b.triangleBuffer.data(), b.triangleCount, parameters, 2,
                                       &b.toolResultBuffer, &b.toolResultCount);
    }
    finished.store(true, std::memory_order_release);
}
