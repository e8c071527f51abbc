#pragma once

class QThread;

// Workers the GUI thread waits for in a nested event loop (a model's read,
// its mesh check, a repair) read the model records and the mesh-tools
// buffers while the loop runs. A close that comes in during such a wait
// releases those: it first joins every worker registered here. GUI thread
// only: the registering frames lie below the close on the same stack, so a
// registered thread outlives the join.
namespace voz {

// Registers `thread` for as long as the guard lives.
class JoinOnClose
{
public:
    explicit JoinOnClose(QThread *thread);
    ~JoinOnClose();
    JoinOnClose(const JoinOnClose &) = delete;
    JoinOnClose &operator=(const JoinOnClose &) = delete;

private:
    QThread *m_thread;
};

// While a scope lives, the plain workers that runOnPlainThread starts on this
// thread are registered as above.
class JoinPlainWorkersOnClose
{
public:
    JoinPlainWorkersOnClose();
    ~JoinPlainWorkersOnClose();
    JoinPlainWorkersOnClose(const JoinPlainWorkersOnClose &) = delete;
    JoinPlainWorkersOnClose &operator=(const JoinPlainWorkersOnClose &) = delete;

    static bool active();
};

// Waits until every registered worker has ended. The workers wait on nothing
// of the GUI thread, so this ends when their work does.
void joinWorkersBeforeRelease();

} // namespace voz
