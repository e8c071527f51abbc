/*
 * Runs one weakness detection on the worker thread; the destructor waits for it before clearing
 * the outputs it may still be writing.
 */
#include "view/StrengthThread.h"

#include "slicing/run/EngineCalls.h"

StrengthThread::~StrengthThread()
{
    wait();
    m_exchange.resetOutputs();
}

void StrengthThread::run()
{
    MeshToolCalls &calls = meshToolCalls();
    if (!calls.weaknessDetect)
        return;
    StrengthExchange &x = m_exchange;
    calls.weaknessDetect(x.vertices.data(), x.triangleCount, &x.points, &x.levels, &x.pointCounts, &x.contourCount,
                         &x.further);
}
