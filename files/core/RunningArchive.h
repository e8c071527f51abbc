#pragma once

// An archiver worker on a thread of its own, started at construction and
// stopped and joined when it goes. wait() runs the caller's event loop until
// the worker has finished, successfully or not, or the window closes.

#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"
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
        if (m_leftForTheClose)
            voz::joinWorkerAfterClose(m_thread);
        else
            m_thread.wait();
    }
    RunningArchive(const RunningArchive &) = delete;
    RunningArchive &operator=(const RunningArchive &) = delete;

    // True when the archive run succeeded; false when it failed or the
    // window closed meanwhile (the caller looks at the close first).
    bool wait()
    {
        const voz::WaitEnd end = voz::waitUntil([this] { return m_worker->done.load(std::memory_order_acquire); });
        if (end == voz::WaitEnd::Closing) {
            m_leftForTheClose = true;
            return false;
        }
        return m_worker->succeeded.load();
    }
    int result() const { return m_worker->result.load(); }

private:
    QThread m_thread;
    std::unique_ptr<ZipWorker> m_worker;
    bool m_leftForTheClose = false;
};
