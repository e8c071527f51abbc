#include "app/core/EventLoopWait.h"

#include "app/core/JoinOnClose.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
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

WaitEnd waitForThread(QThread *thread, const WaitBound *bound)
{
    const NestedWaitScope nested;
    // The events run here may join and delete the thread (a wait nested in
    // this one, started by a click, finished the same work): a thread gone
    // has stopped.
    const QPointer<QThread> watched(thread);
    auto stopped = [&watched] { return !watched || !watched->isRunning(); };
    auto expired = [bound] { return bound && bound->expired(); };
    // The close is final: a thread that stopped because the close asked it
    // to, or ended on its own meanwhile, ends the wait as the close does.
    if (programClosing())
        return WaitEnd::Closing;
    if (stopped())
        return WaitEnd::Done;
    QEventLoop loop;
    bool finishing = false;
    QObject::connect(thread, &QThread::finished, &loop, [&] {
        finishing = true;
        loop.quit();
    });
    QObject::connect(thread, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (stopped() || expired() || programClosing())
            loop.quit();
    });
    check.start(kThreadCheckMs);
    if (!expired())
        loop.exec();
    // The signal can come a moment before the thread reports itself stopped.
    if (finishing && watched)
        watched->wait();
    if (programClosing())
        return WaitEnd::Closing;
    return stopped() ? WaitEnd::Done : WaitEnd::Expired;
}

WaitEnd waitUntil(const std::function<bool()> &done, const WaitBound *bound, int checkMs)
{
    const NestedWaitScope nested;
    if (programClosing())
        return WaitEnd::Closing;
    if (done())
        return WaitEnd::Done;
    if (bound && bound->expired())
        return WaitEnd::Expired;
    QEventLoop loop;
    WaitEnd end = WaitEnd::Closing;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (programClosing()) {
            end = WaitEnd::Closing;
            loop.quit();
        } else if (done()) {
            end = WaitEnd::Done;
            loop.quit();
        } else if (bound && bound->expired()) {
            end = WaitEnd::Expired;
            loop.quit();
        }
    });
    check.start(checkMs);
    // A loop started after the close returns at once: the close stands.
    loop.exec();
    return programClosing() ? WaitEnd::Closing : end;
}

WaitEnd detail::runOnPlainThread(QObject &worker, const std::function<void()> &run, const WaitBound *bound,
                              const std::atomic<int> *progress, const std::function<void(int)> &onProgress)
{
    // Nothing starts once the window is closing.
    if (programClosing())
        return WaitEnd::Closing;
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
    const WaitEnd end = waitForThread(&thread, bound);
    progressLook.stop();
    thread.quit();
    if (end == WaitEnd::Closing)
        joinWorkerAfterClose(thread);
    else
        thread.wait();
    QObject::disconnect(started);
    return end;
}

WaitEnd runOnPlainThread(const std::function<void()> &run, const WaitBound *bound)
{
    QObject worker;
    const JoinPlainWorkersOnClose joinedOnClose;
    return detail::runOnPlainThread(worker, run, bound, nullptr, {});
}

} // namespace voz
