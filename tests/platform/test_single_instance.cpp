#include "platform/SingleInstanceGuard.h"

#include <QProcess>
#include <QUuid>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// The guard is exercised across real processes: this test binary re-runs
// itself as a child that takes the guard and reports what it saw.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void secondGuardSeesTheFirst()
    {
        const QString key = "voz-test-" + QUuid::createUuid().toString(QUuid::Id128);
        voz::platform::SingleInstanceGuard first(key);
        QVERIFY(!first.anotherInstanceRuns());
        QCOMPARE(runChild(key, false), 1);
    }

    void guardIsFreeAfterTheFirstEnds()
    {
        const QString key = "voz-test-" + QUuid::createUuid().toString(QUuid::Id128);
        {
            voz::platform::SingleInstanceGuard first(key);
            QVERIFY(!first.anotherInstanceRuns());
        }
        QCOMPARE(runChild(key, false), 0);
    }

    // A killed instance cleans nothing up; the next start must not be
    // locked out by what it left.
    void killedInstanceLeavesNoLock()
    {
        const QString key = "voz-test-" + QUuid::createUuid().toString(QUuid::Id128);
        QCOMPARE(runChild(key, true), 0); // takes the guard, then dies by SIGKILL
        voz::platform::SingleInstanceGuard next(key);
        QVERIFY(!next.anotherInstanceRuns());
    }

    // The lock lives in a file of its own per key, so a second key is free
    // while the first is held.
    void otherKeysAreIndependent()
    {
        const QString key = "voz-test-" + QUuid::createUuid().toString(QUuid::Id128);
        voz::platform::SingleInstanceGuard first(key);
        QVERIFY(!first.anotherInstanceRuns());
        QCOMPARE(runChild(key + "-other", false), 0);
    }

    // A program the instance starts inherits no lock: the guard is free once
    // the instance has ended, even while that program still runs.
    void startedProgramsDoNotKeepTheGuard()
    {
        const QString key = "voz-test-" + QUuid::createUuid().toString(QUuid::Id128);
        QProcess sleeper;
        {
            voz::platform::SingleInstanceGuard first(key);
            QVERIFY(!first.anotherInstanceRuns());
            sleeper.start("sleep", {"30"});
            QVERIFY(sleeper.waitForStarted());
        }
        QCOMPARE(runChild(key, false), 0);
        sleeper.kill();
        sleeper.waitForFinished();
    }

private:
    // Forks a child that takes the guard; exit code 1 when another instance
    // ran, 0 otherwise. With `dieHard` the child kills itself while holding it.
    static int runChild(const QString &key, bool dieHard)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            voz::platform::SingleInstanceGuard guard(key);
            if (dieHard && !guard.anotherInstanceRuns())
                ::kill(::getpid(), SIGKILL);
            ::_exit(guard.anotherInstanceRuns() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status))
            return WTERMSIG(status) == SIGKILL ? 0 : -1;
        return WEXITSTATUS(status);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "test_single_instance.moc"
