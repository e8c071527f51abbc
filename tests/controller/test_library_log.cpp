#include "controller/core/WorkingFolder.h"
#include "controller/log/LibraryLog.h"
#include "controller/log/LogRedaction.h"
#include "controller/protocol/StatusFileHook.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class LibraryLogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void disabledLogCreatesFolderAndClearsStaleFile();
    void enabledLogMasksSecrets();
    void dumpsFollowTheirSwitch();
    void dumpNamesStayInsideTheFolder();
    void statusFileStandsInOnlyWithMarker();
    void redaction_data();
    void redaction();

private:
    static QByteArray contents(const QString &path)
    {
        // A file that cannot be opened yields a marker text instead of an empty array, so a
        // comparison tells a missing file from an empty one.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

// Qt Test runs this before each test function and each data row, so no test depends on what an
// earlier one left.
void LibraryLogTest::init()
{
    LibraryLog::setEnabled(false);
    QDir(WorkingFolder::path()).removeRecursively();
}

void LibraryLogTest::disabledLogCreatesFolderAndClearsStaleFile()
{
    LibraryLog::writeLog("hello");
    QVERIFY(QDir(WorkingFolder::path()).exists());
    QVERIFY(!QFile::exists(WorkingFolder::filePath("test.txt")));

    QFile stale(WorkingFolder::filePath("test.txt"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    // Logging while disabled still acts on the disk: it removes a test.txt left from before.
    LibraryLog::writeLog("again");
    QVERIFY(!QFile::exists(WorkingFolder::filePath("test.txt")));
}

void LibraryLogTest::enabledLogMasksSecrets()
{
    LibraryLog::setEnabled(true);
    LibraryLog::writeLog("Command: DAZe3/config=ssid:[home,s3cret-key,1]");
    LibraryLog::setEnabled(false);
    const QByteArray text = contents(WorkingFolder::filePath("test.txt"));
    QVERIFY2(text.contains("ssid:[home,***,1]"), text.constData());
    QVERIFY(!text.contains("s3cret"));
}

void LibraryLogTest::dumpsFollowTheirSwitch()
{
    LibraryLog on(true);
    on.writeEditorDump("first");
    on.writeEditorDump("--layer 0.2");
    // The second dump replaces the first instead of being appended to it.
    QCOMPARE(contents(WorkingFolder::filePath("VEKeditor.txt")), QByteArray("--layer 0.2"));
    on.writeDumpFile("colour", "VEKeditor_K.txt");
    QCOMPARE(contents(WorkingFolder::filePath("VEKeditor_K.txt")), QByteArray("colour"));

    // A switched-off object deletes the dumps that the other object just wrote; it does not merely
    // skip writing.
    LibraryLog off;
    off.writeEditorDump("ignored");
    off.writeDumpFile("ignored", "VEKeditor_K.txt");
    QVERIFY(!QFile::exists(WorkingFolder::filePath("VEKeditor.txt")));
    QVERIFY(!QFile::exists(WorkingFolder::filePath("VEKeditor_K.txt")));
}

void LibraryLogTest::dumpNamesStayInsideTheFolder()
{
    LibraryLog on(true);
    on.writeDumpFile("x", "../escaped.txt");
    QVERIFY(!QFile::exists(WorkingFolder::path() + "/../escaped.txt"));
}

void LibraryLogTest::statusFileStandsInOnlyWithMarker()
{
    QVERIFY(StatusFileHook::isCompiledIn());   // tests build with the hooks
    QDir().mkpath(WorkingFolder::path());
    QFile reply(WorkingFolder::filePath("querya.txt"));
    QVERIFY(reply.open(QIODevice::WriteOnly));
    reply.write("b:90\r\nj:9511\r\n$\r\n");
    reply.close();
    QString text = QStringLiteral("b:20\n$");
    // With the reply file present but no marker, apply returns false and leaves the text as it
    // was.
    QVERIFY(!StatusFileHook::apply(&text));
    QCOMPARE(text, QStringLiteral("b:20\n$"));

    QFile marker(WorkingFolder::filePath("xpyljfxdt.wzq"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QVERIFY(StatusFileHook::apply(&text));
    // An empty marker file is enough. The reply replaces the whole text, and its CRLF line ends
    // become plain newlines.
    QCOMPARE(text, QStringLiteral("b:90\nj:9511\n$\n"));
}

void LibraryLogTest::redaction_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // The key itself holds a comma, so the mask must run from the first comma to the last: "pa,ss"
    // goes, "net" and "2" stay.
    QTest::newRow("join") << "DAZe3/config=ssid:[net,pa,ss,2]" << "DAZe3/config=ssid:[net,***,2]";
    QTest::newRow("json password") << R"(QueueJobDelete:{"jobId":3,"ID":"ann","password":"pw1"})"
                                   << R"(QueueJobDelete:{"jobId":3,"ID":"ann","password":"***"})";
    QTest::newRow("key value") << "switch key=abc123 now" << "switch key=*** now";
    QTest::newRow("plain") << "DAZe3/query=a" << "DAZe3/query=a";
}

void LibraryLogTest::redaction()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(LogRedaction::redact(line), expected);
}

QTEST_GUILESS_MAIN(LibraryLogTest)
#include "test_library_log.moc"
