#pragma once

#include <QMutex>
#include <QThread>
#include <atomic>
#include <memory>

namespace reruz {

// Runs discovery passes: once on the caller's thread, or periodically on a
// worker thread of its own until stopped.
class DiscoveryScheduler
{
public:
    static DiscoveryScheduler &instance();

    void runOnePass();
    void start(int intervalMs);
    void stop();
    bool isRunning();
    int passCount() const { return m_passes.load(); }

private:
    DiscoveryScheduler() = default;
    ~DiscoveryScheduler();

    QMutex m_lock;
    std::unique_ptr<QThread> m_worker;
    std::atomic<bool> m_stopRequested {false};
    std::atomic<int> m_passes {0};
};

} // namespace reruz
