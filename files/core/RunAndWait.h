#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

// How often the progress of a running worker is looked at.
constexpr int RunAndWaitProgressIntervalMs = 30;

// Runs a worker's run() on a new thread and keeps the event loop turning
// until run() returns: the wait ends with the work, not at the next poll.
// The progress is the worker's own, or a shared record's it writes to; it
// is reported when it moved since the last look. Looks that would show the
// same value again skip the report: it restyles the bar each time, and that
// churn on the GUI thread competes with the worker's own memory work on a
// large model.
template <typename Worker>
inline void runAndWait(Worker &worker, const std::atomic<int> &workerProgress,
                       const std::function<void(int)> &eachPass)
{
    QThread thread;
    QEventLoop loop;
    worker.moveToThread(&thread);
    // The thread ends itself once run() returns; its end, delivered to this
    // thread, ends the loop (also when it comes before the loop starts).
    QObject::connect(&thread, &QThread::started, &worker, [&worker, &thread] {
        worker.run();
        thread.quit();
    });
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    int shown = -1;
    auto report = [&] {
        const int progress = workerProgress.load(std::memory_order_relaxed);
        if (eachPass && progress != shown)
            eachPass(progress);
        shown = progress;
    };
    QTimer ticker;
    ticker.setInterval(RunAndWaitProgressIntervalMs);
    QObject::connect(&ticker, &QTimer::timeout, &loop, report);
    report();
    thread.start();
    ticker.start();
    loop.exec();
    ticker.stop();
    thread.wait();
    QObject::disconnect(&thread, nullptr, &worker, nullptr);
}

template <typename Worker>
inline void runAndWait(Worker &worker, const std::function<void(int)> &eachPass)
{
    runAndWait(worker, worker.progress, eachPass);
}
