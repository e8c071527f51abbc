#pragma once
// When a slice of the preview's work on the GUI thread ends: at its
// deadline, or earlier once it has run a little and the event loop has
// something waiting (the user's click or key, a posted event, a timer due),
// so that what the user does shows before the picture grows further. A
// slice without a deadline (a grab of the whole picture) runs to its end.

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QElapsedTimer>

class SliceEnd
{
public:
    // No end: the work runs whole.
    SliceEnd() = default;
    // Ends at `ms`, or once `minimumMs` have gone and events wait.
    explicit SliceEnd(qint64 ms, qint64 minimumMs = kMinimumMs) : m_deadline(ms), m_minimumMs(minimumMs)
    {
        m_started.start();
    }

    bool bounded() const { return !m_deadline.isForever(); }

    // True once the slice should end. Looks at the event loop at most
    // every kLookEveryMs: the look polls the loop's sources.
    bool reached() const
    {
        if (!bounded())
            return false;
        if (m_deadline.hasExpired())
            return true;
        const qint64 ran = m_started.elapsed();
        if (ran < m_minimumMs || ran < m_lastLookMs + kLookEveryMs)
            return false;
        m_lastLookMs = ran;
        QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
        return loop && loop->hasPendingEvents();
    }

    // A slice that runs at least this long draws something whatever waits.
    static constexpr qint64 kMinimumMs = 15;

private:
    static constexpr qint64 kLookEveryMs = 2;
    QDeadlineTimer m_deadline {QDeadlineTimer::Forever};
    qint64 m_minimumMs = 0;
    QElapsedTimer m_started;
    mutable qint64 m_lastLookMs = -kLookEveryMs;
};
