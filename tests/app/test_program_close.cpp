// The close in two halves, without a window: a close taken inside nested
// waits ends each of them with WaitEnd::Closing, its release runs only once
// the last wait has returned, and nothing waits or starts after it.
// The close is once per process, so the whole story is one test function;
// the end of the process after it runs first, in a child process of its own.

#include "app/core/EventLoopWait.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProgramExit.h"
#include "app/core/WaitBound.h"
#include "tests/support/TestBounds.h"

#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs until told to stop (or a generous while, so a fault fails the test
// rather than hanging it).
struct StoppableWorker : QObject
{
    std::atomic<bool> stop {false};
    std::atomic<bool> ran {false};
    std::atomic<bool> sawStop {false};

    void run()
    {
        ran = true;
        QElapsedTimer clock;
        clock.start();
        while (!stop && clock.elapsed() < 10000)
            QThread::msleep(1);
        sawStop = stop.load();
    }
};

} // namespace

class ProgramCloseTest : public QObject
{
    Q_OBJECT

private slots:
    // From a close on, the process ends within its bound whatever still runs:
    // also when the thread that runs on holds the output streams (a log line
    // blocked on a pipe nobody reads, a thread stuck mid-print). A child
    // process closes and then holds both streams.
    void theProcessEndsAfterTheCloseWhatTheWindowsThreadHolds()
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            voz::setProcessEndsWithClose(true);
            voz::beginProgramClose(0, [] {});
            flockfile(stdout);
            flockfile(stderr);
            for (;;)
                pause();
        }
        int status = 0;
        QElapsedTimer waited;
        waited.start();
        pid_t ended = 0;
        // Far beyond the bound: a process that is still there then never ends.
        while ((ended = waitpid(child, &status, WNOHANG)) == 0 && waited.elapsed() < 20000)
            QThread::msleep(10);
        if (ended == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        QVERIFY2(ended == child, "the process did not end after the close");
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void aCloseEndsEveryNestedWaitAndReleasesOnlyOnceTheyHaveReturned()
    {
        bool released = false;
        bool releasedWhileNested = false;
        bool innerSawTheRelease = true;
        voz::WaitEnd inner = voz::WaitEnd::Done;
        voz::WaitEnd outer = voz::WaitEnd::Done;
        StoppableWorker worker;
        QElapsedTimer clock;
        qint64 closedAt = -1;

        // A flush of events is a wait like the others.
        QCOMPARE(voz::processPendingEvents(), voz::WaitEnd::Done);
        voz::WaitEnd flushed = voz::WaitEnd::Done;

        // Outer: a worker on a plain thread with a stop registered for the
        // close. Inside its wait a click starts another wait (inner), and in
        // there a flush of events, which the close comes in.
        QTimer::singleShot(20, [&] {
            QTimer::singleShot(20, [&] {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [&] {
                        closedAt = clock.elapsed();
                        voz::beginProgramClose(0, [&] {
                            released = true;
                            releasedWhileNested = voz::nestedWaitOnStack();
                        });
                        QVERIFY(voz::programClosing());
                    },
                    Qt::QueuedConnection);
                flushed = voz::processPendingEvents();
            });
            inner = voz::waitUntil([] { return false; });
            innerSawTheRelease = released;
        });
        clock.start();
        {
            const voz::JoinPlainWorkersOnClose stoppedOnClose([&worker] { worker.stop = true; });
            outer = voz::runOnPlainThread(worker);
        }
        QCOMPARE(flushed, voz::WaitEnd::Closing);
        QCOMPARE(inner, voz::WaitEnd::Closing);
        QCOMPARE(outer, voz::WaitEnd::Closing);
        QVERIFY2(clock.elapsed() - closedAt < voz::test::testBoundMs(1000), "the waits did not end promptly on the close");
        // The worker was told to stop and joined before its wait returned.
        QVERIFY(worker.sawStop);
        QVERIFY2(!innerSawTheRelease, "the release ran under a wait");
        QVERIFY2(!released, "the release ran before the waits had returned");

        // Unwound: the release runs from the event loop, once.
        QTRY_VERIFY(released);
        QVERIFY(!releasedWhileNested);
        QVERIFY(voz::programCloseReleased());

        // After the close nothing waits and nothing starts.
        QCOMPARE(voz::waitUntil([] { return false; }), voz::WaitEnd::Closing);
        QCOMPARE(voz::processPendingEvents(), voz::WaitEnd::Closing);
        StoppableWorker late;
        QCOMPARE(voz::runOnPlainThread(late), voz::WaitEnd::Closing);
        QVERIFY(!late.ran);
        QThread idle;
        idle.start();
        QCOMPARE(voz::waitForThread(&idle), voz::WaitEnd::Closing);
        idle.quit();
        idle.wait();
    }
};

QTEST_GUILESS_MAIN(ProgramCloseTest)
#include "test_program_close.moc"
