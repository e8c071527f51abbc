/*
 * Calls back for one part at a time from a repeating timer. An application-wide event filter
 * restarts a clock at user input, and each timeout checks that clock before making a part. The
 * first call that makes none stops the timer.
 */
#include "app/PartsWhileWaiting.h"

#include "app/CloseButtonWatch.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProgramExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

namespace voz {

PartsWhileWaiting::PartsWhileWaiting(std::function<bool()> nextPart)
    : m_nextPart(std::move(nextPart))
{
    m_timer.setInterval(kWorkerProgressLookMs);
    connect(&m_timer, &QTimer::timeout, this, &PartsWhileWaiting::makePart);
    m_timer.start();
    m_sinceInput.start();
    QCoreApplication::instance()->installEventFilter(this);
}

PartsWhileWaiting::~PartsWhileWaiting()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PartsWhileWaiting::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        // Events the program sends itself do not count as the user's.
        if (event->spontaneous())
            m_sinceInput.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PartsWhileWaiting::makePart()
{
    // A timer that fires inside a part's own events, or inside the flush of
    // a handler answering the user, waits for the next turn.
    const qint64 sinceInput = m_sinceInput.elapsed();
    // At 300 ms a part may start; at 100 or 1000 ms it waits; from 2000 ms on it may start again.
    const bool userLooks = sinceInput >= kAfterInputMs && sinceInput <= kAfterInputLastMs;
    if (m_making || programClosing() || !(userLooks || sinceInput >= kIdleMs) || userInputWaiting())
        return;
    const QScopedValueRollback<bool> making(m_making, true);
    // Nothing here starts the timer again, so this ends the parts for good.
    if (!m_nextPart())
        m_timer.stop();
}

} // namespace voz
