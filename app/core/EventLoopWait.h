#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

// Waits of the GUI thread for work done elsewhere: the event loop runs (user
// input, timers and repaints go on) and the wait ends when the work ends, not
// at the next poll of a busy loop.
namespace voz {

class WaitBound;

// How a wait ended. Every wait ends at once when the window closes: the
// caller must then return without touching the plate, the records, the
// parsers or the printer again (the close releases them once it has).
enum class [[nodiscard]] WaitEnd { Done, Expired, Closing };

// Runs the event loop until the thread has stopped, or the bound, when one
// is given, has expired, or the window closes.
WaitEnd waitForThread(QThread *thread, const WaitBound *bound = nullptr);

// Runs the event loop until done() holds, looked at every checkMs, or the
// bound has expired, or the window closes.
WaitEnd waitUntil(const std::function<bool()> &done, const WaitBound *bound = nullptr, int checkMs = 10);

// How often the progress of a worker run by runOnPlainThread is looked at.
constexpr int kWorkerProgressLookMs = 30;

// The body of the templates below, shared by every kind of worker.
namespace detail {
WaitEnd runOnPlainThread(QObject &worker, const std::function<void()> &run, const WaitBound *bound,
                      const std::atomic<int> *progress, const std::function<void(int)> &onProgress);
}

// Runs the worker's run() on a new plain thread the worker is moved to and
// waits for it to return, or for the bound. The thread is then quit, joined
// (a run still under way is let finish; after a close, only briefly, see
// joinWorkerAfterClose) and deleted; the worker stays the caller's.
template <typename Worker>
WaitEnd runOnPlainThread(Worker &worker, const WaitBound *bound = nullptr)
{
    return detail::runOnPlainThread(worker, [&worker] { worker.run(); }, bound, nullptr, {});
}

// Runs `run` on a new plain thread the same way, for work that needs no
// worker object of its own. A close of the window during the wait waits
// for it (see JoinOnClose.h).
WaitEnd runOnPlainThread(const std::function<void()> &run, const WaitBound *bound = nullptr);

// The same without a bound, passing on the progress the worker writes (its
// own or a shared record's): once before the run, then whenever it moved
// since the last look. Looks that would show the same value again are
// skipped: a report may restyle a bar, and that churn on the GUI thread
// competes with the worker's own memory work on a large model.
template <typename Worker>
WaitEnd runOnPlainThread(Worker &worker, const std::atomic<int> &progress, const std::function<void(int)> &onProgress)
{
    return detail::runOnPlainThread(worker, [&worker] { worker.run(); }, nullptr, &progress, onProgress);
}

} // namespace voz
