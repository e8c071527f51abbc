/*
 * Checks that engine libraries load only from one application folder, by absolute path, and that
 * failures are reported instead of crashing. The folder is static state shared by the whole
 * process, so tests that redirect it to the probe directory depend on cleanup running after them.
 */
#include "controller/core/EngineLibrary.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class EngineLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function, failed ones included, so one test's folder never
    // carries into the next.
    void cleanup() { EngineLibrary::setApplicationFolderForTesting(QString()); }
    void defaultFolderIsTheBinarysOwn();
    void loadsByAbsolutePathFromTheFolder();
    void missingLibraryOrEntryFailsWithMessage();
    void namesCannotLeaveTheFolder();
};

void EngineLibraryTest::defaultFolderIsTheBinarysOwn()
{
    QCOMPARE(EngineLibrary::applicationFolder(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath());
}

void EngineLibraryTest::loadsByAbsolutePathFromTheFolder()
{
    EngineLibrary::setApplicationFolderForTesting(ENGINE_PROBE_DIR);
    EngineLibrary probe("voz_engine_probe");
    QVERIFY2(probe.isLoaded(), qPrintable(probe.errorString()));
    QVERIFY(QFileInfo(probe.path()).isAbsolute());
    const auto answer = reinterpret_cast<int (*)()>(probe.resolve("probeAnswer"));
    QVERIFY(answer);
    QCOMPARE(answer(), 42);
}

void EngineLibraryTest::missingLibraryOrEntryFailsWithMessage()
{
    EngineLibrary::setApplicationFolderForTesting(ENGINE_PROBE_DIR);
    EngineLibrary missing("VURSliC_64");
    QVERIFY(!missing.isLoaded());
    QVERIFY(!missing.resolve("QWfnVUR3rW"));
    QVERIFY(missing.errorString().contains("missing"));

    EngineLibrary probe("voz_engine_probe");
    // Here the library did load and only the entry is absent, so the error must name the symbol.
    QVERIFY(!probe.resolve("QWstop_slice"));
    QVERIFY(probe.errorString().contains("QWstop_slice"));
}

void EngineLibraryTest::namesCannotLeaveTheFolder()
{
    // Starting one level below the probe makes "../" lead to a real library, so a refusal comes
    // from the name and not from a missing file.
    EngineLibrary::setApplicationFolderForTesting(ENGINE_PROBE_DIR "/sub");
    EngineLibrary escaped("../voz_engine_probe");
    QVERIFY(!escaped.isLoaded());
    EngineLibrary absolute(ENGINE_PROBE_DIR "/libvoz_engine_probe");
    QVERIFY(!absolute.isLoaded());
}

QTEST_GUILESS_MAIN(EngineLibraryTest)
#include "test_engine_library.moc"
