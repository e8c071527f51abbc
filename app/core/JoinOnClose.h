#pragma once

#include <functional>

class QThread;

// Workers the GUI thread waits for in a nested event loop (a model's read,
// its mesh check, a repair) read the model records and the mesh-tools
// buffers while the loop runs. A close asks every worker registered here to
// stop as it begins, and before it releases anything it waits for them,
// within a bound (see ProgramClose.h). GUI thread only: the registering
// frames lie below the close on the same stack, so a registered thread
// outlives the wait.
namespace voz {

// Registers `thread` for as long as the guard lives; `stop`, when given,
// asks its work to end early (a cancel flag, a helper program killed).
class JoinOnClose
{
public:
    explicit JoinOnClose(QThread *thread, std::function<void()> stop = {});
    ~JoinOnClose();
    JoinOnClose(const JoinOnClose &) = delete;
    JoinOnClose &operator=(const JoinOnClose &) = delete;

private:
    QThread *m_thread;
};

// While a scope lives, the plain workers that runOnPlainThread starts on this
// thread are registered as above, with the scope's `stop`.
class JoinPlainWorkersOnClose
{
public:
    explicit JoinPlainWorkersOnClose(std::function<void()> stop = {});
    ~JoinPlainWorkersOnClose();
    JoinPlainWorkersOnClose(const JoinPlainWorkersOnClose &) = delete;
    JoinPlainWorkersOnClose &operator=(const JoinPlainWorkersOnClose &) = delete;

    static bool active();
    // The stop of the innermost live scope.
    static const std::function<void()> &currentStop();
};

// Asks every registered worker to stop, at once; the close begins with it.
void askRegisteredWorkersToStop();

// How long a close waits for the registered workers once asked to stop.
// Each looks at its stop request often enough to end well within it.
constexpr int kWorkerStopWaitMs = 500;

// Asks every registered worker to stop (again and again while it waits: a
// helper program may start in the meantime) and waits up to `waitMs` for
// all to end. True when all have ended; false when one still runs, and
// whatever it uses must be left alone until the process ends.
bool stopWorkersBeforeRelease(int waitMs = kWorkerStopWaitMs);

} // namespace voz
