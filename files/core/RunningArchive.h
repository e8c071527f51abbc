#pragma once

// An archiver worker on a thread of its own, started at construction and
// stopped and joined when it goes. wait() keeps the caller's thread turning
// (one pump per pass) until the worker has finished, successfully or not.

#include "files/core/ZipWorker.h"

#include <QThread>

#include <functional>
#include <memory>

class RunningArchive
{
public:
    explicit RunningArchive(ZipWorker *worker) : m_worker(worker)
    {
        m_worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::started, m_worker.get(), &ZipWorker::run);
        m_thread.start(QThread::InheritPriority);
    }
    ~RunningArchive()
    {
        m_thread.quit();
        m_thread.wait();
    }
    RunningArchive(const RunningArchive &) = delete;
    RunningArchive &operator=(const RunningArchive &) = delete;

    // True when the archive run succeeded.
    bool wait(const std::function<void()> &pump)
    {
        while (!m_worker->done.load(std::memory_order_acquire))
            if (pump)
                pump();
        return m_worker->succeeded.load();
    }
    int result() const { return m_worker->result.load(); }

private:
    QThread m_thread;
    std::unique_ptr<ZipWorker> m_worker;
};
