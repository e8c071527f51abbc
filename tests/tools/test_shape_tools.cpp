#include "scene/Shape.h"
#include "slicing/run/EngineCalls.h"
#include "tests/scene/SceneFixtures.h"
#include "tools/Decomposition.h"
#include "tools/LampShade.h"

#include <QtTest>

#include <memory>

// The lamp-shade and decomposition tools of one object, with the mesh
// tools replaced by stand-ins that record what they are given.
class ShapeToolsTest : public QObject
{
    Q_OBJECT

    // What the stand-ins hand back; they live as long as the library's
    // arrays would.
    std::vector<float> previewPoints;
    std::vector<int> previewCounts;
    std::vector<float> outVertices, outColours, outUvs;
    std::vector<int> outMaterials, outPartCounts;
    int lampshadeRuns = 0;

    void previewWithSpan(float dx, float dy)
    {
        previewPoints = {0, 0, 5, dx, 0, 5, dx, dy, 5, 0, dy, 5};
        previewCounts = {4};
        meshToolCalls().lampshadePreview = [this](float, const float *, int, float **points, int **counts,
                                                  int *parts, void **) {
            *points = previewPoints.data();
            *counts = previewCounts.data();
            *parts = 1;
            return true;
        };
    }

    // A run that returns the input facets followed by the same facets
    // halved about the origin (a shell), or nothing.
    void shellRun(bool empty)
    {
        meshToolCalls().lampshade = [this, empty](float, const float *v, const float *, const float *, const int *,
                                                  int n, float **ov, float **oc, float **ouv, int **om, int *on,
                                                  int *progress) {
            ++lampshadeRuns;
            *progress = 50;
            if (empty)
                return;
            outVertices.assign(v, v + n * 9);
            for (int i = 0; i < n * 9; ++i)
                outVertices.push_back(v[i] * 0.5f);
            outMaterials.assign(std::size_t(2 * n), -1);
            *ov = outVertices.data();
            *oc = nullptr;
            *ouv = nullptr;
            *om = outMaterials.data();
            *on = 2 * n;
        };
    }

    // Splits the facets into `parts` runs of equal size.
    void splitRun(int parts)
    {
        meshToolCalls().decompositionUniform = [this, parts](int, int, int, const float *v, const float *,
                                                             const float *, const int *, int n, float **ov,
                                                             float **oc, float **ouv, int **om, int **counts,
                                                             int *count, int *) {
            if (parts == 0)
                return;
            outVertices.assign(v, v + n * 9);
            outMaterials.assign(std::size_t(n), -1);
            outPartCounts.assign(std::size_t(parts), n / parts);
            *ov = outVertices.data();
            *oc = nullptr;
            *ouv = nullptr;
            *om = outMaterials.data();
            *counts = outPartCounts.data();
            *count = parts;
        };
    }

private slots:
    void cleanup()
    {
        resetEngineCalls();
        lampshadeRuns = 0;
    }

    void maximumThickness_data()
    {
        QTest::addColumn<float>("dx");
        QTest::addColumn<float>("dy");
        QTest::addColumn<bool>("contour");
        QTest::addColumn<int>("maximum");
        QTest::newRow("20 by 12") << 20.0f << 12.0f << true << 5;
        QTest::newRow("narrow") << 3.0f << 30.0f << true << 0;
        QTest::newRow("no contour") << 20.0f << 12.0f << false << 0;
    }

    void maximumThickness()
    {
        QFETCH(float, dx);
        QFETCH(float, dy);
        QFETCH(bool, contour);
        QFETCH(int, maximum);
        previewWithSpan(dx, dy);
        if (!contour)
            meshToolCalls().lampshadePreview = [](float, const float *, int, float **, int **, int *, void **) {
                return false;
            };
        LampShade tool;
        QCOMPARE(tool.computeMaxThickness(), maximum);
    }

    void inputArrays()
    {
        // Per-corner colours pass; texture coordinates that the model lacks
        // are zeros; facets outside a valid range get material -1.
        ModelVUR3D m;
        std::vector<QVector3D> corners;
        std::vector<QVector4D> colours;
        for (int i = 0; i < 9; ++i) {
            corners.emplace_back(float(i), 0, 0);
            colours.emplace_back(0.5f, 0.25f, 1, 1);
        }
        m.setVertices(corners);
        m.setColors(colours);
        TextureMaterial material;
        m.setMaterials({material});
        m.setFaceRanges({{0, 0, 0}, {1, 1, 7}});
        LampShade tool;
        QCOMPARE(tool.set_InputData(m), 0);
        QCOMPARE(tool.facets_num, 3u);
        QCOMPARE(tool.inputColors[3], 0.5f);
        QCOMPARE(tool.inputColors[5], 1.0f);
        QCOMPARE(tool.inputTexCoords, std::vector<float>(18, 0.0f));
        QCOMPARE(tool.inputMaterialIds, std::vector<int>({0, -1, -1}));

        // One colour for the whole mesh: no colours pass.
        m.setColors({QVector4D(1, 0, 0, 1)});
        QCOMPARE(tool.set_InputData(m), 0);
        QCOMPARE(tool.inputColors, std::vector<float>(27, 0.0f));
        // No vertices: nothing changes.
        QCOMPARE(tool.set_InputData(ModelVUR3D()), -1);
        QCOMPARE(tool.facets_num, 3u);
    }

    void exportGroupsByMaterial()
    {
        // Facets 0 and 2 have material 1, facet 1 none; no texture array.
        const std::vector<float> v = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1,
                                      0, 0, 2, 1, 0, 2, 0, 1, 2};
        const std::vector<int> ids = {1, -1, 1};
        ModelVUR3D target;
        rebuildFromFacets(target, v.data(), nullptr, nullptr, ids.data(), 0, 3);
        target.recomputeNormals();
        const std::vector<FaceRange> ranges = target.faceRanges();
        QCOMPARE(ranges.size(), std::size_t(2));
        QCOMPARE(ranges[0], (FaceRange{0, 0, -1}));
        QCOMPARE(ranges[1], (FaceRange{1, 2, 1}));
        const std::vector<QVector3D> corners = target.vertices();
        QCOMPARE(corners.size(), std::size_t(9));
        QCOMPARE(corners[0], QVector3D(0, 0, 1));  // facet 1 first
        QCOMPARE(corners[6], QVector3D(0, 0, 2));
        QVERIFY(!target.hasTexture());
        QVERIFY(target.flatTexCoords().empty());
    }

    void lampShadeRunResetAndConfirm()
    {
        previewWithSpan(40, 40);
        shellRun(false);
        std::unique_ptr<Shape> box(makeBox({40, 40, 40}, {10, -5, 20}, QColor(40, 120, 220)));
        box->rotateZ(30);
        const std::vector<QVector3D> before = box->vertices();
        box->enterLampShade();
        QVERIFY(box->lampShade);
        QCOMPARE(box->lampShade->facets_num, 12u);
        QVERIFY(box->previewLampShade(6));
        QCOMPARE(box->lampShade->thickness, 6);
        QCOMPARE(box->vertices(), before);  // a preview changes nothing

        unsigned int progress = 0;
        QVERIFY(box->applyLampShade(progress));
        QCOMPARE(progress, 100u);
        QVERIFY(box->lampShadeApplied);
        const std::vector<QVector3D> shell = box->vertices();
        QCOMPARE(shell.size(), std::size_t(72));
        // The outer facets are back in the object's own space.
        for (std::size_t i = 0; i < 36; ++i)
            QVERIFY((shell[i] - before[i]).length() < 1e-3f);
        QCOMPARE(box->color(), QColor(40, 120, 220));

        box->cancelLampShade();
        QVERIFY(!box->lampShadeApplied);
        QCOMPARE(box->vertices(), before);

        // Confirmed: a cancel keeps the shell and both flags.
        box->enterLampShade();
        QVERIFY(box->applyLampShade(progress));
        // The library may have released its arrays since the run: the
        // confirm keeps the shell the run made.
        const std::vector<QVector3D> madeShell = box->vertices();
        std::fill(outVertices.begin(), outVertices.end(), 0.0f);
        box->confirmLampShade();
        QCOMPARE(box->vertices(), madeShell);
        box->cancelLampShade();
        QVERIFY(box->lampShadeApplied && box->lampShadeConfirmed);
        QCOMPARE(box->vertices().size(), std::size_t(72));
    }

    void lampShadeWithoutFacetsKeepsTheModel()
    {
        shellRun(true);
        std::unique_ptr<Shape> box(makeBox({40, 40, 40}, {0, 0, 20}));
        const std::vector<QVector3D> before = box->vertices();
        box->enterLampShade();
        unsigned int progress = 0;
        QVERIFY(!box->applyLampShade(progress));
        QCOMPARE(lampshadeRuns, 1);
        QCOMPARE(progress, 100u);
        QVERIFY(!box->lampShadeApplied);
        QCOMPARE(box->vertices(), before);
        box->confirmLampShade();
        QVERIFY(!box->lampShadeConfirmed);
    }

    void decompositionParts_data()
    {
        QTest::addColumn<int>("parts");
        QTest::newRow("four parts") << 4;
        QTest::newRow("no parts") << 0;
    }

    void decompositionParts()
    {
        QFETCH(int, parts);
        splitRun(parts);
        int previewPieces = 0;
        meshToolCalls().decompositionUniformPreview = [&](int pieces, const float *, int, float **, int **, int *,
                                                          void **) {
            previewPieces = pieces;
            return 0;
        };
        std::unique_ptr<Shape> box(makeBox({40, 40, 40}, {10, 0, 20}));
        box->setImportFormat(QStringLiteral("STL"));
        const std::vector<QVector3D> before = box->vertices();

        // Cancel right after entering changes nothing.
        box->enterDecomposition();
        box->cancelDecomposition();
        QCOMPARE(box->vertices(), before);
        QVERIFY(!box->decompositionApplied);

        box->enterDecomposition();
        box->previewDecomposition(4);
        QCOMPARE(previewPieces, 4);
        QVERIFY(box->decomposition->uniformMode);
        int progress = 0;
        std::vector<Shape *> list = box->applyDecomposition(progress);
        QCOMPARE(int(list.size()), parts);
        QCOMPARE(box->decompositionApplied, parts > 0);
        int facets = 0;
        for (Shape *part : list) {
            QCOMPARE(part->id(), box->id());
            QCOMPARE(part->position(), box->position());
            QCOMPARE(part->modelMatrix(), box->modelMatrix());
            QVERIFY(part->decompositionApplied);
            QCOMPARE(part->importFormat(), QStringLiteral("STL"));
            const std::vector<QVector3D> corners = part->vertices();
            for (std::size_t i = 0; i < corners.size(); ++i)
                QVERIFY((corners[i] - before[std::size_t(facets) * 3 + i]).length() < 1e-3f);
            facets += int(corners.size() / 3);
        }
        QCOMPARE(facets, parts > 0 ? 12 : 0);
        qDeleteAll(list);
        box->cancelDecomposition();
        QVERIFY(!box->decompositionApplied);
        QCOMPARE(box->vertices(), before);
    }
};

QTEST_GUILESS_MAIN(ShapeToolsTest)
#include "test_shape_tools.moc"
