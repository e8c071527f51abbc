#include "printer/StoppableThread.h"

#include <QtTest>

#include <atomic>

namespace {

// Waits the given steps; leaves 1 when it waited them all, 0 when stopped.
class StepWorker : public StoppableThread
{
public:
    using StoppableThread::StoppableThread;
    ~StepWorker() override
    {
        requestStop();
        wait();
    }

    int steps = 1;
    std::atomic<int> result {-1};

protected:
    void run() override { result = waitSteps(steps) ? 1 : 0; }
};

// A run not stopped waits five seconds: long enough to tell it from a stopped one.
constexpr int kLongRunSteps = 500;

} // namespace

class StoppableThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void aStopBelongsToTheRunStartedWhenAskedFor()
    {
        StepWorker worker;
        QThread &asThread = worker;

        // Asked for with no run started: dropped.
        worker.requestStop();
        worker.start();
        worker.wait();
        QCOMPARE(worker.result.load(), 1);

        // Asked for right after the start: ends that run.
        worker.steps = kLongRunSteps;
        worker.start();
        worker.requestStop();
        worker.wait();
        QCOMPARE(worker.result.load(), 0);

        // The stopped run's stop does not reach the next, started as a plain thread.
        worker.steps = 1;
        asThread.start();
        asThread.wait();
        QCOMPARE(worker.result.load(), 1);
    }
};

QTEST_GUILESS_MAIN(StoppableThreadTest)
#include "test_stoppable_thread.moc"
