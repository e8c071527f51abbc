// The model open flow without a display: each file kind read through the
// worker becomes per-object records, landed on the plate and handed over as
// a loader front; a failing file asks the failure page and keeps the plate.
#include "../modelio/ModelRecordFixtures.h"
#include "../modelio/ThreeMfPackageFixture.h"
#include "app/core/ModelToolBuffers.h"
#include "files/core/ModelOpenFlow.h"
#include "files/core/ModelRecordConversion.h"
#include "modelio/FileSupport.h"
#include "modelio/MeshLibraryImporter.h"
#include "modelio/STLfile.h"
#include "scene/GeometryFunctions.h"
#include "scene/VertexKey.h"

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace fixtures;


namespace {

// Six times the volume the triangles enclose; positive when they face out.
double signedVolume(const RODIzezIzavozirIzivo &r)
{
    double sum = 0;
    // The triangles are the corners in threes.
    for (std::size_t t = 0; t + 2 < r.positions.size(); t += 3) {
        const QVector3D a = r.positions[t], b = r.positions[t + 1], c = r.positions[t + 2];
        sum += double(QVector3D::dotProduct(a, QVector3D::crossProduct(b, c)));
    }
    return sum;
}

}  // namespace

class ModelOpenFlowTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QList<QPair<int, int>> notices;
    QList<int> meshNotices;
    QList<int> progress;
    QList<int> stages;
    QList<int> bar;  // every value the bar was given, set or drawn, in order
    int presented = 0;
    std::size_t presentedModels = 0;
    int presentedVertexCount = -1;
    QString printFile;
    QStringList readNotices;

    void bind(ModelOpenFlow &flow)
    {
        notices.clear();
        meshNotices.clear();
        progress.clear();
        stages.clear();
        bar.clear();
        presented = 0;
        flow.dataFolder = dir.path();
        flow.hooks.askNotice = [this](int type, int kind, const QString &) {
            notices.append({type, kind});
            return 0;
        };
        flow.hooks.askMeshNotice = [this](int kind) {
            meshNotices.append(kind);
            return 0;
        };
        flow.hooks.showProgress = [this](int value) {
            progress.append(value);
            bar.append(value);
        };
        flow.hooks.showStage = [this](int value) {
            stages.append(value);
            bar.append(value);
        };
        flow.hooks.loadPrintFile = [this](const QString &path) { printFile = path; };
        readNotices.clear();
        flow.hooks.tellReadNotice = [this](const QString &text) { readNotices << text; };
        flow.hooks.presentOnPlate = [this](STLfile &file, bool) {
            ++presented;
            presentedModels = file.models().size();
            presentedVertexCount = file.vertexCount(0);
        };
    }

    QString modelFile(const QString &name, int type)
    {
        return writeStripModel(dir.filePath(name), type, 4, 2, 0);
    }

private slots:
    void initTestCase()
    {
        // VRML, STEP and IGES are read by the program's own mesh-tools library.
        MeshLibraryImporter::libraryFolder() = QStringLiteral(VOZ_APP_DIR);
    }

    void opensEachKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("textured");
        QTest::newRow("stl") << "part.STL" << int(FILE_STL) << false;
        QTest::newRow("obj") << "part.obj" << int(FILE_OBJ) << true;
        QTest::newRow("ply") << "part.ply" << int(FILE_PLY) << true;
    }

    // A closed cube checks clean; the same cube with a facet left out or one
    // facet turned over asks the mesh notice.
    void meshCheckOfAnStl_data()
    {
        QTest::addColumn<int>("defect");
        QTest::addColumn<bool>("notice");
        QTest::newRow("clean") << 0 << false;
        QTest::newRow("hole") << 1 << true;
        QTest::newRow("flipped") << 2 << true;
    }
    void meshCheckOfAnStl()
    {
        QFETCH(int, defect);
        QFETCH(bool, notice);
        const float c[8][3] = {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0},
                               {0, 0, 20}, {20, 0, 20}, {20, 20, 20}, {0, 20, 20}};
        QList<std::array<int, 3>> faces {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                         {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
        if (defect == 1)
            faces.removeAt(5);
        if (defect == 2)
            std::swap(faces[5][1], faces[5][2]);
        QByteArray text("solid cube\n");
        for (const auto &f : faces) {
            text += "facet normal 0 0 0\nouter loop\n";
            for (int k : f)
                text += QByteArray("vertex ") + QByteArray::number(c[k][0]) + ' ' + QByteArray::number(c[k][1]) + ' '
                    + QByteArray::number(c[k][2]) + '\n';
            text += "endloop\nendfacet\n";
        }
        text += "endsolid cube\n";
        QFile file(dir.filePath(QStringLiteral("cube%1.stl").arg(defect)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ModelOpenFlow flow;
        bind(flow);
        flow.open(file.fileName(), 0, -1);
        QVERIFY(!flow.loadFailed);
        QVERIFY(!flow.meshToolsMissing);
        QCOMPARE(flow.meshCheckResult, notice ? 1 : 0);
        QCOMPARE(meshNotices, notice ? QList<int> {0} : QList<int>());
        // The mesh stays once, in its record: the check's copy goes once the
        // repair offer is answered (here declined) or not needed.
        QCOMPARE(flow.modelRecords.front()->positions.size(), std::size_t(3 * faces.size()));
        QVERIFY(!flow.modelRepaired);
        QCOMPARE(modelToolBuffers.triangleCount, 0);
        QVERIFY(modelToolBuffers.triangleBuffer.empty());
    }

    // The loader counts an STL's distinct corners as its plate object holds
    // them, centred on their box: a tiny triangle far from the box centre
    // falls into one corner there, though its corners differ as read.
    void cornersCountedAsThePlateObjectHoldsThem()
    {
        QFile file(dir.filePath(QStringLiteral("far.stl")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("solid far\n"
                   "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1e-05 0 0\nvertex 0 1e-05 0\n"
                   "endloop\nendfacet\n"
                   "facet normal 0 0 1\nouter loop\nvertex 1000 1000 1000\nvertex 1001 1000 1000\n"
                   "vertex 1000 1001 1000\nendloop\nendfacet\nendsolid far\n");
        file.close();
        ModelOpenFlow flow;
        bind(flow);
        presentedVertexCount = -1;
        flow.open(file.fileName(), 0, -1);
        QVERIFY(!flow.loadFailed);
        QCOMPARE(presented, 1);
        const std::vector<QVector3D> &read = flow.modelRecords.front()->positions;
        QVector3D min, max;
        const int asHeld = countDistinctVertices(centerPoints(read, min, max));
        QCOMPARE(asHeld, 4);
        QCOMPARE(countDistinctVertices(read), 6);
        QCOMPARE(presentedVertexCount, asHeld);
    }

    void opensEachKind()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, textured);
        const QString path = modelFile(name, type);
        ModelOpenFlow flow;
        bind(flow);
        flow.open(path, 0, -1);
        QVERIFY(!flow.loadFailed);
        QVERIFY(!flow.busy);
        QVERIFY(notices.isEmpty());
        QCOMPARE(presented, 1);
        QCOMPARE(presentedModels, std::size_t(1));
        QCOMPARE(flow.modelRecords.size(), std::size_t(1));
        const RODIzezIzavozirIzivo &r = *flow.modelRecords.front();
        QCOMPARE(r.positions.size(), std::size_t(12));
        // Four triangles, the corners in threes: no list of them is kept.
        QVERIFY(r.triangleIndices.empty());
        QCOMPARE(r.objectIndex, 1);
        QCOMPARE(r.text, QFileInfo(path).fileName());
        if (type == FILE_STL) {
            // A plain STL model is one grey: the record keeps the one colour.
            QVERIFY(r.singleColor);
            QVERIFY(r.colors.empty());
            QCOMPARE(r.colorOfCorner(11), QVector4D(0.713725f, 0.713725f, 0.713725f, 1));
        }
        float lowest = 1e9f;
        for (const QVector3D &p : r.positions)
            lowest = qMin(lowest, p.z());
        QCOMPARE(lowest, 0.f);  // landed
        QCOMPARE(flow.modelFormat, QFileInfo(path).suffix().toLower());
        // The mesh check skips models shown with a texture; the open strip of
        // a checked model asks the mesh notice, repairable for an STL.
        QVERIFY(!flow.meshToolsMissing);
        QCOMPARE(meshNotices, type == FILE_OBJ ? QList<int>() : QList<int> {type == FILE_STL ? 0 : 9});
        if (type == FILE_PLY) {
            // A textured PLY model is shown with the texture baked into colours.
            QVERIFY(r.materials.empty());
            QVERIFY(QFile::exists(dir.filePath("0.png")));
        } else if (textured) {
            QVERIFY(flow.texturedModelLoaded);
            QCOMPARE(r.materials.front().texture.name(), dir.filePath("0.png"));
        }
        // The bar never runs backwards and is full only once the objects are
        // on the plate: the wait loops stop short of the steps that build them.
        QVERIFY(!progress.isEmpty());
        QVERIFY(!stages.isEmpty());
        QStringList shown;
        for (int v : bar)
            shown << QString::number(v);
        QVERIFY2(std::is_sorted(bar.begin(), bar.end()), qPrintable(shown.join(' ')));
        QVERIFY(std::all_of(progress.begin(), progress.end() - 1,
                            [](int v) { return v <= ModelOpenFlow::checkedProgress; }));
        QCOMPARE(stages.first(), int(ModelOpenFlow::checkedProgress));
        // Once the plate objects exist the bar is only set: drawing it would
        // draw the new objects inside the open.
        QVERIFY(stages.last() < 100);
        QCOMPARE(progress.last(), 100);
    }

    void cornerColoursOfRecords_data()
    {
        QTest::addColumn<QVector<QVector4D>>("colors");
        QTest::addColumn<bool>("single");
        const QVector4D red(1, 0, 0, 1), blue(0, 0, 1, 1), halfRed(1, 0, 0, 0.5f);
        QTest::newRow("one colour") << QVector<QVector4D>(6, red) << true;
        QTest::newRow("two colours") << QVector<QVector4D>{red, red, red, blue, blue, blue} << false;
        QTest::newRow("last corner differs") << QVector<QVector4D>{red, red, red, red, red, blue} << false;
        QTest::newRow("alpha differs") << QVector<QVector4D>{red, red, red, red, red, halfRed} << false;
        QTest::newRow("none") << QVector<QVector4D>() << false;
    }

    // Whichever way a record keeps its corner colours, each corner reads
    // back the colour it was read with, and the loader front hands the view
    // one colour per corner.
    void cornerColoursOfRecords()
    {
        QFETCH(QVector<QVector4D>, colors);
        QFETCH(bool, single);
        ModelDataRecord read;
        read.triangleCount = 2;
        for (int i = 0; i < 6; ++i)
            read.vertices << QVector3D(i % 3, i / 3, i == 2 ? 1 : 0);
        read.normals = QVector<QVector3D>(6, QVector3D(0, 0, 1));
        read.colors = colors;
        read.faceRanges = {{-1, 0, 1}};
        bool textured = false;
        std::unique_ptr<RODIzezIzavozirIzivo> r(
            recordFromModelData(std::move(read), 1, QStringLiteral("m"), dir.path(), textured));
        QCOMPARE(r->singleColor, single);
        QCOMPARE(r->colors.size(), std::size_t(single ? 0 : colors.size()));
        for (int i = 0; i < colors.size(); ++i)
            QCOMPARE(r->colorOfCorner(std::size_t(i)), colors[i]);
        RecordList records;
        records.push_back(std::move(r));
        const std::unique_ptr<STLfile> file = ModelOpenFlow::createStlFileFromModels(records);
        const std::vector<QVector4D> shown = file->models().front().colors();
        QCOMPARE(shown, std::vector<QVector4D>(colors.begin(), colors.end()));
    }

    void failingFileKeepsPlate_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");   // 1: damaged; 10: unsupported format; 11: unreadable
        QTest::newRow("damaged obj") << QByteArray("v 0 0\n") << "bad.obj" << 1;
        QTest::newRow("damaged ply") << QByteArray("ply\nformat ascii 1.0\n") << "bad.ply" << 1;
        // The mesh-tools library reads nothing from these: no empty object.
        QTest::newRow("vrml without shapes") << QByteArray("#VRML V2.0 utf8\n") << "empty.wrl" << 1;
        QTest::newRow("vrml indexing past its points")
            << QByteArray("#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, "
                          "1 0 0, 0 1 0 ] } coordIndex [ 0 1 7 -1 ] } }\n")
            << "bad.wrl" << 1;
        QTest::newRow("step without a part") << QByteArray("ISO-10303-21;\nEND-ISO-10303-21;\n") << "bad.stp" << 1;
        QTest::newRow("off") << QByteArray("OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n") << "mesh.off" << 10;
        QTest::newRow("gone") << QByteArray() << "gone.stl" << 11;
        QTest::newRow("3mf cut short") << QByteArray("PK\x03\x04\x14\x00", 6) << "cut.3mf" << 1;
        // Coordinates that are not finite numbers make a damaged file, not an
        // empty plate.
        auto asciiStl = [](const char *corner) {
            return QByteArray("solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex ") + corner
                   + "\nvertex 0 1 0\nendloop\nendfacet\nendsolid s\n";
        };
        QTest::newRow("ascii stl, nan") << asciiStl("nan 0 0") << "nan.stl" << 1;
        QTest::newRow("ascii stl, inf") << asciiStl("1 -inf 0") << "inf.stl" << 1;
        QTest::newRow("ascii stl, beyond float") << asciiStl("1 0 1e39") << "huge.stl" << 1;
        QByteArray binary(84, ' ');
        binary[80] = 1;
        binary[81] = binary[82] = binary[83] = 0;
        QByteArray facet(50, '\0');
        facet[12 + 16] = facet[12 + 17] = '\xff';  // y of the second corner: a NaN
        facet[12 + 18] = '\xc0';
        facet[12 + 19] = '\x7f';
        QTest::newRow("binary stl, nan") << binary + facet << "nan_binary.stl" << 1;
    }

    void failingFileKeepsPlate()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(int, page);
        ModelOpenFlow flow;
        bind(flow);
        flow.open(modelFile("keep.stl", FILE_STL), 0, -1);
        QCOMPARE(flow.modelRecords.size(), std::size_t(1));
        flow.open(bytes.isEmpty() ? dir.filePath(name) : writeFile(dir.filePath(name), bytes), 0, -1);
        // What is wrong is said: broken content, a format not read, a file
        // that cannot be read.
        const QPair<int, int> expected = page == 1 ? qMakePair(3, 1) : qMakePair(10, page - 9);
        QCOMPARE(notices, (QList<QPair<int, int>>{expected}));
        QVERIFY(flow.loadFailed);
        QVERIFY(!flow.busy);
        QCOMPARE(presented, 1);
        QCOMPARE(flow.modelRecords.size(), std::size_t(1));
    }

    // 3MF packages as other programs write them: relationships naming a part
    // the package lacks, triangles lib3mf rejects, build items and
    // components that place and turn the objects. Only a package that loses
    // something of its model on the way tells the user.
    void threeMfPackagesFromOtherPrograms_data()
    {
        QTest::addColumn<QByteArray>("resources");
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<bool>("thumbnail");
        QTest::addColumn<int>("triangles");
        QTest::addColumn<QVector3D>("low");
        QTest::addColumn<QVector3D>("high");
        QTest::addColumn<QString>("notice");  // a part of the notice, empty: none
        const QVector3D cube(20, 20, 20), box(10, 20, 30);
        QTest::newRow("thumbnail named, not held") << boxObject(1, cube)
                                                   << QByteArray("<item objectid=\"1\" transform=\"1 0 0 0 1 0 0 0 1 "
                                                                 "100 90 10\"/>")
                                                   << true << 12 << QVector3D(100, 90, 0) << QVector3D(120, 110, 20)
                                                   << QString();
        QTest::newRow("degenerate triangles kept")
            << boxObject(1, cube, "", "<triangle v1=\"0\" v2=\"0\" v3=\"5\"/><triangle v1=\"3\" v2=\"6\" v3=\"3\"/>")
            << QByteArray("<item objectid=\"1\"/>") << false << 14 << QVector3D(0, 0, 0) << QVector3D(20, 20, 20)
            << QString();
        QTest::newRow("build item turns Y into Z")
            << boxObject(1, box) << QByteArray("<item objectid=\"1\" transform=\"1 0 0 0 0 1 0 -1 0 5 0 0\"/>")
            << false << 12 << QVector3D(5, -30, 0) << QVector3D(15, 0, 20) << QString();
        QTest::newRow("component placed by the build")
            << boxObject(1, box)
                   + "<object id=\"2\" type=\"model\"><components><component objectid=\"1\" "
                     "transform=\"1 0 0 0 0 1 0 -1 0 0 0 0\"/></components></object>"
            << QByteArray("<item objectid=\"2\" transform=\"1 0 0 0 1 0 0 0 1 0 40 0\"/>") << false << 12
            << QVector3D(0, 10, 0) << QVector3D(10, 40, 20) << QString();
        QTest::newRow("mirroring item keeps the triangles facing out")
            << boxObject(1, box) << QByteArray("<item objectid=\"1\" transform=\"-1 0 0 0 1 0 0 0 1 0 0 0\"/>")
            << false << 12 << QVector3D(-10, 0, 0) << QVector3D(0, 20, 30) << QString();
        QTest::newRow("base material colours lost, said so")
            << "<basematerials id=\"7\"><base name=\"red\" displaycolor=\"#FF0000\"/></basematerials>"
                   + boxObject(1, cube, " pid=\"7\" p1=\"0\"")
            << QByteArray("<item objectid=\"1\"/>") << true << 12 << QVector3D(0, 0, 0) << QVector3D(20, 20, 20)
            << QStringLiteral("the colours of the base materials");
    }

    void threeMfPackagesFromOtherPrograms()
    {
        QFETCH(QByteArray, resources);
        QFETCH(QByteArray, build);
        QFETCH(bool, thumbnail);
        QFETCH(int, triangles);
        QFETCH(QVector3D, low);
        QFETCH(QVector3D, high);
        QFETCH(QString, notice);
        const QString path = dir.filePath(QStringLiteral("%1.3mf").arg(QTest::currentDataTag()));
        writeThreeMfPackage(path, resources, build, thumbnail);
        ModelOpenFlow flow;
        bind(flow);
        flow.open(path, 0, -1);
        QVERIFY(!flow.loadFailed);
        QCOMPARE(notices, (QList<QPair<int, int>>{}));
        QCOMPARE(flow.modelRecords.size(), std::size_t(1));
        const RODIzezIzavozirIzivo &r = *flow.modelRecords.front();
        // The triangles are the corners in threes.
        QCOMPARE(int(r.positions.size()), 3 * triangles);
        QVERIFY(r.triangleIndices.empty());
        QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
        for (const QVector3D &p : r.positions)
            for (int a = 0; a < 3; ++a) {
                lo[a] = qMin(lo[a], p[a]);
                hi[a] = qMax(hi[a], p[a]);
            }
        QCOMPARE(lo, low);
        QCOMPARE(hi, high);
        QVERIFY(signedVolume(r) > 0);
        if (notice.isEmpty()) {
            QCOMPARE(readNotices, QStringList());
        } else {
            QCOMPARE(readNotices.size(), 1);
            QVERIFY2(readNotices[0].contains(notice), qPrintable(readNotices[0]));
        }
    }

    void materialWarningStillLoads()
    {
        ModelOpenFlow flow;
        bind(flow);
        flow.open(writeFile(dir.filePath("w.obj"), "mtllib gone.mtl\nv 0 0 1\nv 1 0 1\nv 0 1 1\nf 1 2 3\n"), 0, -1);
        // The missing material file is named as such, not as a missing image.
        QCOMPARE(notices, (QList<QPair<int, int>>{{0, 5}}));
        QVERIFY(!flow.loadFailed);
        QCOMPARE(flow.modelRecords.size(), std::size_t(1));
    }

    // The recent-file record (whose picture draws the plate) follows the
    // open: it is made at the next turn of the event loop, or before the
    // next open starts, so the records keep the order of the opens. A
    // failed open and a colour-preview load make none.
    void recentRecordFollowsTheOpen()
    {
        ModelOpenFlow flow;
        bind(flow);
        QStringList recorded;
        int objectsWhenRecorded = -1;
        flow.hooks.recordRecent = [&](const QString &path, const QString &, int index) {
            QCOMPARE(index, -1);
            recorded << QFileInfo(path).fileName();
            objectsWhenRecorded = presented;
        };
        const QString first = modelFile("first.stl", FILE_STL);
        const QString second = modelFile("second.stl", FILE_STL);
        flow.open(first, 0, -1);
        QVERIFY(recorded.isEmpty());
        flow.open(second, 0, -1);
        QCOMPARE(recorded, QStringList {"first.stl"});
        flow.open(dir.filePath("missing.stl"), 0, -1);
        QCOMPARE(recorded, (QStringList {"first.stl", "second.stl"}));
        flow.open(first, 1, -1);
        QTRY_COMPARE(recorded.size(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(recorded, (QStringList {"first.stl", "second.stl"}));
        QCOMPARE(objectsWhenRecorded, 2);

        flow.open(second, 0, -1);
        QTRY_COMPARE(recorded.size(), 3);
        QCOMPARE(objectsWhenRecorded, presented);
        // A flow that goes away first drops its waiting record.
        {
            ModelOpenFlow gone;
            bind(gone);
            gone.hooks.recordRecent = flow.hooks.recordRecent;
            gone.open(first, 0, -1);
        }
        QTest::qWait(20);
        QCOMPARE(recorded.size(), 3);
    }

    void printFilesTakeTheirRoad()
    {
        ModelOpenFlow flow;
        bind(flow);
        flow.open(dir.filePath("print.3W"), 0, -1);
        QCOMPARE(printFile, dir.filePath("print.3W"));
        QCOMPARE(presented, 0);
    }
};

QTEST_GUILESS_MAIN(ModelOpenFlowTest)
#include "test_model_open_flow.moc"
