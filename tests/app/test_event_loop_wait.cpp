#include "app/core/EventLoopWait.h"
#include "app/core/JoinOnClose.h"
#include "app/core/WaitBound.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>

namespace {

// Holds its run until released or until a while has passed, so a wait that
// starves the caller's events fails instead of hanging.
struct HeldWorker : QObject
{
    std::atomic<bool> released {false};
    std::atomic<int> progress {0};
    int holdAfterReleaseMs = 0;
    int runs = 0;
    bool sawRelease = false;
    bool ended = false;
    QThread *ranOn = nullptr;

    void run()
    {
        ++runs;
        ranOn = QThread::currentThread();
        const QDeadlineTimer limit(5000);
        while (!released && !limit.hasExpired())
            QThread::msleep(1);
        sawRelease = released;
        QThread::msleep(ulong(holdAfterReleaseMs));
        ended = true;
    }
};

// Hands its thread to `atEnd` as its run ends.
struct CloseAtTheEnd : QObject
{
    std::function<void(QThread *)> atEnd;
    void run() { atEnd(QThread::currentThread()); }
};

// A thread whose memory is spoilt, not returned, when it is deleted: a wait
// that still reads it afterwards crashes every time instead of now and then.
struct SpoiltOnDelete : QThread
{
    std::atomic<bool> release {false};
    void run() override
    {
        const QDeadlineTimer limit(5000);
        while (!release && !limit.hasExpired())
            QThread::msleep(1);
    }
    static void operator delete(void *block, std::size_t size)
    {
        std::memset(block, 0xA5, size);
    }
};

} // namespace

class EventLoopWaitTest : public QObject
{
    Q_OBJECT

private slots:
    void workerRunsElsewhereWhileEventsGoOn()
    {
        HeldWorker worker;
        QTimer::singleShot(0, [&] { worker.released = true; });
        QCOMPARE(voz::runOnPlainThread(worker), voz::WaitEnd::Done);
        QCOMPARE(worker.runs, 1);
        QVERIFY(worker.sawRelease);
        QVERIFY(worker.ranOn != QThread::currentThread());
    }

    void expiredBoundStillLetsTheRunFinish()
    {
        HeldWorker worker;
        worker.released = true;
        worker.holdAfterReleaseMs = 200;
        const voz::WaitBound bound(0);
        QCOMPARE(voz::runOnPlainThread(worker, &bound), voz::WaitEnd::Expired);
        QVERIFY(worker.ended);
    }

    void progressIsReportedOnlyWhenItMoved()
    {
        HeldWorker worker;
        worker.holdAfterReleaseMs = 4 * voz::kWorkerProgressLookMs;
        QList<int> reports;
        // The progress moves once the wait is under way; the worker ends
        // several looks after the caller has been told.
        QTimer::singleShot(0, [&] { worker.progress = 40; });
        QCOMPARE(voz::runOnPlainThread(worker, worker.progress,
                                       [&](int value) {
                                           reports << value;
                                           if (value == 40)
                                               worker.released = true;
                                       }),
                 voz::WaitEnd::Done);
        QVERIFY(worker.sawRelease);
        QCOMPARE(reports, (QList<int> {0, 40}));
    }

    // A click during a wait can start a second wait for the same thread,
    // which joins and deletes it; the first wait then ends as stopped.
    void waitEndsWhenANestedWaitDeletedTheThread()
    {
        auto *thread = new SpoiltOnDelete;
        thread->start();
        bool nestedJoined = false;
        QTimer::singleShot(20, [&] {
            thread->release = true;
            nestedJoined = voz::waitForThread(thread) == voz::WaitEnd::Done;
            thread->wait();
            delete thread;
        });
        const voz::WaitBound generous(5000);
        QCOMPARE(voz::waitForThread(thread, &generous), voz::WaitEnd::Done);
        QVERIFY(nestedJoined);
    }

    // A close taken by the wait's event loop just after the worker ended,
    // before the wait returned, must still raise the stop: the code after
    // the wait goes on to the next step unless it sees the close.
    void closeBetweenTheWorkersEndAndTheWaitsReturnStillStops()
    {
        bool stopRaised = false;
        bool closeSawTheEnd = false;
        const voz::JoinPlainWorkersOnClose joined([&] { stopRaised = true; });
        QThread *const gui = QThread::currentThread();
        CloseAtTheEnd worker;
        worker.atEnd = [&, gui](QThread *thread) {
            // Posted before the thread's end, so the wait handles it first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&, gui, thread] {
                    QVERIFY(QThread::currentThread() == gui);
                    closeSawTheEnd = thread->wait(5000);
                    QVERIFY(voz::stopWorkersBeforeRelease());
                },
                Qt::QueuedConnection);
        };
        QCOMPARE(voz::runOnPlainThread(worker), voz::WaitEnd::Done);
        QVERIFY(closeSawTheEnd);
        QVERIFY(stopRaised);
    }

    void waitUntilEndsOnTheConditionOrTheBound()
    {
        bool done = false;
        QTimer::singleShot(0, [&] { done = true; });
        const voz::WaitBound generous(5000);
        QCOMPARE(voz::waitUntil([&] { return done; }, &generous), voz::WaitEnd::Done);

        const voz::WaitBound expired(0);
        QCOMPARE(voz::waitUntil([] { return false; }, &expired), voz::WaitEnd::Expired);
    }
};

QTEST_GUILESS_MAIN(EventLoopWaitTest)
#include "test_event_loop_wait.moc"
