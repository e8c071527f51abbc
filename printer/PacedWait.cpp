#include "printer/PacedWait.h"

#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace voz {

void scaledSleep(int ms)
{
    const int scaled = scaledMs(ms);
    if (scaled > 0)
        QThread::msleep(ulong(scaled));
}

WaitEnd pacedWait(int stepMs, int count)
{
    const NestedWaitScope nested;
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        if (programClosing())
            return WaitEnd::Closing;
        scaledSleep(stepMs);
    }
    return WaitEnd::Done;
}

WaitEnd flushEvents()
{
    return processPendingEvents();
}

WaitEnd flushEventsHoldingInput()
{
    return processPendingEvents(QEventLoop::ExcludeUserInputEvents);
}

WaitEnd pausedSteps(int count, int stepMs)
{
    const NestedWaitScope nested;
    for (int i = 0; i < count; ++i) {
        if (programClosing())
            return WaitEnd::Closing;
        scaledSleep(stepMs);
        QCoreApplication::processEvents();
    }
    return programClosing() ? WaitEnd::Closing : WaitEnd::Done;
}

} // namespace voz
