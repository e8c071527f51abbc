// The OBJ/MTL reader and the PLY reader on hand-made files: face forms,
// material warnings, all three PLY storages, and malformed input that must
// end in an error code rather than a crash.
#include "ModelRecordFixtures.h"
#include "modelio/FileSupport.h"
#include "modelio/OBJFileReader.h"
#include "modelio/PLYFileReader.h"
#include "modelio/PlyWriter.h"
#include "modelio/STLfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace fixtures;

Q_DECLARE_METATYPE(PlyStorage)

class ObjPlyReadersTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    int readObj(const QByteArray &text, ModelDataList &out, bool *warning = nullptr)
    {
        const QString path = writeFile(dir.filePath("t.obj"), text);
        FileSupport w;
        const int result = w.openFile_OBJ(path, out);
        if (warning)
            *warning = w.warning;
        return result;
    }

    int readPly(const QByteArray &bytes, ModelDataList &out, QString *error = nullptr)
    {
        FileSupport w;
        const int result = w.openFile_PLY(writeFile(dir.filePath("t.ply"), bytes), out);
        if (error)
            *error = w.errorText;
        return result;
    }

private slots:
    void objFacesAndIndices()
    {
        ModelDataList out;
        // A quad (fan of two), negative indices, index 0 as the first vertex,
        // a "v/" corner naming no vertex that is only dropped, and a face
        // continued on the next line.
        QCOMPARE(readObj("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                         "f 1 2 3 4\n"
                         "f -4 -3 -2\n"
                         "f 0 2 9/ 3\n"
                         "f 1 \\\n2 4\n",
                         out),
                 0);
        QCOMPARE(out.size(), 1);
        const ModelDataRecord &r = out[0];
        QCOMPARE(r.triangleCount, 5);
        QCOMPARE(r.vertices.at(3), QVector3D(0, 0, 0));
        QCOMPARE(r.vertices.at(5), QVector3D(0, 1, 0));  // second fan triangle (1, 3, 4)
        QCOMPARE(r.vertices.at(8), QVector3D(1, 1, 0));  // -2 is the third vertex
        QCOMPARE(r.vertices.at(11), QVector3D(1, 1, 0));  // "9/" left out
        QCOMPARE(r.vertices.at(14), QVector3D(0, 1, 0));  // joined line: 1 2 4
        QCOMPARE(r.texCoords.at(0), QVector2D(1, 1));
        QCOMPARE(r.faceRanges.size(), 1);
        QCOMPARE(r.faceRanges[0].material, -1);
        QCOMPARE(r.colors.at(0), QVector4D(1, 1, 1, 1));
    }

    void objRejectsBadLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("four numbers") << QByteArray("v 0 0 0 1\n") << -53022;
        QTest::newRow("tabs") << QByteArray("v\t0\t0\t0\n") << -53022;
        QTest::newRow("letter") << QByteArray("v 0 x 0\n") << -53022;
        QTest::newRow("two corners") << QByteArray("v 0 0 0\nv 1 0 0\nf 1 2\n") << -53023;
        QTest::newRow("index beyond") << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n") << -53023;
        QTest::newRow("forward reference") << QByteArray("v 0 0 0\nv 1 0 0\nf 1 2 3\nv 0 1 0\n") << -53023;
        QTest::newRow("three slashes") << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1/1/1 2 3\n") << -53023;
        QTest::newRow("huge index") << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99999999999\n") << -53023;
        QTest::newRow("two backslashes") << QByteArray("v 0 0 0\nx a\\b\\c\nfoo\n") << -53021;
    }

    void objRejectsBadLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, code);
        ModelDataList out;
        QCOMPARE(readObj(text, out), code);
        QVERIFY(out.isEmpty());
    }

    void objUnopenableIsFailure()
    {
        FileSupport w;
        ModelDataList out;
        QCOMPARE(w.openFile_OBJ(dir.filePath("absent.obj"), out), -53021);
        QVERIFY(out.isEmpty());
    }

    void objMaterialWarnings()
    {
        ModelDataList out;
        bool warning = false;
        QCOMPARE(readObj("mtllib none.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", out, &warning), 53021);
        QVERIFY(warning);
        QCOMPARE(out.at(0).triangleCount, 1);

        writeFile(dir.filePath("m.mtl"), "newmtl red\nKd 1 0 0\nnewmtl pic\nmap_Kd gone.png\n"
                                         "newmtl neg\nKd -1 0.5 2\n");
        out.clear();
        QCOMPARE(readObj("mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                         "usemtl red\nf 1 2 3\nusemtl pic\nf 1 2 3\nusemtl neg\nf 1 2 3\n",
                         out, &warning),
                 53022);
        const ModelDataRecord &r = out.at(0);
        QCOMPARE(r.materialCount, 3);
        QCOMPARE(r.materials[0].color, QVector4D(1, 0, 0, 1));
        QVERIFY(!r.materials[1].texture.hasTexture);  // missing image: the colour stays
        QCOMPARE(r.materials[2].color, QVector4D(0, 0.5f, 2, 1));
    }

    void plyAllStorages_data()
    {
        QTest::addColumn<PlyStorage>("storage");
        QTest::newRow("ascii") << PlyStorage::Ascii;
        QTest::newRow("big endian") << PlyStorage::BinaryBigEndian;
        QTest::newRow("little endian") << PlyStorage::BinaryLittleEndian;
    }

    void plyAllStorages()
    {
        QFETCH(PlyStorage, storage);
        const QString path = dir.filePath("s.ply");
        QFile::remove(path);
        // Four vertices with a normal read past and byte colours; one quad
        // face with texture coordinates.
        auto declare = [&](PlyWriter &w) {
            w.addComment("TextureFile skin.png");
            w.addElement("vertex", 4);
            for (const char *p : {"x", "y", "z"})
                w.addScalarProperty(p, PlyType::Float32);
            w.addScalarProperty("nx", PlyType::Float64);
            for (const char *p : {"red", "green", "blue"})
                w.addScalarProperty(p, PlyType::UInt8);
            w.addElement("face", 1);
            w.addListProperty("vertex_indices", PlyType::UInt8, PlyType::Int32);
            w.addListProperty("texcoord", PlyType::UInt8, PlyType::Float32);
            return w.writeHeader();
        };
        const double vertices[4][7] = {{0, 0, 0, 1, 255, 0, 0}, {-1.5, 0, 0, 1, 0, 255, 0},
                                       {1, 1e6, 0, 1, 0, 0, 255}, {0, 1, 0.25, 1, 10, 20, 30}};
        const double face[] = {4., 0., 1., 2., 3., 8., 0., 0., 1., 0., 1., 1., 0., 1.};
        PlyWriter w;
        QVERIFY(w.create(path, storage) && declare(w));
        for (const auto &v : vertices) {
            for (double x : v)
                QVERIFY(w.write(x));
        }
        for (double x : face)
            QVERIFY(w.write(x));
        QVERIFY(!w.write(1));  // beyond the declared data
        QVERIFY(!w.close());
        QVERIFY(!QFile::exists(path));  // a failed write leaves nothing

        PlyWriter ok;
        QVERIFY(ok.create(path, storage) && declare(ok));
        for (const auto &v : vertices) {
            for (double x : v)
                ok.write(x);
        }
        for (double x : face)
            QVERIFY(ok.write(x));
        QVERIFY(ok.close());

        PLYFileReader reader;
        ProgressCounter progress{0};
        reader.processRate = &progress;
        std::string message;
        QCOMPARE(reader.loadPLYFile(path.toStdWString(), message), 0);
        QCOMPARE(message, std::string("Normal!"));
        QCOMPARE(reader.vertexData.size(), std::size_t(4));
        QCOMPARE(reader.vertexData[1][0], -1.5f);
        QCOMPARE(reader.vertexData[2][1], 1e6f);
        QCOMPARE(reader.colorData[3][2], 30.f);
        QCOMPARE(reader.faceInfoData.size(), std::size_t(2));  // quad split into a fan
        QCOMPARE(reader.faceInfoData[1].vertexIndices, (std::array<int, 3>{{0, 2, 3}}));
        QCOMPARE(reader.texCoordData.size(), std::size_t(6));
        QCOMPARE(reader.texCoordData[4][0], 1.f);  // second fan triangle, pair 2
        QCOMPARE(reader.faceInfoData[1].texNumber, 0);
        QVERIFY(reader.hasTexture && reader.hasColors);
        QCOMPARE(progress.load(), 100);
    }

    void plyMalformed_data()
    {
        const QByteArray header = "ply\nformat binary_little_endian 1.0\nelement vertex 3\n"
                                  "property float x\nproperty float y\nproperty float z\n"
                                  "element face 1\nproperty list uchar int vertex_indices\nend_header\n";
        QByteArray vertices(36, '\0');
        QByteArray face("\x03\x00\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00", 13);
        QByteArray farFace = face;
        farFace[9] = '\x07';
        QByteArray negativeFace = face;
        negativeFace[9] = negativeFace[10] = negativeFace[11] = negativeFace[12] = '\xff';

        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("no magic") << QByteArray("plx\n") << "Can't read header of PLY file";
        QTest::newRow("no end_header") << QByteArray("ply\nformat ascii 1.0\nelement vertex 1\n")
                                       << "Can't read header of PLY file";
        QTest::newRow("unknown type") << QByteArray("ply\nformat ascii 1.0\nelement vertex 1\nproperty half x\n"
                                                    "end_header\n")
                                      << "Can't read header of PLY file";
        QTest::newRow("truncated") << header + vertices + face.left(6) << "PLY mesh information has something wrong...";
        QTest::newRow("index beyond") << header + vertices + farFace << "PLY mesh information has something wrong...";
        QTest::newRow("negative index") << header + vertices + negativeFace
                                        << "PLY mesh information has something wrong...";
        QTest::newRow("ascii junk") << QByteArray("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\n"
                                                  "property float y\nproperty float z\nend_header\n0 zero 0\n")
                                    << "PLY mesh information has something wrong...";
        QTest::newRow("huge count") << QByteArray("ply\nformat binary_big_endian 1.0\nelement vertex 4000000000\n"
                                                  "property float x\nend_header\n\x01\x02")
                                    << "PLY mesh information has something wrong...";
    }

    void plyMalformed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        ModelDataList out;
        QString text;
        QCOMPARE(readPly(bytes, out, &text), -53021);
        QCOMPARE(text, error);
        QVERIFY(out.isEmpty());
    }

    void plyAsciiStopsAfterDeclaredCounts()
    {
        ModelDataList out;
        QCOMPARE(readPly("ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                         "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
                         "0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n\n9 9 9\n3 0 1 2\n",
                         out),
                 0);
        QCOMPARE(out.at(0).triangleCount, 1);
        QCOMPARE(out.at(0).texCoords.size(), 0);
    }

    void loaderFrontReadsObjAndPly()
    {
        const QString ply = writeFile(dir.filePath("front.ply"),
                                      "ply\nformat ascii 1.0\ncomment made by VOZuveza suite\nelement vertex 4\n"
                                      "property float x\nproperty float y\nproperty float z\nproperty uchar red\n"
                                      "property uchar green\nproperty uchar blue\nelement face 2\n"
                                      "property list uchar int vertex_indices\nend_header\n"
                                      "0 0 0 255 0 0\n2 0 0 0 255 0\n0 2 0 0 0 255\n2 2 0 9 9 9\n"
                                      "4 0 1 3 2\n3 0 1 7\n");
        STLfile plyFront;
        plyFront.loadFile(ply);
        QCOMPARE(plyFront.fileType(), STL_PLY);
        QVERIFY(plyFront.isSuiteFile() && plyFront.colorFlag());
        QCOMPARE(plyFront.models().size(), std::size_t(1));
        QCOMPARE(plyFront.meshData().vertices.size(), std::size_t(6));  // the quad; the bad face is dropped

        const QString obj = writeFile(dir.filePath("front.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\n"
                                                                 "g a\nf 1 2 3\ng b\nf 2 4 3\n");
        STLfile objFront;
        objFront.loadFile(obj);
        QCOMPARE(objFront.fileType(), STL_OBJ);
        QCOMPARE(objFront.models().size(), std::size_t(1));  // groups merged
        QCOMPARE(objFront.models().front().positionCount(), std::size_t(4));
    }
};

QTEST_GUILESS_MAIN(ObjPlyReadersTest)
#include "test_obj_ply_readers.moc"
