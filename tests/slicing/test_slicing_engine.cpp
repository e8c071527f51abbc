// Real slices through the library's exports and the slicing engine, which
// drives the command-line slicer. Kept to one small model and one stopped run.
#include "controller/interface/RERuzeririzur.h"

#include "SliceMeshes.h"
#include "tests/support/PrintedCube.h"
#include "tests/support/SlicingEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

#include <atomic>
#include <thread>

class SlicingEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cubeSlicesToLayers();
    void roundCornersOnALargePlateSlice_data();
    void roundCornersOnALargePlateSlice();
    void panelWrittenParametersSliceTheCube();
    void everyWrittenParameterFileSlices();
    void stopEndsALongSlice();
    void missingSlicerFails();
    void twoNozzlesPrintEachObjectWithItsOwn_data();
    void twoNozzlesPrintEachObjectWithItsOwn();

private:
    QString parameterFile(const QString &layerHeight, const QString &model = QStringLiteral("ts1MX0A000"));
    static QString slicedGcode(const std::vector<double> &mesh, const QString &parameterPath);
    QString m_dataFolder;
};

void SlicingEngineTest::initTestCase()
{
    VOZ_REQUIRE_SLICING_ENGINE();
    m_dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/DIZazivovarIri/VOZazaro");
    QVERIFY(QDir().mkpath(m_dataFolder));
}

QString SlicingEngineTest::parameterFile(const QString &layerHeight, const QString &model)
{
    const QString path = m_dataFolder + QStringLiteral("/slicePara.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(QStringLiteral(R"({"PrinterModel":"%3","Material":"PLA","NozzleDiameter":"0.4",
        "Quality":"Standard","LayerHeight":"%1","FirstLayerHeight":"%1","Infill3DDensity":"0.10",
        "InfillType":"0","CallFromAPP":"VOZazaro test","SaveTo":"%2","FileSource":"cube.stl",
        "ColorDpiX":"600"})")
                   .arg(layerHeight, m_dataFolder + QStringLiteral("/1.3w"), model)
                   .toUtf8());
    return path;
}

// One mesh sliced with the parameter file: its G-code, empty when a step fails.
QString SlicingEngineTest::slicedGcode(const std::vector<double> &mesh, const QString &parameterPath)
{
    const int counts[1] = {int(mesh.size() / 9)};
    int progress = 0;
    QString gcode;
    if (sliceInitial(mesh.data(), counts, 1, 1, parameterPath.toLocal8Bit().constData(), "") != 0
        || slice(&progress) != 0 || sliceExportMemory(&progress, gcode, 1) != 0)
        return QString();
    return gcode;
}

// The file the settings panel writes for a 0.20 mm layer height.
void SlicingEngineTest::panelWrittenParametersSliceTheCube()
{
    QFile golden(QStringLiteral(VOZ_GOLDEN_DIR "/slicePara_advanced_ts1MW0A0.json"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QString path = m_dataFolder + QStringLiteral("/slicePara.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(golden.readAll().replace("@DATA@", m_dataFolder.toUtf8()));
    file.close();

    QVERIFY(slicedGcode(slice_meshes::box(60, 60, 20, 20, 20), path).contains("\n; total_layers = 100\n"));
}

// Every parameter file the panel's writers produce slices the cube into the
// layers its heights give.
void SlicingEngineTest::everyWrittenParameterFileSlices()
{
    const QStringList goldens = QDir(QStringLiteral(VOZ_GOLDEN_DIR)).entryList({"slicePara_*.json"}, QDir::Files);
    QVERIFY(goldens.size() >= 8);
    const QString path = m_dataFolder + QStringLiteral("/slicePara.txt");
    const std::vector<double> cube = slice_meshes::box(60, 60, 20, 20, 20);
    const int counts[1] = {int(cube.size() / 9)};
    for (const QString &name : goldens) {
        QFile golden(QStringLiteral(VOZ_GOLDEN_DIR "/") + name);
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QByteArray bytes = golden.readAll();
        bytes.replace("@DATA@", m_dataFolder.toUtf8());
        bytes.replace("@APP@", QCoreApplication::applicationDirPath().toUtf8());
        const QJsonObject record = QJsonDocument::fromJson(bytes).object();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QVERIFY2(sliceInitial(cube.data(), counts, 1, 1, path.toLocal8Bit().constData(), "") == 0, qPrintable(name));
        int progress = 0;
        QVERIFY2(slice(&progress) == 0, qPrintable(name));
        QString gcode;
        int writeProgress = 0;
        QVERIFY2(sliceExportMemory(&writeProgress, gcode, 1) == 0, qPrintable(name));
        const double layer = record.value("LayerHeight").toString().toDouble();
        const double first = record.value("FirstLayerHeight").toString().toDouble();
        const int layers = 1 + qRound((20 - (first > 0 ? first : layer)) / layer);
        const int at = gcode.indexOf(QLatin1String("; total_layers = "));
        QVERIFY2(at > 0, qPrintable(name));
        if (record.value("VariableLayerHeightDynamic").toString() == QLatin1String("1")
            || record.value("Raft").toString() == QLatin1String("1"))
            continue; // the engine picks its own heights, or adds the raft's layers
        // A height that ends half a layer short may round either way.
        const double rest = (20 - (first > 0 ? first : layer)) / layer;
        const bool half = qAbs(rest - std::floor(rest) - 0.5) < 1e-6;
        const bool counted = gcode.contains(QStringLiteral("\n; total_layers = %1\n").arg(layers))
                             || (half && gcode.contains(QStringLiteral("\n; total_layers = %1\n").arg(layers + (qRound(rest) > rest ? -1 : 1))));
        QVERIFY2(counted, qPrintable(name + QStringLiteral(": %1 layers expected, ").arg(layers) + gcode.mid(at, 24)));
    }
}

void SlicingEngineTest::cubeSlicesToLayers()
{
    // Plate coordinates, origin at the plate centre: the cube's corners are
    // (30, -40) and (50, -20).
    const std::vector<double> cube = slice_meshes::box(30, -40, 20, 20, 20);
    const int counts[1] = {int(cube.size() / 9)};
    QCOMPARE(sliceInitial(cube.data(), counts, 1, 1, parameterFile("0.2").toLocal8Bit().constData(), ""), 0);
    int progress = 0;
    QCOMPARE(slice(&progress), 0);
    QCOMPARE(progress, 100);
    QString gcode;
    int writeProgress = 0;
    QCOMPARE(sliceExportMemory(&writeProgress, gcode, 1), 0);
    QCOMPARE(int(sliceGetGcodeSize()), gcode.size());

    // Header the readers expect, before the first move.
    const int firstMove = gcode.indexOf(QLatin1String("\nG1 X"));
    const QString header = gcode.left(firstMove);
    QVERIFY(header.startsWith("; filename = cube.stl\n"));
    QVERIFY(header.contains("\n; machine = ts1MX0A000\n"));
    QVERIFY(header.contains("\n; total_layers = 100\n"));
    QVERIFY(header.contains("\n; dimension = 20.00:20.00:20.00\n"));
    QVERIFY(header.contains("\n; layer_height = 0.2\n"));
    QVERIFY(header.contains("\n; Call_From_APP = VOZazaro test\n"));
    QVERIFY(header.contains("G21"));
    // An option the engine cannot carry out is kept after the print, where
    // no header reader takes it for a print setting.
    QVERIFY(!header.contains("multi_color_dpi_x"));
    QVERIFY(gcode.indexOf(";   --multi_color_dpi_x 600") > gcode.lastIndexOf(QLatin1String("\nG1 X")));
    const QRegularExpression filament(QStringLiteral("\n; total_filament = (\\d+\\.\\d+)\n"));
    QVERIFY(filament.match(header).captured(1).toDouble() > 100);
    const QRegularExpression time(QStringLiteral("\n; print_time = (\\d+)\n"));
    QVERIFY(time.match(header).captured(1).toInt() > 60);
    QCOMPARE(gcode.count(QLatin1String(";LAYER_CHANGE")), 100);
    for (const char *marker : {"; perimeter_start", "; perimeter_end", "; infill_start", "; skirt start"})
        QVERIFY2(gcode.contains(QLatin1String(marker)), marker);

    // The cube is printed where the plate holds it. The machine's origin is
    // the back-right corner of the 150 mm plate, its axes pointing the other
    // way: plate (x, y) is machine (75 - x, 75 - y).
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, maxZ = 0, z = 0;
    bool skirt = false;
    const QRegularExpression move(QStringLiteral("^G1 (?:X([-\\d.]+) Y([-\\d.]+))?(?: Z([\\d.]+))?.* E"));
    for (const QString &line : gcode.split('\n')) {
        if (line.startsWith("G1 Z"))
            z = line.section(' ', 1, 1).mid(1).toDouble();
        if (line.startsWith(QLatin1String("; skirt")))
            skirt = line == QLatin1String("; skirt start");
        const auto match = move.match(line);
        if (skirt || !match.hasMatch() || match.captured(1).isEmpty() || line.contains(" E-"))
            continue;
        minX = qMin(minX, match.captured(1).toDouble());
        maxX = qMax(maxX, match.captured(1).toDouble());
        minY = qMin(minY, match.captured(2).toDouble());
        maxY = qMax(maxY, match.captured(2).toDouble());
        maxZ = qMax(maxZ, z);
    }
    const QString extents = QString("%1..%2 %3..%4").arg(minX).arg(maxX).arg(minY).arg(maxY);
    QVERIFY2(minX >= 25 && minX < 26 && maxX > 44 && maxX <= 45, qPrintable(extents));
    QVERIFY2(minY >= 95 && minY < 96 && maxY > 114 && maxY <= 115, qPrintable(extents));
    QVERIFY(qAbs(maxZ - 20.0) < 0.01);

    // The print file goes through the crypto library next to the plain G-code.
    const QString printFile = m_dataFolder + QStringLiteral("/0.3w");
    QFile::remove(printFile);
    QCOMPARE(sliceExport(&writeProgress), 0);
    QFile encrypted(printFile);
    QVERIFY(encrypted.open(QIODevice::ReadOnly));
    QVERIFY(encrypted.size() > 0);
    QVERIFY(!encrypted.readAll().contains("; filename"));
    QFile plain(m_dataFolder + QStringLiteral("/1.3w"));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(plain.readAll()), gcode);

    // A printer that takes a colour header gets the settings header on its own.
    QFile::remove(m_dataFolder + QStringLiteral("/header.3w"));
    const QString colourParameters = m_dataFolder + QStringLiteral("/colourPara.txt");
    QFile file(colourParameters);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"PrinterModel":"ts1SW0A000"})");
    file.close();
    QCOMPARE(sliceInitial(cube.data(), counts, 1, 1, colourParameters.toLocal8Bit().constData(), ""), 0);
    QCOMPARE(sliceExport(&writeProgress), 0);
    QVERIFY(QFileInfo(m_dataFolder + QStringLiteral("/header.3w")).size() > 0);
    sliceRelease();
}

// Whole-millimetre corners on a 300 mm plate: without normals, the mesh file
// would hold no byte above 127 where the slicer tells binary from text. With
// degenerate triangles first, the normals cannot tell either.
void SlicingEngineTest::roundCornersOnALargePlateSlice_data()
{
    QTest::addColumn<int>("degenerateFirst");
    QTest::newRow("normals tell") << 0;
    QTest::newRow("degenerate triangles first") << 3;
}

void SlicingEngineTest::roundCornersOnALargePlateSlice()
{
    QFETCH(int, degenerateFirst);
    std::vector<double> mesh;
    for (int i = 0; i < degenerateFirst * 3; ++i)
        mesh.insert(mesh.end(), {-10, -15, 0});
    const std::vector<double> block = slice_meshes::box(-10, -15, 20, 30, 15);
    mesh.insert(mesh.end(), block.begin(), block.end());
    const QString gcode = slicedGcode(mesh, parameterFile("0.2", "ts1SW0A000"));
    QVERIFY(gcode.contains("\n; dimension = 20.00:30.00:15.00\n"));
    sliceRelease();
}

void SlicingEngineTest::stopEndsALongSlice()
{
    // Fine layers of a dense sphere keep the slicer busy for many seconds.
    const std::vector<double> ball = slice_meshes::sphere(75, 75, 35, 300, 600);
    const int counts[1] = {int(ball.size() / 9)};
    QCOMPARE(sliceInitial(ball.data(), counts, 1, 1, parameterFile("0.05").toLocal8Bit().constData(), ""), 0);
    std::atomic<int> progress {0};
    std::atomic<int> result {1};
    std::atomic<bool> done {false};
    std::thread worker([&] {
        int counter = 0;
        result = slice(&counter);
        progress = counter;
        done = true;
    });
    QTest::qWait(1500);
    QVERIFY(!done);
    QElapsedTimer timer;
    timer.start();
    stop_slice_normal();
    while (!done && timer.elapsed() < 5000)
        QTest::qWait(10);
    const qint64 stopTime = timer.elapsed();
    worker.join();
    QVERIFY2(stopTime < 1000, qPrintable(QString::number(stopTime)));
    QCOMPARE(result.load(), -1);
    QCOMPARE(sliceGetGcodeSize(), 0u);   // no partial G-code kept
    QString gcode;
    int writeProgress = 0;
    QCOMPARE(sliceExportMemory(&writeProgress, gcode, 1), -1);
}

void SlicingEngineTest::missingSlicerFails()
{
    const std::vector<double> cube = slice_meshes::box(60, 60, 5, 5, 5);
    const int counts[1] = {int(cube.size() / 9)};
    QCOMPARE(sliceInitial(cube.data(), counts, 1, 1, parameterFile("0.2").toLocal8Bit().constData(), ""), 0);
    qputenv("VURSLIC_SLICER_PROGRAM", "/nonexistent/prusa-slicer");
    int progress = 0;
    QCOMPARE(slice(&progress), -1);
    qunsetenv("VURSLIC_SLICER_PROGRAM");
    QCOMPARE(sliceGetGcodeSize(), 0u);
}

// A two-nozzle printer's plate as its parameter file and meshes give it:
// each cube prints inside its own box with the tool of its nozzle, at its
// nozzle's temperatures and with its own infill, and the header says so.
void SlicingEngineTest::twoNozzlesPrintEachObjectWithItsOwn_data()
{
    QTest::addColumn<QString>("materialIds");
    QTest::addColumn<QList<int>>("tools");   // of each cube
    QTest::addColumn<bool>("infillParts");   // each cube followed by its smart-infill part
    QTest::newRow("two cubes on nozzles 1 and 2") << "0,1," << QList<int>{0, 1} << false;
    QTest::newRow("two cubes on nozzles 2 and 1") << "1,0," << QList<int>{1, 0} << false;
    QTest::newRow("one cube on nozzle 2") << "1," << QList<int>{1} << false;
    QTest::newRow("two cubes with infill parts") << "0,1," << QList<int>{0, 1} << true;
}

void SlicingEngineTest::twoNozzlesPrintEachObjectWithItsOwn()
{
    QFETCH(QString, materialIds);
    QFETCH(QList<int>, tools);
    QFETCH(bool, infillParts);
    const bool bothNozzles = tools.contains(0);
    // As the settings panel writes it for zu1DA3V0 in dual printing: nozzle 1
    // idle (0 degrees, material "0") when nozzle 2 prints alone; the infill
    // density one entry per cube, 10 % on nozzle 1 and 40 % on nozzle 2.
    QStringList densities;
    for (int tool : tools)
        densities << (tool == 0 ? QStringLiteral("0.10") : QStringLiteral("0.40"));
    const QString path = m_dataFolder + QStringLiteral("/slicePara.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral(R"({"PrinterModel":"zu1DA3V000","Material":"%1","Material2":"PETG",
        "MaterialID":"%2","NozzleDiameter":"0.4,0.4","LayerHeight":"0.3","FirstLayerHeight":"0.3",
        "NozzleTemperature":"%3","NozzleFirst_layer_temperature1":"%4","NozzleTemperature2":"235",
        "NozzleFirst_layer_temperature2":"240","RetractLength":"1","RetractLength2":"3",
        "Infill3DDensity":"%5","InfillType":"0","BedSize":"290,270","PrintCenter":"145,135",
        "CallFromAPP":"VOZazaro test","SaveTo":"%6","FileSource":"cube.stl"})")
                   .arg(bothNozzles ? "PLA" : "0", materialIds, bothNozzles ? "210" : "0",
                        bothNozzles ? "215" : "0", densities.join(QLatin1Char(',')),
                        m_dataFolder + QStringLiteral("/1.3w"))
                   .toUtf8());
    file.close();

    // Cubes 15 mm wide, 40 mm apart on the plate; each object one mesh, as
    // the slicing worker hands a two-nozzle plate over.
    std::vector<double> meshes;
    std::vector<int> counts;
    QList<QRectF> machineBoxes;
    for (int i = 0; i < tools.size(); ++i) {
        const double x = -40 + 40 * i, y = -10;
        const std::vector<double> cube = slice_meshes::box(x, y, 15, 15, 6);
        meshes.insert(meshes.end(), cube.begin(), cube.end());
        counts.push_back(int(cube.size() / 9));
        if (infillParts) {
            const std::vector<double> part = slice_meshes::box(x + 3, y + 3, 9, 9, 4);
            meshes.insert(meshes.end(), part.begin(), part.end());
            counts.push_back(int(part.size() / 9));
        }
        // Plate (x, y) is machine (145 - x, 135 - y).
        machineBoxes << QRectF(QPointF(145 - x - 15, 135 - y - 15), QSizeF(15, 15));
    }
    QCOMPARE(sliceInitial(meshes.data(), counts.data(), int(counts.size()), infillParts ? 3 : 2,
                          path.toLocal8Bit().constData(), ""),
             0);
    int progress = 0;
    QCOMPARE(slice(&progress), 0);
    QString text;
    QCOMPARE(sliceExportMemory(&progress, text, 1), 0);
    sliceRelease();
    const QStringList gcode = text.split(QLatin1Char('\n'));

    const QMap<int, QRectF> printed = extrusionsOf(gcode).objectByTool;
    QCOMPARE(printed.keys().size(), bothNozzles ? 2 : 1);
    for (int i = 0; i < tools.size(); ++i) {
        const QRectF box = printed.value(tools[i]);
        const QString where = QStringLiteral("cube %1 with T%2: %3..%4, %5..%6 printed, %7..%8, %9..%10 expected")
                                  .arg(i).arg(tools[i]).arg(box.left()).arg(box.right()).arg(box.top())
                                  .arg(box.bottom()).arg(machineBoxes[i].left()).arg(machineBoxes[i].right())
                                  .arg(machineBoxes[i].top()).arg(machineBoxes[i].bottom());
        QVERIFY2(machineBoxes[i].adjusted(-0.01, -0.01, 0.01, 0.01).contains(box), qPrintable(where));
        QVERIFY2(box.width() > 13 && box.height() > 13, qPrintable(where));
    }
    QVERIFY(gcode.contains(QStringLiteral("T1")));
    QCOMPARE(gcode.contains(QStringLiteral("T0")), bothNozzles);

    // The header before the first move: the host's nozzle list, both
    // nozzles' temperatures, the heating of the nozzles that print and the
    // filament of each.
    const int firstMove = gcode.indexOf(QRegularExpression(QStringLiteral("G1 X.*")));
    QVERIFY(firstMove > 0);
    const QStringList header = gcode.mid(0, firstMove);
    QVERIFY(header.contains(QStringLiteral("; materialid = ") + materialIds));
    QVERIFY2(header.contains(QStringLiteral("; temperature = %1,235").arg(bothNozzles ? 210 : 0)),
             qPrintable(header.filter(QStringLiteral("temperature")).join('|')));
    QVERIFY(header.contains(QStringLiteral("M109 S240 T1")));
    QCOMPARE(header.contains(QStringLiteral("M109 S215 T0")), bothNozzles);
    QVERIFY(header.filter(QRegularExpression(QStringLiteral("^M10[49] .*T0"))).isEmpty() == !bothNozzles);
    const QRegularExpression filament(QStringLiteral("^; extruder_filament = ([\\d.]+):([\\d.]+)$"));
    const QStringList filamentLines = header.filter(filament);
    QCOMPARE(filamentLines.size(), 1);
    const QRegularExpressionMatch used = filament.match(filamentLines.first());
    const double first = used.captured(1).toDouble(), second = used.captured(2).toDouble();
    QCOMPARE(first > 0, bothNozzles);
    QVERIFY(second > 0);
    // The cube on nozzle 2 takes its own, denser infill.
    if (bothNozzles)
        QVERIFY2(second > first * 1.1, qPrintable(filamentLines.first()));
    const QStringList total = header.filter(QRegularExpression(QStringLiteral("^; total_filament = ")));
    QCOMPARE(total.size(), 1);
    QVERIFY2(qAbs(total.first().section(QLatin1Char('='), 1).toDouble() - (first + second)) < 0.015,
             qPrintable(total.first()));
}

QTEST_GUILESS_MAIN(SlicingEngineTest)
#include "test_slicing_engine.moc"
