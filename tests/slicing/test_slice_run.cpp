// The slicing run's pieces without a window: the slicing worker against fake
// library exports, the colour engine's material file, the print-file writer,
// the colour package, the soft-proof scale rule, the model-tool workers and
// the result meshes.
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "modelio/crypto/CryptoLibrary.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/run/CellularThread.h"
#include "slicing/run/ColourPackage.h"
#include "slicing/run/ColourProof.h"
#include "slicing/run/ColourSliceInput.h"
#include "slicing/run/EngineCalls.h"
#include "slicing/core/PolygonDataConstruct.h"
#include "slicing/run/HollowThread.h"
#include "slicing/run/TexturedMeshArrays.h"
#include "slicing/run/PrintFileWriter.h"
#include "slicing/run/SliceAhead.h"
#include "slicing/run/SlicerThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

namespace {

GcodeLineStore gcodeLines(const QStringList &lines)
{
    return GcodeLineStore::fromLines(lines);
}

// Builds unindexed triangles, three corners each, with z equal to the triangle number so that no
// two coincide: 2 triangles give 6 positions. The caller owns the record; most tests hand it to
// models, which cleanup deletes.
TexturedShapeData *triangleRecord(int triangles)
{
    auto *r = new TexturedShapeData;
    for (int t = 0; t < triangles; ++t)
        for (const QVector3D &p : {QVector3D(0, 0, t), QVector3D(1, 0, t), QVector3D(0, 1, t)})
            r->positions.push_back(p);
    // Normals and colours are kept per corner, so both lists must have the length of positions.
    r->normals.assign(r->positions.size(), QVector3D(0, 0, 1));
    r->colors.assign(r->positions.size(), QVector4D(0.5f, 0.5f, 0.5f, 1));
    return r;
}

// A missing file reads as empty, so a comparison with expected text fails without a crash. Where
// an absent file matters, the tests ask QFile::exists instead.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY here leaves only this helper, and the file is closed on return so the next read sees all
// bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Sorting frees the tests from the order in which entries were packed. An archive that cannot be
// opened gives an empty list.
QStringList zipEntries(const QString &path)
{
    QStringList names;
    archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK) {
        archive_entry *entry = nullptr;
        while (archive_read_next_header(a, &entry) == ARCHIVE_OK)
            names << QString::fromUtf8(archive_entry_pathname(entry));
    }
    // archive_read_free also closes the file, so it is right for both the opened and the failed
    // case.
    archive_read_free(a);
    names.sort();
    return names;
}

// Fake slicing exports: what each call did, and what the engine answers.
struct FakeEngine
{
    int initialResult = 0;
    int sliceResult = 0;
    // Four lines with an empty third one, so that a split which skips blank lines would show up as
    // three.
    QString gcode = QStringLiteral("; generated\nG1 X1\n\nG1 X2");
    // The log is also filled from the thread of a run ahead, so tests read it once that run has
    // ended. Only the flags below are atomic, because they are used while a slice is still going
    // on.
    QStringList calls;
    QList<std::vector<int>> counts;
    QList<int> layouts;
    QStringList parameterFiles;
    // The slice waits this long, or until it is stopped while held; the
    // export writes the engine's copy of the G-code where printFile says.
    int sliceMs = 0;
    std::atomic<bool> holdSlice {false};  // the next slice only
    std::atomic<bool> sliceEntered {false};
    std::atomic<bool> stopped {false};
    std::atomic<int> stops {0};
    QString printFile;

    FakeEngine() = default;
    // The installed calls hold the address of this object, so its state is reset in place and
    // never replaced by assignment.
    FakeEngine &operator=(const FakeEngine &) = delete;
    void reset()
    {
        initialResult = sliceResult = sliceMs = 0;
        holdSlice = false;
        gcode = QStringLiteral("; generated\nG1 X1\n\nG1 X2");
        calls.clear();
        counts.clear();
        layouts.clear();
        parameterFiles.clear();
        sliceEntered = stopped = false;
        stops = 0;
        printFile.clear();
    }

    // Points the shared call table at this object. The object must outlive each call made through
    // the table, and cleanup restores the table after each test.
    void install()
    {
        SliceEngineCalls &c = sliceEngineCalls();
        c.sliceInitial = [this](const double *, const int *triangleCounts, int objects, int layout,
                                const char *path, const char *) {
            calls << QStringLiteral("initial");
            // The counts are copied because the array belongs to the caller and need not live past
            // the call. Its length is the object count.
            counts << std::vector<int>(triangleCounts, triangleCounts + objects);
            layouts << layout;
            parameterFiles << QString::fromLocal8Bit(path);
            return initialResult;
        };
        // Logs under its own name, so a test can tell which of the two preparations ran; the
        // colour and texture arrays are ignored.
        c.sliceInitialColor = [this](const double *, const int *triangleCounts, int objects, const float *,
                                     const float *, const int *, int, int layout, const char *const *,
                                     const char *path, const char *) {
            calls << QStringLiteral("initialColor");
            counts << std::vector<int>(triangleCounts, triangleCounts + objects);
            layouts << layout;
            parameterFiles << QString::fromLocal8Bit(path);
            return initialResult;
        };
        c.slice = [this](int *progress) {
            calls << QStringLiteral("slice");
            // The order matters. A test waits for sliceEntered before it lets anything stop the
            // slice, so stopped must already be cleared by then, or the request would be wiped out
            // and a held slice would run to its limit.
            stopped = false;
            sliceEntered = true;
            // exchange uses up the hold, so the slice that follows a stopped one runs normally and
            // does not hang too.
            const bool held = holdSlice.exchange(false);
            QElapsedTimer running;
            running.start();
            // A held slice ends only by a stop, another one after sliceMs. The 30000 ms limit lets
            // a test whose stop never arrives fail and not block for good.
            while ((held || running.elapsed() < sliceMs) && !stopped && running.elapsed() < 30000)
                QThread::msleep(2);
            *progress = 100;
            // A stop wins over the configured result, so an interrupted slice reports failure even
            // when sliceResult is 0.
            return stopped ? -1 : sliceResult;
        };
        // The request is counted first and then signalled; the waiting slice polls the flag every
        // 2 ms from its own thread.
        c.stopNormal = [this] {
            ++stops;
            stopped = true;
        };
        c.sliceColor = [this](int *progress) {
            calls << QStringLiteral("sliceColor");
            *progress = 100;
            return sliceResult;
        };
        // The kind goes into the log, so tests can see that a normal slice asks for 1 and a colour
        // slice for 0. The text is also written to printFile when one is set, as an engine that
        // keeps its own copy would do.
        c.sliceExportMemory = [this](int *, QString &text, int kind) {
            calls << QStringLiteral("export%1").arg(kind);
            text = gcode;
            if (!printFile.isEmpty())
                writeFile(printFile, gcode.toLatin1());
            return 0;
        };
    }
};

} // namespace

// Most tests set global state, run one piece of the slicing code and compare the results with what
// FakeEngine logged. Worker tests go through runWorker, which slices on the test's own thread; a
// slice made ahead runs on another thread, so those tests wait for it. The temporary folder is
// shared by all tests, while init resets the globals and the fake before each test or data row.
class SliceRunTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    FakeEngine engine;
    // Owned here through raw pointers and deleted in cleanup, so a record put in this list must
    // not get a second owner.
    QVector<TexturedShapeData *> models;

    enum class Stop { Never, BeforeStart, WhileSlicing };

    // WhileSlicing sets the flag from inside the engine's slice, as CANCEL
    // does from the window while the worker waits on the engine.
    void runWorker(Stop stop = Stop::Never)
    {
        // Calls run() directly and not start(), so the worker has finished when the call returns
        // and the globals can be checked at once.
        SlicerThread worker;
        worker.setSliceData(models, dir.filePath(QStringLiteral("slicePara.txt")));
        worker.stop = stop == Stop::BeforeStart;
        if (stop == Stop::WhileSlicing) {
            SliceEngineCalls &calls = sliceEngineCalls();
            // The former slice is copied into the lambda before the table entry is overwritten.
            // The worker is held by reference, so this entry must not be called after runWorker
            // returns.
            calls.slice = [&worker, engineSlice = calls.slice](int *progress) {
                worker.stop = true;
                return engineSlice(progress);
            };
        }
        worker.run();
        // done must be set on each way out, including failure and stop, not only after a good
        // slice.
        QVERIFY(worker.done);
    }

private slots:
    void init()
    {
        dataFolder = dir.path();
        GcodeTemporary.clear();
        GcodeTemporary2.clear();
        // The reset comes first, so the calls are installed on a fake with default answers and an
        // empty log.
        engine.reset();
        engine.install();
        colorInkjetPrint = isSyncPrinting = hasTexturedMaterial = dualNozzleMode = false;
        smartInfillNozzle1 = smartInfillNozzle2 = false;
        currentPrinter.File3wModelName = QStringLiteral("ts1MW0A000");
        // Two triangles of three corners with three coordinates make 2 * 3 * 3 = 18 floats,
        // matching the count below.
        modelToolBuffers.triangleBuffer.assign(18, 1.0f);
        modelToolBuffers.triangleCount = 2;
    }
    void cleanup()
    {
        // The run ahead is stopped before the models are deleted and the calls restored, because
        // it works on another thread and could still be calling into the fake.
        SliceAhead::instance().stop();
        qDeleteAll(models);
        models.clear();
        resetEngineCalls();
    }

    // ------------------------------------------------------------ worker

    void normalSliceKeepsEveryLine()
    {
        models = {triangleRecord(2)};
        runWorker();
        // The order is fixed: preparation, slice, then the fetch of the G-code, with kind 1 for a
        // normal slice.
        QCOMPARE(engine.calls, (QStringList{"initial", "slice", "export1"}));
        QCOMPARE(GcodeTemporary.toStringList(), (QStringList{"; generated", "G1 X1", "", "G1 X2"}));
        QCOMPARE(engine.counts.first(), std::vector<int>{2});
        QCOMPARE(engine.layouts.first(), 1);
    }

    void failuresAndStopLeaveNoGcode_data()
    {
        QTest::addColumn<int>("initialResult");
        QTest::addColumn<int>("sliceResult");
        // The enum travels as an int, which QFETCH knows without a registered type, and is cast
        // back in the test.
        QTest::addColumn<int>("stop");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("initialisation fails") << -1 << 0 << int(Stop::Never) << QStringList{"initial"};
        QTest::newRow("slice fails") << 0 << -1 << int(Stop::Never) << QStringList{"initial", "slice"};
        // A stop before the engine starts starts none; one while it slices
        // fetches no G-code.
        QTest::newRow("stopped before start") << 0 << 0 << int(Stop::BeforeStart) << QStringList{};
        // Here the engine's own slice answers 0, so the missing export can only come from the
        // worker looking at its stop flag after the slice.
        QTest::newRow("stopped while slicing") << 0 << 0 << int(Stop::WhileSlicing) << QStringList{"initial", "slice"};
    }

    void failuresAndStopLeaveNoGcode()
    {
        QFETCH(int, initialResult);
        QFETCH(int, sliceResult);
        QFETCH(int, stop);
        QFETCH(QStringList, calls);
        engine.initialResult = initialResult;
        engine.sliceResult = sliceResult;
        models = {triangleRecord(1)};
        runWorker(Stop(stop));
        QCOMPARE(engine.calls, calls);
        // init emptied the store, so this shows that a failed run adds nothing. It also holds for
        // the failing slice, where the fake has G-code ready.
        QVERIFY(GcodeTemporary.isEmpty());
    }

    // One record has no positions and the other two, which is less than one triangle (2 / 3 = 0).
    // Both must vanish from the counts, or the engine would be told of four objects and not two.
    void objectsWithoutATriangleAreDropped()
    {
        auto *empty1 = new TexturedShapeData;
        auto *empty2 = new TexturedShapeData;
        empty2->positions = {QVector3D(), QVector3D()};
        models = {empty1, empty2, triangleRecord(1), triangleRecord(3)};
        runWorker();
        // Several objects: each object's own count.
        QCOMPARE(engine.counts.first(), (std::vector<int>{1, 3}));
    }

    void synchronousPrintingSlicesBothHeads()
    {
        isSyncPrinting = true;
        currentPrinter.File3wModelName = QStringLiteral("de1ZE1Z000");
        // One triangle for the first head (9 floats) and three for the second (27), so the logged
        // counts show which buffer went into which preparation.
        modelToolBuffers.nozzle1Buffer.assign(9, 0.0f);
        modelToolBuffers.nozzle1Count = 1;
        modelToolBuffers.nozzle2Buffer.assign(27, 0.0f);
        modelToolBuffers.nozzle2Count = 3;
        engine.sliceResult = -1;  // the first head fails; the second still runs
        int slices = 0;
        // Replaces the fake slice, so sliceResult is not read and no slice is logged. The first
        // call returns -1 and the next one 0.
        sliceEngineCalls().slice = [&slices](int *) { return slices++ == 0 ? -1 : 0; };
        models = {triangleRecord(1)};
        runWorker();
        // The second head has its own parameter file beside the first, with a 2 added to the name.
        QCOMPARE(engine.parameterFiles, (QStringList{dir.filePath("slicePara.txt"), dir.filePath("slicePara2.txt")}));
        QCOMPARE(engine.counts, (QList<std::vector<int>>{{1}, {3}}));
        QVERIFY(GcodeTemporary.isEmpty());
        // The heads fill separate stores: the failed first one stays empty while the second holds
        // its four lines.
        QCOMPARE(GcodeTemporary2.size(), 4);
        isSyncPrinting = false;
    }

    void colourSliceWritesTheMaterialFile()
    {
        colorInkjetPrint = true;
        currentPrinter.File3wModelName = QStringLiteral("ts1MWCA000");
        TexturedShapeData *textured = triangleRecord(2);
        TextureMaterial wood;
        wood.hasTexture = true;
        // The folder and the upper-case extension are there to be dropped: the picture is saved
        // again as wood.png.
        wood.texture.setPath(QStringLiteral("C:/models/wood.JPG"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        wood.texture.setImage(picture);
        TextureMaterial escaping = wood;
        escaping.texture.setPath(QStringLiteral("../../x.png"));
        TextureMaterial plain;
        // The position in this list becomes the material number in the file: 0 has a picture, 1
        // has none, and 2 has a path that climbs out of its folder.
        textured->materials = {wood, plain, escaping};
        textured->texCoords.assign(textured->positions.size(), QVector2D(0.5f, 0.5f));
        // A range is first face, last face, material: face 0 uses material 0 and face 1 uses
        // material 2. No face uses material 1, yet it is still written.
        textured->faceRanges = {{0, 0, 0}, {1, 1, 2}};
        models = {textured};
        runWorker();
        QCOMPARE(engine.calls.first(), QStringLiteral("initialColor"));
        QCOMPARE(engine.calls.last(), QStringLiteral("export0"));
        const QString work = dir.filePath(QStringLiteral("tempOBJpath"));
        // The whole text is compared, so blank lines count too. A material without a picture
        // points to default.png, and the list ends with the entry -1.
        QCOMPARE(QString::fromUtf8(readAll(work + "/output.mtl")),
                 QStringLiteral("# File created by VOZuveza ver 1.0\n\nnewmtl 0\nmap_Kd wood.png\n\n\nnewmtl 1\n"
                                "map_Kd default.png\n\n\nnewmtl 2\nmap_Kd x.png\nnewmtl -1"));
        QVERIFY(QFile::exists(work + "/wood.png"));
        QVERIFY(QFile::exists(work + "/default.png"));
        // Only the file name of ../../x.png is used, so the picture lands in the work folder with
        // the others.
        QVERIFY(QFile::exists(work + "/x.png"));
        QVERIFY(!QFile::exists(dir.filePath("x.png")));
        colorInkjetPrint = false;
    }

    void colourSliceOfAFaceOutsideThePlatesMaterialsIsAbandoned()
    {
        colorInkjetPrint = true;
        currentPrinter.File3wModelName = QStringLiteral("ts1CPSA000");
        TexturedShapeData *record = triangleRecord(1);
        TextureMaterial wood;
        wood.hasTexture = true;
        record->materials = {wood};
        record->texCoords.assign(3, QVector2D());
        ColourSliceInput input;
        record->faceRanges = {{0, 0, 0}};
        // First the good case, which shows that the index check does not refuse a valid face:
        // material 0 of a list of one.
        input.build({record}, false, {}, {});
        QVERIFY(!input.textureIndexOutOfRange);
        QCOMPARE(input.faceTextures, std::vector<int>{0});
        // Three corners with three channels make 9 values; the alpha of the record's colours is
        // not sent.
        QCOMPARE(input.colours.size(), std::size_t(9));
        // Material 5 does not exist in a list of one. The run must end before the engine gets an
        // index it would look up past the end of the textures.
        record->faceRanges = {{0, 0, 5}};
        models = {record};
        runWorker();
        QVERIFY(!engine.calls.contains("initialColor"));
        QVERIFY(GcodeTemporary.isEmpty());
        record->materials.clear();
        record->faceRanges.clear();
        record->colors.clear();  // no vertex colours: sent as white
        ColourSliceInput white;
        white.build({record}, false, {}, {});
        QCOMPARE(white.colours, std::vector<float>(9, 1.0f));
        colorInkjetPrint = false;
    }

    // ---------------------------------------------- slice made ahead

    // The parameter file PREPARE writes, and the bytes it holds.
    QByteArray writeParameters(const QByteArray &bytes)
    {
        // Written where runWorker tells the worker to look, so these bytes decide whether a slice
        // made ahead matches.
        writeFile(dir.filePath(QStringLiteral("slicePara.txt")), bytes);
        return bytes;
    }

    // Uses the same input builder as the worker, so equal models and equal parameter bytes give
    // equal keys. The run ahead gets its own parameter file and leaves slicePara.txt alone.
    bool startAhead(const QByteArray &parameters)
    {
        return SliceAhead::instance().start(SlicerThread::plainNormalInput(models), parameters,
                                            dir.filePath(QStringLiteral("sliceParaAhead.txt")), engine.printFile);
    }

    void aSliceMadeAheadIsTakenOnceByTheSameSlice()
    {
        models = {triangleRecord(2), triangleRecord(3)};
        engine.printFile = dir.filePath(QStringLiteral("1.3w"));
        const QByteArray parameters = writeParameters("{\"LayerHeight\": \"0.2\"}\n");
        SliceAhead &ahead = SliceAhead::instance();
        QVERIFY(startAhead(parameters));
        // The slice runs on another thread, so the log may be read only after it has ended.
        // QTRY_VERIFY keeps the event loop going while it waits.
        QTRY_VERIFY(!ahead.running());
        QCOMPARE(engine.calls, (QStringList{"initial", "slice", "export1"}));
        QCOMPARE(engine.parameterFiles.first(), dir.filePath(QStringLiteral("sliceParaAhead.txt")));
        QCOMPARE(readAll(engine.parameterFiles.first()), parameters);
        // The engine's copy of the G-code is not left as if PREPARE had run.
        QVERIFY(!QFile::exists(engine.printFile));
        // Asked again for the same slice, nothing runs again.
        QVERIFY(startAhead(parameters));
        // start answers true for a slice it already holds, so true means that the result is
        // available or on its way, not that a run began.
        QVERIFY(!ahead.running());
        QCOMPARE(engine.calls.size(), 3);

        // PREPARE of another setting is not given it...
        GcodeLineStore other;
        const NormalSliceInput input = SlicerThread::plainNormalInput(models);
        // The plate is the same and only the parameter bytes differ, so the key covers both. The
        // refusal must also leave the kept slice in place, because the next step still takes it.
        QVERIFY(!ahead.takeFinished(input.key("{}"), other));
        QCOMPARE(other.size(), 0);
        // ...PREPARE of this plate and these settings takes it without the
        // engine, and the G-code file is where the engine would leave it.
        runWorker();
        QCOMPARE(engine.calls.size(), 3);
        QCOMPARE(GcodeTemporary.toStringList(), (QStringList{"; generated", "G1 X1", "", "G1 X2"}));
        // The copy was removed after the run ahead, so finding it here shows that taking the slice
        // writes the file again.
        QCOMPARE(readAll(engine.printFile), engine.gcode.toLatin1());
        QCOMPARE(engine.counts.first(), (std::vector<int>{2, 3}));

        // It is handed out once: the next PREPARE slices.
        GcodeTemporary.clear();
        // Taking the slice emptied the store, so the same plate and settings now cost a full run
        // and the log grows from 3 to 6 calls.
        runWorker();
        QCOMPARE(engine.calls, (QStringList{"initial", "slice", "export1", "initial", "slice", "export1"}));
        QCOMPARE(GcodeTemporary.size(), 4);
    }

    // PREPARE while the run ahead is still slicing: the same slice is waited
    // for and taken; another is stopped before PREPARE's own engine run; a
    // cancel during the wait stops it and slices nothing.
    void prepareDuringTheRunAhead_data()
    {
        QTest::addColumn<bool>("sameSettings");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("lines");
        QTest::newRow("same slice") << true << false << QStringList{"initial", "slice", "export1"} << 4;
        // The first initial and slice belong to the run ahead, which is stopped before its export.
        // The other three calls are the worker's own run.
        QTest::newRow("other settings") << false << false
                                        << QStringList{"initial", "slice", "initial", "slice", "export1"} << 4;
        QTest::newRow("cancelled") << true << true << QStringList{"initial", "slice"} << 0;
    }

    void prepareDuringTheRunAhead()
    {
        QFETCH(bool, sameSettings);
        QFETCH(bool, cancelled);
        QFETCH(QStringList, calls);
        QFETCH(int, lines);
        models = {triangleRecord(4)};
        // Only the row that waits for the result lets the slice end by itself.
        engine.holdSlice = !sameSettings || cancelled;  // held until stopped
        // Gives an unheld slice 300 ms, long enough for the worker to find it still running.
        engine.sliceMs = 300;
        QVERIFY(startAhead("{\"Raft\": \"0\"}\n"));
        // Without this wait the worker could come before the slice has begun, and a stop sent that
        // early would be cleared when the slice starts.
        QTRY_VERIFY(engine.sliceEntered);
        writeParameters(sameSettings ? "{\"Raft\": \"0\"}\n" : "{\"Raft\": \"1\"}\n");
        // The stop flag is set before run(), so the worker meets the cancel as soon as it would
        // wait for the run ahead.
        runWorker(cancelled ? Stop::BeforeStart : Stop::Never);
        QVERIFY(!SliceAhead::instance().running());
        QCOMPARE(engine.calls, calls);
        QCOMPARE(engine.stops > 0, !sameSettings || cancelled);
        QCOMPARE(GcodeTemporary.size(), lines);
        // Nothing may stay behind in any row: the finished slice was taken and the stopped ones
        // are no result to keep.
        QVERIFY(SliceAhead::instance().keptKey().isEmpty());
    }

    // ------------------------------------------------------- print files

    PrintFileWriter writer(QList<QPair<int, int>> *messages, const QString &output = QStringLiteral(".3w"))
    {
        PrintFileWriter w;
        w.folder = dir.path();
        w.slicingOutput = output;
        w.modelCode = QStringLiteral("ts1MW0A000");
        w.encrypt = [](const QString &source, const QString &target, unsigned mode) {
            // A readable stand-in: the mode, then the source.
            const QByteArray plain = readAll(source);
            QFile out(target);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return -1;
            // The mode is written as hexadecimal text in front of the source, so one comparison
            // checks both which mode was used and what was encrypted.
            out.write(QByteArray::number(mode, 16) + "|" + plain);
            return 0;
        };
        // The list is held by pointer, so it must outlive the writer; each test declares it first.
        w.report = [messages](int message, int code) { messages->append({message, code}); };
        return w;
    }

    void printFileStartsAtTheFirstCommentWithCrLf()
    {
        QList<QPair<int, int>> messages;
        PrintFileWriter w = writer(&messages);
        // The empty line and G28 come before the first comment and are dropped. The last line
        // already ends in a carriage return, which is kept, so the file has two of them before the
        // line feed.
        QCOMPARE(w.writeFirst(gcodeLines({"", "G28", "; header", "G1 X1", "", "; total_filament = 12.34\r"}), {}), 0);
        QCOMPARE(readAll(dir.filePath("0.3w")), QByteArray("464a7250|; header\r\nG1 X1\r\n\r\n; total_filament = 12.34\r\r\n"));
        // The second list is empty, so no file for a second head may appear.
        QVERIFY(!QFile::exists(dir.filePath("1.3w")));
        QVERIFY(QFile::exists(dir.filePath("ColorTemp/print.3w")));
        QVERIFY(messages.isEmpty());
    }

    void printFileDecryptsToTheGcodeFromItsFirstComment()
    {
        // This test uses the real library, so it covers what the readable encrypt cannot: that a
        // written print file decrypts to the same text.
        const CryptoLibrary crypto{QStringLiteral(VOZ_APP_DIR)};
        QVERIFY(crypto.isLoaded());
        QList<QPair<int, int>> messages;
        PrintFileWriter w = writer(&messages);
        w.encrypt = [&crypto](const QString &source, const QString &target, unsigned mode) {
            return crypto.encryptFile(source.toLocal8Bit().constData(), target.toLocal8Bit().constData(), mode);
        };
        QCOMPARE(w.writeFirst(gcodeLines({"G28", "; generated", "G1 X1", ""}), {}), 0);
        const QString plain = dir.filePath("plain.txt");
        QCOMPARE(crypto.decryptFile(dir.filePath("0.3w").toLocal8Bit().constData(), plain.toLocal8Bit().constData(),
                                    nullptr),
                 0);
        // G28 is gone, and the empty last line is kept as a line break of its own.
        QCOMPARE(readAll(plain), QByteArray("; generated\r\nG1 X1\r\n\r\n"));
    }

    void colourPackageHeaderEndsAtTheUnitsLine()
    {
        QList<QPair<int, int>> messages;
        PrintFileWriter w = writer(&messages, QStringLiteral(".3cp"));
        // The header is also copied into this folder, so it is created here and the test does not
        // depend on an earlier one.
        QDir().mkpath(dir.filePath("ColorTemp"));
        QCOMPARE(w.writeFirst(gcodeLines({"; a", "G21 ; set units to millimeters", "G1 X1"}), {}), 0);
        // The units line is the last one in the header, so G1 X1 belongs to the body only. Without
        // such a limit the header would repeat the whole print.
        QCOMPARE(readAll(dir.filePath("header.3w")), QByteArray("46313030|; a\r\nG21 ; set units to millimeters\r\n"));
        QCOMPARE(readAll(dir.filePath("ColorTemp/header.3w")), readAll(dir.filePath("header.3w")));
        QVERIFY(readAll(dir.filePath("0.3w")).startsWith("46313030|"));
    }

    void secondHeaderSumsTheFilament()
    {
        QList<QPair<int, int>> messages;
        PrintFileWriter w = writer(&messages, QStringLiteral(".3cp"));
        w.modelCode = QStringLiteral("ts1CPSA000");
        w.multiPartPackage = true;
        // The first list gives 1.5 and the second 2.25. The total becomes 1.5 + 2.25 = 3.75, and
        // the extruder line is rewritten from 2.25:0.00 to 1.5:2.25, one amount per list.
        QCOMPARE(w.writeFirst(gcodeLines({"; total_filament = 1.5"}),
                              gcodeLines({"; total_filament = 2.25", "; extruder_filament = 2.25:0.00",
                                          "G21 ; set units to millimeters", "G1"})),
                 0);
        const QByteArray header = readAll(dir.filePath("header.3w"));
        QVERIFY2(header.contains("; total_filament = 3.75\r\n"), header.constData());
        QVERIFY2(header.contains("; extruder_filament = 1.5:2.25\r\n"), header.constData());
        QVERIFY(messages.isEmpty());
    }

    void missingCryptoReportsHeaderThenBody()
    {
        QList<QPair<int, int>> messages;
        PrintFileWriter w = writer(&messages, QStringLiteral(".3cp"));
        int calls = 0;
        w.encrypt = [&calls](const QString &, const QString &, unsigned) {
            ++calls;
            return 40;
        };
        QCOMPARE(w.writeFirst(gcodeLines({"; a"}), {}), 40);
        // Each part reports once, message 4 for the header and 5 for the body, both with the
        // encryption's own code. The failed header does not keep the body from being tried.
        QCOMPARE(messages, (QList<QPair<int, int>>{{4, 40}, {5, 40}}));
        QCOMPARE(calls, 1 + 3);  // the header once, the body three times
    }

    void thirdEncryptionStillCopies()
    {
        QList<QPair<int, int>> messages;
        PrintFileWriter w = writer(&messages);
        // Copied before w.encrypt is replaced, because the new function still needs the old one
        // for its third call.
        auto real = w.encrypt;
        int calls = 0;
        // Calls 1 and 2 return 7 and call 3 does the work. With .3w output there is no header, so
        // all three calls are attempts at the body and the last one decides the result.
        w.encrypt = [&](const QString &s, const QString &t, unsigned m) { return ++calls < 3 ? 7 : real(s, t, m); };
        QCOMPARE(w.writeFirst(gcodeLines({"; a"}), {}), 0);
        QVERIFY(QFile::exists(dir.filePath("ColorTemp/print.3w")));
    }

    void noPlainTextMeansNoPrintFile()
    {
        QList<QPair<int, int>> messages;
        PrintFileWriter w = writer(&messages, QStringLiteral(".3cp"));
        // The parent folder does not exist, so opening the plain text already fails. The body
        // error must still be reported, or the caller would expect a print file.
        w.folder = dir.filePath(QStringLiteral("missing"));  // nothing can be written
        QVERIFY(w.writeFirst(gcodeLines({"; a"}), {}) != 0);
        QCOMPARE(messages.last().first, 5);
        QVERIFY(w.writePlainGcode(gcodeLines({"; a"})) != 0);
    }

    void plainGcodeKeepsTheHeaderKeys()
    {
        QList<QPair<int, int>> messages;
        PrintFileWriter w = writer(&messages);
        // Before G21 only comments with known keys are kept, so "; other" is dropped. From G21 on
        // each line is kept, the comment "; x" included.
        QCOMPARE(w.writePlainGcode(
                     gcodeLines({"; filename = a", "; other", "; extruder_temperature = 200", "G21", "M104", "; x"})),
                 0);
        QCOMPARE(readAll(dir.filePath("0.gcode")),
                 QByteArray("; filename = a\r\n; extruder_temperature = 200\r\nG21\r\nM104\r\n; x\r\n"));
        // No G21 line follows, so G1 is left out and only the header key remains. The file is
        // written anew, so nothing of the first call survives.
        QCOMPARE(w.writePlainGcode(gcodeLines({"; machine = m", "G1"})), 0);
        QCOMPARE(readAll(dir.filePath("0.gcode")), QByteArray("; machine = m\r\n"));
    }

    // ---------------------------------------------------- colour package

    void colourPackages()
    {
        // Earlier tests leave files in ColorTemp, and these would be packed too. Starting from an
        // empty folder makes the entry lists exact.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.filePath("ColorTemp"));
        QDir().mkpath(dir.filePath("ColorTempK"));
        writeFile(dir.filePath("ColorTemp/print.3w"), "z");
        writeFile(dir.filePath("ColorTemp/header.3w"), "h");
        writeFile(dir.filePath("ColorTempK/print.3w"), "k");
        ColourPackageRequest single;
        single.folder = dir.path();
        single.twoLevelInk = false;
        single.colourInkjetOn = single.colourInkjetPrint = true;
        QCOMPARE(buildColourPackage(single), 0u);
        // With one ink level the files of ColorTemp go straight into the package, and ColorTempK
        // is not used.
        QCOMPARE(zipEntries(dir.filePath("Color3cp/0.3cp")), (QStringList{"header.3w", "print.3w"}));

        ColourPackageRequest twoLevel = single;
        twoLevel.twoLevelInk = true;
        QCOMPARE(buildColourPackage(twoLevel), 0u);
        // With two levels the package holds two inner packages instead of files: K01 is packed
        // from ColorTempK and Z01 from ColorTemp.
        QCOMPARE(zipEntries(dir.filePath("Color3cp/0.3cp")), (QStringList{"K01.3cp", "Z01.3cp"}));
        QCOMPARE(zipEntries(dir.filePath("Color3cp/K01.3cp")), QStringList{"print.3w"});

        // The switch turned off after a colour slice: only Z01, no package.
        ColourPackageRequest switchedOff = twoLevel;
        // colourInkjetPrint stays true from the slice while the switch is off, so the two flags
        // disagree. The build then has to report an error.
        switchedOff.colourInkjetOn = false;
        QVERIFY(buildColourPackage(switchedOff) != 0);
        QVERIFY(QFile::exists(dir.filePath("Color3cp/Z01.3cp")));

        // A file the archiver cannot read ends the build at once.
        QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("ColorTemp/broken.3w")));
        QVERIFY(buildColourPackage(single) != 0);
        // The package of the first build must be gone as well, so that a failed build does not
        // leave an old one to be used in its place.
        QVERIFY(!QFile::exists(dir.filePath("Color3cp/0.3cp")));
    }

    // ------------------------------------------------------- soft-proof

    void colourScale_data()
    {
        QTest::addColumn<QVector4D>("colour");
        QTest::addColumn<bool>("unit");
        // A channel of exactly 1 still counts as the 0..1 scale. Read as 0..255, pure red would
        // turn almost black (1 / 255 is about 0.004).
        QTest::newRow("pure red 1, 0, 0") << QVector4D(1, 0, 0, 1) << true;
        QTest::newRow("a fraction") << QVector4D(0.2f, 0.3f, 0.4f, 1) << true;
        QTest::newRow("200, 10, 10") << QVector4D(200, 10, 10, 1) << false;
        // A value above 1 cannot be on the unit scale, so the one channel of 255 settles it for
        // the colour.
        QTest::newRow("255, 0, 0") << QVector4D(255, 0, 0, 1) << false;
    }

    void colourScale()
    {
        QFETCH(QVector4D, colour);
        QFETCH(bool, unit);
        TexturedShapeData record;
        record.positions.assign(3, QVector3D());
        record.colors.assign(3, colour);
        QCOMPARE(ColourProof::usesUnitScale(record), unit);
    }

    void softProofLeavesFullChannelsAlone()
    {
        const QString vekdat = QStringLiteral(VOZ_APP_DIR "/VEKdat/");
        ColourProof proof(vekdat + "VEKRGBBefore.dat", vekdat + "VEKRGBAfterMini.dat");
        QVERIFY(proof.valid());
        // Black alone counts as 0..1, so it is tried apart from the 0..255 colours.
        TexturedShapeData black;
        black.positions.assign(1, QVector3D());
        black.colors.assign(1, QVector4D(0, 0, 0, 1));
        proof.convert(black);
        QCOMPARE(black.colors[0], QVector4D(0, 0, 0, 1));
        TexturedShapeData record;
        // The scale is chosen for the whole record, so the 255s also settle how the smaller values
        // are read. The first three colours have at least two full channels, the rest fewer.
        const QList<QVector4D> colours = {{255, 255, 255, 1}, {255, 255, 0, 1}, {128, 255, 255, 1},
                                          {255, 0, 0, 1},     {0, 0, 255, 1},   {300, 7, 10, 1}};
        for (const QVector4D &c : colours) {
            record.positions.push_back(QVector3D());
            record.colors.push_back(c);
        }
        proof.convert(record);
        QCOMPARE(record.colors[0], QVector4D(1, 1, 1, 1));
        QCOMPARE(record.colors[1], QVector4D(1, 1, 0, 1));
        // Left unconverted but still scaled: 128 / 255 is about 0.502. The result is on the 0..1
        // scale whichever scale came in.
        QCOMPARE(record.colors[2], QVector4D(128 / 255.0f, 1, 1, 1));
        // One full channel is not enough to leave a colour alone: red and blue are converted,
        // while yellow with two full channels is not.
        QVERIFY(record.colors[3] != QVector4D(1, 0, 0, 1));  // converted
        QVERIFY(record.colors[4] != QVector4D(0, 0, 1, 1));
        // Out of range values are clamped, not cut to 8 bits: 300 reads as
        // full red, so it converts like (255, 7, 10) does.
        TexturedShapeData clamped;
        clamped.positions.assign(1, QVector3D());
        clamped.colors.assign(1, QVector4D(255, 7, 10, 1));
        proof.convert(clamped);
        // The other two channels are the same in both colours, so equal results mean that 300 was
        // read as 255. Cut to 8 bits it would have become 44.
        QCOMPARE(record.colors[5], clamped.colors[0]);
        ColourProof missing(vekdat + "none.dat", vekdat + "VEKRGBAfterMini.dat");
        QVERIFY(!missing.valid());
    }

    // ------------------------------------------------ model-tool workers

    void cellularCancelledBeforeStartMakesNoCall()
    {
        int calls = 0;
        meshToolCalls().cellularInfill = [&calls](float, float, const float *, int, float **, int *, int *) {
            ++calls;
        };
        {
            CellularThread worker;
            // Set before start(), so the thread finds the request at its first check and must
            // leave without calling the library.
            worker.cancelRequested = true;
            worker.start();
            QVERIFY(worker.wait(5000));
            // The flag must be set on the cancelled path as well, or whoever waits for it would
            // never see the worker end.
            QVERIFY(worker.finished);
        }
        QCOMPARE(calls, 0);
        QVERIFY(!modelToolBuffers.toolResultBuffer);
        QCOMPARE(modelToolBuffers.toolResultCount, 0);
    }

    void hollowOutputIsDroppedWithItsWorker()
    {
        // Static, so the address handed out as the result stays valid after the fake call and
        // after the worker is gone.
        static float shell[9] = {};
        double density = 0;
        meshToolCalls().hollow = [&density](float wall, const float *, int, float **out, int *count, int *) {
            density = wall;
            *out = shell;
            *count = 1;
        };
        auto *worker = new HollowThread;
        // A value other than 0, so the last check shows that the progress is really reset.
        modelToolBuffers.progress = 50;
        worker->start();
        QVERIFY(worker->wait(5000));
        QCOMPARE(modelToolBuffers.toolResultBuffer, shell);
        QCOMPARE(density, 4.0);
        // Deleting the worker withdraws its result from modelToolBuffers, so the result has to be
        // used or copied while the worker still exists.
        delete worker;
        QVERIFY(!modelToolBuffers.toolResultBuffer);
        QCOMPARE(modelToolBuffers.progress.load(), 0);
    }

    // ------------------------------------------------ exchange arrays

    void indexingSharesEqualCorners()
    {
        // A cube as 12 facets: 8 positions, and expanding gives the 108 floats back.
        const float c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        // Twelve facets with three corners make 36 corners and 108 floats, but only 8 different
        // positions. Each corner is shared by several facets.
        const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                  {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
        std::vector<QVector3D> cube;
        std::vector<float> flat;
        for (const auto &f : faces)
            for (int k : f) {
                cube.emplace_back(c[k][0], c[k][1], c[k][2]);
                flat.insert(flat.end(), {c[k][0], c[k][1], c[k][2]});
            }
        float *position = nullptr;
        int *triangles = nullptr;
        int numP = 0, numT = 0;
        // A return of 1 means success. Both arrays are allocated by the call, and the caller frees
        // them with delete[].
        QCOMPARE(PolygonDataConstruct().convertVertexArrayToTriangelIndex(cube, position, numP, triangles, numT), 1);
        QCOMPARE(numP, 8);
        QCOMPARE(numT, 12);
        // Corner order counts as well as values: a changed order could turn a facet's normal
        // around.
        QCOMPARE(PolygonDataConstruct::expand(position, triangles, numT), flat);
        delete[] position;
        delete[] triangles;

        // -0.0 and 0.0 are one position, kept with the first one's value; an
        // empty list gives nothing and succeeds.
        const std::vector<QVector3D> signedZero {{-0.0f, 1, 2}, {0.0f, 1, 2}, {3, 4, 5}};
        QCOMPARE(PolygonDataConstruct::indexVertices(signedZero, position, numP, triangles, numT), 1);
        QCOMPARE(numP, 2);
        QCOMPARE(triangles[0], triangles[1]);
        // Float 3 is the x of the second corner. It went in as 0.0 and comes back as -0.0, since
        // both corners now share the first one's position. Comparing the values would not show
        // this, because -0.0 equals 0.0.
        QVERIFY(std::signbit(PolygonDataConstruct::expand(position, triangles, numT)[3]));
        delete[] position;
        delete[] triangles;
        QCOMPARE(PolygonDataConstruct::indexVertices({}, position, numP, triangles, numT), 1);
        QCOMPARE(numP, 0);
        QCOMPARE(numT, 0);
        // Freed after an empty list too; delete[] accepts null, so this holds whether or not
        // arrays were allocated.
        delete[] position;
        delete[] triangles;
    }

    void writerRecordOfAPreparedObject()
    {
        TexturedShapeData *record = triangleRecord(2);
        std::unique_ptr<TexturedShapeData> owner(record);
        record->texCoords.assign(record->positions.size(), QVector2D(0.5f, 0.5f));
        TextureMaterial plain;
        TextureMaterial coloured;
        coloured.hasColor = true;
        coloured.color = QVector4D(1, 0, 0, 1);
        record->materials = {plain, coloured};
        // Three different numbers, so a mix-up of first, last and material would show. They are
        // copied as given, although the record has only two triangles and two materials.
        record->faceRanges = {FaceRange {4, 9, 2}};
        ModelDataRecord out;
        // The last argument becomes the first number in the material names and the position in the
        // list the second, which gives VUR_Material_1_0 and VUR_Material_1_1.
        buildTexturedMeshArrays(*record, out, 1);
        QCOMPARE(out.triangleCount, 2);
        QCOMPARE(out.vertices.size(), 6);
        QVERIFY(out.texCoords.isEmpty()); // no material has a texture
        QCOMPARE(out.materialCount, 2);
        QCOMPARE(out.materials[0].name, QStringLiteral("VUR_Material_1_0"));
        // A material without a picture gets the word None as its path, not an empty string, and
        // white when it has no colour of its own.
        QCOMPARE(out.materials[0].texture.path, QStringLiteral("None"));
        QCOMPARE(out.materials[0].color, QVector4D(1, 1, 1, 1));
        QCOMPARE(out.materials[1].name, QStringLiteral("VUR_Material_1_1"));
        QVERIFY(out.materials[1].hasColor);
        QCOMPARE(out.faceRanges.size(), 1);
        QCOMPARE(out.faceRanges[0].material, 2);
        QCOMPARE(out.faceRanges[0].first, 4);
        QCOMPARE(out.faceRanges[0].last, 9);

        // One textured material is enough for the texture coordinates of all six corners to be
        // written; without any, the list stays empty.
        record->materials[0].hasTexture = true;
        ModelDataRecord textured;
        buildTexturedMeshArrays(*record, textured, 0);
        QCOMPARE(textured.texCoords.size(), 6);
        QVERIFY(textured.materials[0].texture.hasTexture);
    }
};

QTEST_GUILESS_MAIN(SliceRunTest)
#include "test_slice_run.moc"
