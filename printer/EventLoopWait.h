#pragma once

#include <QObject>
#include <QThread>

#include <functional>

// Waits of the GUI thread for work done elsewhere: the event loop runs (user
// input, timers and repaints go on) and the wait ends when the work ends, not
// at the next poll of a busy loop.
namespace voz {

class WaitBound;

// Runs the event loop until the thread has stopped, or the bound, when one
// is given, has expired. True when the thread stopped.
bool waitForThread(QThread *thread, const WaitBound *bound = nullptr);

// Runs the event loop until done() holds, looked at every checkMs, or the
// bound has expired. True when done() held.
bool waitUntil(const std::function<bool()> &done, const WaitBound *bound = nullptr, int checkMs = 10);

// Runs the worker's run slot on a new plain thread (the thread's started
// signal connected to it) and waits for run() to return, or for the bound.
// The thread is then quit, joined (a run still under way is let finish) and
// deleted; the worker stays the caller's. True when run() returned in time.
template <typename Worker>
bool runOnPlainThread(Worker *worker, const WaitBound *bound = nullptr)
{
    QThread thread;
    worker->moveToThread(&thread);
    const QMetaObject::Connection started = QObject::connect(&thread, &QThread::started, worker, &Worker::run);
    // Called on the new thread after run(): its loop ends as soon as it starts.
    const QMetaObject::Connection ended =
        QObject::connect(&thread, &QThread::started, &thread, [&thread] { thread.quit(); }, Qt::DirectConnection);
    thread.start();
    const bool inTime = waitForThread(&thread, bound);
    thread.quit();
    thread.wait();
    QObject::disconnect(started);
    QObject::disconnect(ended);
    return inTime;
}

} // namespace voz
