// Strips, tube geometry, strip meshes, render records and the colour table.
#include "preview/gcode/GCodeStripModelParser.h"
#include "preview/gcode/GcodeRenderData.h"
#include "preview/gcode/GcodeTypeColors.h"
#include "preview/gcode/GcodeViewParse.h"
#include "preview/gcode/StripMeshData.h"
#include "preview/gcode/TubeGeometry.h"

#include <QtTest>

#include <cmath>

namespace {

// The defaults describe an extrusion of nozzle 0 that is neither infill nor perimeter; such lines
// are filed under GCode_Shell.
struct Seg
{
    QVector3D a, b;
    bool extruding = true;
    int tool = 0;
    bool infill = false, perimeter = false;
};

// Puts lines straight into the view without any G-code, so the tests choose coordinates and flags
// themselves. It appends and does not clear.
void fill(GcodeViewParse &view, const QVector<Seg> &segs)
{
    for (const Seg &s : segs) {
        LineSegment &line = view.lines().emplace_back(s.a, s.b);
        line.setIsExtruding(s.extruding);
        line.setToolIndex(s.tool);
        line.setIsInfill(s.infill);
        line.setIsPerimeter(s.perimeter);
    }
}

bool near(const QVector3D &a, const QVector3D &b, float eps = 1e-5f)
{
    return (a - b).length() < eps;
}

// Asking for the index list creates it and makes "top" the mesh's highest layer; no vertices are
// needed. The tests hand the result straight to a render record, which then holds it.
StripMeshData *meshWithTop(int nozzle, int top)
{
    auto *data = new StripMeshData(nozzle);
    auto *mesh = new ModelStripMesh;
    mesh->indexList(GCode_Shell, top);
    data->setStripMesh(0, mesh);
    return data;
}

// Collects the layer numbers in the range, with both ends included.
QVector<int> layersOf(const ModelStripMesh &mesh, int type, int from, int to)
{
    QVector<int> layers;
    auto range = mesh.listsInRange(type, from, to);
    for (auto it = range.first; it != range.second; ++it)
        layers << it.key();
    return layers;
}

} // namespace

// Covers the steps from lines to picture in order: strips, tubes and joints, strip meshes, and
// then the record and colours used for drawing.
class TestGcodeMeshes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Strip builder diagnostics are expected; keep the log readable.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void strips()
    {
        const QVector3D A(0, 0, 0.2f), B(10, 0, 0.2f), C(10, 10, 0.2f), D(20, 0, 0.2f), E(30, 0, 0.2f);
        GCodeLayerParse parse;
        GcodeViewParse view;
        // A view without lines still counts as parsed, only with no handlers for either nozzle.
        parse.parseLineStripLayer(view);
        QVERIFY(parse.isParsed());
        QVERIFY(parse.handlers(0).empty() && parse.handlers(1).empty());

        // A->B->C continuous, travel C->D, D->E, a retraction and a NaN start: two strips.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // A-B and B-C share B and make one strip of three points. The travel C-D ends it, the
        // zero-length D-D adds nothing, and D-E makes a second strip of two points.
        fill(view, {{QVector3D(nan, nan, nan), A}, {A, B, true, 0, false, true}, {B, C, true, 0, true, false},
                    {C, D, false}, {D, D}, {D, E}});
        parse.parseLineStripLayer(view);
        // Parsing takes the lines out of the view, so a view can be parsed only once per filling.
        QVERIFY(view.lines().empty());
        const NozzleModelHandler &handler = *parse.handlers(0).at(0);
        QCOMPARE(handler.layers().size(), std::size_t(1));
        const StripLayer &layer = *handler.layers().at(0);
        // The first strip changed from perimeter to infill: filed under infill.
        QCOMPARE(layer.stripCount(GCode_Infill), 1);
        QCOMPARE(layer.strip(GCode_Infill, 0).size, 3);
        QCOMPARE(layer.stripCount(GCode_Shell), 1);
        QCOMPARE(layer.strip(GCode_Shell, 0).points[0], D);
        // Three points from the first strip and two from the second; a shared corner is counted
        // once.
        QCOMPARE(handler.totalPointCount(), 5);
        QVERIFY(parse.handlers(1).empty());
    }

    void stripLayersAndNozzles()
    {
        // Nozzle 0 prints at 0.2 and 0.6, nozzle 1 at 0.4: indices 0, 2 and 1.
        GCodeLayerParse parse;
        GcodeViewParse view;
        // The heights 0.2, 0.4 and 0.6 get indices 0, 1 and 2 in the order they are reached. The
        // numbering is common to both nozzles, which leaves gaps in each one's own set.
        fill(view, {{QVector3D(0, 0, 0.2f), QVector3D(1, 0, 0.2f)},
                    {QVector3D(1, 0, 0.2f), QVector3D(1, 1, 0.4f), true, 1},
                    {QVector3D(1, 1, 0.4f), QVector3D(2, 1, 0.4f), true, 1},
                    {QVector3D(2, 1, 0.6f), QVector3D(3, 1, 0.6f)},
                    {QVector3D(3, 1, 0.3f), QVector3D(4, 1, 0.3f)}});
        parse.parseLineStripLayer(view);
        const auto &n0 = parse.handlers(0).at(0)->layers();
        const auto &n1 = parse.handlers(1).at(0)->layers();
        QCOMPARE(n0.size(), std::size_t(2));
        QVERIFY(n0.count(0) && n0.count(2));
        QCOMPARE(n1.size(), std::size_t(1));
        QVERIFY(n1.count(1));
        // The rise breaks the strip; the new layer starts again at the shared point.
        QCOMPARE(n1.at(1)->strip(GCode_Shell, 0).size, 3);
        QCOMPARE(n1.at(1)->strip(GCode_Shell, 0).points[0], QVector3D(1, 0, 0.2f));
        // Lower again at 0.3: joins the current (top) layer, after a gap.
        QCOMPARE(n0.at(2)->stripCount(GCode_Shell), 2);
    }

    void tubeRing()
    {
        QVector<QVector3D> positions, normals;
        QVector<int> indices;
        // Each path point gets a ring of four vertices, 8 in all. For a path along +x the ring
        // runs top, -y side, bottom, +y side.
        makeTube(0.25f, 4, {QVector3D(0, 0, 0), QVector3D(10, 0, 0)}, positions, normals, indices, 0);
        QCOMPARE(positions.size(), 8);
        QVERIFY(near(positions[0], QVector3D(0, 0, 0.25f)));
        QVERIFY(near(positions[1], QVector3D(0, -0.25f, 0)));
        QVERIFY(near(positions[2], QVector3D(0, 0, -0.25f)));
        QVERIFY(near(positions[3], QVector3D(0, 0.25f, 0)));
        // Index 5 is vertex 1 of the second ring, so both rings keep the same order and the quads
        // do not twist.
        QVERIFY(near(positions[5], QVector3D(10, -0.25f, 0)));
        QVERIFY(near(normals[0], QVector3D(0, 0, 1)));
        // A side takes vertex s of the second ring, s and s + 1 of the first, then s + 1 of the
        // second. The last side wraps round to vertex 0: 7, 3, 0, 4.
        QCOMPARE(indices, (QVector<int>{4, 0, 1, 5, 5, 1, 2, 6, 6, 2, 3, 7, 7, 3, 0, 4}));

        // The filled arrays are passed in again and still hold 8 positions afterwards, so makeTube
        // replaces their content. The last argument is added to every index: 4 becomes 104.
        makeTube(0.25f, 4, {QVector3D(0, 0, 0), QVector3D(10, 0, 0)}, positions, normals, indices, 100);
        QCOMPARE(positions.size(), 8);
        QCOMPARE(indices.first(), 104);
        QCOMPARE(indices.last(), 104);
    }

    void jointRings()
    {
        // Straight run: factor 1.
        QVector<QVector3D> straight = makeJointRing(0.25f, 4, QVector3D(5, 0, 0), QVector3D(0, 0, 0),
                                                    QVector3D(10, 0, 0));
        QVERIFY(near(straight[1], QVector3D(5, -0.25f, 0)));
        for (const QVector3D &p : straight)
            QVERIFY(!std::isnan(p.x()) && !std::isnan(p.y()) && !std::isnan(p.z()));
        // Right angle: across the 45 degree bisector, half-width r*sqrt(2), height r.
        QVector<QVector3D> corner = makeJointRing(0.25f, 4, QVector3D(10, 0, 0), QVector3D(0, 0, 0),
                                                  QVector3D(10, 10, 0));
        QVERIFY(near(corner[0], QVector3D(10, 0, 0.25f)));
        QVERIFY(std::fabs((corner[1] - QVector3D(10, 0, 0)).length() - 0.25f * std::sqrt(2.0f)) < 1e-5f);
        // A dot product of zero means the side vertex lies at right angles to (1, 1, 0), which is
        // the mitre line of this turn.
        QVERIFY(std::fabs(QVector3D::dotProduct(corner[1] - QVector3D(10, 0, 0), QVector3D(1, 1, 0).normalized()))
                < 1e-5f);
        // Doubling back: capped at 3.
        QVector<QVector3D> back = makeJointRing(0.25f, 4, QVector3D(10, 0, 0), QVector3D(0, 0, 0),
                                                QVector3D(0, 0, 0));
        float widest = 0;
        for (const QVector3D &p : back)
            widest = std::max(widest, (p - QVector3D(10, 0, 0)).length());
        QVERIFY(std::fabs(widest - 0.75f) < 1e-5f);
        // Gives the same index list as the two-point tube above, so both ways of joining rings
        // share one winding.
        QCOMPARE(makeRingQuads(4, 0, 4), (QVector<int>{4, 0, 1, 5, 5, 1, 2, 6, 6, 2, 3, 7, 7, 3, 0, 4}));
    }

    // The preview culls the faces turned away from the eye: every quad of a
    // tube must be wound counter-clockwise seen from outside, whichever way
    // its path runs and bends, or a visible face would be dropped.
    void tubeQuadsFaceOutward_data()
    {
        QTest::addColumn<QVector<QVector3D>>("path");
        QTest::newRow("along +x") << QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}};
        QTest::newRow("along -y") << QVector<QVector3D>{{0, 0, 0}, {0, -10, 0}};
        QTest::newRow("diagonal") << QVector<QVector3D>{{3, 4, 0.2f}, {-5, -7, 0.2f}};
        // This path and the next have no x or y part, so the sideways direction of the ring cannot
        // be taken from the path alone.
        QTest::newRow("up") << QVector<QVector3D>{{1, 1, 0}, {1, 1, 5}};
        QTest::newRow("down") << QVector<QVector3D>{{1, 1, 5}, {1, 1, 0}};
        QTest::newRow("climbing") << QVector<QVector3D>{{0, 0, 0}, {2, 1, 3}};
        // Ends on its start point, with a right-angle turn at each corner between.
        QTest::newRow("square loop") << QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
        QTest::newRow("zigzag infill") << QVector<QVector3D>{{0, 0, 0}, {10, 1, 0}, {0, 2, 0}, {10, 3, 0}, {0, 4, 0}};
        QTest::newRow("sharp turns") << QVector<QVector3D>{{0, 0, 0}, {10, 0, 0}, {0, 0.3f, 0}, {-3, -8, 0}};
    }

    void tubeQuadsFaceOutward()
    {
        QFETCH(QVector<QVector3D>, path);
        QVector<QVector3D> positions, normals;
        QVector<int> indices;
        makeTube(0.25f, 4, path, positions, normals, indices, 0);
        QCOMPARE(indices.size() % 4, 0);
        int checked = 0;
        for (int q = 0; q < indices.size(); q += 4) {
            // Newell's normal of the quad as wound, and the outward normal
            // its corners carry.
            QVector3D wound, outward;
            // Sums over the four edges, with the remainder closing the quad from corner 3 back to
            // corner 0. The sum points to the side from which the corners run counter-clockwise,
            // and its length is twice the area.
            for (int c = 0; c < 4; ++c) {
                const QVector3D &a = positions[indices[q + c]];
                const QVector3D &b = positions[indices[q + (c + 1) % 4]];
                wound += QVector3D((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                                   (a.x() - b.x()) * (a.y() + b.y()));
                outward += normals[indices[q + c]];
            }
            if (wound.length() < 1e-6f)
                continue;   // a quad with no area shows nothing
            ++checked;
            // A positive product means that the winding and the stored normals agree on which side
            // is outside.
            QVERIFY2(QVector3D::dotProduct(wound, outward) > 0, qPrintable(QStringLiteral("quad %1").arg(q / 4)));
        }
        // Keeps skipped quads from hiding a fault. The square loop has 4 segments of 4 sides, 16
        // quads, and at least 12 of them must have been checked.
        QVERIFY(checked >= 4 * (path.size() - 1) - 4);
    }

    void stripMeshes()
    {
        GCodeStripModelParser parser;
        // Before any parse there is no mesh, which is reported as a null pointer and not as empty
        // data.
        QVERIFY(parser.getStripMeshData(0, 4, 0.25f) == nullptr);   // not parsed

        GcodeViewParse view;
        const QVector3D a(0, 0, 0.2f), b(5, 0, 0.2f), c(5, 5, 0.2f), d(8, 8, 0.2f), e(9, 8, 0.2f);
        // The second strip starts at d, away from c, so the gap alone breaks the strip even with
        // no travel line between. The last line, at 0.4, opens layer 1.
        fill(view, {{a, b, true, 0, true}, {b, c, true, 0, true}, {d, e, true, 0, true},
                    {QVector3D(0, 0, 0.4f), QVector3D(1, 0, 0.4f)}});
        parser.parseLineStripLayer(view);
        // Nozzle 1 drew nothing, so it gets null even after a parse.
        QVERIFY(parser.getStripMeshData(1, 4, 0.25f) == nullptr);

        // The caller owns the returned data and deletes it below.
        StripMeshData *data = parser.getStripMeshData(0, 4, 0.25f);
        QVERIFY(data);
        QCOMPARE(QString(data->name), QString("Nozzle_0"));
        QCOMPARE(data->meshes.size(), 1);
        const ModelStripMesh &mesh = *data->meshes.value(0);
        // 3 + 2 points in layer 0 (infill), 2 in layer 1 (shell): 7 points, 4 vertices each.
        QCOMPARE(mesh.positions.size(), 28);
        QCOMPARE(mesh.normals.size(), 28);
        const LayerIndexList *infill = mesh.listAt(GCode_Infill, 0);
        // Three points make 2 segments of 4 quads with 4 indices each, 32 in all; the two-point
        // strip adds 16.
        QCOMPARE(infill->indices.size(), 32 + 16);
        // The second strip's indices start after the first strip's 12 vertices.
        QCOMPARE(infill->indices[32], 12u + 4u);
        // Layer 0 holds no shell line, yet its shell list exists and is empty, so a null pointer
        // does not stand for "nothing of this type" here.
        QVERIFY(mesh.listAt(GCode_Shell, 0) && mesh.listAt(GCode_Shell, 0)->indices.isEmpty());
        QCOMPARE(mesh.listAt(GCode_Shell, 1)->indices.size(), 16);
        QCOMPARE(mesh.maxLayer, 1);
        QCOMPARE(mesh.typeColors[0], gcodeTypeColor(0, 0));
        delete data;

        // Clearing also undoes the parsed state, so asking for a mesh gives null as at the start.
        parser.clear();
        QVERIFY(parser.getStripMeshData(0, 4, 0.25f) == nullptr);
    }

    void renderRecord()
    {
        GcodeRenderData record;
        // Setting a mesh returns its top layer and, on a new record, opens the shown range from 0
        // up to it.
        QCOMPARE(record.setMeshData(0, meshWithTop(0, 41)), 41);
        QCOMPARE(record.layerFrom, 0);
        QCOMPARE(record.layerTo, 41);
        QCOMPARE(record.maxLayer, 41);
        // A lower second nozzle must not shrink the range: the maximum of 41 and 30 stays 41.
        record.setMeshData(1, meshWithTop(1, 30));
        QCOMPARE(record.layerTo, 41);
        QCOMPARE(record.maxLayer, 41);
        record.setMeshData(1, meshWithTop(1, 50));   // replaces (and frees) the first
        QCOMPARE(record.maxLayer, 50);
        QCOMPARE(record.layerTo, 50);
        // Neither mesh reaches layer 50 now, but the maximum stays: it only grows until the record
        // is cleared.
        record.setMeshData(1, meshWithTop(1, 10));
        QCOMPARE(record.maxLayer, 50);

        record.nozzleVisible[1] = false;
        record.typeVisible[GCode_Infill] = false;
        // Clearing puts hidden nozzles and types back to visible, besides dropping the meshes and
        // the layer range.
        record.clear();
        QVERIFY(record.nozzleVisible[1] && record.typeVisible[GCode_Infill]);
        QCOMPARE(record.layerFrom, 0);
        QCOMPARE(record.layerTo, 0);
        QVERIFY(!record.meshData[0] && !record.meshData[1]);

        StripMeshData empty(0);
        QCOMPARE(empty.maxLayer(), 0);
        // A mesh without index lists still carries its very low starting maximum; the data reports
        // 0 instead, so no negative layer gets out.
        empty.setStripMesh(3, new ModelStripMesh);
        QCOMPARE(empty.maxLayer(), 0);
    }

    void layerRanges()
    {
        ModelStripMesh mesh;
        // A negative layer is refused with null and must not touch the highest layer, which keeps
        // its starting value.
        QVERIFY(mesh.indexList(GCode_Infill, -1) == nullptr);
        QCOMPARE(mesh.maxLayer, -999999);
        // The first call creates the list and the second returns the same one, so indices already
        // gathered for a layer are not lost.
        QCOMPARE(mesh.indexList(GCode_Infill, 7), mesh.indexList(GCode_Infill, 7));
        mesh.clear();
        for (int layer : {8, 11, 15})
            mesh.indexList(GCode_Infill, layer);
        // The bounds need not be layers that exist: 10 to 12 finds only 11, and 12 to 14 finds
        // none.
        QCOMPARE(layersOf(mesh, GCode_Infill, 10, 12), QVector<int>{11});
        QVERIFY(layersOf(mesh, GCode_Infill, 12, 14).isEmpty());
        QCOMPARE(layersOf(mesh, GCode_Infill, 8, 15), (QVector<int>{8, 11, 15}));
        // A range given upside down is empty; without that, the walk from first to second would
        // run past the end.
        QVERIFY(layersOf(mesh, GCode_Infill, 15, 8).isEmpty());
        // Looking up a layer with listAt does not create it, unlike indexList.
        QVERIFY(mesh.listAt(GCode_Infill, 12) == nullptr);
    }

    // The colour table is shared by all calls, so the steps depend on their order, from the
    // built-in colours to custom ones and back.
    void colourTable()
    {
        QCOMPARE(gcodeTypeColor(0, 3), QVector4D(0, 0, 1, 1));
        QCOMPARE(gcodeTypeColor(1, 0), QVector4D(57 / 255.0f, 112 / 255.0f, 48 / 255.0f, 1));
        // The colour comes in with alpha 0 but is stored opaque.
        setGcodeTypeColor(0, 1, QColor(255, 128, 0, 0), true);
        QCOMPARE(gcodeTypeColor(0, 1), QVector4D(1.0f, 128 / 255.0f, 0.0f, 1.0f));
        // Once custom colours are on, a type without one is fully transparent black and does not
        // fall back to its built-in colour.
        QCOMPARE(gcodeTypeColor(0, 0), QVector4D(0, 0, 0, 0));
        for (int type = 0; type < 5; ++type)
            setGcodeTypeColor(0, type, QColor(128, 128, 128), true);
        setGcodeTypeColor(0, 0, QColor(255, 0, 0), true);
        QCOMPARE(gcodeTypeColor(0, 0), QVector4D(1, 0, 0, 1));
        QCOMPARE(gcodeTypeColor(0, 4), QVector4D(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
        // The loop set types 0 to 4 only, so type 5 has no colour.
        QCOMPARE(gcodeTypeColor(0, 5), QVector4D(0, 0, 0, 0));
        // Passing false for one nozzle brings back the built-in colours for the others as well:
        // nozzle 0 is blue again.
        setGcodeTypeColor(2, 0, QColor(1, 2, 3), false);
        QCOMPARE(gcodeTypeColor(0, 0), QVector4D(0, 0, 1, 1));
        QCOMPARE(highlightColor(), QVector4D(0.8f, 0.8f, 0.0f, 1.0f));
        QCOMPARE(QString(nozzleName(2)), QString("NOZZLE_TYPE_NUM is amount of nozzle type, not a type"));
        // An index beyond the names gives an empty result.
        QCOMPARE(QString(nozzleName(5)), QString());
    }
};

QTEST_GUILESS_MAIN(TestGcodeMeshes)
#include "test_gcode_meshes.moc"
