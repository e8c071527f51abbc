// AMF files: the model record's maintenance steps, the texture channels, both
// readers, the writer, and the worker's zipped round trip with its archive
// safety rules.
#include "ModelRecordFixtures.h"
#include "ZipFixture.h"
#include "modelio/STLfile.h"
#include "modelio/amf/AMFFileFactoryReader.h"
#include "modelio/amf/AMFFileFactoryWriter.h"
#include "modelio/amf/AMFReader.h"
#include "modelio/amf/AmfFileBridge.h"
#include "modelio/amf/AmfModel.h"
#include "modelio/amf/AmfTextureChannels.h"

#include <JlCompress.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <unistd.h>

using namespace fixtures;

// Qt Test keeps the values of a data column in QVariants, so a type of our own has to be declared
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(std::vector<FaceRange>)

namespace {

// The rest goes after the objects, so materials and textures passed there stand later in the
// document than the volumes and triangles that name them.
QByteArray amfDocument(const QByteArray &objects, const QByteArray &rest = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<amf unit=\"millimeter\">\n" + objects + rest + "</amf>\n";
}

// The optional colour goes inside the vertex element, next to the coordinates, and so belongs to
// that vertex alone.
QByteArray vertex(float x, float y, float z, const QByteArray &color = QByteArray())
{
    return "<vertex><coordinates><x>" + QByteArray::number(x) + "</x><y>" + QByteArray::number(y) + "</y><z>"
        + QByteArray::number(z) + "</z></coordinates>" + color + "</vertex>";
}

// The indices are written unchecked, which lets a test name vertex -1 or one past the end.
QByteArray triangle(int a, int b, int c, const QByteArray &extra = QByteArray())
{
    return "<triangle><v1>" + QByteArray::number(a) + "</v1><v2>" + QByteArray::number(b) + "</v2><v3>"
        + QByteArray::number(c) + "</v3>" + extra + "</triangle>";
}

QByteArray color(float r, float g, float b)
{
    return "<color><r>" + QByteArray::number(r) + "</r><g>" + QByteArray::number(g) + "</g><b>"
        + QByteArray::number(b) + "</b></color>";
}

// An alpha id of -1 leaves the atexid attribute out altogether. The coordinates are fixed: the
// three corners get (0, 0), (1, 0) and (0, 1).
QByteArray texmap(int r, int g, int b, int a = -1)
{
    QByteArray t = "<texmap rtexid=\"" + QByteArray::number(r) + "\" gtexid=\"" + QByteArray::number(g)
        + "\" btexid=\"" + QByteArray::number(b) + "\"";
    if (a != -1)
        t += " atexid=\"" + QByteArray::number(a) + "\"";
    return t + "><utex1>0</utex1><utex2>1</utex2><utex3>0</utex3><vtex1>0</vtex1><vtex2>0</vtex2><vtex3>1</vtex3></texmap>";
}

// A square of two triangles; volume attributes and triangle extras optional.
QByteArray square(const QByteArray &objectAttributes, const QByteArray &volumeAttributes = QByteArray(),
                  const QByteArray &objectColor = QByteArray())
{
    // Both triangles use vertices 0 and 2, the ends of the diagonal, so the four vertices become
    // six corners once a reader expands them.
    return "<object " + objectAttributes + ">" + objectColor + "<mesh><vertices>" + vertex(0, 0, 0) + vertex(1, 0, 0)
        + vertex(1, 1, 0) + vertex(0, 1, 0) + "</vertices><volume " + volumeAttributes + ">" + triangle(0, 1, 2)
        + triangle(0, 2, 3) + "</volume></mesh></object>";
}

// The number of bytes is not checked against w x h, so a test can make a channel that is too short
// or too long for its size. The data is kept as base64 text, the form it has in the document.
AmfTexture channel(int id, int w, int h, const QByteArray &bytes)
{
    AmfTexture t;
    t.id = id;
    t.width = w;
    t.height = h;
    t.type = QStringLiteral("grayscale");
    t.data = bytes.toBase64();
    return t;
}

// The data goes in as it is, since channel() has already encoded it.
QByteArray textureElement(const AmfTexture &t)
{
    return "<texture id=\"" + QByteArray::number(t.id) + "\" width=\"" + QByteArray::number(t.width)
        + "\" height=\"" + QByteArray::number(t.height) + "\" depth=\"1\" tiled=\"1\" type=\"grayscale\">" + t.data
        + "</texture>";
}

// Each face names the same three points, which lie on one line. That is enough for tests that look
// at face counts, ranges and colours and not at the shape.
AmfModel facesModel(int faces)
{
    AmfModel m;
    m.setIndexMode(1);
    for (int i = 0; i < 3; ++i)
        m.addVertex(QVector3D(float(i), 0, 0));
    for (int f = 0; f < faces; ++f)
        m.addFace({0, 1, 2});
    return m;
}

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and System are asked for so that dot files and broken links left behind are listed too.
// Empty folders are not listed.
QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

// Runs the model-file worker on an AMF path: mode 0 reads into models, 1
// writes them; returns the worker's result.
int runWorker(const QString &path, int mode, ModelDataList &models)
{
    // run() is called directly, so the work is done in the test's own thread and the result can be
    // read on the next line. The worker only borrows the list, which the caller keeps alive.
    FileSupport w;
    w.filePath = path;
    w.fileType = FILE_AMF;
    w.mode = mode;
    w.outputModels = &models;
    w.run();
    return w.result;
}

int readThroughWorker(const QString &path, ModelDataList &out)
{
    return runWorker(path, 0, out);
}

// The list is taken by value because the worker wants a pointer to one it may change; callers can
// then pass a const list or a braced one.
int writeThroughWorker(const QString &path, ModelDataList records)
{
    return runWorker(path, 1, records);
}

}  // namespace

// Qt Test calls initTestCase first and then the other slots in the order they are declared,
// running a slot once for each row of its _data partner. The tests share one temporary folder, so
// a file made by one is still there for those after it. Tests that compare folder listings
// therefore compare before with after, or look only at the private temporary folder.
class AmfFilesTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Lies inside dir, and the worker tests expect to find no file in it after a read or a write.
    QString privateTemp;

    // Gives back the full path, so a call can stand directly as the argument of a read.
    QString file(const QString &name, const QByteArray &bytes) { return writeFile(dir.filePath(name), bytes); }

private slots:
    void initTestCase()
    {
        // Private temporary folders of the reads land here, so a test can
        // see that none stays behind.
        privateTemp = dir.filePath("tmp");
        QDir().mkpath(privateTemp);
        // Qt looks up TMPDIR when it is asked for the temporary folder, so this has to come before
        // the first read. The member dir was made earlier, with the test object, and so stays in
        // the system's own temporary folder.
        qputenv("TMPDIR", privateTemp.toUtf8());
    }

    // ------------------------------------------------------------ model record

    void beginFaceRange_data()
    {
        // The new range starts at the last face added so far. With five faces that is face 4, so
        // faces 0 to 3 first get a range with material -1 and the new range has index 1. A single
        // face leaves nothing to cover before it, which gives index 0. Without faces no range is
        // made and the result is -1.
        QTest::addColumn<int>("faces");
        QTest::addColumn<int>("returned");
        QTest::addColumn<std::vector<FaceRange>>("ranges");
        QTest::newRow("five faces") << 5 << 1 << std::vector<FaceRange>{{0, 3, -1}, {4, 4, 7}};
        QTest::newRow("one face") << 1 << 0 << std::vector<FaceRange>{{0, 0, 7}};
        QTest::newRow("no faces") << 0 << -1 << std::vector<FaceRange>{};
    }

    void beginFaceRange()
    {
        QFETCH(int, faces);
        QFETCH(int, returned);
        QFETCH(std::vector<FaceRange>, ranges);
        // facesModel sets no ranges, so those compared below all come from this one call.
        AmfModel m = facesModel(faces);
        QCOMPARE(m.beginFaceRange(7), returned);
        QVERIFY(m.faceRanges() == ranges);
    }

    void detectColorBinding_data()
    {
        // The expected codes, as the rows use them: 1 when the whole mesh looks alike, 2 when
        // vertices differ, 3 when faces differ, and 0 for vertex colours that are alike but have
        // not been folded into the faces.
        QTest::addColumn<QList<int>>("faceColors");    // per face: palette index, -1 none
        QTest::addColumn<QList<int>>("vertexColors");  // per vertex: palette index, -1 none
        QTest::addColumn<bool>("fold");
        QTest::addColumn<int>("binding");
        QTest::newRow("no colour") << QList<int>{-1, -1} << QList<int>{-1, -1, -1, -1} << false << 1;
        QTest::newRow("faces alike") << QList<int>{0, 0} << QList<int>{-1, -1, -1, -1} << false << 1;
        QTest::newRow("faces differ") << QList<int>{0, 1} << QList<int>{-1, -1, -1, -1} << false << 3;
        QTest::newRow("vertices differ") << QList<int>{-1, -1} << QList<int>{0, 1, 0, 1} << false << 2;
        QTest::newRow("vertices alike") << QList<int>{-1, -1} << QList<int>{1, 1, 1, 1} << false << 0;
        // Same colours as the row before. Folding moves the shared colour to the faces, and two
        // faces alike count as one look, so 0 becomes 1.
        QTest::newRow("vertices alike, folded") << QList<int>{-1, -1} << QList<int>{1, 1, 1, 1} << true << 1;
        // A coloured face beside a plain one counts as a difference, just as two colours do.
        QTest::newRow("some faces, plain vertices") << QList<int>{0, -1} << QList<int>{-1, -1, -1, -1} << false << 3;
        // Only vertex 3 is blue, and only the second triangle (0, 2, 3) uses it. Its corners
        // disagree, so folding cannot give that face one colour and the binding stays per vertex.
        QTest::newRow("per-vertex, folded") << QList<int>{-1, -1} << QList<int>{0, 0, 0, 1} << true << 2;
    }

    void detectColorBinding()
    {
        QFETCH(QList<int>, faceColors);
        QFETCH(QList<int>, vertexColors);
        QFETCH(bool, fold);
        QFETCH(int, binding);
        const QVector4D palette[2] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        AmfModel m;
        m.setIndexMode(1);
        for (int v = 0; v < vertexColors.size(); ++v) {
            // Vertices 0 to 3 land on (0, 0), (1, 0), (0, 1) and (1, 1), so no two share a
            // position and only the colours decide the result.
            const QVector3D p(float(v % 2), float(v / 2), 0);
            if (vertexColors[v] >= 0)
                m.addVertex(p, palette[vertexColors[v]]);
            else
                m.addVertex(p);
        }
        const std::vector<int> corners[2] = {{0, 1, 2}, {0, 2, 3}};
        for (int f = 0; f < 2; ++f) {
            if (faceColors[f] >= 0)
                m.addFace(corners[f], std::nullopt, palette[faceColors[f]]);
            else
                m.addFace(corners[f]);
        }
        if (fold)
            m.foldVertexColorsIntoFaces();
        // The leading colons pick the free function; without them the name would mean this test
        // method. A null model is accepted and gives 0.
        QCOMPARE(::detectColorBinding(&m), binding);
        QCOMPARE(::detectColorBinding(nullptr), 0);
    }

    void convertToIndexedMesh_data()
    {
        QTest::addColumn<int>("colors");  // colours given, of 6 positions
        QTest::addColumn<bool>("textured");
        QTest::addColumn<bool>("converted");
        // Compared only in rows that convert; the 0 in the other rows is never looked at.
        QTest::addColumn<int>("records");
        QTest::newRow("shared corners") << 6 << false << true << 4;
        QTest::newRow("textured") << 6 << true << false << 0;
        QTest::newRow("fewer colours") << 5 << false << false << 0;
    }

    void convertToIndexedMesh()
    {
        QFETCH(int, colors);
        QFETCH(bool, textured);
        QFETCH(bool, converted);
        QFETCH(int, records);
        AmfModel m;
        // The flat corners of two triangles that form a square. Corners 3 and 4 repeat corners 0
        // and 2 in position and colour, so six corners merge into four records.
        const QVector3D p[6] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        std::vector<QVector3D> positions(p, p + 6);
        m.setVertices(positions);
        m.setColors(std::vector<QVector4D>(std::size_t(colors), QVector4D(1, 0, 0, 1)));
        if (textured)
            m.addContentFlags(ContentTexture);
        QCOMPARE(::convertToIndexedMesh(&m), converted);
        if (converted) {
            QCOMPARE(int(m.vertexRecordCount()), records);
            QCOMPARE(int(m.faceCount()), 2);
            QCOMPARE(m.indexMode(), 1);
            // Read corner by corner through the faces, the model must still give the six positions
            // in their first order, although only four records are stored.
            QCOMPARE(m.vertices(), positions);
        } else {
            // A refused model has to stay as it was: not indexed, with its positions untouched.
            QCOMPARE(m.indexMode(), 0);
            QCOMPARE(m.flatVertices(), positions);
        }
        AmfModel empty;
        QVERIFY(!::convertToIndexedMesh(&empty));
    }

    void compactionKeepsFirstReferenceOrder()
    {
        AmfModel m;
        m.setIndexMode(1);
        const QVector4D red(1, 0, 0, 1), blue(0, 0, 1, 1);
        // The x values 5, 1, 5, -0, 0 shrink to 5, 1, 0 in the order they first appear, and the
        // colours blue, red, blue, red, red to blue, red. Sorting the values instead would give
        // another order and break the comparisons below.
        m.addVertex({5, 0, 0}, blue);
        m.addVertex({1, 0, 0}, red);
        m.addVertex({5, 0, 0}, blue);  // duplicate of the first
        m.addVertex({-0.0f, 0, 0}, red);
        m.addVertex({0.0f, 0, 0}, red);  // equal to -0 as a float
        m.addFace({0, 1, 2}, std::nullopt, red);
        m.addFace({2, 3, 4});
        m.compactAttributes(true, false, true);
        QCOMPARE(m.flatVertices(), (std::vector<QVector3D>{{5, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
        QCOMPARE(m.flatColors(), (std::vector<QVector4D>{blue, red}));
        // The indices have to follow the shortened arrays: the last record now points to position
        // 2, and red, the colour of face 0, is entry 1 after blue.
        QCOMPARE(m.vertexRecord(4)->positionIndex, 2);
        QCOMPARE(m.face(0)->colorIndex, 1);

        // A colour referenced by nothing stays.
        AmfModel single = facesModel(1);
        single.setSingleColor(QVector4D(0, 1, 0, 1));
        single.compactAttributes(true, false, true);
        QCOMPARE(single.flatColors(), std::vector<QVector4D>{QVector4D(0, 1, 0, 1)});
        QCOMPARE(single.colorBinding(), int(BindingOverall));
    }

    // -------------------------------------------------------- texture channels

    void mergeAndSplitChannels()
    {
        std::map<int, AmfTexture> textures;
        // Read side by side, the first three channels give the texels red, green, blue and white,
        // row by row. The lengths are passed because the bytes contain zeros, at which a plain C
        // string would end.
        textures[0] = channel(0, 2, 2, QByteArray("\xff\x00\x00\xff", 4));
        textures[1] = channel(1, 2, 2, QByteArray("\x00\xff\x00\xff", 4));
        textures[2] = channel(2, 2, 2, QByteArray("\x00\x00\xff\xff", 4));
        textures[3] = channel(3, 4, 4, QByteArray(16, '\x80'));
        textures[4] = channel(4, 2, 2, QByteArray(3, '\x80'));  // short of width x height
        textures[5] = channel(5, 2, 2, QByteArray(8, '\x80'));  // longer base64 text
        const TextureMaterial merged = mergeChannelTextures(textures, AmfTexMap{0, 1, 2, -1});
        QVERIFY(merged.hasTexture);
        const QImage image = merged.texture.image();
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(image.pixel(0, 0), qRgba(255, 0, 0, 255));
        QCOMPARE(image.pixel(1, 0), qRgba(0, 255, 0, 255));
        QCOMPARE(image.pixel(0, 1), qRgba(0, 0, 255, 255));
        QCOMPARE(image.pixel(1, 1), qRgba(255, 255, 255, 255));
        // An alpha id naming no texture merges as opaque.
        QCOMPARE(mergeChannelTextures(textures, AmfTexMap{0, 1, 2, 9}).texture.image(), image);

        // In order: green has another size, blue names no texture, the channels hold 3 bytes where
        // 2 x 2 needs 4, the alpha text is longer than the others, and red is missing. An unknown
        // id is forgiven for alpha, as shown above, but not for a colour channel.
        const AmfTexMap refused[] = {{0, 3, 2, -1}, {0, 1, 7, -1}, {4, 4, 4, -1}, {0, 1, 2, 5}, {-1, 1, 2, -1}};
        for (const AmfTexMap &map : refused) {
            const TextureMaterial none = mergeChannelTextures(textures, map);
            QVERIFY(!none.hasColorOrTexture());
            QVERIFY(none.texture.image().isNull());
        }

        // The three components differ, so channels returned in the wrong order would show. Being
        // opaque, the pixel gives three channels and no alpha.
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.setPixel(0, 0, qRgba(30, 20, 10, 255));
        QList<AmfTexture> out;
        splitChannelTextures(pixel, out);
        QCOMPARE(out.size(), 3);
        const QByteArray expected[] = {QByteArray(1, char(30)), QByteArray(1, char(20)), QByteArray(1, char(10))};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(QByteArray::fromBase64(out[i].data), expected[i]);
            QCOMPARE(out[i].type, QStringLiteral("grayscale"));
            QCOMPARE(out[i].width, 1);
        }
        // Any alpha below 255 in the image calls for a fourth channel; here it holds the single
        // byte 128.
        pixel.setPixel(0, 0, qRgba(30, 20, 10, 128));
        out.clear();
        splitChannelTextures(pixel, out);
        QCOMPARE(out.size(), 4);
        QCOMPARE(QByteArray::fromBase64(out[3].data), QByteArray(1, char(128)));
        out.clear();
        // A null image is accepted and gives no channels.
        splitChannelTextures(QImage(), out);
        QVERIFY(out.isEmpty());

        AmfTexture other = textures[1];
        // Only the id is changed, and the texture is still found: the comparison goes by content
        // and not by id.
        other.id = 42;
        QCOMPARE(findEqualTexture(other, QList<AmfTexture>{textures[0], textures[1]}), 1);
        QCOMPARE(findEqualTexture(textures[3], QList<AmfTexture>{textures[0]}), -1);
    }

    void semiTransparentTexelsSurviveSplitAndMerge()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        // The nearly or fully transparent texels matter most. If colours were multiplied by alpha
        // on the way, (10, 20, 30, 0) would come back as black.
        const QRgb texels[6] = {qRgba(200, 100, 50, 128), qRgba(10, 20, 30, 0),   qRgba(255, 255, 255, 1),
                                qRgba(1, 2, 3, 254),      qRgba(90, 80, 70, 255), qRgba(0, 0, 0, 77)};
        for (int i = 0; i < 6; ++i)
            image.setPixel(i % 3, i / 3, texels[i]);
        QList<AmfTexture> channels;
        splitChannelTextures(image, channels);
        std::map<int, AmfTexture> textures;
        // The keys are the list positions, so the map {0, 1, 2, 3} below names red, green, blue
        // and alpha in the order the split returns them.
        for (int i = 0; i < channels.size(); ++i)
            textures[i] = channels[i];
        const QImage merged = mergeChannelTextures(textures, AmfTexMap{0, 1, 2, 3}).texture.image();
        QCOMPARE(merged.format(), QImage::Format_ARGB32);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(merged.pixel(i % 3, i / 3), texels[i]);
    }

    // ------------------------------------------- loader front's stream reader

    void streamReaderChecksFiles()
    {
        AMFReader reader;
        QCOMPARE(reader.readerName(), QStringLiteral("AMF Reader"));
        QCOMPARE(reader.supportedSuffixes(), QStringList{"amf"});
        const QByteArray doc = amfDocument(square(""));
        // The suffix is matched without regard to case. The next line offers the same bytes as
        // .xml and is refused, so the name decides here and not the content.
        QVERIFY(reader.check(file("upper.AMF", doc)));
        QVERIFY(!reader.check(file("plain.xml", doc)));
        QCOMPARE(reader.errorString(), QStringLiteral("Invalid File Extension Name"));
        QFile::remove(dir.filePath("zipped.amf"));
        // This reader takes plain XML only. A zipped document passes for an .amf file by name and
        // then fails on its content, whereas the worker unpacks it.
        writeZip(dir.filePath("zipped.amf"), {{"a.amf", doc}});
        QVERIFY(!reader.read(dir.filePath("zipped.amf")));
        QCOMPARE(reader.errorString(), QStringLiteral("Cannot read the Content."));
        QVERIFY(reader.models().empty());
    }

    void streamReaderObjectsAndColours()
    {
        const QByteArray red = color(1, 0, 0);
        const QByteArray doc = amfDocument(
            square("id=\"7\"", "materialid=\"5\"")                  // material colour only
                + square("id=\"3\"", "", color(0, 1, 0))            // object colour only
                + square("id=\"3\"")                                // duplicate id: dropped
                + "<object id=\"9\"><mesh><vertices>" + vertex(0, 0, 0, color(0, 0, 1)) + vertex(1, 0, 0, red)
                + vertex(0, 1, 0, red) + "</vertices><volume materialid=\"5\">" + triangle(0, 1, 2)
                + "</volume></mesh></object>",
            "<material id=\"5\">" + red + "</material><metadata type=\"cad\">VOZuveza</metadata>");
        AMFReader reader;
        QVERIFY(reader.read(file("colours.amf", doc)));
        QVERIFY(reader.isOwnFile());
        const std::vector<ModelVUR3D> models = reader.models();
        // Four objects were written, with the ids 7, 3, 3 and 9. The second 3 is dropped and the
        // others come out sorted by id, not in document order.
        QCOMPARE(models.size(), std::size_t(3));
        QCOMPARE(models[0].objectIndex(), 3);  // ascending ids
        // Green shows that the first object with id 3 was kept, because the dropped one had no
        // colour.
        QCOMPARE(models[0].color(), QColor(Qt::green));
        QCOMPARE(models[0].binding(ContentColors), int(BindingOverall));
        QCOMPARE(models[1].objectIndex(), 7);
        QVERIFY(models[1].hasColors());
        // Material 5 stands after the object that names it, so the colour can only be resolved
        // once the materials have been read. It then covers the six corners of both triangles.
        QCOMPARE(models[1].colors(), std::vector<QVector4D>(6, QVector4D(1, 0, 0, 1)));
        // Vertex colours win over the volume's material.
        QCOMPARE(models[2].binding(ContentColors), int(BindingPerVertex));
        QCOMPARE(models[2].colors()[0], QVector4D(0, 0, 1, 1));
        QCOMPARE(models[1].vertices().size(), std::size_t(6));
    }

    void streamReaderTexturedRunsAndGroups()
    {
        QByteArray triangles;
        // Faces 0 to 3 have no texture, 4 to 9 use channels 0, 1, 2, and 10 and 11 use channels 3,
        // 4, 5. Each run becomes one face range, and the two sets of channels become materials 0
        // and 1.
        for (int f = 0; f < 12; ++f)
            triangles += triangle(0, 1, 2, f < 4 ? QByteArray() : f < 10 ? texmap(0, 1, 2) : texmap(3, 4, 5));
        QByteArray textures;
        // Each channel is a single byte of 40 times its id, so channels 3, 4 and 5 merge into the
        // pixel (120, 160, 200) expected for the second material.
        for (int id = 0; id < 6; ++id)
            textures += textureElement(channel(id, 1, 1, QByteArray(1, char(40 * id))));
        const QByteArray groups = "<metadata type=\"VOZuveza.Group\"><layer id=\"1\"><parent id=\"4\"><child>3,,7,</child>"
                                  "</parent><parent id=\"5\"><child>2</child></parent></layer></metadata>";
        const QByteArray doc = amfDocument("<object id=\"0\"><mesh><vertices>" + vertex(0, 0, 0) + vertex(1, 0, 0)
                                               + vertex(0, 1, 0) + "</vertices><volume>" + triangles
                                               + "</volume></mesh></object>",
                                           textures + groups);
        AMFReader reader;
        QVERIFY(reader.read(file("runs.amf", doc)));
        const ModelVUR3D m = reader.models().at(0);
        QCOMPARE(m.faceRanges(), (std::vector<FaceRange>{{0, 3, -1}, {4, 9, 0}, {10, 11, 1}}));
        QVERIFY(m.hasTexture());
        QCOMPARE(m.materials().size(), std::size_t(2));
        QCOMPARE(m.materials()[1].texture.image().pixel(0, 0), qRgba(120, 160, 200, 255));
        // Corner 13 is the second corner of face 4, the first textured face: 4 x 3 + 1. The texmap
        // gives that corner (1, 0).
        QCOMPARE(m.texCoords()[13], QVector2D(1, 0));
        const std::vector<GroupLayer> layers = reader.groupLayers();
        QCOMPARE(layers.size(), std::size_t(1));
        QCOMPARE(layers[0].id, 1u);
        // The text "3,,7," has four items, two of them empty, and this reader takes an empty item
        // as 0.
        QCOMPARE(layers[0].parents[0].children, (std::vector<unsigned>{3, 0, 7, 0}));
        QCOMPARE(layers[0].parents[1].id, 5u);

        // Through the loader front: one group-history table per layer.
        STLfile loader;
        loader.loadFile(dir.filePath("runs.amf"));
        QCOMPARE(loader.fileType(), STL_AMF);
        const GroupHistory history = loader.groupHistory();
        QCOMPARE(history.size(), std::size_t(1));
        QCOMPARE(history[0].size(), std::size_t(2));
        QCOMPARE(history[0][0].id, 4);
        QCOMPARE(history[0][0].memberIndices, (std::vector<std::int32_t>{3, 0, 7, 0}));
        QCOMPARE(loader.objectRecords().size(), std::size_t(1));
    }

    void readersRefuseBadTriangles_data()
    {
        QTest::addColumn<QByteArray>("triangleXml");
        // The mesh has three vertices, so 2 is the highest valid index and 3 is the first one past
        // it.
        QTest::newRow("index equal to the vertex count") << triangle(0, 3, 1);
        QTest::newRow("negative index") << triangle(0, -1, 1);
        QTest::newRow("missing corner") << QByteArray("<triangle><v1>0</v1><v2>1</v2></triangle>");
    }

    void readersRefuseBadTriangles()
    {
        QFETCH(QByteArray, triangleXml);
        // A good triangle comes before the bad one, so a reader has already taken in part of the
        // mesh when it fails. It must still hand out no model at all.
        const QByteArray doc = amfDocument("<object><mesh><vertices>" + vertex(0, 0, 0) + vertex(1, 0, 0)
                                           + vertex(0, 1, 0) + "</vertices><volume>" + triangle(0, 1, 2) + triangleXml
                                           + "</volume></mesh></object>");
        const QString path = file("bad.amf", doc);
        AMFReader stream;
        QVERIFY(!stream.read(path));
        QVERIFY(stream.models().empty());
        // The worker's reader is another class with the same short name, told apart only by its
        // namespace. Both have to refuse the same file.
        AMFFileFactory::AMFReader worker;
        QVERIFY(!worker.read(path));
        QVERIFY(worker.models().isEmpty());
    }

    // ---------------------------------------------------- worker's RapidXML reader

    void workerReaderTables()
    {
        const QByteArray doc = amfDocument(
            "<object><mesh><vertices>" + vertex(0, 0, 0) + vertex(1, 0, 0) + vertex(0, 1, 0) + vertex(1, 1, 0)
                + "</vertices><volume materialid=\"1\">" + triangle(0, 1, 2) + "</volume><volume materialid=\"2\">"
                + triangle(1, 3, 2) + triangle(1, 3, 2, color(0, 0, 1)) + "</volume></mesh></object>"
                + square("") + square("id=\"-4\""),  // no id and a negative one: both id 0, dropped
            "<material id=\"1\">" + color(1, 0, 0) + "</material><material id=\"2\">" + color(0, 1, 0)
                + "</material><material id=\"3\"/><metadata type=\"VOZuveza.Group\"><layer id=\"0\"><parent id=\"2\">"
                  "<child>3,4,x,6</child></parent></layer></metadata><metadata type=\"cad\">other</metadata>");
        AMFFileFactory::AMFReader reader;
        QVERIFY(reader.read(file("tables.amf", doc)));
        QCOMPARE(reader.generatorText(), QStringLiteral("other"));
        // Maps each material id to the face ranges that use it: volume 1 is range 0 and volume 2
        // is range 1. Material 3 is defined but used by no volume, so it has no entry.
        QCOMPARE(reader.rangesOfMaterialIds(), (std::map<int, std::vector<int>>{{1, {0}}, {2, {1}}}));
        const QList<AmfModel> models = reader.models();
        // The first object has no id either and so takes 0, which makes the two squares after it
        // duplicates.
        QCOMPARE(models.size(), 1);
        // From "3,4,x,6" the item that is not a number is left out, not read as 0.
        QCOMPARE(reader.groupLayers().at(0).parents.at(0).members, (std::vector<unsigned>{3, 4, 6}));
        // Two material ids: faces without a colour take their volume's.
        const std::vector<QVector4D> corners = models[0].colors();
        // Corners 0, 3 and 6 each begin a triangle. The first is red from material 1 and the
        // second green from material 2; the third also lies in the volume of material 2, but its
        // own blue wins.
        QCOMPARE(corners[0], QVector4D(1, 0, 0, 1));
        QCOMPARE(corners[3], QVector4D(0, 1, 0, 1));
        QCOMPARE(corners[6], QVector4D(0, 0, 1, 1));
    }

    // A document in a single-byte code page reads as one in UTF-8 does.
    void workerReaderSingleByteEncoding()
    {
        // Byte E9 is an accented e in windows-1252 but cannot stand alone in UTF-8, so the text
        // comes out right only if the declared encoding is honoured.
        QByteArray doc = amfDocument(square("id=\"1\""), "<metadata type=\"cad\">Caf\xe9</metadata>");
        doc.replace("encoding=\"utf-8\"", "encoding=\"windows-1252\"");
        AMFFileFactory::AMFReader reader;
        QVERIFY2(reader.read(file("latin.amf", doc)), qPrintable(reader.errorString()));
        QCOMPARE(reader.generatorText(), QStringLiteral("Caf\u00e9"));
        QCOMPARE(reader.models().size(), 1);
    }

    void workerReaderRefusals_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("error");
        // The second object is a good one, so this row shows that a first object without a mesh is
        // enough to refuse the file.
        QTest::newRow("first object without mesh")
            << amfDocument("<object id=\"1\"/>" + square("id=\"2\"")) << "Basic Content Cannot be found";
        // XML names are case-sensitive, so a capitalised Object is not an object to the reader,
        // although the document is well formed.
        QTest::newRow("capitalised object") << amfDocument("<Object><mesh><vertices>" + vertex(0, 0, 0)
                                                           + "</vertices></mesh></Object>")
                                            << "Basic Content Cannot be found";
        // An empty error means that the reader reports this failure by its return value and leaves
        // no message.
        QTest::newRow("vertex without coordinates")
            << amfDocument("<object><mesh><vertices>" + vertex(0, 0, 0) + "<vertex/></vertices></mesh></object>") << "";
        QTest::newRow("not XML") << QByteArray("<amf><object>") << "";
        // Each x is replaced by an opening tag, which gives 5000 elements inside one another, none
        // of them closed. The reader has to turn this down and not run out of stack, as a parser
        // that calls itself for each level could.
        QTest::newRow("nested too deeply") << amfDocument(QByteArray(5000, 'x').replace("x", "<a>")) << "";
    }

    void workerReaderRefusals()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, error);
        AMFFileFactory::AMFReader reader;
        QVERIFY(!reader.read(file("refused.amf", document)));
        QCOMPARE(reader.errorString(), error);
    }

    void emptyColorIsOpaqueBlack()
    {
        // The colour element is present but has no components: red, green and blue count as 0 and
        // alpha as full.
        const QByteArray doc = amfDocument(square("", "", "<color/>"));
        AMFFileFactory::AMFReader reader;
        QVERIFY(reader.read(file("black.amf", doc)));
        QCOMPARE(reader.models().at(0).color(), QColor(Qt::black));
    }

    // ------------------------------------------------------------------ writer

    void writerDocumentLayout()
    {
        AmfModel grey;
        grey.setIndexMode(1);
        grey.addVertex({0, 0, 0});
        // A general number format would print this as -5e-05. The writer is expected to use six
        // fixed decimals, which gives -0.000050.
        grey.addVertex({-0.00005f, 1.5f, 0});
        grey.addVertex({0, 1, 0});
        grey.addFace({0, 1, 2}, std::nullopt, std::nullopt, TexCoordTriple{grey.addTexCoord({0, 0}),
                                                                             grey.addTexCoord({1, 0}),
                                                                             grey.addTexCoord({0, 1})});
        TextureMaterial material;
        QImage image(2, 2, QImage::Format_ARGB32);
        // Equal red, green and blue make three identical channels, so one stored texture can serve
        // all three ids. The fill is opaque, so no alpha channel is due either.
        image.fill(qRgb(77, 77, 77));
        material.texture.setImage(image);
        material.hasTexture = true;
        grey.addMaterial(material);
        grey.setFaceRanges({{0, 0, 0}});
        grey.addContentFlags(ContentTexture);
        AmfModel faces = facesModel(2);  // per-face colours, one nearly opaque
        // An alpha of 0.999999 is still below 1 and must be written out, while the full alpha of
        // the other face is left out. That is why exactly one alpha element is counted below.
        faces.setFaceColorIndex(0, faces.addColor(QVector4D(1, 0, 0, 0.999999f)));
        faces.setFaceColorIndex(1, faces.addColor(QVector4D(0, 0, 1, 1)));
        // The grey model goes in twice to show that the second object reuses the texture of the
        // first: one texture element, named by two texture maps.
        QList<AmfModel> models{grey, grey, faces};
        AMFFileFactory::AMFWriter writer;
        QVERIFY(writer.writerName().isNull());
        QVERIFY(!writer.check(dir.filePath("x")));
        QVERIFY(writer.write(dir.filePath("grey.amf"), models));
        const QByteArray text = fileBytes(dir.filePath("grey.amf"));
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<amf unit=\"millimeter\">\n\t<metadata "
                                "type=\"cad\">VOZuveza</metadata>\n"));
        QCOMPARE(text.count("<texture "), 1);  // grey: one channel texture, shared by both objects
        QCOMPARE(text.count("rtexid=\"0\" gtexid=\"0\" btexid=\"0\">"), 2);
        QVERIFY(!text.contains("atexid"));
        QVERIFY(text.contains("<x>-0.000050</x>"));
        QVERIFY(text.contains("<y>1.500000</y>"));
        QCOMPARE(text.count("<a>"), 1);
        QVERIFY(text.contains("<a>0.999999</a>"));

        QList<AmfModel> none;
        // An empty list is no failure: the result is a complete document that holds only the
        // metadata.
        QVERIFY(writer.write(dir.filePath("empty.amf"), none));
        QCOMPARE(fileBytes(dir.filePath("empty.amf")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<amf unit=\"millimeter\">\n\t<metadata "
                            "type=\"cad\">VOZuveza</metadata>\n</amf>\n\n"));
    }

    void writerKeepsFacesOfUnwritableMaterials()
    {
        AmfModel m = facesModel(3);
        m.addMaterial(TextureMaterial());  // neither image nor colour
        // The range ties the three faces to a material that has nothing to write. They must still
        // come out, as plain triangles without a texture map, and not vanish with the material.
        m.setFaceRanges({{0, 2, 0}});
        m.addContentFlags(ContentTexture);
        QList<AmfModel> models{m};
        AMFFileFactory::AMFWriter writer;
        QVERIFY(writer.write(dir.filePath("plain.amf"), models));
        QCOMPARE(fileBytes(dir.filePath("plain.amf")).count("<triangle>"), 3);
    }

    // ------------------------------------------------ worker road and archives

    void roundTripThroughWorker()
    {
        ModelDataRecord perVertex = strip(3);
        // Red runs through 0, 0.5 and 1 over the corners of each triangle, so the colour cannot be
        // reduced to one for a face. These values are exact in a few decimals, so the text form
        // does not change them.
        for (int i = 0; i < perVertex.colors.size(); ++i)
            perVertex.colors[i] = QVector4D(float(i % 3) / 2, 0.25f, 1, 1);
        ModelDataRecord perFace = strip(4);  // corners of a triangle alike, triangles differ
        ModelDataRecord texturedRecord = strip(4, true);
        // Three by two, so that a swapped width and height would show. The half-transparent and
        // the fully transparent pixel below make the alpha channel necessary.
        QImage texture(3, 2, QImage::Format_ARGB32);
        texture.fill(qRgba(10, 200, 30, 255));
        texture.setPixel(1, 0, qRgba(250, 40, 90, 128));
        texture.setPixel(2, 1, qRgba(0, 0, 0, 0));
        TexturedModelMaterial material;
        material.texture.hasTexture = true;
        material.texture.image = texture;
        texturedRecord.materials << material;
        texturedRecord.materialCount = 1;
        // A record's range lists the material first and then the first and last face, unlike the
        // ranges of AmfModel, where the material comes last. Here faces 0 and 1 use material 0 and
        // faces 2 and 3 use none.
        texturedRecord.faceRanges = {{0, 0, 1}, {-1, 2, 3}};
        const ModelDataList records{perVertex, perFace, texturedRecord};

        const QString path = dir.filePath("part.amf");
        QCOMPARE(writeThroughWorker(path, records), 1);
        // The worker zips what it saves: the file holds one entry, named after the file with
        // _Compressed added before the suffix.
        QCOMPARE(JlCompress::getFileList(path), QStringList{"part_Compressed.amf"});

        ModelDataList back;
        QCOMPARE(readThroughWorker(path, back), 1);
        QCOMPARE(back.size(), records.size());
        for (int r = 0; r < records.size(); ++r) {
            const ModelDataRecord &a = records[r], &b = back[r];
            QCOMPARE(b.triangleCount, a.triangleCount);
            for (int i = 0; i < a.vertices.size(); ++i) {
                // The text keeps six decimals, so rounding can move a coordinate by half of the
                // last one, 5e-7.
                for (int k = 0; k < 3; ++k)
                    QVERIFY(std::fabs(a.vertices[i][k] - b.vertices[i][k]) < 5e-7f);
                // A textured triangle carries its texture map instead of a colour.
                if (r != 2 || i >= 6)
                    QCOMPARE(b.colors[i], a.colors[i]);
            }
        }
        const ModelDataRecord &t = back[2];
        // Only the first two triangles are textured, so only their six corners have texture
        // coordinates to compare.
        QCOMPARE(t.texCoords.mid(0, 6), texturedRecord.texCoords.mid(0, 6));
        QCOMPARE(t.materials.size(), 1);
        QCOMPARE(t.faceRanges.first().material, 0);
        const QImage read = t.materials[0].texture.image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(read.pixel(x, y), texture.pixel(x, y));
        QVERIFY(filesUnder(privateTemp).isEmpty());
    }

    void unsafeArchivesAreRefused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("unixMode");
        QTest::newRow("parent folder") << "../../x.amf" << -1;
        QTest::newRow("absolute") << "/tmp/x.amf" << -1;
        QTest::newRow("backslashes") << "..\\..\\x.amf" << -1;
        QTest::newRow("drive") << "C:x.amf" << -1;
        // Octal: 0120000 marks a symbolic link and 0777 is its permissions. writeZip puts the mode
        // into the upper 16 bits of the entry's attributes, where Unix zip tools keep it.
        QTest::newRow("symlink") << "link.amf" << 0120777;
    }

    void unsafeArchivesAreRefused()
    {
        QFETCH(QString, entry);
        QFETCH(int, unixMode);
        // Two folders up from the archive, or from a folder inside the private temporary one, is
        // still inside dir. A file that got out by "../../" would therefore show in the listings
        // compared below.
        QTemporaryDir nest(dir.filePath("nestXXXXXX"));
        const QString path = nest.filePath("a/b/evil.amf");
        QDir().mkpath(nest.filePath("a/b"));
        writeZip(path, {{entry, amfDocument(square(""))}}, unixMode);
        // Taken after the archive is written, so that the archive itself does not count as a
        // change.
        const QStringList before = filesUnder(dir.path());
        ModelDataList out;
        QCOMPARE(readThroughWorker(path, out), -1);
        QVERIFY(out.isEmpty());
        QCOMPARE(filesUnder(dir.path()), before);
        // The absolute name would land outside dir, where the listings do not reach, so it is
        // checked separately.
        QVERIFY(!QFile::exists("/tmp/x.amf"));
    }

    void zippedFileReadsOnlyItsFirstEntry()
    {
        const QString path = dir.filePath("two.amf");
        // The second entry is not XML, so the read could not succeed if it were parsed as well.
        // The folder in the first entry's name does no harm.
        writeZip(path, {{"inner/first.amf", amfDocument(square(""))}, {"second.amf", "not read"}});
        ModelDataList out;
        QCOMPARE(readThroughWorker(path, out), 1);
        QCOMPARE(out.size(), 1);
        QVERIFY(filesUnder(privateTemp).isEmpty());
        // A broken first entry fails, and leaves nothing either.
        writeZip(dir.filePath("broken.amf"), {{"first.amf", "<amf><object>"}});
        QCOMPARE(readThroughWorker(dir.filePath("broken.amf"), out), -1);
        QVERIFY(filesUnder(privateTemp).isEmpty());
        // The same bytes that read well as two.amf are refused under the name .zip, even though
        // the file type passed to the worker is still AMF.
        QCOMPARE(readThroughWorker(writeFile(dir.filePath("model.zip"), fileBytes(path)), out), -1);
    }

    // The entry is parsed as it inflates: damage found while inflating, or
    // only by the checksum after a document that parses, still fails.
    void damagedArchivesAreRefused_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("damage");
        // A deflated entry can fail while it is being unpacked; a stored one, with method 0, holds
        // the document as plain text, so a changed digit does not disturb the unpacking.
        QTest::newRow("deflated, bytes garbled mid-entry") << int(Z_DEFLATED) << "garble";
        QTest::newRow("deflated, file cut short") << int(Z_DEFLATED) << "cut";
        QTest::newRow("stored, one digit changed") << 0 << "digit";
    }

    void damagedArchivesAreRefused()
    {
        QFETCH(int, method);
        QFETCH(QString, damage);
        QByteArray objects;
        // Many squares make the entry long enough, even when deflated, for the 64 garbled bytes to
        // lie within its data.
        for (int i = 0; i < 400; ++i)
            objects += square("id=\"" + QByteArray::number(i) + "\"");
        const QByteArray doc = amfDocument(objects);
        const QString path = dir.filePath("damaged.amf");
        {
            QuaZip zip(path);
            QVERIFY(zip.open(QuaZip::mdCreate));
            QuaZipFile out(&zip);
            // The null pointer and the 0 stand for no password and no checksum given in advance;
            // they are spelled out only to reach the method argument after them.
            QVERIFY(out.open(QIODevice::WriteOnly, QuaZipNewInfo("damaged_Compressed.amf"), nullptr, 0, method));
            out.write(doc);
            out.close();
            zip.close();
        }
        ModelDataList out;
        // The undamaged archive has to read well first, so that the failure further down can come
        // only from the damage.
        QCOMPARE(readThroughWorker(path, out), 1);
        QByteArray bytes = fileBytes(path);
        if (damage == "garble") {
            for (int i = 0; i < 64; ++i)
                bytes[bytes.size() / 2 + i] = char(0x5a ^ i);
        } else if (damage == "cut") {
            // Loses the last third of the file, and with it the zip directory, which stands at the
            // end.
            bytes.truncate(bytes.size() * 2 / 3);
        } else {
            // The entry is stored, so its text can be searched for in the archive. The digit
            // follows the three characters of the opening tag; the document then still parses,
            // with an x of 7, and only the checksum gives it away.
            const int at = bytes.indexOf("<x>1</x>");
            QVERIFY(at > 0);
            bytes[at + 3] = '7';
        }
        // The first read filled the list, so it is emptied to show that the failed read adds
        // nothing.
        out.clear();
        QCOMPARE(readThroughWorker(writeFile(path, bytes), out), -1);
        QVERIFY(out.isEmpty());
        QVERIFY(filesUnder(privateTemp).isEmpty());
    }

    void failedSaveKeepsExistingFile()
    {
        const QString path = dir.filePath("keep/part.amf");
        // A folder of its own, because the test takes away its write permission further down and
        // the other tests need dir to stay writable.
        QDir().mkpath(dir.filePath("keep"));
        QCOMPARE(writeThroughWorker(path, {strip(2)}), 1);
        const QByteArray before = fileBytes(path);
        ModelDataRecord broken = strip(2);
        // The record has corners for two triangles but claims five, so the save has to fail before
        // it replaces the file already there.
        broken.triangleCount = 5;  // counts corners it does not hold
        QCOMPARE(writeThroughWorker(path, {broken}), -1);
        QCOMPARE(fileBytes(path), before);

        QFile::setPermissions(dir.filePath("keep"), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(dir.filePath("keep/probe"));
        // Some accounts, such as root, can write in spite of the permissions. Trying it out tells
        // whether the read-only check means anything here; if not, it is skipped.
        const bool folderWritable = probe.open(QIODevice::WriteOnly);
        probe.remove();
        if (!folderWritable) {
            QCOMPARE(writeThroughWorker(path, {strip(3)}), -1);
            QCOMPARE(fileBytes(path), before);
        }
        // Write permission must come back, or the temporary folder could not be deleted when the
        // tests end.
        QFile::setPermissions(dir.filePath("keep"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // No account can create files in /proc, so this failure is tested even where the check
        // above was skipped.
        QCOMPARE(writeThroughWorker("/proc/part.amf", {strip(3)}), -1);
        QVERIFY(filesUnder(privateTemp).isEmpty());
    }
};

// Supplies main(). The include after it is needed because a class with Q_OBJECT is defined in this
// .cpp, so its generated code has to be compiled here, where the class is known.
QTEST_MAIN(AmfFilesTest)
#include "test_amf_files.moc"
