// Points, text utilities and the command parser of the G-code reader.
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodePreprocessorUtils.h"
#include "preview/gcode/GcodeTextFeeder.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Checks the G-code reader from single points up to whole files. Qt Test runs each private slot as
// a test, and a slot ending in _data supplies the rows for the slot of the same name. The tests
// push lines into a local parser either as word lists (comments stripped, text split, then
// processWords) or as raw bytes through processLine and GcodeTextFeeder, and the two paths must
// agree. Units, distance mode, modal motion, tool and open sections carry over from line to line,
// so the order of the calls inside a test is part of what it checks.
PointSegment *feed(GcodeParser &parser, const QString &line)
{
    return parser.processWords(GcodePreprocessorUtils::splitWords(GcodePreprocessorUtils::stripComments(line)));
}

// Hands the parser a begin and end pointer; the end is the terminating zero, which is not part of
// the line.
PointSegment *feedRaw(GcodeParser &parser, const char *line)
{
    return parser.processLine(line, line + std::strlen(line));
}

// Compares axis by axis with a strict bound. Any NaN coordinate makes the result false, even
// against another NaN, so unknown positions have to be tested with std::isnan instead.
bool fuzzyVec(const QVector3D &a, const QVector3D &b, float eps = 1e-4f)
{
    return std::fabs(a.x() - b.x()) < eps && std::fabs(a.y() - b.y()) < eps && std::fabs(a.z() - b.z()) < eps;
}

} // namespace

// Q_OBJECT sits in a .cpp here, so the generated .moc must be included at the end of the file;
// without it the class's meta-object has no definition.
class TestGcodeParser : public QObject
{
    Q_OBJECT

private slots:
    void pointDefaultsAndConversion()
    {
        PointSegment fresh(QVector3D(1, 2, 3));
        QVERIFY(!fresh.isExtruding());
        QCOMPARE(fresh.toolIndex(), 0);
        QVERIFY(fresh.isMetric());
        QCOMPARE(fresh.plane(), 0);
        QVERIFY(!fresh.isInfill() && !fresh.isPerimeter() && !fresh.isSkirt() && !fresh.isBuildColumn()
                && !fresh.isSupport());
        QCOMPARE(fresh.arcRadius(), 0.0);
        // No centre is a null pointer, so code that handles a straight move must not dereference
        // it.
        QVERIFY(fresh.arcCenter() == nullptr);

        PointSegment inch(QVector3D(1, 0, 0));
        inch.setIsMetric(false);
        inch.toMillimetres();
        // The second call must change nothing: 1 inch stays 25.4 and does not become 645.16.
        inch.toMillimetres();
        QCOMPARE(inch.point()->x(), 25.4f);

        PointSegment arc(QVector3D(0, 0, 0));
        arc.setIsMetric(false);
        arc.setArcCenter(QVector3D(1, 2, 0));
        arc.setArcRadius(1);
        QVERIFY(arc.isArc());
        arc.toMillimetres();
        // Centre and radius are converted along with the end point: 1 and 2 inches become 25.4 and
        // 50.8. Leaving them in inches would tear the arc away from its ends.
        QVERIFY(fuzzyVec(*arc.arcCenter(), QVector3D(25.4f, 50.8f, 0)));
        QCOMPARE(arc.arcRadius(), 25.4);

        const float nan = std::numeric_limits<float>::quiet_NaN();
        // NaN marks a coordinate that is not known yet. Conversion has to keep it NaN, or an unset
        // axis would pass for a real position.
        PointSegment unknown(QVector3D(nan, nan, nan));
        unknown.setIsMetric(false);
        unknown.toMillimetres();
        QVERIFY(std::isnan(unknown.point()->x()));
    }

    void stripComments_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("semicolon") << "G1 X10 ; move (fast)" << "G1 X10";
        QTest::newRow("leading paren") << "(comment) G1 X5" << "G1 X5";
        QTest::newRow("only comment") << "; just a note" << "";
        // A semicolon inside a closed pair of parentheses does not cut the line. Only the
        // parenthesised text goes, so the space on either side of it stays and two remain.
        QTest::newRow("semicolon inside parens") << "G1 (a;b) X2" << "G1  X2";
        QTest::newRow("unclosed paren") << "G1 (a X2" << "G1 (a X2";
        // The run of opening parentheses is removed up to the last closing one, b included.
        QTest::newRow("paren run, nested") << "G1 ((a)b) X3" << "G1  X3";
        // The first parenthesis meets another opening one before any closing one, so it stays as
        // text and only (b) is removed.
        QTest::newRow("open without close before next") << "(a (b) X4" << "(a  X4";
        QTest::newRow("unclosed before semicolon") << "G1 (a ; b" << "G1 (a";
    }

    void stripComments()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(GcodePreprocessorUtils::stripComments(line), expected);
        // The byte form used on whole files agrees with the text form.
        QByteArray bytes = line.toLatin1();
        GcodeWords fromBytes;
        // The array is a named local so that the pointers passed here remain valid while the words
        // are read below.
        fromBytes.splitLine(bytes.constData(), bytes.constData() + bytes.size());
        QStringList viaBytes;
        for (const GcodeWord &w : fromBytes)
            viaBytes << QString::fromLatin1(w.text, w.size);
        // The byte form yields words, not stripped text, so the expected text is split too before
        // comparing.
        QCOMPARE(viaBytes, GcodePreprocessorUtils::splitWords(expected));
    }

    void splitWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("spaced") << "G1 X10.5 Y-3 E0.2" << QStringList{"G1", "X10.5", "Y-3", "E0.2"};
        QTest::newRow("packed") << "G1X10Y5" << QStringList{"G1", "X10", "Y5"};
        // A minus belongs to a number only straight after the letter, as in Y-3. After a digit it
        // ends the word and is dropped, which leaves 2 as a word with no letter.
        QTest::newRow("minus ends number") << "X1-2" << QStringList{"X1", "2"};
        // Only a digit lets a following letter start a new word, so X without a number runs into
        // Y.
        QTest::newRow("letters join") << "G1 X Y" << QStringList{"G1", "XY"};
        QTest::newRow("space before number") << "G1 X 10" << QStringList{"G1", "X10"};
        // The asterisk ends T0 and is dropped, but the checksum digits remain as a word of their
        // own.
        QTest::newRow("checksum dropped") << "N3 T0*57" << QStringList{"N3", "T0", "57"};
        QTest::newRow("lower case kept") << "g1 x2" << QStringList{"g1", "x2"};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void splitWords()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QCOMPARE(GcodePreprocessorUtils::splitWords(line), words);
    }

    void wordValues()
    {
        // Zero and negative values are passed over, so the first two words do not hide the 1200.
        QCOMPARE(GcodePreprocessorUtils::positiveWordValue({"F0", "F-100", "F1200"}, 'F'), 1200.0);
        // NaN means that no word qualified; 0 is never a valid answer here.
        QVERIFY(std::isnan(GcodePreprocessorUtils::positiveWordValue({"E-1.5"}, 'E')));
        // The letter matches in either case.
        QCOMPARE(GcodePreprocessorUtils::positiveWordValue({"f30"}, 'F'), 30.0);
        // Codes come back as text without their letter and are not normalised: 01 keeps its zero
        // and 38.2 its fraction.
        QCOMPARE(GcodePreprocessorUtils::collectCodes({"G1", "X2", "g01", "G38.2"}, 'G'),
                 (QStringList{"1", "01", "38.2"}));
        // The last argument selects absolute mode. When false, X2 is added to the old position (1
        // + 2 = 3); when true it replaces it. Axes without a word keep their value.
        QCOMPARE(GcodePreprocessorUtils::applyAxisWords({"X2"}, QVector3D(1, 1, 1), false), QVector3D(3, 1, 1));
        QCOMPARE(GcodePreprocessorUtils::applyAxisWords({"X2"}, QVector3D(1, 1, 1), true), QVector3D(2, 1, 1));
        // A later word wins; a word without a number reads as 0.
        QCOMPARE(GcodePreprocessorUtils::applyAxisWords({"X2", "X5", "Y"}, QVector3D(1, 1, 1), true),
                 QVector3D(5, 0, 1));
    }

    void arcExpansion()
    {
        // Quarter arc counter-clockwise about the origin: 18 chords of 5 degrees.
        QVector<QVector3D> quarter = GcodePreprocessorUtils::expandArc(
            0, QVector3D(10, 0, 0), QVector3D(0, 10, 0), QVector3D(0, 0, 0), false, 10, 0.1, 5, true);
        // 90 / 5 = 18. The start point is not in the list, and the last point is the end itself.
        QCOMPARE(quarter.size(), 18);
        QCOMPARE(quarter.last(), QVector3D(0, 10, 0));
        for (const QVector3D &p : quarter)
            QVERIFY(std::fabs(p.toVector2D().length() - 10) < 1e-3);

        // Start equal to end: a full circle.
        QVector<QVector3D> full = GcodePreprocessorUtils::expandArc(
            0, QVector3D(10, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 0, 0), true, 10, 0.1, 5, true);
        // 360 / 5 = 72; without this case equal ends would read as an arc of zero length.
        QCOMPARE(full.size(), 72);

        // Helix: Z rises in equal steps and ends on the end Z.
        QVector<QVector3D> helix = GcodePreprocessorUtils::expandArc(
            0, QVector3D(10, 0, 0), QVector3D(0, 10, 1.8f), QVector3D(0, 0, 0), false, 10, 0.1, 5, true);
        QCOMPARE(helix.size(), 18);
        // The step is 1.8 / 18 = 0.1, and index 0 is already one step above the start, so index 8
        // lies at 0.9.
        QVERIFY(std::fabs(helix[0].z() - 0.1f) < 1e-5f);
        QVERIFY(std::fabs(helix[8].z() - 0.9f) < 1e-5f);
        QCOMPARE(helix.last().z(), 1.8f);

        // Millimetre mode: one point per precision millimetres of arc.
        QVector<QVector3D> byLength = GcodePreprocessorUtils::expandArc(
            0, QVector3D(10, 0, 0), QVector3D(0, 10, 0), QVector3D(0, 0, 0), false, 10, 0.1, 0, false);
        // The arc is 15.708 mm long; at 0.1 mm a point that is 157.08, rounded up to 158.
        QCOMPARE(byLength.size(), int(std::ceil(M_PI / 2 * 10 / 0.1)));
    }

    void impossibleRadius()
    {
        // Must be set before the call that logs. The test also fails if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, "Error computing arc radius.");
        // The ends are 10 apart, so a radius below 5 cannot reach both; 2 gives a NaN centre.
        QVector3D centre = GcodePreprocessorUtils::centerFromRadius(QVector3D(0, 0, 0), QVector3D(10, 0, 0), 2,
                                                                    false, true);
        QVERIFY(std::isnan(centre.x()));
        // A NaN centre yields an empty list, so no NaN points are passed on.
        QVERIFY(GcodePreprocessorUtils::expandArc(0, QVector3D(0, 0, 0), QVector3D(10, 0, 0), centre, true, 2, 0.1,
                                                  5, true)
                    .isEmpty());
        // Negative R picks the other centre.
        QCOMPARE(GcodePreprocessorUtils::centerFromRadius(QVector3D(0, 0, 0), QVector3D(10, 0, 0), 5, false, true),
                 QVector3D(5, 0, 0));
        // With ends 10 apart and radius 10 there are two centres, 8.66 to either side of the
        // chord. Changing both the sign of R and the last flag cancels out, so this call and the
        // next must find the same one.
        QVector3D other = GcodePreprocessorUtils::centerFromRadius(QVector3D(0, 0, 0), QVector3D(0, 10, 0), -10,
                                                                   false, false);
        QVector3D same = GcodePreprocessorUtils::centerFromRadius(QVector3D(0, 0, 0), QVector3D(0, 10, 0), 10,
                                                                  false, true);
        QVERIFY(fuzzyVec(other, same));
    }

    // Angles run from 0 up towards a full turn, unlike atan2: south is 3π/2, not -π/2.
    void anglesAroundCentre_data()
    {
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<double>("angle");
        QTest::newRow("east") << QVector3D(1, 0, 0) << 0.0;
        QTest::newRow("north") << QVector3D(0, 1, 0) << M_PI / 2;
        QTest::newRow("west") << QVector3D(-1, 0, 0) << M_PI;
        QTest::newRow("south") << QVector3D(0, -1, 0) << 3 * M_PI / 2;
        QTest::newRow("south-east") << QVector3D(1, -1, 0) << 7 * M_PI / 4;
    }

    void anglesAroundCentre()
    {
        QFETCH(QVector3D, point);
        QFETCH(double, angle);
        QVERIFY(std::fabs(GcodePreprocessorUtils::angleAround(QVector3D(0, 0, 0), point) - angle) < 1e-9);
    }

    void absoluteAndRelativeMoves()
    {
        GcodeParser parser;
        // A new parser already holds one point with unknown coordinates, so counts include it and
        // loops over moves start at index 1.
        QCOMPARE(parser.points().size(), std::size_t(1));
        QVERIFY(std::isnan(parser.points().front().point()->x()));
        PointSegment *p = feed(parser, "G1 X10 Y10");
        QCOMPARE(p->point()->x(), 10.0f);
        // Z has not been given yet and stays unknown; it must not default to 0.
        QVERIFY(std::isnan(p->point()->z()));
        p = feed(parser, "G1 Z0.3");
        QCOMPARE(*p->point(), QVector3D(10, 10, 0.3f));
        feed(parser, "G91");
        p = feed(parser, "G1 X5");
        QCOMPARE(*p->point(), QVector3D(15, 10, 0.3f));
        // The initial point and three moves; G91 only switches the mode and adds none.
        QCOMPARE(parser.points().size(), std::size_t(4));
    }

    void feedAndExtrusionRules()
    {
        GcodeParser parser;
        PointSegment *p = feed(parser, "G1 X10 E0.5 F1200");
        QVERIFY(p->isExtruding());
        QCOMPARE(p->speed(), 1200.0f);
        QCOMPARE(p->extrusion(), 0.5f);
        p = feed(parser, "G1 X20");
        QVERIFY(!p->isExtruding());
        // Speed and extrusion belong to the line that gave them. A straight move without F or E
        // gets NaN, not the previous value.
        QVERIFY(std::isnan(p->speed()));
        QVERIFY(std::isnan(p->extrusion()));
        // Only a positive E counts as extruding: neither a retraction nor E0 does.
        QVERIFY(!feed(parser, "G1 X10 E-1")->isExtruding());
        QVERIFY(!feed(parser, "G1 E0")->isExtruding());
        // An M code repeats the modal G1 at the same place.
        p = feed(parser, "M106 S255");
        QVERIFY(p && !p->isExtruding());
        QCOMPARE(p->point()->x(), 10.0f);
        QVERIFY(feed(parser, "; only a comment") == nullptr);
    }

    void inchUnits()
    {
        GcodeParser parser;
        feed(parser, "G20");
        PointSegment *p = feed(parser, "G1 X1 F10");
        // The parser keeps its feed rate in millimetres (10 × 25.4 = 254), while the point keeps
        // the raw 10 and 1 with its metric flag off. Converting the point is left to
        // toMillimetres.
        QCOMPARE(parser.lastFeedRate(), 254.0);
        QCOMPARE(p->speed(), 10.0f);
        QVERIFY(!p->isMetric());
        QCOMPARE(p->point()->x(), 1.0f);
        feed(parser, "G21");
        QVERIFY(feed(parser, "G1 X2")->isMetric());
    }

    void toolChanges()
    {
        GcodeParser parser;
        QCOMPARE(feed(parser, "G1 X1")->toolIndex(), 0);
        feed(parser, "T1");
        QVERIFY(parser.toolWordSeen());
        QCOMPARE(feed(parser, "G1 X2")->toolIndex(), 1);
        feed(parser, "t0");   // tool words are case-sensitive: ignored
        QCOMPARE(feed(parser, "G1 X3")->toolIndex(), 1);
        feed(parser, "T2");   // other tools are ignored
        QCOMPARE(feed(parser, "G1 X3")->toolIndex(), 1);
        // The forced tool counts from 1 and 0 switches it off: 1 gives index 0 although T1 is
        // active, and 2 gives index 1 despite a later T0.
        parser.setForcedTool(1);
        QCOMPARE(feed(parser, "G1 X4")->toolIndex(), 0);
        parser.setForcedTool(2);
        feed(parser, "T0");
        QCOMPARE(feed(parser, "G1 X5")->toolIndex(), 1);
        // A reset forgets the tool word: moves go back to the first nozzle.
        parser.setForcedTool(0);
        feed(parser, "T1");
        parser.reset();
        QCOMPARE(feed(parser, "G1 X6")->toolIndex(), 0);
    }

    void arcPoints()
    {
        GcodeParser parser;
        feed(parser, "G1 X0 Y0 Z0 F600");
        PointSegment *p = feed(parser, "G2 X10 Y0 I5 J0");
        QVERIFY(p->isArc() && p->arcClockwise());
        QCOMPARE(*p->arcCenter(), QVector3D(5, 0, 0));
        QCOMPARE(p->arcRadius(), 5.0);
        // The arc line has no F, yet the arc carries the last feed rate, where a straight move
        // would report NaN.
        QCOMPARE(p->speed(), 600.0f);
        QVERIFY(!p->isExtruding());

        GcodeParser byRadius;
        feed(byRadius, "G1 X0 Y0 Z2");
        p = feed(byRadius, "G3 X10 Y0 R5 E1");
        QVERIFY(!p->arcClockwise());
        QCOMPARE(*p->arcCenter(), QVector3D(5, 0, 0));   // Z of an R centre is always 0
        QCOMPARE(p->arcRadius(), 5.0);
        // An arc point is not flagged as extruding even when its line has a positive E.
        QVERIFY(!p->isExtruding());
        QCOMPARE(p->toolIndex(), 0);

        GcodeParser absoluteIjk;
        feed(absoluteIjk, "G90.1");
        feed(absoluteIjk, "G1 X0 Y0 Z0");
        QCOMPARE(*feed(absoluteIjk, "G2 X10 Y0 I5 J0")->arcCenter(), QVector3D(5, 0, 0));
        feed(absoluteIjk, "G18");
        QCOMPARE(feed(absoluteIjk, "G2 X0 Z10 I5 K5")->plane(), int(ZX));
    }

    void modalCodes()
    {
        GcodeParser parser;
        PointSegment *p = feed(parser, "G01 X1");
        QVERIFY(p);
        // The parser stores the code without its leading zero, so G01 and G1 are the same motion.
        QCOMPARE(parser.lastMotionCode(), QString("1"));
        QVERIFY(feed(parser, "G0 X2"));
        // A line without a G code repeats the last motion, here G0.
        QVERIFY(feed(parser, "X3 Y3"));
        QCOMPARE(parser.points().back().point()->x(), 3.0f);
        feed(parser, "G92 E0");
        QCOMPARE(parser.lastMotionCode(), QString("92"));
        // G92 has replaced the modal motion, so bare axis words no longer make a move.
        QVERIFY(feed(parser, "X5 Y5") == nullptr);
        feed(parser, "G28");
        QCOMPARE(parser.lastMotionCode(), QString("28"));
        feed(parser, "G4 P100");   // no 0-3 in it: not modal
        QCOMPARE(parser.lastMotionCode(), QString("28"));
        // Several G codes on a line: each runs; the last decides the result.
        QVERIFY(feed(parser, "G90 G1 X7") != nullptr);
        // A null result does not mean that nothing moved: G1 ran first, and G90, being last, set
        // the result. The current point checked below shows the move.
        QVERIFY(feed(parser, "G1 X8 G90") == nullptr);
        QCOMPARE(parser.currentPoint().x(), 8.0f);
    }

    void rawLinesMatchWordLists()
    {
        // The byte path of a file load gives what the word-list path gives.
        const char *lines[] = {"G1 X10.5 Y-3 E0.2 F1800", "G1X1Y2(c)Z3;x", "T1", "G2 X5 Y5 I1 J1", "M104 S200",
                               "G91", "G1 X-1 E1", "g1 x0.5"};
        GcodeParser viaWords, viaBytes;
        for (const char *line : lines) {
            feed(viaWords, QString::fromLatin1(line));
            feedRaw(viaBytes, line);
        }
        // Sizes are compared first; a mismatch leaves the test here, so the loop cannot index past
        // the end of the shorter list.
        QCOMPARE(viaWords.points().size(), viaBytes.points().size());
        for (std::size_t i = 1; i < viaWords.points().size(); ++i) {
            const PointSegment &a = viaWords.points()[i];
            const PointSegment &b = viaBytes.points()[i];
            const QVector3D pa = *a.point(), pb = *b.point();
            // Z is unknown until the second line gives it, and NaN never equals itself, so two
            // NaNs are accepted as a match.
            for (int axis = 0; axis < 3; ++axis)
                QVERIFY(pa[axis] == pb[axis] || (std::isnan(pa[axis]) && std::isnan(pb[axis])));
            QCOMPARE(a.isExtruding(), b.isExtruding());
            QCOMPARE(a.toolIndex(), b.toolIndex());
            QCOMPARE(a.isArc(), b.isArc());
        }
    }

    void sectionMarkersFromText()
    {
        // Markers count only on lines that begin with a semicolon, so the one behind the X3 move
        // must not end the infill. The last line ends in a carriage return and newline and still
        // has to parse.
        const QByteArray text = "G1 X0 Y0 Z0.2\n"
                                "; perimeter_start\n"
                                "G1 X1 E1\n"
                                ";infill_start\n"
                                "G1 X2 E1\n"
                                "; perimeter_end\n"
                                "G1 X3 E1 ; infill_end is not a comment line\n"
                                "; infill_end M205 hidden\n"
                                "G1 X4 E1\n"
                                "M205 X10\n"
                                ";support material_start\n"
                                "G1 X5 E1\r\n";
        GcodeParser parser;
        QVERIFY(GcodeTextFeeder::feed(parser, text.constData(), std::size_t(text.size())));
        const auto &pts = parser.points();
        // Points: initial, X0, perimeter X1, both X2, infill X3, infill X4, support X5;
        // comment lines repeat the modal G1 as points too.
        auto at = [&](float x) -> const PointSegment * {
            for (const PointSegment &p : pts)
                if (p.point()->x() == x && p.isExtruding())
                    return &p;
            return nullptr;
        };
        QVERIFY(at(1)->isPerimeter() && !at(1)->isInfill());
        // Sections overlap: infill opens before the perimeter closes, so this point belongs to
        // both.
        QVERIFY(at(2)->isPerimeter() && at(2)->isInfill());
        QVERIFY(!at(3)->isPerimeter() && at(3)->isInfill());
        QVERIFY(at(4)->isInfill());   // the end marker sat on an M205 line, which is dropped
        QVERIFY(at(5)->isSupport());
        // No end marker follows, so support is still open once the text runs out.
        QVERIFY(parser.inSupport());

        // Read from a device in chunks that cut lines anywhere: the same points.
        for (std::size_t chunk : {std::size_t(2), std::size_t(7), std::size_t(64)}) {
            QByteArray copy = text;
            QBuffer device(&copy);
            QVERIFY(device.open(QIODevice::ReadOnly));
            GcodeParser chunked;
            QVERIFY(GcodeTextFeeder::feed(chunked, device, chunk));
            QCOMPARE(chunked.points().size(), pts.size());
            for (std::size_t i = 1; i < pts.size(); ++i) {
                // Plain comparison works here because the first line sets all three axes; only the
                // skipped initial point holds NaN.
                QCOMPARE(*chunked.points()[i].point(), *pts[i].point());
                QCOMPARE(chunked.points()[i].isInfill(), pts[i].isInfill());
            }
        }

        // A file is read through its mapped pages: the same points, and a last
        // line without its newline still counts (dropped here for its M205).
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(text + "G1 X6 E1\nG1 X7 E1 M205");
        file.close();
        // Closing writes the text out, and reopening starts reading from the beginning of the same
        // file.
        QVERIFY(file.open());
        GcodeParser mapped;
        QVERIFY(GcodeTextFeeder::feed(mapped, file));
        // Only the X6 line adds a point. Had the M205 line got through, there would be two more
        // and the last X would be 7.
        QCOMPARE(mapped.points().size(), pts.size() + 1);
        QCOMPARE(mapped.points().back().point()->x(), 6.0f);
        for (std::size_t i = 1; i < pts.size(); ++i)
            QCOMPARE(*mapped.points()[i].point(), *pts[i].point());
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestGcodeParser)
#include "test_gcode_parser.moc"
