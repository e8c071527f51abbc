#include "app/core/ProgramClose.h"

#include "app/core/JoinOnClose.h"
#include "app/core/ProgramExit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <chrono>
#include <optional>
#include <thread>

#include <unistd.h>

namespace voz {

namespace {

int g_nestedWaits = 0;
std::atomic<bool> g_closeBegun {false};
bool g_released = false;
bool g_releasing = false;
int g_exitCode = 0;
std::atomic<bool> g_endsWithClose {false};
std::function<void()> g_release;
std::atomic<int> g_uncuttable {0};
// Scopes of such work begun so far: an end armed from another thread yields
// to one begun after it.
std::atomic<unsigned> g_uncuttableBegun {0};
UncuttableWork g_uncuttableWork = UncuttableWork::None;
std::function<void()> g_closeWhenSafe;
std::function<void()> g_atCloseBegin;
std::atomic<bool> g_atCloseBeginRun {false};
std::atomic<bool> g_endArmed {false};

// How often the outermost loop looks whether the stack has unwound.
constexpr int kUnwindLookMs = 5;

// Ends the process when the bound is up. Whatever still runs may hold the
// output streams or the allocator (a log line blocked on a pipe nobody
// reads): the end takes neither, so nothing it waits for can keep the
// process.
// `yieldTo`: the count of uncuttable work begun when the end was armed from
// another thread; work begun after it keeps the process (the window's thread
// then closes as that work allows).
void armEndOfProcess(int exitCode, qint64 afterMs, std::optional<unsigned> yieldTo = std::nullopt)
{
    g_endArmed = true;
    std::thread([exitCode, afterMs, yieldTo] {
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        if (yieldTo && g_uncuttableBegun.load() != *yieldTo)
            return;
        static const char said[] = "The close's work did not end in time: the program ends now\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, said, sizeof said - 1);
        std::_Exit(processExitStatus(exitCode));
    }).detach();
}

void runCloseBeginAction()
{
    if (g_atCloseBeginRun.exchange(true))
        return;
    if (g_atCloseBegin)
        g_atCloseBegin();
}

} // namespace

NestedWaitScope::NestedWaitScope()
{
    ++g_nestedWaits;
}

NestedWaitScope::~NestedWaitScope()
{
    --g_nestedWaits;
}

bool nestedWaitOnStack()
{
    // The outermost loop is level 1 (0 before the entry point starts it).
    return g_nestedWaits > 0 || QThread::currentThread()->loopLevel() > 1;
}

WaitEnd processPendingEvents(QEventLoop::ProcessEventsFlags flags)
{
    const NestedWaitScope nested;
    QCoreApplication::processEvents(flags);
    return programClosing() ? WaitEnd::Closing : WaitEnd::Done;
}

void beginProgramClose(int exitCode, std::function<void()> release, qint64 requestAgeMs)
{
    if (g_closeBegun)
        return;
    g_closeBegun = true;
    g_exitCode = exitCode;
    g_release = std::move(release);
    noteProgramClosing();
    if (g_endsWithClose)
        armEndOfProcess(exitCode, std::clamp<qint64>(kCloseEndBoundMs - requestAgeMs, kCloseLeastMs, kCloseEndBoundMs));
    runCloseBeginAction();
    askRegisteredWorkersToStop();
    // Ends every running event loop at once; loops started later return
    // at once too. The waits built on processEvents look at the close.
    requestProgramExit(exitCode);
    // Looked at from whatever loop runs next; it acts only in the outermost.
    auto *look = new QTimer(QCoreApplication::instance());
    QObject::connect(look, &QTimer::timeout, look, [look] {
        if (g_released) {
            look->deleteLater();
            return;
        }
        releaseClosedProgramIfUnwound();
    });
    look->start(kUnwindLookMs);
}

bool programCloseReleased()
{
    return g_released;
}

void releaseClosedProgramIfUnwound()
{
    if (!g_closeBegun || g_released || g_releasing || nestedWaitOnStack())
        return;
    g_releasing = true;
    if (g_release)
        g_release();
    g_release = nullptr;
    g_releasing = false;
    g_released = true;
}

void atProgramCloseBegin(std::function<void()> action)
{
    g_atCloseBegin = std::move(action);
}

bool programCloseBegun()
{
    return g_closeBegun;
}

void closeAskedWhileBusy(int exitCode, qint64 requestAgeMs, bool endWithinBound)
{
    if (!g_endsWithClose)
        return;
    const unsigned begun = g_uncuttableBegun.load();
    // Work under way that must not be cut holds the close back, or refuses
    // it, on the window's thread: all is left to that.
    if (g_uncuttable.load() > 0)
        return;
    runCloseBeginAction();
    if (!endWithinBound || g_endArmed.exchange(true))
        return;
    armEndOfProcess(exitCode,
                    std::clamp<qint64>(kCloseWhileBusyEndMs - requestAgeMs, kCloseLeastMs, kCloseWhileBusyEndMs),
                    begun);
}

void setProcessEndsWithClose(bool ends)
{
    g_endsWithClose = ends;
}

UncuttableWorkScope::UncuttableWorkScope(UncuttableWork work)
    : m_outer(g_uncuttableWork)
{
    ++g_uncuttableBegun;
    ++g_uncuttable;
    g_uncuttableWork = work;
}

UncuttableWorkScope::~UncuttableWorkScope()
{
    g_uncuttableWork = m_outer;
    if (--g_uncuttable > 0 || !g_closeWhenSafe)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (g_uncuttable > 0)
            return;
        const std::function<void()> close = std::move(g_closeWhenSafe);
        g_closeWhenSafe = nullptr;
        if (close)
            close();
    });
}

bool uncuttableWorkRunning()
{
    return g_uncuttable > 0;
}

UncuttableWork uncuttableWork()
{
    return g_uncuttableWork;
}

void closeOnceUncuttableWorkEnds(std::function<void()> close)
{
    g_closeWhenSafe = std::move(close);
}

bool dropCloseWaitingForUncuttableWork()
{
    const bool waiting = static_cast<bool>(g_closeWhenSafe);
    g_closeWhenSafe = nullptr;
    return waiting;
}

void joinWorkerAfterClose(QThread &thread)
{
    if (thread.wait(kWorkerStopWaitMs))
        return;
    qWarning() << "A worker did not stop in time: the program ends without waiting for it";
    endProgramAtOnce(g_exitCode);
}

} // namespace voz
