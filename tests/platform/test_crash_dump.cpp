/*
 * Checks the crash dump handler in forked children, so that the fatal signal ends a child and not
 * the test run. Each child installs the handler and raises a signal; the parent waits, reads the
 * wait status and, where a dump can be written, the file. The _exit(0) after raise() is reached
 * only when the signal did not end the child, and the WIFSIGNALED check then fails.
 */
#include "platform/CrashDump.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The children crash on purpose; they leave no core file behind.
static void noCoreFiles()
{
    // The limit belongs to the process, so it is set after the fork and the test process keeps its
    // own.
    struct rlimit none {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

class CrashDumpTest : public QObject
{
    Q_OBJECT

private slots:
    void fatalSignalWritesDumpAndEndsTheProcess_data()
    {
        QTest::addColumn<int>("sig");
        QTest::addColumn<QString>("name");
        QTest::newRow("segfault") << int(SIGSEGV) << "SIGSEGV";
        QTest::newRow("abort") << int(SIGABRT) << "SIGABRT";
        QTest::newRow("fpe") << int(SIGFPE) << "SIGFPE";
        QTest::newRow("bus") << int(SIGBUS) << "SIGBUS";
        QTest::newRow("ill") << int(SIGILL) << "SIGILL";
    }

    void fatalSignalWritesDumpAndEndsTheProcess()
    {
        QFETCH(int, sig);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString dump = folder.path() + "/crash.dmp";
        QFile old(dump);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'o')); // an older, longer dump is replaced
        old.close();

        const pid_t pid = ::fork();
        if (pid == 0) {
            noCoreFiles();
            voz::platform::installCrashDumpHandler(dump);
            ::raise(sig);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The handler has to let the same signal end the process: leaving through an exit code
        // would hide the crash from the parent.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), sig);

        QFile written(dump);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QVERIFY(text.startsWith("VOZazaro crash dump"));
        QVERIFY(text.contains("signal: " + name.toLatin1()));
        QVERIFY(text.contains("backtrace:"));
        // Without truncation, the end of the 10000 old bytes would still follow the shorter new
        // text.
        QVERIFY(!text.contains("ooo"));
    }

    void missingFolderIsSkippedSilently()
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            noCoreFiles();
            voz::platform::installCrashDumpHandler("/nonexistent-folder/for/sure/crash.dmp");
            ::raise(SIGSEGV);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGSEGV);
    }
};

QTEST_GUILESS_MAIN(CrashDumpTest)
#include "test_crash_dump.moc"
