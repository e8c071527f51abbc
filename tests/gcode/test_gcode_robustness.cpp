// Randomised robustness runs over the whole G-code pipeline and the header
// reader: mutated and random text must never crash, hang or break an
// invariant. Each runs two seconds by default; set VOZ_FUZZ_SECONDS for
// longer runs. The coverage-guided targets in fuzz/ cover the same code.
#include "preview/gcode/GCodeStripModelParser.h"
#include "preview/gcode/GcodeHeaderReader.h"
#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodeTextFeeder.h"
#include "preview/gcode/GcodeViewParse.h"
#include "preview/gcode/StripMeshData.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Feeds random G-code and random header lines through the parsing code and checks what must hold
// whatever comes out. The pipeline run mixes seeds, loose characters and overwritten bytes into a
// text, then passes it from feeder to parser, view and strip meshes, checking that the parser's
// points and the view's lines are used up on the way. The header run gives mutated single lines to
// the header reader. Both run until a time limit that is looked at only between rounds.
const char *const kSeeds[] = {
    "G1 X10.5 Y-3 E0.2 F1800\n", "G2 X5 Y5 I1 J1\n", "G3 X0 Y0 R-5 Z2\n", "G20\nG91\nG1 X1 E1\n",
    "; perimeter_start\nT1\nG1 X1 Y1 Z0.2 E1\n", "G18\nG2 X1 Z1 I0.5 K0.5\n", "G19\nG3 Y1 Z1 J1 K0\n",
    "(comment (nested) ;x)G1 X2\n", "G90.1\nG2 X1 Y1 I0 J0\n", "M104 S200\nG92 E0\nG1 X5 E-1\n",
    "G2 X0 Y0 I0 J0\n", "G2 X1e5 Y1 R0.0001\n", "G1 Z999999999 X-999999999 E1\n", ";infill_start\n\r\n",
};

// The array ends in a NUL that sizeof counts, so a random pick must leave the last element out.
const char kAlphabet[] = "GXYZIJKREFTMS0123456789.-; ()\n\t*gxyz";

const char *const kHeaderSeeds[] = {
    "; layer_height = 0.2", "; materialid = 1,0", "; speed = 40,50", "; dimension = 1:2:3", "; dimension =",
    ";TIME:", ";PRINT.TIME:x", "; print_time = 99999999999", "; extruder_filament = :", "; filamentid = ,",
    "; machine = zu1DA3V000", "; machine = ts1FPEA000", "; machine = ts1JPXA000", "M109 S T0 T1",
    "M109 S210 T1", "M104 S", "M190", "M193 T0 S", "; infill_expand = 0.1", "; nozzle_diameter = 0",
    "; preheating_time =", "G29", "M103 S70", "; layer_gcode = M106 P5 S1", "=", ";", "",
};

int fuzzSeconds()
{
    // A set value that is not a number reads as 0, and with 0 the loops end before their first
    // round.
    return qEnvironmentVariableIsSet("VOZ_FUZZ_SECONDS") ? qEnvironmentVariableIntValue("VOZ_FUZZ_SECONDS") : 2;
}

QByteArray randomText(QRandomGenerator &rng)
{
    QByteArray text;
    const int pieces = rng.bounded(1, 12);
    for (int i = 0; i < pieces; ++i) {
        if (rng.bounded(3) == 0) {
            const int n = rng.bounded(1, 40);
            for (int k = 0; k < n; ++k)
                text.append(kAlphabet[rng.bounded(int(sizeof kAlphabet) - 1)]);
        } else {
            text.append(kSeeds[rng.bounded(int(sizeof kSeeds / sizeof *kSeeds))]);
        }
    }
    // Byte-level mutations, including bytes outside ASCII and NUL.
    const int flips = rng.bounded(4);
    // At most three bytes change. The empty check matters because no index can be drawn from an
    // empty text.
    for (int i = 0; i < flips && !text.isEmpty(); ++i)
        text[rng.bounded(text.size())] = char(rng.bounded(256));
    return text;
}

} // namespace

class TestGcodeRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void randomisedPipeline()
    {
        const int seconds = fuzzSeconds();
        const quint32 seed = QRandomGenerator::global()->generate();
        // Putting the logged number in place of the generated seed repeats the same texts and
        // choices in the same order.
        qInfo("seed %u", seed);
        QRandomGenerator rng(seed);
        QElapsedTimer timer;
        timer.start();
        GcodeParser parser;
        int rounds = 0;
        while (timer.elapsed() < seconds * 1000) {
            const QByteArray text = randomText(rng);
            // One parser serves all rounds, so reset() has to clear what the last text left
            // behind; the view and the strip parser start new each time.
            parser.reset();
            parser.setForcedTool(rng.bounded(3));
            // The length is passed explicitly because the text may hold NUL bytes, at which a C
            // string would end.
            GcodeTextFeeder::feed(parser, text.constData(), std::size_t(text.size()));
            GcodeViewParse view;
            const int layers = view.buildLines(parser, 5.0, rng.bounded(2) == 0);
            QVERIFY(layers >= 0);
            // buildLines() uses up the parser's points, as parseLineStripLayer() below uses up the
            // view's lines, so neither can be read again afterwards.
            QVERIFY(parser.points().empty());
            GCodeStripModelParser strips;
            strips.parseLineStripLayer(view);
            QVERIFY(view.lines().empty());
            for (int nozzle = 0; nozzle < 2; ++nozzle) {
                std::unique_ptr<StripMeshData> data(strips.getStripMeshData(nozzle, 4, 0.25f));
                if (!data)
                    continue;
                for (const ModelStripMesh *mesh : data->meshes) {
                    QCOMPARE(mesh->positions.size(), mesh->normals.size());
                    // An index at or past the vertex count would make a draw call read beyond the
                    // vertex data.
                    for (const ModelStripMesh::LayerMap &map : mesh->layerLists)
                        for (const LayerIndexList *list : map)
                            for (quint32 index : list->indices)
                                QVERIFY(index < quint32(mesh->positions.size()));
                }
            }
            ++rounds;
        }
        qInfo("%d rounds", rounds);
    }

    void randomisedHeader()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator rng(seed);
        QElapsedTimer timer;
        timer.start();
        int rounds = 0;
        while (timer.elapsed() < fuzzSeconds() * 1000) {
            QStringList lines;
            const int count = rng.bounded(12);
            for (int i = 0; i < count; ++i) {
                QByteArray line = kHeaderSeeds[rng.bounded(int(sizeof kHeaderSeeds / sizeof *kHeaderSeeds))];
                // The cut at up to 19 bytes can fall inside a command, and the added text may
                // bring line breaks into a single list entry.
                if (rng.bounded(2) == 0)
                    line += randomText(rng).left(rng.bounded(20));
                if (!line.isEmpty() && rng.bounded(3) == 0)
                    line[rng.bounded(line.size())] = char(rng.bounded(256));
                // Latin-1 maps each byte to one character, so mutated bytes above 127 reach the
                // reader instead of being replaced as invalid UTF-8.
                lines << QString::fromLatin1(line);
            }
            GcodeHeaderReader reader;
            reader.dualNozzleMode = rng.bounded(2) == 0;
            reader.setLines(lines);
            reader.readGcodeHeader();
            // Whatever the tool commands say, nozzle 1 or 2 stays selected; the reader may drop
            // lines but not add any.
            QVERIFY(reader.activeNozzle == 1 || reader.activeNozzle == 2);
            QVERIFY(reader.remainingLines().size() <= lines.size());
            ++rounds;
        }
        qInfo("%d rounds", rounds);
    }
};

QTEST_GUILESS_MAIN(TestGcodeRobustness)
#include "test_gcode_robustness.moc"
