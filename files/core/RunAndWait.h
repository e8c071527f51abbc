#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>

// Runs a worker's run() on a new thread and keeps the event loop turning
// until its done flag is set; a pass that finds the progress moved reports
// it. The progress is the worker's own, or a shared record's it writes to. Passes that would show the same value again skip the report:
// it restyles the bar each time, and that churn on the GUI thread competes
// with the worker's own memory work on a large model.
template <typename Worker>
inline void runAndWait(Worker &worker, const std::atomic<int> &workerProgress,
                       const std::function<void(int)> &eachPass)
{
    QThread thread;
    worker.moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, &worker, &Worker::run);
    thread.start();
    int shown = -1;
    while (!worker.done.load(std::memory_order_acquire)) {
        const int progress = workerProgress.load(std::memory_order_relaxed);
        if (eachPass && progress != shown)
            eachPass(progress);
        shown = progress;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    thread.quit();
    thread.wait();
    QObject::disconnect(&thread, nullptr, &worker, nullptr);
}

template <typename Worker>
inline void runAndWait(Worker &worker, const std::function<void(int)> &eachPass)
{
    runAndWait(worker, worker.progress, eachPass);
}
