#pragma once

#include <QThread>
#include <atomic>

// A worker thread that can be asked to stop: its run ends at its next wait,
// so a library command under way finishes first. A stop belongs to the run
// started when it is asked for, even one not yet under way; asked for while
// no run is started, it is dropped. So nothing is cleared when a run starts,
// and QThread::start serves as it is, also through a QThread pointer.
// Stops are asked for from the thread that starts the runs.
class StoppableThread : public QThread
{
public:
    explicit StoppableThread(QObject *parent = nullptr);

    void requestStop();

protected:
    bool stopRequested() const;
    // n event-wait steps of 10 ms on the worker's thread; false as soon as a
    // stop has been asked for.
    bool waitSteps(int n);

private:
    // Runs are told apart by how many ended before them; a stop names the
    // run it was asked for, so a run ending as the stop comes keeps it.
    std::atomic<int> m_runsEnded {0};
    std::atomic<int> m_stopForRun {-1};
};
