#include "app/core/EventLoopWait.h"

#include "app/core/JoinOnClose.h"
#include "app/core/WaitBound.h"
#include "platform/ThreadPriority.h"

#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <optional>

namespace voz {

namespace {

// A thread that ended before the wait began watching its finished signal is
// seen by a look at its state now and then.
constexpr int kThreadCheckMs = 10;

} // namespace

bool waitForThread(QThread *thread, const WaitBound *bound)
{
    // The events run here may join and delete the thread (a wait nested in
    // this one, started by a click, finished the same work): a thread gone
    // has stopped.
    const QPointer<QThread> watched(thread);
    auto stopped = [&watched] { return !watched || !watched->isRunning(); };
    auto expired = [bound] { return bound && bound->expired(); };
    if (stopped())
        return true;
    QEventLoop loop;
    bool finishing = false;
    QObject::connect(thread, &QThread::finished, &loop, [&] {
        finishing = true;
        loop.quit();
    });
    QObject::connect(thread, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (stopped() || expired())
            loop.quit();
    });
    check.start(kThreadCheckMs);
    if (!expired())
        loop.exec();
    // The signal can come a moment before the thread reports itself stopped.
    if (finishing && watched)
        watched->wait();
    return stopped();
}

bool waitUntil(const std::function<bool()> &done, const WaitBound *bound, int checkMs)
{
    if (done())
        return true;
    if (bound && bound->expired())
        return false;
    QEventLoop loop;
    bool met = false;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            met = true;
            loop.quit();
        } else if (bound && bound->expired()) {
            loop.quit();
        }
    });
    check.start(checkMs);
    loop.exec();
    return met;
}

bool detail::runOnPlainThread(QObject &worker, const std::function<void()> &run, const WaitBound *bound,
                              const std::atomic<int> *progress, const std::function<void(int)> &onProgress)
{
    QThread thread;
    worker.moveToThread(&thread);
    // Called on the new thread, where the worker now lives. The quit comes
    // before the thread's own loop starts, which then ends at once.
    const QMetaObject::Connection started = QObject::connect(&thread, &QThread::started, &worker, [&] {
        // Below the GUI thread, which waits for it with the window answering.
        voz::platform::lowerCurrentThreadPriority();
        run();
        thread.quit();
    });
    QTimer progressLook;
    int shown = -1;
    auto report = [&] {
        const int value = progress->load(std::memory_order_relaxed);
        if (value != shown)
            onProgress(value);
        shown = value;
    };
    if (progress && onProgress) {
        QObject::connect(&progressLook, &QTimer::timeout, report);
        report();
        progressLook.start(kWorkerProgressLookMs);
    }
    std::optional<JoinOnClose> joined;
    if (JoinPlainWorkersOnClose::active())
        joined.emplace(&thread, JoinPlainWorkersOnClose::currentStop());
    thread.start();
    const bool inTime = waitForThread(&thread, bound);
    progressLook.stop();
    thread.quit();
    thread.wait();
    QObject::disconnect(started);
    return inTime;
}

bool runOnPlainThread(const std::function<void()> &run, const WaitBound *bound)
{
    QObject worker;
    const JoinPlainWorkersOnClose joinedOnClose;
    return detail::runOnPlainThread(worker, run, bound, nullptr, {});
}

} // namespace voz
