#include "printer/StoppableThread.h"

#include "printer/PacedWait.h"

bool StoppableThread::waitSteps(int n)
{
    for (int i = 0; i < n; ++i) {
        if (m_stopRequested)
            return false;
        voz::pacedWait(10, 1);
    }
    return !m_stopRequested;
}
