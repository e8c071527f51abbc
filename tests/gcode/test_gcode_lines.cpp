// Preview lines, extents and the layer count.
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeTextFeeder.h"
#include "preview/gcode/GcodeViewParse.h"

#include <QtTest>

#include <cmath>

namespace {

// Runs the text through parser and view and returns the layer count. The result -1 cannot be a
// real count, so points left in the parser fail the caller's comparison.
int buildFrom(const QByteArray &text, GcodeViewParse &view)
{
    GcodeParser parser;
    GcodeTextFeeder::feed(parser, text.constData(), std::size_t(text.size()));
    int layers = view.buildLines(parser, 5.0, true);
    if (!parser.points().empty())
        return -1;   // the parser's list must be consumed
    return layers;
}

} // namespace

// Most tests feed short G-code through buildFrom and then look at the view's lines, extents and
// layer count.
class TestGcodeLines : public QObject
{
    Q_OBJECT

private slots:
    void onlyInitialPoint()
    {
        // A fresh parser already holds its initial point. One point makes no line, yet buildLines
        // still has to consume it.
        GcodeParser parser;
        GcodeViewParse view;
        QCOMPARE(view.buildLines(parser, 5.0, true), 0);
        QVERIFY(view.lines().empty());
        QVERIFY(parser.points().empty());
        // NaN marks extents that no line has set yet; a zero here would look like a real
        // coordinate.
        QVERIFY(std::isnan(view.minimumExtents().x()));
        bool end = false, none = false;
        // Taking from an empty view is allowed: it sets both flags and returns a line at the
        // origin that does not extrude.
        LineSegment line = view.takeFirstLine(&end, &none);
        QVERIFY(end && none);
        QCOMPARE(line.start(), QVector3D(0, 0, 0));
        QVERIFY(!line.isExtruding());
    }

    void layerCounting_data()
    {
        QTest::addColumn<QByteArray>("gcode");
        QTest::addColumn<int>("layers");
        QTest::newRow("first extrusion") << QByteArray("G1 X0 Y0 Z0.2\nG1 X10 Y0 E1\n") << 1;
        // Nothing is extruded at 0.6, so the hop opens no layer and printing goes on in the first
        // one.
        QTest::newRow("z hop is no layer") << QByteArray("G1 X0 Y0 Z0.2\nG1 X10 E1\nG1 Z0.6\nG1 X20\nG1 Z0.2\n"
                                                         "G1 X30 E2\nG1 X40 E3\n")
                                           << 1;
        // The travel up to 0.6 must not raise the mark for the next layer, or the extrusion at 0.4
        // would be missed.
        QTest::newRow("next layer from 0.4") << QByteArray("G1 X0 Y0 Z0.2\nG1 X10 E1\nG1 Z0.6\nG1 Z0.4\n"
                                                           "G1 X20 E2\n")
                                             << 2;
        // Going back to 0.2 and up to 0.4 again reaches no new height, so the count stays at 2.
        QTest::newRow("down and up again") << QByteArray("G1 X0 Y0 Z0.2\nG1 X10 E1\nG1 Z0.4\nG1 X0 E2\n"
                                                         "G1 Z0.2\nG1 X10 E3\nG1 Z0.4\nG1 X0 E4\n")
                                           << 2;
        // E moves without any X or Y travel lay down no line and so start no layer.
        QTest::newRow("retraction only") << QByteArray("G1 X0 Y0 Z0.2\nG1 E5\nG1 E6\n") << 0;
        QTest::newRow("travel only") << QByteArray("G1 X0 Y0 Z0.2\nG1 X10\nG1 Z0.4\nG1 X0\n") << 0;
        // This row extrudes along X, so only the height keeps the count at 0.
        QTest::newRow("height zero never counts") << QByteArray("G1 X0 Y0 Z0\nG1 X10 E1\n") << 0;
        QTest::newRow("comments only") << QByteArray("; a\n; b\n") << 0;
    }

    void layerCounting()
    {
        QFETCH(QByteArray, gcode);
        QFETCH(int, layers);
        GcodeViewParse view;
        QCOMPARE(buildFrom(gcode, view), layers);
    }

    void linesCarryFlagsAndExtents()
    {
        GcodeViewParse view;
        // T1 and the infill comment come before the extrusion and must both show on it. The fan
        // command afterwards adds a line that starts and ends at the same point.
        QCOMPARE(buildFrom("G1 X0 Y0 Z0.2\nT1\n;infill_start\nG1 X10 Y5 E1\nM106 S255\n", view), 1);
        // Lines: NaN->first point, then the extrusion, then the zero-length M-code repeat.
        QCOMPARE(view.lines().size(), std::size_t(4));
        const LineSegment &first = view.lines()[0];
        // No position is known before the first move, so the first line starts at NaN.
        QVERIFY(std::isnan(first.start().x()));
        const LineSegment &extrusion = view.lines()[2];
        QCOMPARE(extrusion.start(), QVector3D(0, 0, 0.2f));
        QCOMPARE(extrusion.end(), QVector3D(10, 5, 0.2f));
        QVERIFY(extrusion.isExtruding() && extrusion.isInfill());
        QCOMPARE(extrusion.toolIndex(), 1);
        const LineSegment &repeat = view.lines()[3];
        QVERIFY(!repeat.isExtruding());
        QCOMPARE(repeat.start(), repeat.end());
        // The NaN start is left out of the extents; otherwise they could not come out as plain
        // numbers here.
        QCOMPARE(view.minimumExtents(), QVector3D(0, 0, 0.2f));
        QCOMPARE(view.maximumExtents(), QVector3D(10, 5, 0.2f));

        // Lines come off the front in order.
        bool end = false, none = false;
        view.takeFirstLine(&end, &none);
        // This is the line at index 1, which ends where the extrusion at index 2 starts.
        QCOMPARE(view.takeFirstLine(&end, &none).end(), QVector3D(0, 0, 0.2f));
        QVERIFY(!end && !none);
        // A reset drops the lines still waiting and sets the extents back to NaN, as in a new
        // view.
        view.reset();
        QVERIFY(view.lines().empty());
        QVERIFY(std::isnan(view.maximumExtents().z()));
    }

    void arcsBecomeChords()
    {
        GcodeViewParse view;
        buildFrom("G1 X10 Y0 Z0\nG3 X0 Y10 I-10 J0\n", view);
        // One line from the NaN start, then 18 chords of the quarter arc.
        QCOMPARE(view.lines().size(), std::size_t(19));
        // Starts at 1 to skip the line from the NaN start.
        for (std::size_t i = 1; i < view.lines().size(); ++i) {
            QVERIFY(!view.lines()[i].isExtruding());
            QCOMPARE(view.lines()[i].toolIndex(), 0);
        }
        // The last chord must end exactly on the programmed end point, so that the next move joins
        // on without a gap.
        QCOMPARE(view.lines().back().end(), QVector3D(0, 10, 0));
        QCOMPARE(view.lines()[1].start(), QVector3D(10, 0, 0));

        // An impossible arc draws nothing.
        GcodeViewParse impossible;
        // Has to be announced before the parse, and the test also fails if the message does not
        // appear. With radius 2 a circle spans at most 4, so it cannot reach a point 10 away.
        QTest::ignoreMessage(QtDebugMsg, "Error computing arc radius.");
        buildFrom("G1 X0 Y0 Z0\nG2 X10 Y0 R2\n", impossible);
        // What remains is the line from the NaN start to the first point.
        QCOMPARE(impossible.lines().size(), std::size_t(1));
    }

    void inchFileInMillimetres()
    {
        GcodeViewParse view;
        QCOMPARE(buildFrom("G20\nG1 X0 Y0 Z0.01\nG1 X1 Y1 E0.1\n", view), 1);
        // One inch is 25.4 mm, so Z0.01 becomes 0.254. The small tolerance allows for float
        // rounding in the conversion.
        QVERIFY((view.lines().back().end() - QVector3D(25.4f, 25.4f, 0.254f)).length() < 1e-5f);
    }

    // The view is kept while each build brings its own parser. Both builds add two lines, and the
    // extents grow from -5 to 5 to cover them all.
    void linesAppendAcrossBuilds()
    {
        GcodeViewParse view;
        buildFrom("G1 X0 Y0 Z0.2\nG1 X5 E1\n", view);
        buildFrom("G1 X0 Y0 Z0.2\nG1 X-5 E1\n", view);
        QCOMPARE(view.lines().size(), std::size_t(4));
        QCOMPARE(view.minimumExtents().x(), -5.0f);
        QCOMPARE(view.maximumExtents().x(), 5.0f);
    }

    // Enough moves that points and lines span several storage blocks, and
    // memory behind the consumed front is handed back while both are drained:
    // with or without a size known up front, every line still joins its
    // neighbours at the right coordinates.
    void longFileKeepsEveryLine_data()
    {
        QTest::addColumn<bool>("sizedFromText");
        QTest::newRow("grown line by line") << false;
        QTest::newRow("sized from the text") << true;
    }
    void longFileKeepsEveryLine()
    {
        QFETCH(bool, sizedFromText);
        const int moves = 300000;
        QByteArray text;
        // X rises with every move and Y repeats from 0 to 6, so a line lost or out of place shows
        // in its coordinates.
        for (int i = 1; i <= moves; ++i)
            text += "G1 X" + QByteArray::number(i) + " Y" + QByteArray::number(i % 7) + " Z0.5 E1\n";
        GcodeParser parser;
        if (sizedFromText) {
            GcodeTextFeeder::feed(parser, text.constData(), std::size_t(text.size()));
        } else {
            // The split leaves an empty piece behind the last LF; the count below shows that it
            // adds no point.
            for (const QByteArray &line : text.split('\n'))
                parser.processLine(line.constData(), line.constData() + line.size());
        }
        // One more than the moves, because of the parser's initial point.
        QCOMPARE(parser.points().size(), std::size_t(moves + 1));
        GcodeViewParse view;
        view.buildLines(parser, 5.0, true);
        QVERIFY(parser.points().empty());
        QCOMPARE(view.lines().size(), std::size_t(moves));
        bool end = false, none = false;
        view.takeFirstLine(&end, &none);   // from the initial NaN point
        // Line i joins point i - 1 to point i. For i = 8 that is (7, 0, 0.5) to (8, 1, 0.5).
        for (int i = 2; i <= moves; ++i) {
            const LineSegment line = view.takeFirstLine(&end, &none);
            // The flag stays false even for the last line; it is set only by taking from an empty
            // view, as done after the loop.
            QVERIFY(!end);
            // Exact comparison works because whole numbers up to 300000 are held exactly in a
            // float.
            if (line.start() != QVector3D(i - 1, (i - 1) % 7, 0.5f) || line.end() != QVector3D(i, i % 7, 0.5f))
                QFAIL(qPrintable(QStringLiteral("line %1 misplaced").arg(i)));
        }
        view.takeFirstLine(&end, &none);
        QVERIFY(end && none);
    }
};

QTEST_GUILESS_MAIN(TestGcodeLines)
#include "test_gcode_lines.moc"
