#include "printer/PacedWait.h"

#include <QCoreApplication>
#include <QThread>

namespace voz {

void scaledSleep(int ms)
{
    const int scaled = scaledMs(ms);
    if (scaled > 0)
        QThread::msleep(ulong(scaled));
}

void pacedWait(int stepMs, int count)
{
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        scaledSleep(stepMs);
    }
}

void pausedSteps(int count, int stepMs)
{
    for (int i = 0; i < count; ++i) {
        scaledSleep(stepMs);
        QCoreApplication::processEvents();
    }
}

} // namespace voz
