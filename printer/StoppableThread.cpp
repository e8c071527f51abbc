#include "printer/StoppableThread.h"

#include "printer/PacedWait.h"

StoppableThread::StoppableThread(QObject *parent)
    : QThread(parent)
{
    // Emitted on the worker's thread once run() has returned, while the
    // thread still counts as started.
    connect(this, &QThread::finished, this, [this] { ++m_runsEnded; }, Qt::DirectConnection);
}

void StoppableThread::requestStop()
{
    // The count is read first: a run still started after it ended none since.
    const int run = m_runsEnded;
    if (isRunning())
        m_stopForRun = run;
}

bool StoppableThread::stopRequested() const
{
    return m_stopForRun == m_runsEnded;
}

bool StoppableThread::waitSteps(int n)
{
    for (int i = 0; i < n; ++i) {
        if (stopRequested())
            return false;
        // A plain sleep: the paced waits belong to the GUI thread.
        voz::scaledSleep(10);
    }
    return !stopRequested();
}
