// Slice preparation, the engine argument line and the failure paths of the
// slicing bridge, without running a slicer.
#include "controller/core/EngineLibrary.h"
#include "controller/core/PrinterModelTable.h"
#include "controller/core/WorkingFolder.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/slicing/SliceBridge.h"
#include "controller/slicing/SliceInput.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using reruz::g_sliceInput;
using reruz::SliceBridge;

// Each test fills the process-wide g_sliceInput through sliceInitial, then checks either its
// fields or the argument line built from them. Qt Test runs initTestCase once before the tests and
// cleanup after each test or data row. The bridge objects are short-lived because what the tests
// look at lives in g_sliceInput, not in the object. The temporary folder plays the application
// folder for the whole run, so a file written by one test is still there for the next.
class SliceBridgeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void parameterFileKeys();
    void keysMissingFromALaterFileStay();
    void colourModelLookup();
    void releaseClearsTheFileFields();
    void machinePart_data();
    void machinePart();
    void fileArguments_data();
    void fileArguments();
    void unknownModelUsesTheDefaultProfile();
    void unsafeNamesAreRefused();
    void missingEngineFailsWithoutCrash();
    void markerFileOverridesTheLine();
    void exportsWithoutEngine();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    void writeProfile(const QString &name, const QByteArray &json);
    QTemporaryDir m_folder;
};

// Returns the full path so that a call can be passed straight to sliceInitial, or a null string
// when the file cannot be opened. The QFile closes on return, so the bytes are on disk before the
// caller uses the path.
QString SliceBridgeTest::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_folder.filePath(name);
    // Names such as VEKdat/mini.dat carry a subfolder, and QFile does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

void SliceBridgeTest::writeProfile(const QString &name, const QByteArray &json)
{
    // Room for 16 bytes more than the text, two characters per byte and two closing zeros. The 36
    // bytes of default.dat need (36 + 16) * 2 + 2 = 106. The buffer starts zeroed, so the text
    // read back from hex.data() ends at a zero.
    std::vector<char> hex(size_t(json.size() + 16) * 2 + 2, 0);
    // On failure QCOMPARE leaves only this helper, so the profile is not written and the calling
    // test goes on.
    QCOMPARE(reruz::VEKcrypt::aesEncrypt(QString::fromUtf8(json), hex.data()), 0);
    writeFile(QStringLiteral("VEKdat/") + name, QByteArray(hex.data()));
}

void SliceBridgeTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Must come before the writeProfile calls below, since those encrypt through VEKcrypt.
    reruz::VEKcrypt::setLibraryFolder(QStringLiteral(VOZ_APP_DIR));
    // The folder stands for the application folder: data files, no engine.
    EngineLibrary::setApplicationFolderForTesting(m_folder.path());
    // Three cases for the profile lookup: a known model, a model whose path climbs out of VEKdat,
    // and the Default entry for codes that are not listed.
    writeFile(QStringLiteral("VEKdat/modelRule.txt"),
              R"({"Default":{"FilePath":"default.dat","Type":"FDM"},
                  "ts1MX0A000":{"FilePath":"mini.dat","Type":"FDM"},
                  "ts1BAD0000":{"FilePath":"../outside.dat","Type":"FDM"}})");
    // The profile nests material, nozzle diameter and quality, so PLA, 0.4 and Standard together
    // lead to the layer height. ShareParas stands outside that tree and does not depend on the
    // three choices.
    writeProfile(QStringLiteral("mini.dat"),
                 R"({"ShareParas":" --bed_size 150,150","Materials":{"PLA":{"NozzleDiameters":{"0.4":
                     {"Qualitys":{"Standard":"--layer_height 0.2"}}}}}})");
    // No Materials here, so a line built from this profile gets the shared part and the machine
    // option but no quality options.
    writeProfile(QStringLiteral("default.dat"), R"({"ShareParas":" --bed_size 200,200"})");
}

// Release works on the global input, so a fresh bridge can clear what another one stored. Without
// it, file fields would leak into the next test, because keys absent from a parameter file keep
// their old value.
void SliceBridgeTest::cleanup()
{
    SliceBridge().sliceRelease();
}

void SliceBridgeTest::parameterFileKeys()
{
    // Three keys differ only in case. The expected result is job7, so the exact lower-case key
    // wins over the number under Daemon and the text under DAEMON. The null Quality must not make
    // the call fail.
    const QString path = writeFile(QStringLiteral("p.txt"), R"({"PrinterModel":"ts1MX0A000","Raft":"1",
        "Support":1,"Daemon":5,"daemon":"job7","DAEMON":"other","SaveTo":"/d/1.3w","Quality":null})");
    const double vertices[9] = {};
    const int counts[1] = {1};
    QCOMPARE(SliceBridge().sliceInitial(vertices, counts, 1, 1, path, QString()), 0);
    QCOMPARE(g_sliceInput.printerModel, QStringLiteral("ts1MX0A000"));
    QVERIFY(g_sliceInput.raft);
    QVERIFY(!g_sliceInput.support);   // a number is no "1"
    QCOMPARE(g_sliceInput.daemon, QStringLiteral("job7"));
    QCOMPARE(g_sliceInput.saveTo, QStringLiteral("/d/1.3w"));
    // This compares addresses: the bridge keeps the caller's pointer, so the array has to outlive
    // any use of g_sliceInput.
    QCOMPARE(g_sliceInput.vertices, vertices);

    // Missing file: -1, host fields stored, file fields kept.
    QCOMPARE(SliceBridge().sliceInitial(nullptr, counts, 3, 3, m_folder.filePath("none.txt"), QString()), -1);
    QCOMPARE(g_sliceInput.objectCount, 3);
    QCOMPARE(g_sliceInput.printerModel, QStringLiteral("ts1MX0A000"));
    // Not an object: 0, nothing changed.
    const QString array = writeFile(QStringLiteral("a.txt"), "[1]");
    // An array is valid JSON, so this counts as a file that was read but holds no keys, unlike the
    // missing file above.
    QCOMPARE(SliceBridge().sliceInitial(nullptr, counts, 1, 1, array, QString()), 0);
    QCOMPARE(g_sliceInput.daemon, QStringLiteral("job7"));
}

// Separates an absent key from a present one with another value. Material is absent from the
// second file and stays PLA; Raft is present as "true", which is not "1", so it turns off.
void SliceBridgeTest::keysMissingFromALaterFileStay()
{
    const int counts[1] = {0};
    SliceBridge bridge;
    bridge.sliceInitial(nullptr, counts, 1, 1, writeFile("1.txt", R"({"Material":"PLA","Raft":"1"})"), QString());
    bridge.sliceInitial(nullptr, counts, 1, 1, writeFile("2.txt", R"({"Raft":"true"})"), QString());
    QCOMPARE(g_sliceInput.material, QStringLiteral("PLA"));
    QVERIFY(!g_sliceInput.raft);
}

void SliceBridgeTest::colourModelLookup()
{
    const int counts[1] = {0};
    const QString path = writeFile(QStringLiteral("c.txt"), R"({"PrinterModel":"ts1SW0A000"})");
    // Both records list the same model code and differ only in SlicingOutput, so the output type
    // alone decides whether the model counts as colour.
    PrinterModelRecord plain, colour;
    plain.PrinterModels = QStringLiteral("ts1SW0A000;");
    plain.SlicingOutput = QStringLiteral(".3w");
    colour.PrinterModels = QStringLiteral("ts1SW0A000;");
    colour.SlicingOutput = QStringLiteral(".3cp");
    SliceBridge bridge;

    reruz::PrinterModelTable::instance().replace({});
    bridge.sliceInitial(nullptr, counts, 1, 1, path, QString());
    QVERIFY(!g_sliceInput.colourModel);
    // The plain record comes first, so a lookup that stopped at the first matching code would miss
    // the colour one.
    reruz::PrinterModelTable::instance().replace({plain, colour});
    bridge.sliceInitial(nullptr, counts, 1, 1, path, QString());
    QVERIFY(g_sliceInput.colourModel);
    // The colour preparation keeps what the normal one found.
    reruz::PrinterModelTable::instance().replace({plain});
    // With only the plain record left, a fresh lookup would answer false. The flag can stay true
    // only because this call does not look again.
    bridge.sliceInitial_color(nullptr, counts, 1, nullptr, nullptr, nullptr, 0, 1, nullptr, path, QString());
    QVERIFY(g_sliceInput.colourModel);
    // The table is a singleton that cleanup does not touch, so it is emptied here for the tests
    // that follow.
    reruz::PrinterModelTable::instance().replace({});
}

void SliceBridgeTest::releaseClearsTheFileFields()
{
    const int counts[1] = {0};
    SliceBridge bridge;
    bridge.sliceInitial(nullptr, counts, 2, 3, writeFile("r.txt", R"({"Material":"PLA","Support":"1"})"), QString());
    bridge.sliceRelease();
    QVERIFY(g_sliceInput.material.isEmpty());
    QVERIFY(g_sliceInput.parameterFilePath.isEmpty());
    QVERIFY(!g_sliceInput.support);
    QCOMPARE(g_sliceInput.objectCount, 0);
    // Release resets the object count from 2 to 0 but leaves the layout at 3, so code running
    // after a release must not take the layout as a sign of prepared input.
    QCOMPARE(g_sliceInput.meshLayout, 3);   // kept
}

void SliceBridgeTest::machinePart_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("expected");
    // The expected strings are compared exactly, spaces included. The machine option ends with a
    // space and the quality part begins with one, so two spaces meet between them.
    const QString shared = QStringLiteral(" --bed_size 150,150");
    const QString quality = QStringLiteral(" --layer_height 0.2");
    QTest::newRow("own code") << "ts1MX0A000" << shared + " --machine ts1MX0A000 " + quality;
    QTest::newRow("A10 by equality") << "VozovezA10a" << shared + " --machine VozovezA10 " + quality;
    // The code is found inside a longer string: this value has one more character on each side of
    // tsF10SA0.
    QTest::newRow("A10 by code") << "xtsF10SA0x" << shared + " --machine VozovezA10 " + quality;
    QTest::newRow("JR10S") << "ts1JS0A000" << shared + " --machine VorevozJR10S " + quality;
    QTest::newRow("other code") << "ab1CD0E000" << shared + " --machine ab1CD0E000 " + quality;
    // The profile is the same as in the other rows, so only the model code can cause the loss of
    // the bed size.
    QTest::newRow("dual module drops the shared part") << "zu1DA3V000" << " --machine zu1DA3V000 " + quality;
}

void SliceBridgeTest::machinePart()
{
    QFETCH(QString, model);
    QFETCH(QString, expected);
    // The profile path is given directly, so modelRule.txt plays no part and each model reads
    // mini.dat.
    QCOMPARE(SliceBridge().decodeMachineParameters(m_folder.filePath("VEKdat/mini.dat"), model, "PLA", "0.4", "Standard"),
             expected);
    // A quality the profile lacks adds nothing after the machine option.
    QVERIFY(!SliceBridge().decodeMachineParameters(m_folder.filePath("VEKdat/mini.dat"), model, "PLA", "0.4", "Fine")
                 .contains("layer_height"));
    // Without a profile even the machine option is left out, so the result is empty and not a line
    // with the machine alone.
    QCOMPARE(SliceBridge().decodeMachineParameters(m_folder.filePath("VEKdat/none.dat"), model, "PLA", "0.4", "Standard"),
             QString());
}

// Start and end depend on object count and layout. Layout 1 adds -merge; with several objects,
// layouts 1 and 3 add --materialid while layout 2 does not. The source file is repeated once per
// object.
void SliceBridgeTest::fileArguments_data()
{
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("one object") << 1 << 1 << " --bed_size" << " -merge  -ovek \"/o/1.3w\" \"m.stl\"";
    QTest::newRow("one object, other layout") << 1 << 2 << " --bed_size" << " -ovek \"/o/1.3w\" \"m.stl\"";
    // Layout 3 counts one id per pair: four objects give 4 / 2 = 2 ids, hence 0,0. Layout 1 below
    // gives one id per object.
    QTest::newRow("four objects in pairs") << 4 << 3 << "--materialid 0,0 --bed_size"
                                           << " -ovek \"/o/1.3w\"  \"m.stl\" \"m.stl\" \"m.stl\" \"m.stl\"";
    QTest::newRow("three merged") << 3 << 1 << "--materialid 0,0,0 --bed_size"
                                  << " -merge -ovek \"/o/1.3w\"  \"m.stl\" \"m.stl\" \"m.stl\"";
    QTest::newRow("three, layout 2") << 3 << 2 << " --bed_size" << " -ovek \"/o/1.3w\"  \"m.stl\" \"m.stl\" \"m.stl\"";
}

void SliceBridgeTest::fileArguments()
{
    QFETCH(int, objects);
    QFETCH(int, layout);
    QFETCH(QString, start);
    QFETCH(QString, end);
    // Four entries cover the largest row, so the array is long enough for each object count.
    const int counts[4] = {};
    const QString path = writeFile(QStringLiteral("f.txt"), R"({"PrinterModel":"ts1MX0A000","Material":"PLA",
        "NozzleDiameter":"0.4","Quality":"Standard","SaveTo":"/o/1.3w","FileSource":"m.stl"})");
    SliceBridge bridge;
    QCOMPARE(bridge.sliceInitial(nullptr, counts, objects, layout, path, QString()), 0);
    const QString line = bridge.buildArgumentLine();
    QVERIFY2(line.startsWith(start), qPrintable(line));
    QVERIFY2(line.endsWith(end), qPrintable(line));
    QVERIFY(line.contains(" --machine ts1MX0A000 "));
    QVERIFY(line.contains(" --filamentid 50,50 "));
    // The id list must be missing exactly for a single object or layout 2. With 4 objects in
    // layout 3 the left side is false, so the line has to contain it.
    QCOMPARE(objects < 2 || layout == 2, !line.contains("materialid"));
    // The engine output goes to the working folder, while the -ovek argument still names the
    // SaveTo path.
    QCOMPARE(g_sliceInput.engineOutputPath, WorkingFolder::filePath("0.3w"));
}

void SliceBridgeTest::unknownModelUsesTheDefaultProfile()
{
    const int counts[1] = {};
    SliceBridge bridge;
    bridge.sliceInitial(nullptr, counts, 1, 1, writeFile("u.txt", R"({"PrinterModel":"zz9ZZ0Z000"})"), QString());
    // The code is not in modelRule.txt, so the bed size comes from default.dat, yet the machine
    // option keeps the code that was asked for.
    QVERIFY(bridge.buildArgumentLine().startsWith(" --bed_size 200,200 --machine zz9ZZ0Z000 "));
}

void SliceBridgeTest::unsafeNamesAreRefused()
{
    const int counts[1] = {};
    SliceBridge bridge;
    // A profile name that leaves the data folder is not followed.
    bridge.sliceInitial(nullptr, counts, 1, 1, writeFile("b.txt", R"({"PrinterModel":"ts1BAD0000",
        "Daemon":"../../etc"})"), QString());
    // Emptied first, so that a path found afterwards could only come from this buildArgumentLine
    // call.
    g_sliceInput.daemonOutputPath.clear();
    const QString line = bridge.buildArgumentLine();
    // A refused profile only drops its own part, as a missing one does. A null line is kept for
    // input that must not run at all.
    QVERIFY(!line.isNull());
    QVERIFY(!line.contains("--machine"));
    QVERIFY(g_sliceInput.daemonOutputPath.isEmpty());
    // A quote in a file path would end the quoted argument early.
    bridge.sliceInitial(nullptr, counts, 1, 1, writeFile("q.txt", R"({"SaveTo":"/o/a\" --x \"b"})"), QString());
    // JSON turns the escaped quotes into real ones, so SaveTo would add --x as an option of its
    // own. The null line then makes slice return -1.
    QVERIFY(bridge.buildArgumentLine().isNull());
    int progress = 0;
    QCOMPARE(bridge.slice(&progress), -1);
    // A plain daemon name gets its folder.
    bridge.sliceInitial(nullptr, counts, 1, 1, writeFile("d.txt", R"({"SaveTo":"/o/1.3w","Daemon":"voztest"})"), QString());
    QVERIFY(!bridge.buildArgumentLine().isNull());
    QCOMPARE(g_sliceInput.daemonOutputPath, QStringLiteral("/tmp/.voztest/0.3w"));
    // This folder lies outside the temporary one, so nothing else removes it.
    QDir(QStringLiteral("/tmp/.voztest")).removeRecursively();
}

void SliceBridgeTest::missingEngineFailsWithoutCrash()
{
    const int counts[1] = {};
    SliceBridge bridge;
    bridge.sliceInitial(nullptr, counts, 1, 1, writeFile("m.txt", R"({"PrinterModel":"ts1MX0A000","SaveTo":"/o/1.3w"})"),
                        QString());
    int progress = 0;
    QCOMPARE(bridge.slice(&progress), -1);
    QCOMPARE(bridge.slice_color(&progress), -1);
    // A null line fails with the same -1 as a missing engine, so callers cannot tell the two apart
    // by the code.
    QCOMPARE(bridge.runNormalEngine(QString(), &progress), -1);
    bridge.stop_slice_normal();   // nothing to stop, nothing shown
    bridge.stop_slice_color();
    QCOMPARE(bridge.sliceWithCallback(nullptr), -1);
}

void SliceBridgeTest::markerFileOverridesTheLine()
{
    const int counts[1] = {};
    SliceBridge bridge;
    bridge.sliceInitial(nullptr, counts, 1, 1, writeFile("o.txt", R"({"SaveTo":"/o/1.3w"})"), QString());
    // Writing into the working folder needs it to exist, and QFile would not create it.
    QDir().mkpath(WorkingFolder::path());
    const auto workFile = [](const char *name, const QByteArray &content) {
        QFile file(WorkingFolder::filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    // The marker is empty because its presence is enough; the replacement text comes from the
    // other file.
    workFile("xpyljfxdt.wzq", "");
    workFile("paraparapara.txt", " --layer_height 0.3");
    // The text replaces the whole line as it stands: no machine, output or source argument is
    // added, although SaveTo is set.
    QCOMPARE(bridge.buildArgumentLine(), QStringLiteral(" --layer_height 0.3"));
    int progress = 0;
    QCOMPARE(bridge.slice(&progress), -1);   // no engine here
    QFile dump(WorkingFolder::filePath(QStringLiteral("VEKeditor.txt")));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    // The line is dumped even though the run returned -1, so the dump shows what was about to be
    // run.
    QCOMPARE(dump.readAll(), QByteArray(" --layer_height 0.3"));
    // An empty override is an empty line: the run fails before any engine.
    workFile("paraparapara.txt", "");
    QCOMPARE(bridge.runNormalEngine(bridge.buildArgumentLine(), &progress), -1);
    // A marker left behind would override the line of any later buildArgumentLine using this
    // folder.
    for (const char *name : {"xpyljfxdt.wzq", "paraparapara.txt", "VEKeditor.txt"})
        QFile::remove(WorkingFolder::filePath(QLatin1String(name)));
}

void SliceBridgeTest::exportsWithoutEngine()
{
    SliceBridge bridge;
    int progress = 0;
    QString out = QStringLiteral("old");
    QCOMPARE(bridge.sliceExportMemory(&progress, out, 1), -1);
    // The output text is cleared on failure, so a caller cannot mistake the earlier contents for
    // G-code.
    QVERIFY(out.isEmpty());
    QCOMPARE(bridge.sliceExport(&progress), -1);
    QCOMPARE(bridge.sliceExport_color(&progress), -1);
    QCOMPARE(bridge.sliceGetGcode(), QString());
    QCOMPARE(bridge.sliceGetGcodeSize(), 0u);
    // The callback exports report a missing engine as -129, where the plain exports above return
    // -1.
    QCOMPARE(bridge.sliceExportWithCallback(nullptr), -129);
    QCOMPARE(bridge.sliceExportMemoryWithCallback(nullptr, 0), -129);
}

QTEST_GUILESS_MAIN(SliceBridgeTest)
#include "test_slice_bridge.moc"
