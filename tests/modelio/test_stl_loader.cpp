// Loader front: kind detection for every suffix, STL roads (centring, suite
// files, size mismatches), textured records, plugged-in readers and release.
#include "StlFixtures.h"
#include "modelio/FacetList.h"
#include "modelio/RODIzezIzavozirIzivo.h"
#include "modelio/STLfile.h"
#include "scene/PlainModelColour.h"

#include <QTemporaryDir>
#include <QtTest>

// The slots share one temporary directory and the reader table behind STLfile::readers().
// Detection is checked through checkSTLType() alone; the loading slots then go through loadFile(),
// loadByType() or loadTexturedModels() and look at what the loader holds afterwards.
class StlLoaderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Normal first, then three corners. The bounds run from 0 to 10, 20 and 5, so the midpoint is
    // (5, 10, 2.5) and centring moves corner 0 to (-5, -10, -2.5). These values are exact in
    // float, so the tests can compare them directly.
    const Tri tri{0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 20, 5};

    QByteArray asciiSolid() const
    {
        return "solid t\n" + asciiFacet("0 0 1", "0 0 0", "10 0 0", "0 20 5") + "endsolid t\n";
    }

private slots:
    // Every test starts from the built-in readers (only the AMF check).
    void init() { STLfile::readers() = m_defaults; }

    void detection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QByteArray fifteen(15, 'x');
        // One facet makes 80 header bytes, 4 count bytes and 50 facet bytes, 134 in all. The size
        // has to agree with the count: the row with one byte more has 135 and drops to kind 0.
        const QByteArray bin = binaryStl({tri});
        QTest::newRow("14 bytes") << "a.stl" << QByteArray(14, 'x') << 0 << "The STL file is not long enough";
        QTest::newRow("15 bytes, no solid") << "a.stl" << fifteen << 0 << "";
        QTest::newRow("no suffix") << "model" << fifteen << 13 << "";
        QTest::newRow("extra letter") << "a.stlx" << fifteen << 13 << "";
        QTest::newRow("binary") << "a.stl" << bin << 2 << "The file was a Binary STL file";
        QTest::newRow("capital suffix") << "a.STL" << bin << 2 << "The file was a Binary STL file";
        // The header begins with the ASCII keyword, yet the size agrees with the count of one, and
        // that has to win.
        QTest::newRow("solid header binary") << "a.stl" << binaryStl({tri}, "solid x") << 2
                                             << "The file was a Binary STL file";
        QTest::newRow("one byte more") << "a.stl" << bin + "x" << 0 << "";
        QTest::newRow("ascii") << "a.stl" << asciiSolid() << 1 << "The file was an ASCII STL file";
        QTest::newRow("indented endsolid") << "a.stl" << QByteArray("solid t\nfacet\n  endsolid t\n") << 0 << "";
        QTest::newRow("3mf xml")
            << "a.3mf"
            << QByteArray("<?xml version=\"1.0\"?><model><resources></resources><build></build></model>") << 4 << "";
        QTest::newRow("3mf unbalanced") << "a.3mf" << QByteArray("<?xml version=\"1.0\"?><model><build></build>") << 0
                                        << "";
        // A zip signature under this suffix is refused with the STL text, whereas the unbalanced
        // XML above gives 0 with an empty text. An empty text is therefore no sign of success.
        QTest::newRow("3mf zip") << "a.3mf" << QByteArray("PK\x03\x04 zipped content here") << 0
                                 << "The file was not a STL file";
        QTest::newRow("ply") << "a.ply" << QByteArray("ply\nformat ascii 1.0\n") << 5 << "";
        QTest::newRow("not ply") << "a.ply" << QByteArray("plx\nformat ascii 1.0\n") << 0
                                 << "The file was not a STL file";
        QTest::newRow("obj") << "a.obj" << QByteArray("anything at all here") << 6 << "";
        QTest::newRow("colour package") << "a.3cp" << fifteen << 12 << "";
        QTest::newRow("print file") << "a.3w" << fifteen << 0 << "";
        QTest::newRow("bad amf") << "a.amf" << QByteArray("<amf><object></amf>") << 0
                                 << "The file was not a STL file";
        QTest::newRow("amf") << "a.amf" << QByteArray("<?xml version=\"1.0\"?><amf></amf>") << 3 << "";
        // Four bytes are enough here: the length limit shown by the 14-byte STL row does not apply
        // to this suffix.
        QTest::newRow("tiny amf") << "b.amf" << QByteArray("<a/>") << 3 << "";
    }
    // Rows reuse names such as a.stl in one directory, so each run relies on writeFile() replacing
    // the earlier content.
    void detection()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const QString path = writeFile(dir.path(), name, content);
        STLfile f;
        QString got;
        QCOMPARE(int(f.checkSTLType(path, got)), kind);
        QCOMPARE(got, text);
    }

    void unreadableFile()
    {
        STLfile f;
        QString text;
        QCOMPARE(int(f.checkSTLType(dir.path() + "/missing.stl", text)), 0);
        QCOMPARE(text, QString("Unable to open the file"));
    }

    void binaryIsCentredUnlessSuite()
    {
        for (const QByteArray &header : {QByteArray("plain"), QByteArray("made by VOZUveza")}) {
            const QString path = writeFile(dir.path(), "c.stl", binaryStl({tri}, header));
            STLfile f;
            f.loadFile(path);
            QCOMPARE(int(f.fileType()), 2);
            const MeshDataRecord m = f.meshData();
            QCOMPARE(m.vertices.size(), std::size_t(3));
            QCOMPARE(m.normals[2], QVector3D(0, 0, 1));
            // A suite file keeps its stored coordinates, so corner 1 stays at (10, 0, 0) and the
            // lower bound at the origin. Any other file is shifted by (-5, -10, -2.5), and the
            // bounds must move with the corners.
            if (f.isSuiteFile()) {
                QCOMPARE(m.vertices[1], QVector3D(10, 0, 0));
                QCOMPARE(m.minCorner, QVector3D(0, 0, 0));
            } else {
                QCOMPARE(m.vertices[0], QVector3D(-5, -10, -2.5f));
                QCOMPARE(m.maxCorner, QVector3D(5, 10, 2.5f));
            }
        }
    }

    void binaryCountBeyondFileIsBounded()
    {
        // Loaded directly as binary, a count larger than the data reads only
        // the facets present.
        const QString path = writeFile(dir.path(), "lie.stl", binaryStl({tri, tri}, "x", 1000000));
        STLfile f;
        // loadByType() takes the kind from the caller, so the reading itself has to cope with a
        // count that disagrees with the size. Two facets are present, hence 6 corners.
        f.loadByType(path, STL_BINARY);
        QCOMPARE(f.meshData().vertices.size(), std::size_t(6));
        STLfile tiny;
        tiny.loadByType(writeFile(dir.path(), "tiny.stl", "abc"), STL_BINARY);
        QVERIFY(tiny.meshData().vertices.empty());
    }

    void asciiRoad()
    {
        // Two solids in one file are joined into one mesh. The second facet lies within the first
        // one's bounds, so the midpoint is still (5, 10, 2.5) and corner 0 lands where the binary
        // test puts it.
        const QString path = writeFile(dir.path(), "s.stl",
                                       asciiSolid() + "solid u\n"
                                           + asciiFacet("0 0 7", "0 0 0", "1 0 0", "0 1 0") + "endsolid u\n");
        STLfile f;
        f.loadFile(path);
        QCOMPARE(int(f.fileType()), 1);
        const MeshDataRecord m = f.meshData();
        QCOMPARE(m.vertices.size(), std::size_t(6));
        QCOMPARE(m.normals[3], QVector3D(0, 0, 7));  // used as written
        QCOMPARE(m.vertices[0], QVector3D(-5, -10, -2.5f));
    }

    void parseThreeFloats()
    {
        QVector3D v(9, 9, 9);
        STLfile::parseThreeFloats("vertex 1   2 3 4", 7, v);
        QCOMPARE(v, QVector3D(1, 2, 3));
        // v carries over from the call before: one number replaces x, while y and z keep their 2
        // and 3.
        STLfile::parseThreeFloats("vertex 5", 7, v);
        QCOMPARE(v, QVector3D(5, 2, 3));
        // A word that is no number gives 0 yet still uses up its place, so 1 and 2 go to y and z.
        STLfile::parseThreeFloats("vertex x 1 2", 7, v);
        QCOMPARE(v, QVector3D(0, 1, 2));
    }

    void facetList()
    {
        FacetList l;
        l.centre();
        QCOMPARE(l.minCorner, QVector3D(999999, 999999, 999999));
        // The facet lives on the stack and the list holds its address. centre() therefore changes
        // f itself, and clear() must drop the pointer without deleting it.
        Facet f(QVector3D(0, 0, 0), QVector3D(10, 0, 0), QVector3D(0, 20, 5), QVector3D(0, 0, 1));
        l.addFacet(&f);
        QCOMPARE(l.maxCorner, QVector3D(10, 20, 5));
        l.centre();
        QCOMPARE(f.corner3, QVector3D(-5, 10, 2.5f));
        QCOMPARE(l.minCorner, QVector3D(-5, -10, -2.5f));
        l.clear();
        QVERIFY(l.facets.empty());
        QCOMPARE(f.corner1, QVector3D(-5, -10, -2.5f));  // not deleted
    }

    void texturedRecords()
    {
        RODIzezIzavozirIzivo plain, coloured, after;
        plain.positions = {QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(0, 1, 0)};
        plain.text = "first";
        coloured = plain;
        TextureMaterial mat;
        mat.hasColor = true;
        coloured.materials = {mat};
        coloured.colors = std::vector<QVector4D>(3, QVector4D(0, 0, 1, 1));
        after = plain;
        TextureMaterial tex;
        tex.hasTexture = true;
        after.materials = {tex};
        // The null entry is skipped: four entries give three models, and the ones after the gap
        // keep their order.
        std::vector<RODIzezIzavozirIzivo *> list{&plain, nullptr, &coloured, &after};
        STLfile f;
        f.loadTexturedModels(list);
        QCOMPARE(int(f.fileType()), 3);
        QVERIFY(f.isSuiteFile());
        const auto models = f.models();
        QCOMPARE(models.size(), std::size_t(3));
        QCOMPARE(models[0].color(), plainModelColour());
        QCOMPARE(models[0].name(), QString("first"));
        QCOMPARE(models[1].color(), QColor(Qt::blue));
        // This record has a texture but no colours of its own, and still comes back with grey 200
        // as its colour, the colour flag and colour binding 2.
        QCOMPARE(models[2].color(), QColor(200, 200, 200, 255));
        QVERIFY(models[2].hasTexture() && models[2].hasColors());
        QCOMPARE(models[2].binding(ContentColors), 2);
        const MeshDataRecord m = f.meshData();
        QVERIFY(m.vertices.empty());
        QCOMPARE(m.minCorner, QVector3D(999999, 999999, 999999));
        QCOMPARE(plain.text, QString("first"));  // the records stay the caller's
    }

    void pluggedReaders()
    {
        const QString amf = writeFile(dir.path(), "g.amf", "<?xml version=\"1.0\"?><amf></amf>");
        // The lambda ignores the path and supplies fixed results, but the file on disk still has
        // to pass as AMF for loadFile() to come to this reader.
        STLfile::readers().readAmf = [](const QString &, LoaderReaders::AmfResult &r) {
            ModelVUR3D m;
            m.setVertices({QVector3D(0, 0, 0), QVector3D(4, 0, 0), QVector3D(0, 2, 0)});
            m.addContentFlags(ContentColors);
            m.setColor(Qt::red);
            m.setObjectIndex(3);
            r.models = {m};
            r.groupLayers = {GroupLayer{0, {GroupParent{5, {0, 3}}}}};
            r.ownFile = true;
            return true;
        };
        STLfile f;
        f.loadFile(amf);
        QCOMPARE(int(f.fileType()), 3);
        QVERIFY(f.isSuiteFile());
        QCOMPARE(f.objectRecords().size(), std::size_t(1));
        // Points at a record held by the loader, so it is read before releaseMeshData() empties
        // the list. The corners span 4 in x and 2 in y; the record keeps the midpoint (2, 1, 0)
        // and stores its corners relative to it.
        const ObjectRecord *rec = f.objectRecords().front();
        QCOMPARE(rec->centre, QVector3D(2, 1, 0));
        QCOMPARE(rec->vertices[0], QVector3D(-2, -1, 0));
        QVERIFY(rec->hasColor);
        QCOMPARE(rec->red, 1.0f);
        QCOMPARE(rec->objectIndex, 3);
        QCOMPARE(f.groupHistory().size(), std::size_t(1));
        QCOMPARE(f.groupHistory()[0][0].id, 5);
        QCOMPARE(f.groupHistory()[0][0].memberIndices, (std::vector<std::int32_t>{0, 3}));
        f.releaseMeshData();
        QVERIFY(f.objectRecords().empty() && f.models().empty() && f.groupHistory().empty());

        // Without a 3MF reader the read fails and the kind becomes 0.
        STLfile::readers().read3mf = nullptr;
        STLfile g;
        g.loadFile(writeFile(dir.path(), "m.3mf",
                             "<?xml version=\"1.0\"?><model><resources></resources><build></build></model>"));
        QCOMPARE(int(g.fileType()), 0);

        // PLY facets are handed over to the loader.
        STLfile::readers().readPly = [](const QString &, LoaderReaders::PlyResult &r) {
            r.triangles.addFacet(new Facet(QVector3D(0, 0, 0), QVector3D(2, 0, 0), QVector3D(0, 2, 0),
                                           QVector3D(0, 0, 1)));
            r.hasVertexColors = true;
            return true;
        };
        STLfile p;
        p.loadFile(writeFile(dir.path(), "p.ply", "ply\nformat ascii 1.0\nend_header\n"));
        QCOMPARE(int(p.fileType()), 5);
        QVERIFY(p.colorFlag());
        QCOMPARE(p.meshData().vertices[0], QVector3D(-1, -1, 0));
        p.clearTriangles();
        QVERIFY(p.facetList().facets.empty());
    }

private:
    // Initialised while the test object is built, before a slot can alter the table. A reader
    // plugged in or set to null by one test would otherwise last into the next.
    const LoaderReaders m_defaults = STLfile::readers();
};

QTEST_GUILESS_MAIN(StlLoaderTest)
#include "test_stl_loader.moc"
