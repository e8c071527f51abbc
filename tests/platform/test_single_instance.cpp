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

    // A killed instance leaves its System V segment behind; the next start
    // must not be locked out by it.
    void staleSegmentOfAKilledInstanceIsCleared()
    {
        const QString key = "voz-test-" + QUuid::createUuid().toString(QUuid::Id128);
        QCOMPARE(runChild(key, true), 0); // takes the guard, then dies by SIGKILL
        voz::platform::SingleInstanceGuard next(key);
        QVERIFY(!next.anotherInstanceRuns());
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
