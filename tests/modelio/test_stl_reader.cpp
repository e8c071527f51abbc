// STL reader: flavour detection, the ASCII state machine's codes and texts,
// binary reading with size checks, triangle rules and progress.
#include "StlFixtures.h"
#include "modelio/STLReader.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

// Reading takes two calls on one reader: parseSTLFile() settles the flavour and returns -1 for a
// file that is neither, then to_triangle_mesh() fills the mesh. Both report through a code and an
// error text, and readFile() runs the pair on freshly written bytes.
class StlReaderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // read keeps its 0 when parsing failed, so parse has to be looked at first. Both calls write
    // to the same error, which ends up with the text of the later one.
    struct Outcome
    {
        int parse = 0;
        int read = 0;
        std::string error;
        TriangleMesh mesh;
    };

    Outcome readFile(const QString &name, const QByteArray &content)
    {
        Outcome o;
        const QString path = writeFile(dir.path(), name, content);
        STLReader r;
        o.parse = r.parseSTLFile(path.toStdWString(), o.error);
        if (o.parse == 0)
            o.read = r.to_triangle_mesh(o.mesh, o.error);
        return o;
    }

    static QByteArray solid(const QByteArray &body, const QByteArray &name = "part")
    {
        return "solid " + name + "\n" + body + "endsolid " + name + "\n";
    }

private slots:
    void asciiCases_data()
    {
        // The rows show the codes of to_triangle_mesh(): -1 for the solid's name, -2 for a vertex,
        // -3 for a normal and -4 for a broken structure. Failing rows expect no triangles, even
        // where a good facet came first, as in the missing endsolid row.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("triangles");
        const QByteArray good = asciiFacet("0 0 1", "0 0 0", "1 0 0", "0 1 0");
        QTest::newRow("one facet") << solid(good) << 0 << "No Error" << 1;
        QTest::newRow("tabs, blanks, CRLF")
            << QByteArray("solid x\r\n\tfacet   normal 0 0 1\r\n outer\tloop\r\nvertex 0 0 0\r\nvertex 1 0 0\r\n"
                          "vertex 0 1 0\r\nendloop\r\nendfacet\r\nendsolid x\r\n")
            << 0 << "No Error" << 1;
        // Just the leading number of 1.5mm has to parse; the letters behind it are let through.
        QTest::newRow("unit suffix") << solid(asciiFacet("0 0 1", "1.5mm 0 0", "2 0 0", "0 1 0")) << 0
                                     << "No Error" << 1;
        QTest::newRow("empty facet") << solid("facet endfacet\n" + good) << 0 << "No Error" << 1;
        QTest::newRow("two solids") << solid(good, "a") + solid(good, "b") << 0 << "No Error" << 2;
        QTest::newRow("solid last token") << QByteArray("solid") << -1
                                          << "File format error - could not parse solid's name" << 0;
        QTest::newRow("missing endsolid") << QByteArray("solid a\n") + good << -4
                                          << "file format error - solid segment was never ended." << 0;
        QTest::newRow("two-vertex loop")
            << solid("facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nendloop\nendfacet\n") << -4
            << "file format error - tried to create invalid triangle." << 0;
        QTest::newRow("four-vertex loop")
            << solid("facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nvertex 1 1 0\n"
                     "endloop\nendfacet\n")
            << -4 << "file format error - tried to create invalid triangle." << 0;
        QTest::newRow("short normal") << solid("facet normal 0 1\nouter loop\n") << -3
                                      << "file format error - normal coordinate has wrong" << 0;
        QTest::newRow("bad vertex") << solid(asciiFacet("0 0 1", "a b c", "1 0 0", "0 1 0")) << -2
                                    << "file format error - vertex coordinate has wrong" << 0;
        // 1e999 is beyond the range of a double, about 1.8e308, and is refused like a word that is
        // no number.
        QTest::newRow("out of range") << solid(asciiFacet("0 0 1", "1e999 0 0", "1 0 0", "0 1 0")) << -2
                                      << "file format error - vertex coordinate has wrong" << 0;
        QTest::newRow("stray keyword") << solid(good + "banana\n") << -4
                                       << "keyword 'facet' or keyword 'endsolid' expected, but not found." << 0;
        QTest::newRow("facet without normal") << solid("facet outer\n") << -4
                                              << "file format error - double keyword 'facet normal' is not complete"
                                              << 0;
        QTest::newRow("missing loop") << solid("facet normal 0 0 1\nouter vertex\n") << -4
                                      << "file format error - keyword 'outer loop' is not complete or missing" << 0;
        QTest::newRow("bad loop body") << solid("facet normal 0 0 1\nouter loop\nendfacet\n") << -4
                                       << "file format error - invalid 'outer loop' segment." << 0;
        // Here endsolid stands on the solid line and is swallowed as part of the name, so the
        // segment has no end.
        QTest::newRow("name runs to the end") << QByteArray("solid x endsolid x") << -4
                                              << "file format error - solid segment was never ended." << 0;
    }
    void asciiCases()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(int, triangles);
        const Outcome o = readFile("a.stl", content);
        // Broken rows pass the first call too: it looks for the flavour, and faults in the text
        // surface in the second.
        QCOMPARE(o.parse, 0);
        QCOMPARE(o.read, code);
        QCOMPARE(QString::fromStdString(o.error), error);
        QCOMPARE(o.mesh.triangleCount(), triangles);
    }

    void asciiNamesAndNormals()
    {
        Outcome o = readFile("n.stl", "solid part one\n" + asciiFacet("0 0 -1", "0 0 0", "1 0 0", "0 1 0")
                                          + "endsolid\n");
        QCOMPARE(o.read, 0);
        QCOMPARE(o.mesh.name(), std::string("part one "));
        // The disagreeing file normal is replaced by the computed one.
        QCOMPARE(o.mesh.triangles()[0].normal(), (Point3d{{0, 0, 1}}));
        // The edges (1, 1, 1) and (2, 2, 2) are parallel, so their cross product is zero and gives
        // no direction. The result has to be a usable unit normal all the same.
        o = readFile("n2.stl", "solid\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 1 1\nvertex 2 2 2\n"
                               "endloop\nendfacet\nendsolid\n");
        QCOMPARE(o.mesh.name(), std::string("no name"));
        QCOMPARE(o.mesh.triangles()[0].normal(), (Point3d{{0, 0, 1}}));  // collinear
    }

    void notStl_data()
    {
        // The word solid has to stand in small letters at byte 0. These texts are also far shorter
        // than the 84 bytes a binary file needs, so neither flavour fits.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("capitals") << QByteArray("SOLID x\nendsolid\n");
        QTest::newRow("leading blank") << QByteArray(" solid x\nendsolid\n");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFsolid x\nendsolid\n");
    }
    void notStl()
    {
        QFETCH(QByteArray, content);
        const Outcome o = readFile("bad.stl", content);
        QCOMPARE(o.parse, -1);
        QVERIFY(QString::fromStdString(o.error).startsWith("STLReader::parseSTLFile: Could not read file '"));
    }

    void missingFileAndUnparsedReader()
    {
        STLReader r;
        std::string err;
        QCOMPARE(r.parseSTLFile((dir.path() + "/nope.stl").toStdWString(), err), -1);
        // A reader without a successful parseSTLFile() has nothing to read and must say so, not
        // return an empty mesh with code 0.
        STLReader fresh;
        TriangleMesh mesh;
        QCOMPARE(fresh.to_triangle_mesh(mesh, err), -1);
        QCOMPARE(err, std::string("no file find, need to parse file first"));
    }

    void binaryCases()
    {
        // Empty binary: 84 bytes with count 0.
        Outcome o = readFile("e.stl", binaryStl({}));
        QCOMPARE(o.read, 0);
        QCOMPARE(o.mesh.triangleCount(), 0);
        // Header that begins with "solid" is still binary; a zero normal is computed.
        o = readFile("s.stl", binaryStl({Tri{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}}, "solid but binary"));
        QCOMPARE(o.read, 0);
        // The binary road reports success with a small e, the ASCII rows with a capital one, and
        // the comparison minds the difference.
        QCOMPARE(o.error, std::string("No error"));
        QCOMPARE(o.mesh.triangleCount(), 1);
        QCOMPARE(o.mesh.triangles()[0].normal(), (Point3d{{0, 0, 1}}));
        QCOMPARE(o.mesh.maxCorner(), (Point3d{{1, 1, 0}}));
    }

    void truncatedOrHugeBinary()
    {
        // The size rule refuses both at analysis; a file that shrinks after
        // analysis is caught by the reader's own bounds check.
        QCOMPARE(readFile("t.stl", binaryStl({Tri{}, Tri{}}).left(84 + 50 + 20)).parse, -1);
        // This count asks for more than 107 billion bytes, which 32 bits cannot hold, so the size
        // sum must not wrap round to something that fits.
        QCOMPARE(readFile("h.stl", binaryStl({Tri{}}, "x", 0x7fffffff)).parse, -1);

        const QString path = writeFile(dir.path(), "shrink.stl", binaryStl({Tri{}, Tri{}, Tri{}}));
        STLReader r;
        std::string err;
        QCOMPARE(r.parseSTLFile(path.toStdWString(), err), 0);
        {
            // ReadWrite keeps the content, where WriteOnly would empty it. After the cut to 134
            // bytes the count still says 3 but one whole facet is left, and even that one must not
            // reach the mesh. The block closes the file before the reader goes on.
            QFile f(path);
            f.open(QIODevice::ReadWrite);
            f.resize(84 + 50);
        }
        TriangleMesh mesh;
        QCOMPARE(r.to_triangle_mesh(mesh, err), -1);
        QCOMPARE(err, std::string("binary data load fail..."));
        QCOMPARE(mesh.triangleCount(), 0);
    }

    void triangleRules()
    {
        Triangle t;
        // Length 5 is kept as given, 0.5 is scaled up to 1, and 0.0005 counts as no direction and
        // becomes (0, 0, 1).
        t.set_normal(Point3d{{0, 0, 5}});
        QCOMPARE(t.normal(), (Point3d{{0, 0, 5}}));
        t.set_normal(Point3d{{0, 0.5, 0}});
        QCOMPARE(t.normal(), (Point3d{{0, 1, 0}}));
        t.set_normal(Point3d{{0.0005, 0, 0}});
        QCOMPARE(t.normal(), (Point3d{{0, 0, 1}}));
        QVERIFY_EXCEPTION_THROWN(t.calculate_facet_normal(), std::runtime_error);
        QVERIFY(!t.check_triangle());
        for (int i = 0; i < 3; ++i)
            t.add_vertex(Point3d{{double(i), 0, 0}});
        QVERIFY_EXCEPTION_THROWN(t.add_vertex(Point3d{}), std::runtime_error);
        TriangleMesh m;
        Triangle two;
        two.add_vertex(Point3d{});
        QVERIFY_EXCEPTION_THROWN(m.add_triangle(two), std::runtime_error);
    }

    void progressStopsBeforeEnd()
    {
        // The same facet a thousand times: duplicates are kept, so the mesh has to count all 1000.
        std::vector<Tri> tris(1000, Tri{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0});
        const QString path = writeFile(dir.path(), "p.stl", binaryStl(tris));
        STLReader r;
        // Starts at -1, so the final 99 must have come from the reader. The reader is given the
        // address alone, so the counter has to outlive its calls.
        ProgressCounter progress{-1};
        r.processRate = &progress;
        std::string err;
        QCOMPARE(r.parseSTLFile(path.toStdWString(), err), 0);
        TriangleMesh mesh;
        QCOMPARE(r.to_triangle_mesh(mesh, err), 0);
        QCOMPARE(progress.load(), 99);
        QCOMPARE(mesh.triangleCount(), 1000);
    }
};

QTEST_GUILESS_MAIN(StlReaderTest)
#include "test_stl_reader.moc"
