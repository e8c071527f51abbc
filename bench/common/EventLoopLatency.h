#pragma once
// How long the GUI thread's event loop keeps a user waiting: a timer due
// every few milliseconds notes when each of its ticks comes; a tick that
// comes late waited behind whatever the thread was doing, as a click or a
// key would have. Ticks come in nested event loops too (a wait for a
// worker), so only work that keeps every loop from turning counts.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace bench {

class EventLoopLatency
{
public:
    // `counting` tells whether a gap ending now counts (the window shown,
    // say); null counts every gap.
    explicit EventLoopLatency(int intervalMs = 20, std::function<bool()> counting = {})
        : m_intervalMs(intervalMs), m_counting(std::move(counting))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    // The clock gaps are timed by; started here when not yet started.
    void start(QElapsedTimer clock = {})
    {
        m_clock = clock.isValid() ? clock : QElapsedTimer();
        if (!m_clock.isValid())
            m_clock.start();
        m_last = -1;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

    // The longest wait beyond the timer's own interval, in seconds, and
    // when (on the clock) it ended.
    double longestDelay() const { return m_longest; }
    double longestEndedAt() const { return m_longestAt; }
    int ticks() const { return m_ticks; }
    // How many delays were longer than a limit set beforehand.
    void countDelaysOver(double seconds) { m_overLimit = seconds; }
    int delaysOverLimit() const { return m_over; }

private:
    void tick()
    {
        const double now = m_clock.nsecsElapsed() / 1e9;
        const bool counts = !m_counting || m_counting();
        if (counts && m_last >= 0) {
            const double delay = now - m_last - m_intervalMs / 1000.0;
            if (delay > m_longest) {
                m_longest = delay;
                m_longestAt = now;
            }
            if (m_overLimit > 0 && delay > m_overLimit)
                ++m_over;
            ++m_ticks;
        }
        // A gap counts only when it began while counting too.
        m_last = counts ? now : -1;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_intervalMs;
    std::function<bool()> m_counting;
    double m_last = -1;
    double m_longest = 0;
    double m_longestAt = 0;
    double m_overLimit = 0;
    int m_over = 0;
    int m_ticks = 0;
};

}  // namespace bench
