#include "printer/PacedWait.h"

#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"

#include <QAbstractEventDispatcher>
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
    const WaitEnd end = processPendingEvents(QEventLoop::ExcludeUserInputEvents);
    // The input held back is looked at again only once the display sends
    // something more: the next turn of the loop is told to take it.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    return end;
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
