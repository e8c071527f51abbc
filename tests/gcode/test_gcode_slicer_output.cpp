// Real slicer output: when prusa-slicer is installed, a small cube is sliced
// here and the preview's reading of the result is checked against the cube.
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeTextFeeder.h"
#include "preview/gcode/GcodeViewParse.h"
#include "tests/support/SlicingEngine.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A 20 mm cube as ASCII STL, centred on the plate by the slicer.
QByteArray cubeStl()
{
    const float s = 20;
    const float v[8][3] = {{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0}, {0, 0, s}, {s, 0, s}, {s, s, s}, {0, s, s}};
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QByteArray out = "solid cube\n";
    for (const auto &tri : f) {
        out += "facet normal 0 0 0\nouter loop\n";
        for (int k : tri)
            out += QByteArray("vertex ") + QByteArray::number(v[k][0]) + ' ' + QByteArray::number(v[k][1]) + ' '
                   + QByteArray::number(v[k][2]) + '\n';
        out += "endloop\nendfacet\n";
    }
    return out + "endsolid cube\n";
}

} // namespace

class TestGcodeSlicerOutput : public QObject
{
    Q_OBJECT

private slots:
    void slicedCubeParses()
    {
        VOZ_REQUIRE_SLICING_ENGINE();
        const QString slicer = QStandardPaths::findExecutable(QStringLiteral("prusa-slicer"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile stl(dir.filePath("cube.stl"));
        QVERIFY(stl.open(QIODevice::WriteOnly));
        stl.write(cubeStl());
        stl.close();
        const QString gcodePath = dir.filePath("cube.gcode");
        QProcess run;
        run.start(slicer, {"--export-gcode", "--layer-height", "0.2", "--first-layer-height", "0.2",
                           "--center", "100,100", "--output", gcodePath, stl.fileName()});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        QFile file(gcodePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();

        GcodeParser parser;
        // Its ";TYPE:" comments name the structure the preview colours.
        QVERIFY(GcodeTextFeeder::feed(parser, text.constData(), std::size_t(text.size())));
        GcodeViewParse view;
        const int layers = view.buildLines(parser, 5.0, true);
        QCOMPARE(layers, 100);   // 20 mm at 0.2 mm
        int walls = 0, infill = 0;
        for (const LineSegment &line : view.lines()) {
            walls += line.isExtruding() && line.isPerimeter() && !line.isInfill();
            infill += line.isExtruding() && line.isInfill();
        }
        QVERIFY2(walls > 100 && infill > 100, qPrintable(QStringLiteral("%1 %2").arg(walls).arg(infill)));
        // The cube's top layer sits at 20 mm; the nozzle may lift above it.
        QVERIFY(view.maximumExtents().z() >= 20.0f - 0.01f);
        // Extrusion stays on the cube (perimeter widths aside).
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const LineSegment &line : view.lines()) {
            if (!line.isExtruding() || line.end().z() < 1.0f)
                continue;   // skirt and brim lie on the first layer
            minX = std::min(minX, line.end().x());
            maxX = std::max(maxX, line.end().x());
            minY = std::min(minY, line.end().y());
            maxY = std::max(maxY, line.end().y());
        }
        QVERIFY(std::fabs(minX - 90) < 0.6f && std::fabs(maxX - 110) < 0.6f);
        QVERIFY(std::fabs(minY - 90) < 0.6f && std::fabs(maxY - 110) < 0.6f);
    }

    // Other slicers' files name their structure in their own words: walls
    // and infill of the Cura and PrusaSlicer fixtures are told apart, and a
    // type the preview has no colour for (a prime tower) closes the section.
    void otherSlicersNameTheirStructure_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Cura") << "cura_square.gcode";
        QTest::newRow("PrusaSlicer") << "prusa_square.gcode";
    }

    void otherSlicersNameTheirStructure()
    {
        QFETCH(QString, file);
        QFile fixture(QStringLiteral(VOZ_SOURCE_DIR "/tests/gcode/fixtures/") + file);
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray text = fixture.readAll() + ";TYPE:PRIME-TOWER\nG1 X10 Y10 E9000\n";
        GcodeParser parser;
        QVERIFY(GcodeTextFeeder::feed(parser, text.constData(), std::size_t(text.size())));
        GcodeViewParse view;
        QCOMPARE(view.buildLines(parser, 5.0, true), 12);
        int walls = 0, infill = 0, other = 0;
        for (const LineSegment &line : view.lines()) {
            if (!line.isExtruding() || line.start() == line.end())
                continue;   // travel, and priming on the spot
            walls += line.isPerimeter();
            infill += line.isInfill();
            other += !line.isPerimeter() && !line.isInfill();
        }
        QCOMPARE(walls, 12 * 4);
        QCOMPARE(infill, 12 * 14);
        QCOMPARE(other, 1);
    }
};

QTEST_GUILESS_MAIN(TestGcodeSlicerOutput)
#include "test_gcode_slicer_output.moc"
