/*
 * Repeats discovery passes on one worker thread until told to stop. start and stop create and
 * retire that thread under m_lock. The loop itself touches only atomics, so stop can wait for it
 * while holding the lock.
 */
#include "controller/core/DiscoveryScheduler.h"

#include <QElapsedTimer>
#include <algorithm>

namespace reruz {

DiscoveryScheduler &DiscoveryScheduler::instance()
{
    static DiscoveryScheduler scheduler;
    return scheduler;
}

DiscoveryScheduler::~DiscoveryScheduler()
{
    stop();
}

void DiscoveryScheduler::runOnePass()
{
    // USB and network discovery arrive with the transports; a pass with no
    // transport finds no printer.
    m_passes.fetch_add(1);
}

void DiscoveryScheduler::start(int intervalMs)
{
    QMutexLocker locker(&m_lock);
    // A second start is ignored, and the first interval stays in force.
    if (m_worker)
        return;
    const int interval = std::max(intervalMs, 3000);
    m_stopRequested = false;
    m_worker.reset(QThread::create([this, interval] {
        while (!m_stopRequested.load()) {
            runOnePass();
            QElapsedTimer waited;
            waited.start();
            // Sleeps in 20 ms slices so that stop need not wait out the interval.
            while (!m_stopRequested.load() && waited.elapsed() < interval)
                QThread::msleep(20);
        }
    }));
    m_worker->start();
}

bool DiscoveryScheduler::isRunning()
{
    QMutexLocker locker(&m_lock);
    return m_worker != nullptr;
}

void DiscoveryScheduler::stop()
{
    QMutexLocker locker(&m_lock);
    if (!m_worker)
        return;
    m_stopRequested = true;
    // A QThread must not be destroyed while it runs, hence the wait before reset.
    m_worker->wait();
    m_worker.reset();
}

} // namespace reruz
