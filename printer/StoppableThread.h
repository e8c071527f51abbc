#pragma once

#include <QThread>
#include <atomic>

// A worker thread that can be asked to stop: its run ends at its next wait,
// so a library command under way finishes first. Each start begins a run
// with no stop asked for; a stop asked for after start, even before the run
// is under way, ends that run.
class StoppableThread : public QThread
{
public:
    using QThread::QThread;

    void start(QThread::Priority priority = QThread::InheritPriority)
    {
        m_stopRequested = false;
        QThread::start(priority);
    }
    void requestStop() { m_stopRequested = true; }

protected:
    bool stopRequested() const { return m_stopRequested; }
    // n event-wait steps of 10 ms on the worker's thread; false as soon as a
    // stop has been asked for.
    bool waitSteps(int n);

private:
    std::atomic<bool> m_stopRequested {false};
};
