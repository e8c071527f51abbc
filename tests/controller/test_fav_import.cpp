// The mesh-tools library's FAV import, called as the program calls it, on
// files written here: the surface of the filled voxels is closed, faces
// outwards and lies where the grid puts it, in every layer encoding; the
// colour map reaches the corners; bad files are refused with their reason
// and nothing returned. The program's importer makes one record per object
// of them, in the file's colours.
#include "engines/VEZAdav_64/VEZAdav_64.h"
#include "modelio/FileSupport.h"
#include "modelio/MeshLibraryImporter.h"
#include "tests/modelio/FavFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <map>

using namespace fixtures;

namespace {

struct Imported {
    int result = -99;
    float *vertices = nullptr;
    float *colours = nullptr;
    int *counts = nullptr;
    int objects = -1;
    void *others[2] = {reinterpret_cast<void *>(1), reinterpret_cast<void *>(1)};

    int triangles() const
    {
        int n = 0;
        for (int i = 0; i < objects; ++i)
            n += counts[i];
        return n;
    }
};

Imported importBytes(const QTemporaryDir &dir, const QByteArray &content, const char *name = "model.fav")
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    file.close();
    Imported out;
    void *colours = reinterpret_cast<void *>(1);
    out.result = importFileFav(QFile::encodeName(path).constData(), &out.vertices, &colours, &out.others[0],
                               &out.others[1], &out.counts, &out.objects);
    out.colours = static_cast<float *>(colours);
    return out;
}

// Closed and outward: every directed edge is matched by as many of its
// reverse (so no hole and no flipped facet), and the enclosed volume is
// positive.
bool closedOutward(const float *v, int first, int count, double &volume)
{
    using Point = std::array<float, 3>;
    std::map<std::pair<Point, Point>, int> edges;
    volume = 0;
    for (int f = first; f < first + count; ++f) {
        const float *a = v + 9 * f, *b = a + 3, *c = a + 6;
        volume += (double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1])
                   - double(a[1]) * (double(b[0]) * c[2] - double(b[2]) * c[0])
                   + double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0]))
            / 6;
        for (int k = 0; k < 3; ++k) {
            const float *p = a + 3 * k, *q = a + 3 * ((k + 1) % 3);
            ++edges[{Point{p[0], p[1], p[2]}, Point{q[0], q[1], q[2]}}];
            --edges[{Point{q[0], q[1], q[2]}, Point{p[0], p[1], p[2]}}];
        }
    }
    for (const auto &e : edges)
        if (e.second != 0)
            return false;
    return volume > 0;
}

void bounds(const float *v, int first, int count, float low[3], float high[3])
{
    for (int k = 0; k < 3; ++k) {
        low[k] = 1e30f;
        high[k] = -1e30f;
    }
    for (int i = 9 * first; i < 9 * (first + count); i += 3)
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], v[i + k]);
            high[k] = std::max(high[k], v[i + k]);
        }
}

// Three voxels in an L on a 2 x 2 x 2 grid, the fourth corner of the bottom
// layer and the whole top layer empty but for one voxel above the first.
FavObject lShape(const QByteArray &compression, int bits)
{
    FavObject o;
    o.size[0] = o.size[1] = o.size[2] = 2;
    o.origin[0] = -5;
    o.origin[1] = 10;
    o.origin[2] = 2.5;
    o.unit[0] = 2;
    o.unit[1] = 3;
    o.unit[2] = 0.5;
    o.values = {1, 2, 3, 0, 4, 0, 0, 0};
    o.compression = compression;
    o.bitsPerVoxel = bits;
    return o;
}

} // namespace

class FavImportTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void cleanup() { freeAllArray(); }

    // One voxel: six squares, twelve triangles, its box in millimetres.
    void oneVoxelIsAClosedBox()
    {
        FavObject o = favBlock(1, 1, 1, 2.0);
        o.origin[0] = 1;
        o.origin[1] = 2;
        o.origin[2] = 3;
        const Imported r = importBytes(dir, favDocument({o}));
        QCOMPARE(r.result, 0);
        QCOMPARE(r.objects, 1);
        QCOMPARE(r.counts[0], 12);
        QVERIFY(!r.colours);  // no colours in the file
        QVERIFY(!r.others[0] && !r.others[1]);
        double volume = 0;
        QVERIFY(closedOutward(r.vertices, 0, 12, volume));
        QCOMPARE(volume, 8.0);
        float low[3], high[3];
        bounds(r.vertices, 0, 12, low, high);
        QCOMPARE(QVector3D(low[0], low[1], low[2]), QVector3D(1, 2, 3));
        QCOMPARE(QVector3D(high[0], high[1], high[2]), QVector3D(3, 4, 5));
    }

    // The same voxels whatever the encoding and the voxel width: a face only
    // where filled meets empty or the grid's edge (4 voxels with 3 shared
    // sides: 4 * 6 - 2 * 3 = 18 squares, 36 triangles).
    void everyEncodingGivesTheSameSurface_data()
    {
        QTest::addColumn<QByteArray>("compression");
        QTest::addColumn<int>("bits");
        for (const char *c : {"none", "base64", "zlib"})
            for (int bits : {4, 8, 16})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 bit").arg(c).arg(bits))) << QByteArray(c) << bits;
    }

    void everyEncodingGivesTheSameSurface()
    {
        QFETCH(QByteArray, compression);
        QFETCH(int, bits);
        const Imported r = importBytes(dir, favDocument({lShape(compression, bits)}));
        QCOMPARE(r.result, 0);
        QCOMPARE(r.objects, 1);
        QCOMPARE(r.counts[0], 36);
        double volume = 0;
        QVERIFY(closedOutward(r.vertices, 0, 36, volume));
        QVERIFY(std::fabs(volume - 4 * 2 * 3 * 0.5) < 1e-4);
        float low[3], high[3];
        bounds(r.vertices, 0, 36, low, high);
        QCOMPARE(QVector3D(low[0], low[1], low[2]), QVector3D(-5, 10, 2.5f));
        QCOMPARE(QVector3D(high[0], high[1], high[2]), QVector3D(-1, 16, 3.5f));
        // Every facet's normal is one of the six axis directions.
        for (int t = 0; t < 36; ++t) {
            const float *a = r.vertices + 9 * t;
            const QVector3D n = QVector3D::crossProduct(QVector3D(a[3] - a[0], a[4] - a[1], a[5] - a[2]),
                                                        QVector3D(a[6] - a[0], a[7] - a[1], a[8] - a[2]))
                                    .normalized();
            QVERIFY(std::fabs(std::fabs(n.x()) + std::fabs(n.y()) + std::fabs(n.z()) - 1) < 1e-5f);
        }
    }

    // An odd number of 4-bit voxels packs into whole bytes.
    void oddFourBitLayers()
    {
        FavObject o = favBlock(3, 1, 1, 1.0);
        o.values = {1, 0, 5};
        o.compression = "base64";
        o.bitsPerVoxel = 4;
        const Imported r = importBytes(dir, favDocument({o}));
        QCOMPARE(r.result, 0);
        QCOMPARE(r.counts[0], 24);  // two separate voxels
    }

    // Two objects one after the other, each with its colours: RGB listed for
    // the filled voxels only, RGBA and grey scale; zlib and base64 layers.
    void objectsKeepTheirColours()
    {
        FavObject red = favBlock(2, 1, 1, 1.0, QByteArray("\xff\x00\x00", 3));
        red.compression = "zlib";
        red.colourCompression = "zlib";
        FavObject mixed = favBlock(2, 1, 2, 1.0);
        mixed.origin[0] = 10;
        mixed.values = {1, 0, 1, 1};  // three voxels: two below, one above the first
        mixed.compression = "base64";
        mixed.colourMode = "RGBA";
        mixed.colourCompression = "base64";
        mixed.colours = {QByteArray("\x00\x00\xff\x80", 4), QByteArray("\x00\xff\x00\xff", 4),
                         QByteArray("\x00\xff\x00\xff", 4)};
        FavObject grey = favBlock(1, 1, 1, 1.0);
        grey.origin[0] = 20;
        grey.colourMode = "GrayScale";
        grey.colours = {QByteArray("\x33")};
        const Imported r = importBytes(dir, favDocument({red, mixed, grey}));
        QCOMPARE(r.result, 0);
        QCOMPARE(r.objects, 3);
        QCOMPARE(r.counts[0], 20);
        QCOMPARE(r.counts[1], 28);
        QCOMPARE(r.counts[2], 12);
        QVERIFY(r.colours);
        for (int t = 0; t < 20; ++t)
            QCOMPARE(QVector3D(r.colours[9 * t], r.colours[9 * t + 1], r.colours[9 * t + 2]), QVector3D(1, 0, 0));
        // The second object: its bottom layer's first voxel blue, the rest green.
        int blue = 0, green = 0;
        for (int t = 20; t < 48; ++t) {
            const float *c = r.colours + 9 * t, *v = r.vertices + 9 * t;
            QCOMPARE(QVector3D(c[0], c[1], c[2]), QVector3D(c[6], c[7], c[8]));
            const float x = (v[0] + v[3] + v[6]) / 3, z = (v[2] + v[5] + v[8]) / 3;
            if (c[2] == 1) {
                ++blue;
                QVERIFY(x <= 11.0001f && z < 1);
            } else {
                ++green;
                QCOMPARE(QVector3D(c[0], c[1], c[2]), QVector3D(0, 1, 0));
            }
        }
        QCOMPARE(blue, 10);  // five sides of the blue voxel are open
        QCOMPARE(green, 18);
        QCOMPARE(r.colours[9 * 48], 0x33 / 255.0f);
        double volume = 0;
        QVERIFY(closedOutward(r.vertices, 20, 28, volume));
        QCOMPARE(volume, 3.0);
    }

    // Objects with no filled voxel add nothing; their neighbours come through.
    void emptyObjectsAreLeftOut()
    {
        FavObject empty = favBlock(2, 2, 1, 1.0);
        empty.values.fill(0);
        const Imported r = importBytes(dir, favDocument({empty, favBlock(1, 1, 1, 1.0)}));
        QCOMPARE(r.result, 0);
        QCOMPARE(r.objects, 1);
        QCOMPARE(r.counts[0], 12);
    }

    // Files refused, with the reason the library gives (1 unreadable,
    // 2 not a FAV document, 3 unknown version, 4 bad grid, 5 bad layer,
    // 6 too large): never a crash, nothing returned.
    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("reason");
        const QByteArray good = favDocument({lShape("none", 8)});
        auto edited = [&good](const QByteArray &from, const QByteArray &to) {
            QByteArray s = good;
            return s.replace(from, to);
        };
        QTest::newRow("missing file") << QByteArray() << 1;
        QTest::newRow("not XML") << QByteArray("solid cube\nendsolid\n") << 2;
        QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?><amf unit=\"mm\"/>") << 2;
        QTest::newRow("cut short") << good.left(good.size() / 2) << 2;
        QTest::newRow("entities")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE fav [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                          "<fav version=\"1.0\">&b;</fav>")
            << 2;
        QTest::newRow("version 2.0") << favDocument({lShape("none", 8)}, "2.0") << 3;
        QTest::newRow("no version") << edited(" version=\"1.0\">\n<metadata>", ">\n<metadata>") << 3;
        QTest::newRow("no dimension") << edited("<dimension><x>2</x><y>2</y><z>2</z></dimension>", "") << 4;
        QTest::newRow("zero dimension") << edited("<dimension><x>2</x>", "<dimension><x>0</x>") << 4;
        QTest::newRow("negative unit") << edited("<unit><x>2</x>", "<unit><x>-2</x>") << 4;
        QTest::newRow("unit not a number") << edited("<unit><x>2</x>", "<unit><x>two</x>") << 4;
        QTest::newRow("more memory than the machine has")
            << edited("<dimension><x>2</x><y>2</y><z>2</z>", "<dimension><x>4000000</x><y>4000000</y><z>2</z>") << 6;
        QTest::newRow("every side at the limit")
            << edited("<dimension><x>2</x><y>2</y><z>2</z>",
                      "<dimension><x>4294967295</x><y>4294967295</y><z>4294967295</z>")
            << 6;
        QTest::newRow("layer too short") << edited("<![CDATA[01020300]]>", "<![CDATA[010203]]>") << 5;
        QTest::newRow("layer too long") << edited("<![CDATA[01020300]]>", "<![CDATA[0102030000]]>") << 5;
        QTest::newRow("layer not hexadecimal") << edited("<![CDATA[01020300]]>", "<![CDATA[010203zz]]>") << 5;
        QTest::newRow("layer missing") << edited("<layer><![CDATA[04000000]]></layer>", "") << 5;
        QTest::newRow("layer too many")
            << edited("</voxel_map>", "<layer><![CDATA[00000000]]></layer></voxel_map>") << 5;
        QTest::newRow("no voxel map") << edited("<voxel_map compression", "<other compression")
                                             .replace("</voxel_map>", "</other>")
                                      << 5;
        QTest::newRow("unknown compression") << edited("compression=\"none\"", "compression=\"lz4\"") << 5;
        QTest::newRow("12 bits per voxel") << edited("bit_per_voxel=\"8\"", "bit_per_voxel=\"12\"") << 5;

        const QByteArray base64 = favDocument({lShape("base64", 8)});
        QTest::newRow("broken base64") << QByteArray(base64).replace("AQIDAA==", "AQ*DAA==") << 5;
        QTest::newRow("base64 cut") << QByteArray(base64).replace("AQIDAA==", "AQIDA") << 5;
        QTest::newRow("base64 too long") << QByteArray(base64).replace("AQIDAA==", "AQIDAAA=") << 5;
        const QByteArray zlib = favDocument({lShape("zlib", 8)});
        const QByteArray packed = favEncode(QByteArray("\x01\x02\x03\x00", 4), "zlib");
        QVERIFY(zlib.contains(packed));
        QTest::newRow("zlib not zlib") << QByteArray(zlib).replace(packed, "AQIDAA==") << 5;
        QTest::newRow("zlib inflating to more")
            << QByteArray(zlib).replace(packed, favEncode(QByteArray(5, '\1'), "zlib")) << 5;
        QByteArray broken = QByteArray::fromBase64(packed);
        broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 0x55);  // its checksum no longer matches
        QTest::newRow("zlib damaged") << QByteArray(zlib).replace(packed, broken.toBase64()) << 5;
        QTest::newRow("zlib cut") << QByteArray(zlib).replace(packed, broken.left(broken.size() - 6).toBase64()) << 5;

        FavObject coloured = favBlock(2, 1, 1, 1.0, QByteArray("\x10\x20\x30", 3));
        const QByteArray colourDoc = favDocument({coloured});
        QTest::newRow("colour layer too short")
            << QByteArray(colourDoc).replace("<![CDATA[102030102030]]>", "<![CDATA[1020301020]]>") << 5;
        QTest::newRow("colour map before the voxels")
            << QByteArray(colourDoc)
                   .replace("<voxel_map", "<color_map compression=\"none\" color_mode=\"RGB\"></color_map><voxel_map")
            << 5;
    }

    void badFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, reason);
        Imported r;
        if (content.isEmpty()) {
            void *colours = nullptr;
            r.result = importFileFav(QFile::encodeName(dir.filePath("absent.fav")).constData(), &r.vertices, &colours,
                                     &r.others[0], &r.others[1], &r.counts, &r.objects);
            r.colours = static_cast<float *>(colours);
        } else {
            r = importBytes(dir, content, "bad.fav");
        }
        QCOMPARE(r.result, reason);
        QVERIFY(!r.vertices && !r.colours && !r.counts && !r.others[0] && !r.others[1]);
        QCOMPARE(r.objects, 0);
    }

    // A colour map of a kind not read here leaves the voxels plain, and one
    // colour for every voxel of a layer (filled or not) is taken as well.
    void colourMapVariants()
    {
        FavObject o = favBlock(2, 1, 1, 1.0);
        o.values = {1, 0};
        o.colourMode = "Spectral";
        o.colours = {QByteArray("\x01\x02\x03", 3)};
        Imported r = importBytes(dir, favDocument({o}));
        QCOMPARE(r.result, 0);
        QVERIFY(!r.colours);
        freeAllArray();

        o.colourMode = "RGB";
        QByteArray every = favDocument({o});
        every.replace("<![CDATA[010203]]></layer>\n</color_map>", "<![CDATA[000000ffff00]]></layer>\n</color_map>");
        r = importBytes(dir, every);
        QCOMPARE(r.result, 0);
        QVERIFY(r.colours);
        QCOMPARE(QVector3D(r.colours[0], r.colours[1], r.colours[2]), QVector3D(0, 0, 0));
    }

    // Through the program's importer and model-file worker: one record per
    // object, its corners in the file's colours, facets facing out; a file
    // refused gives the failure text and no record.
    void recordsPerObjectInTheirColours()
    {
        FavObject red = favBlock(2, 1, 1, 1.0, QByteArray("\xff\0\0", 3));
        red.compression = red.colourCompression = "zlib";
        FavObject plain = favBlock(1, 1, 1, 2.0);
        plain.origin[0] = 5;
        const QString path = dir.filePath("two.fav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(favDocument({red, plain}));
        file.close();

        FileSupport::importers().meshLibrary = [](int type, const QString &p, ModelDataList &models, QString &error,
                                                  ProgressCounter *progress, QString *state,
                                                  const CancelFlag *cancelled, QString *) {
            MeshLibraryImporter importer;
            importer.libraryPath = QStringLiteral(VOZ_APP_DIR "/libVEZAdav_64.so");
            importer.progress = progress;
            importer.stateText = state;
            importer.cancelled = cancelled;
            return type == FILE_FAV ? importer.importFav(p, models, error) : -1;
        };
        FileSupport worker;
        ModelDataList models;
        worker.filePath = path;
        worker.fileType = FILE_FAV;
        worker.outputModels = &models;
        worker.run();
        QCOMPARE(worker.result, 1);
        QVERIFY(worker.success);
        QCOMPARE(models.size(), 2);
        QCOMPARE(models[0].triangleCount, 20);
        QCOMPARE(models[1].triangleCount, 12);
        for (const QVector4D &c : models[0].colors)
            QCOMPARE(c, QVector4D(1, 0, 0, 1));
        // A voxel without a colour in a file with colours is grey.
        QVERIFY(std::fabs(models[1].colors[0].x() - 0.7f) < 0.01f);
        for (int t = 0; t < 12; ++t) {
            const QVector3D *v = models[1].vertices.constData() + 3 * t;
            const QVector3D centre = (v[0] + v[1] + v[2]) / 3 - QVector3D(6, 1, 1);
            QVERIFY(QVector3D::dotProduct(models[1].normals[3 * t], centre) > 0);
        }

        QFile bad(dir.filePath("bad.fav"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(favDocument({red}, "2.0"));
        bad.close();
        MeshLibraryImporter importer;
        importer.libraryPath = QStringLiteral(VOZ_APP_DIR "/libVEZAdav_64.so");
        ModelDataList none;
        QString error;
        QCOMPARE(importer.importFav(bad.fileName(), none, error), -1);
        QCOMPARE(error, QString("load_failed_error"));
        QVERIFY(none.isEmpty());
    }
};

QTEST_GUILESS_MAIN(FavImportTest)
#include "test_fav_import.moc"
