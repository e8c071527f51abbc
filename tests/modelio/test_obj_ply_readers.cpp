// The OBJ/MTL reader and the PLY reader on hand-made files: face forms,
// material warnings, all three PLY storages, and malformed input that must
// end in an error code rather than a crash.
#include "ModelRecordFixtures.h"
#include "modelio/FileSupport.h"
#include "modelio/OBJFileReader.h"
#include "modelio/PLYfile.h"
#include "modelio/PLYFileReader.h"
#include "modelio/PlyWriter.h"
#include "modelio/STLfile.h"

#include <QDataStream>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixtures;

// Checks the OBJ and PLY readers by writing small files into one temporary folder and comparing
// the results with exact values. FileSupport is tested for its codes and flat records,
// OBJFileReader, PLYFileReader and PLYfile for their own data, and STLfile as a front that picks
// the reader for the file. Damaged PLY input has two outcomes: FileSupport refuses the whole file,
// while PLYfile keeps the parts that still fit together. Slots ending in _data run before the test
// they are named after and supply its rows, which QFETCH reads by column name and type; the
// metatype declaration lets PlyStorage be such a column. File names are reused between rows, so a
// test has to write its file before reading it.
Q_DECLARE_METATYPE(PlyStorage)

class ObjPlyReadersTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // Returns the code of openFile_OBJ unchanged: 0 for success, negative for failure, positive
    // for a model that was read with a warning. The file lands in the shared folder, so a material
    // library written there beforehand can be named in an mtllib line without a path.
    int readObj(const QByteArray &text, ModelDataList &out, bool *warning = nullptr)
    {
        const QString path = writeFile(dir.filePath("t.obj"), text);
        FileSupport w;
        const int result = w.openFile_OBJ(path, out);
        if (warning)
            *warning = w.warning;
        return result;
    }

    // Passes on the error text as well as the code, because the malformed files all give the same
    // code and only the text tells a bad header from bad data.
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
        // A failed QCOMPARE leaves the test at once, so this check also protects the access to
        // out[0].
        QCOMPARE(out.size(), 1);
        const ModelDataRecord &r = out[0];
        // The four face lines give 2 + 1 + 1 + 1 triangles.
        QCOMPARE(r.triangleCount, 5);
        // Vertices are stored flat, three per triangle, so corner c of triangle t is at 3t + c,
        // both counted from 0. Entry 3 opens the second fan triangle, which starts again at the
        // quad's first vertex.
        QCOMPARE(r.vertices.at(3), QVector3D(0, 0, 0));
        QCOMPARE(r.vertices.at(5), QVector3D(0, 1, 0));  // second fan triangle (1, 3, 4)
        // Negative indices count back from the last vertex read so far: with four vertices, -2
        // means number 4 - 2 + 1 = 3.
        QCOMPARE(r.vertices.at(8), QVector3D(1, 1, 0));  // -2 is the third vertex
        QCOMPARE(r.vertices.at(11), QVector3D(1, 1, 0));  // "9/" left out
        QCOMPARE(r.vertices.at(14), QVector3D(0, 1, 0));  // joined line: 1 2 4
        // The file has no vt lines, so the corners get the default pair (1, 1) instead of an empty
        // list.
        QCOMPARE(r.texCoords.at(0), QVector2D(1, 1));
        QCOMPARE(r.faceRanges.size(), 1);
        // With no usemtl line the triangles still form one range, and -1 marks it as having no
        // material. The colour below is then opaque white.
        QCOMPARE(r.faceRanges[0].material, -1);
        QCOMPARE(r.colors.at(0), QVector4D(1, 1, 1, 1));
    }

    // Each row gives a text with the vertex and triangle counts expected from it. The rows fix one
    // rule: a backslash joins a line to the next one except inside a comment, where it means
    // nothing.
    void objCommentsAndContinuations_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<int>("triangles");
        // Every vertex is used, so a swallowed "v" line shows as a failed face.
        const QByteArray body = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";
        QTest::newRow("comment ending in one backslash") << "# note \\\n" + body << 4 << 2;
        // Once the escapes are resolved, this is a comment ending in two backslashes, then a
        // separate line "o part". That line must be read by itself, not as part of the comment.
        QTest::newRow("comment ending in two backslashes") << "# note \\\\\no part\n" + body << 4 << 2;
        QTest::newRow("windows path in a first-line comment")
            << "# C:\\\\Users\\\\me\\\\part.obj\n\n" + body << 4 << 2;
        // The backslash follows the comment text directly, and the comment starts after spaces. If
        // the next line were joined to it, only two vertices would remain and the face naming
        // vertex 3 would fail.
        QTest::newRow("indented comment before a v line") << QByteArray("v 0 0 0\n  # a\\\nv 1 0 0\nv 0 1 0\nf 1 2 3\n")
                                                           << 3 << 1;
        // No line end follows the backslash, so the reader meets the end of the data right where a
        // continuation would look for another line.
        QTest::newRow("comment as the last line") << body + "# end \\" << 4 << 2;
        QTest::newRow("continued face line") << body + "f 2 \\\n4 3\n" << 4 << 3;
        // The last line continues into nothing: its backslash is a space.
        QTest::newRow("face line ending the file in a backslash") << body + "f 2 4 3 \\" << 4 << 3;
        QTest::newRow("face line ending the file in a backslash and a line end")
            << body + "f 2 4 3 \\\r\n" << 4 << 3;
    }

    // Reads with OBJFileReader itself because the indexed model keeps shared vertices once. The
    // quad thus counts 4 positions and 2 faces, where the flat record would hold 6 corners and
    // hide a missing vertex line.
    void objCommentsAndContinuations()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, vertices);
        QFETCH(int, triangles);
        const QString path = writeFile(dir.filePath("c.obj"), text);
        OBJFileReader reader;
        int lines = 0;
        QCOMPARE(reader.loadOBJFile(path, lines, true), 0);
        std::vector<ModelVUR3D> models;
        reader.outputIndexedModels(models);
        // Has to come before front(), which must not be called on an empty vector.
        QCOMPARE(models.size(), std::size_t(1));
        QCOMPARE(int(models.front().positionCount()), vertices);
        QCOMPARE(int(models.front().faceCount()), triangles);
    }

    // The code tells what was refused: -53022 a vertex line, -53023 a face line, and -53021 the
    // file as a whole.
    void objRejectsBadLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("four numbers") << QByteArray("v 0 0 0 1\n") << -53022;
        QTest::newRow("letter") << QByteArray("v 0 x 0\n") << -53022;
        QTest::newRow("two corners") << QByteArray("v 0 0 0\nv 1 0 0\nf 1 2\n") << -53023;
        QTest::newRow("index beyond") << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n") << -53023;
        // Indices are checked against the vertices read up to that line, so vertex 3 does not
        // exist yet when the face names it, although it follows directly after.
        QTest::newRow("forward reference") << QByteArray("v 0 0 0\nv 1 0 0\nf 1 2 3\nv 0 1 0\n") << -53023;
        QTest::newRow("three slashes") << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1/1/1 2 3\n") << -53023;
        // The number does not fit into 32 bits. It must be refused as it stands, not wrapped round
        // to some smaller index that might exist.
        QTest::newRow("huge index") << QByteArray("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99999999999\n") << -53023;
        // Two backslashes inside a line that is not a comment fail the file, whereas the comment
        // rows above may hold any number of them.
        QTest::newRow("two backslashes") << QByteArray("v 0 0 0\nx a\\b\\c\nfoo\n") << -53021;
    }

    void objRejectsBadLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, code);
        ModelDataList out;
        QCOMPARE(readObj(text, out), code);
        // A refused file must not hand over the vertices read before the bad line.
        QVERIFY(out.isEmpty());
    }

    // Any run of spaces and tabs separates the fields of v, vt, vn and f
    // lines, as files from modelling tools write them.
    void objWhiteSpaceSeparatesFields_data()
    {
        QTest::addColumn<QByteArray>("separator");
        QTest::newRow("tab") << QByteArray("\t");
        QTest::newRow("two tabs") << QByteArray("\t\t");
        QTest::newRow("space and two tabs") << QByteArray(" \t\t");
        QTest::newRow("tab and spaces") << QByteArray("\t  ");
        QTest::newRow("three spaces") << QByteArray("   ");
        QTest::newRow("vertical tab and form feed") << QByteArray("\v\f");
    }

    void objWhiteSpaceSeparatesFields()
    {
        QFETCH(QByteArray, separator);
        // The literals are joined first, so replace() exchanges every space of the whole text,
        // including the one before the tab that ends the last face line. That line therefore also
        // covers trailing white space.
        const QByteArray text = QByteArray("v -115.299 76.277 -0.0502\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                                           "vt 0.25 0.75\nvt 1 0\nvt 1 1\nvn 0 0 1\n"
                                           "f 1/1/1 2/2/1 3/3/1\nf 1//1 3//1 4//1\nf 2 3 4 \t\n")
                                    .replace(' ', separator);
        const QString path = writeFile(dir.filePath("ws.obj"), text);
        FileSupport worker;
        ModelDataList out;
        // run() takes its input from these fields and not from arguments, so all three must be set
        // before the call. It is called directly here, and result can be read as soon as it
        // returns.
        worker.filePath = path;
        worker.fileType = FILE_OBJ;
        worker.outputModels = &out;
        worker.run();
        QCOMPARE(worker.result, 0);
        QCOMPARE(out.size(), 1);
        const ModelDataRecord &r = out[0];
        QCOMPARE(r.triangleCount, 3);
        QCOMPARE(r.vertices.at(0), QVector3D(-115.299f, 76.277f, -0.0502f));
        // Last corner of the second triangle, written 4//1: the empty middle field leaves out the
        // texture index without shifting the normal index into its place.
        QCOMPARE(r.vertices.at(5), QVector3D(0, 1, 0));
        QCOMPARE(r.texCoords.at(0), QVector2D(0.25f, 0.75f));
        // The normal line is read too: nothing was skipped as malformed.
        OBJFileReader reader;
        int lines = 0;
        QCOMPARE(reader.loadOBJFile(path, lines, true), 0);
        // A zero code is not enough here, because the reader also collects messages in errors.
        // They are joined into the failure text to show which line was at fault.
        QVERIFY2(reader.errors.isEmpty(), qPrintable(reader.errors.join(QLatin1Char(';'))));
    }

    // A file that cannot be opened gives the same code as one whose content is refused as a whole,
    // and the output list stays empty.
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
        // The sign matters: 53021 says that the material library is missing but the model was
        // read, while -53021 is a failure with no model.
        QCOMPARE(readObj("mtllib none.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", out, &warning), 53021);
        QVERIFY(warning);
        QCOMPARE(out.at(0).triangleCount, 1);

        // Goes into the folder that readObj writes to, since the mtllib line below names the
        // library without a path.
        writeFile(dir.filePath("m.mtl"), "newmtl red\nKd 1 0 0\nnewmtl pic\nmap_Kd gone.png\n"
                                         "newmtl neg\nKd -1 0.5 2\n");
        // Empties the list so that at(0) below can only be the record of the second file.
        out.clear();
        // The library is found this time and only the image gone.png is missing, which gives 53022
        // instead of 53021.
        QCOMPARE(readObj("mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                         "usemtl red\nf 1 2 3\nusemtl pic\nf 1 2 3\nusemtl neg\nf 1 2 3\n",
                         out, &warning),
                 53022);
        const ModelDataRecord &r = out.at(0);
        QCOMPARE(r.materialCount, 3);
        QCOMPARE(r.materials[0].color, QVector4D(1, 0, 0, 1));
        QVERIFY(!r.materials[1].texture.hasTexture);  // missing image: the colour stays
        // Kd -1 0.5 2 is limited at the lower end only: -1 becomes 0, but 2 stays above 1. Alpha
        // is 1 because the material sets none.
        QCOMPARE(r.materials[2].color, QVector4D(0, 0.5f, 2, 1));
    }

    void plyAllStorages_data()
    {
        QTest::addColumn<PlyStorage>("storage");
        QTest::newRow("ascii") << PlyStorage::Ascii;
        QTest::newRow("big endian") << PlyStorage::BinaryBigEndian;
        QTest::newRow("little endian") << PlyStorage::BinaryLittleEndian;
    }

    // Writes the same data twice, first with one value too many and then exactly as declared, and
    // reads the second file back. The expected values are the same for all three storages, so a
    // slip in byte order or number format shows in one row alone.
    void plyAllStorages()
    {
        QFETCH(PlyStorage, storage);
        const QString path = dir.filePath("s.ply");
        // The rows share this name and a finished row leaves its file behind. Without the removal,
        // the later check that no file exists could be looking at the file of the row before.
        QFile::remove(path);
        // Four vertices with a normal read past and byte colours; one quad
        // face with texture coordinates.
        auto declare = [&](PlyWriter &w) {
            w.addComment("TextureFile skin.png");
            w.addElement("vertex", 4);
            for (const char *p : {"x", "y", "z"})
                w.addScalarProperty(p, PlyType::Float32);
            // An eight-byte property between the coordinates and the colour bytes. A reader that
            // skipped it by the wrong size would take the colours from the wrong place.
            w.addScalarProperty("nx", PlyType::Float64);
            for (const char *p : {"red", "green", "blue"})
                w.addScalarProperty(p, PlyType::UInt8);
            w.addElement("face", 1);
            // A list takes its length as an ordinary value in front of its entries, so both counts
            // have to appear in the face data below.
            w.addListProperty("vertex_indices", PlyType::UInt8, PlyType::Int32);
            w.addListProperty("texcoord", PlyType::UInt8, PlyType::Float32);
            return w.writeHeader();
        };
        // Each row follows the declared order: x, y, z, nx, red, green, blue.
        const double vertices[4][7] = {{0, 0, 0, 1, 255, 0, 0}, {-1.5, 0, 0, 1, 0, 255, 0},
                                       {1, 1e6, 0, 1, 0, 0, 255}, {0, 1, 0.25, 1, 10, 20, 30}};
        // Length 4 with the indices 0 to 3, then length 8 with the pairs (0,0), (1,0), (1,1) and
        // (0,1), one for each corner: 14 values in all.
        const double face[] = {4., 0., 1., 2., 3., 8., 0., 0., 1., 0., 1., 1., 0., 1.};
        PlyWriter w;
        QVERIFY(w.create(path, storage) && declare(w));
        for (const auto &v : vertices) {
            for (double x : v)
                QVERIFY(w.write(x));
        }
        for (double x : face)
            QVERIFY(w.write(x));
        // The header announces 4 * 7 vertex values and 14 face values, 42 in total. The 43rd is
        // refused, and that one refusal makes close() fail too.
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
        // The reader is given only the address, so the counter has to exist for the whole load. It
        // must stand at 100 after a successful one.
        reader.processRate = &progress;
        std::string message;
        QCOMPARE(reader.loadPLYFile(path.toStdWString(), message), 0);
        QCOMPARE(message, std::string("Normal!"));
        QCOMPARE(reader.vertexData.size(), std::size_t(4));
        QCOMPARE(reader.vertexData[1][0], -1.5f);
        QCOMPARE(reader.vertexData[2][1], 1e6f);
        // Colours keep the byte range 0 to 255 as floats; they are not scaled to 0 to 1.
        QCOMPARE(reader.colorData[3][2], 30.f);
        QCOMPARE(reader.faceInfoData.size(), std::size_t(2));  // quad split into a fan
        // The fan keeps corner 0 in both triangles: (0, 1, 2) and (0, 2, 3).
        QCOMPARE(reader.faceInfoData[1].vertexIndices, (std::array<int, 3>{{0, 2, 3}}));
        QCOMPARE(reader.texCoordData.size(), std::size_t(6));
        // Pairs are stored per triangle corner, not per vertex. Pairs 3 to 5 belong to the corners
        // 0, 2 and 3 of the second triangle, so pair 4 is corner 2 with (1, 1).
        QCOMPARE(reader.texCoordData[4][0], 1.f);  // second fan triangle, pair 2
        QCOMPARE(reader.faceInfoData[1].texNumber, 0);
        QVERIFY(reader.hasTexture && reader.hasColors);
        QCOMPARE(progress.load(), 100);
    }

    // Rows with the error "Can't read header" fail before any data is touched. The others have a
    // valid header and fail in the data that follows.
    void plyMalformed_data()
    {
        const QByteArray header = "ply\nformat binary_little_endian 1.0\nelement vertex 3\n"
                                  "property float x\nproperty float y\nproperty float z\n"
                                  "element face 1\nproperty list uchar int vertex_indices\nend_header\n";
        // Three vertices of three floats, four bytes each, make 36 bytes, and zero bytes are valid
        // floats. Only the face can then be at fault in the rows built on them.
        QByteArray vertices(36, '\0');
        // One count byte and three little-endian 32-bit indices 0, 1 and 2. The length 13 must be
        // given, because a plain string constructor would stop at the first zero byte.
        QByteArray face("\x03\x00\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00", 13);
        QByteArray farFace = face;
        // Byte 9 is the low byte of the third index (1 + 2 * 4), which turns 2 into 7 while only
        // three vertices exist.
        farFace[9] = '\x07';
        QByteArray negativeFace = face;
        // Four bytes of 0xff make the third index -1, which a check of the upper limit alone would
        // let through.
        negativeFace[9] = negativeFace[10] = negativeFace[11] = negativeFace[12] = '\xff';

        // The texts are wrapped in QByteArray because a bare literal streamed into a row becomes a
        // QString. That suits the error column but not this one.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("no magic") << QByteArray("plx\n") << "Can't read header of PLY file";
        QTest::newRow("no end_header") << QByteArray("ply\nformat ascii 1.0\nelement vertex 1\n")
                                       << "Can't read header of PLY file";
        QTest::newRow("unknown type") << QByteArray("ply\nformat ascii 1.0\nelement vertex 1\nproperty half x\n"
                                                    "end_header\n")
                                      << "Can't read header of PLY file";
        // Six bytes hold the count, the first index and one byte of the second, so the data ends
        // in the middle of a number.
        QTest::newRow("truncated") << header + vertices + face.left(6) << "PLY mesh information has something wrong...";
        QTest::newRow("index beyond") << header + vertices + farFace << "PLY mesh information has something wrong...";
        QTest::newRow("negative index") << header + vertices + negativeFace
                                        << "PLY mesh information has something wrong...";
        QTest::newRow("ascii junk") << QByteArray("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\n"
                                                  "property float y\nproperty float z\nend_header\n0 zero 0\n")
                                    << "PLY mesh information has something wrong...";
        // The count is larger than a signed 32-bit number can hold, and only two bytes of data
        // follow. The reader has to end in an error without relying on the declared size.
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

    // The declared counts decide where reading ends. After the one announced face, the blank line
    // and the two further lines, one of which looks like a valid face, are ignored.
    void plyAsciiStopsAfterDeclaredCounts()
    {
        ModelDataList out;
        QCOMPARE(readPly("ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                         "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
                         "0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n\n9 9 9\n3 0 1 2\n",
                         out),
                 0);
        QCOMPARE(out.at(0).triangleCount, 1);
        // Without a texture list the coordinates stay empty, unlike OBJ input, which fills in (1,
        // 1).
        QCOMPARE(out.at(0).texCoords.size(), 0);
    }

    // Four vertices (0,0,0), (2,0,0), (2,2,0), (0,2,1) with the colours
    // (10i, 20i, 30i + 5), and the faces (0,1,2) and (0,2,3).
    static QByteArray binaryPly(bool bigEndian, const QByteArray &coordinate, int layout, const QByteArray &index,
                                const QByteArray &faceTail)
    {
        // Builds a file for the layout tests. Although it stands among the slots, Qt Test does not
        // run it as a test, because it takes parameters. layout is the number of bytes per vertex
        // after the coordinates: 0 for none, 3 for the colour, 4 for colour and alpha, 7 for a
        // float and the colour.
        QByteArray bytes = "ply\nformat " + QByteArray(bigEndian ? "binary_big_endian" : "binary_little_endian")
                           + " 1.0\ncomment made by VOZuveza suite\nelement vertex 4\n";
        for (const char *axis : {"x", "y", "z"})
            bytes += "property " + coordinate + " " + axis + "\n";
        if (layout == 7)
            bytes += "property float quality\n";
        if (layout >= 3)
            bytes += "property uchar red\nproperty uchar green\nproperty uchar blue\n";
        if (layout == 4)
            bytes += "property uchar alpha\n";
        // faceTail only adds header lines. The face data written below is the same with or without
        // it.
        bytes += "element face 2\nproperty list uchar " + index + " vertex_indices\n" + faceTail + "end_header\n";
        // Append makes the stream continue after the header; with WriteOnly alone it would start
        // at the first byte and write over it.
        QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
        out.setByteOrder(bigEndian ? QDataStream::BigEndian : QDataStream::LittleEndian);
        // The precision applies to both floating-point types and is double by default, so without
        // this call the float coordinates would be written with eight bytes each.
        out.setFloatingPointPrecision(coordinate == "double" ? QDataStream::DoublePrecision
                                                             : QDataStream::SinglePrecision);
        const float p[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 1}};
        for (int i = 0; i < 4; ++i) {
            for (float c : p[i]) {
                if (coordinate == "double")
                    out << double(c);
                else
                    out << c;
            }
            if (layout == 7)
                out << quint32(0x3f000000);  // 0.5f, four bytes whatever the stream's precision
            if (layout >= 3)
                out << quint8(10 * i) << quint8(20 * i) << quint8(30 * i + 5);
            if (layout == 4)
                out << quint8(255);
        }
        for (const auto &f : {std::array<int, 3>{{0, 1, 2}}, std::array<int, 3>{{0, 2, 3}}}) {
            // The count is one byte whatever the index type, as the header line above declares it.
            out << quint8(3);
            for (int v : f) {
                if (index == "uchar")
                    out << quint8(v);
                else if (index == "ushort")
                    out << quint16(v);
                else
                    out << qint32(v);
            }
        }
        return bytes;
    }

    void plyBinaryLayouts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // modelFaces and facets are the two places where faces can end up. A row expects 2 in one
        // of them or 0 in both.
        QTest::addColumn<int>("modelFaces");
        QTest::addColumn<int>("facets");
        QTest::addColumn<bool>("colours");
        const QByteArray none;
        // Colours come with the 4- and 7-byte layouts only: three colour
        // bytes alone are skipped. 8- and 16-bit indices go to the facet
        // list, 32-bit ones to the model's faces.
        QTest::newRow("le float, no extra, int") << binaryPly(false, "float", 0, "int", none) << 2 << 0 << false;
        QTest::newRow("be float, 3 bytes, int") << binaryPly(true, "float", 3, "int", none) << 2 << 0 << false;
        QTest::newRow("le float, 4 bytes, uchar") << binaryPly(false, "float", 4, "uchar", none) << 0 << 2 << true;
        QTest::newRow("be double, 4 bytes, ushort") << binaryPly(true, "double", 4, "ushort", none) << 0 << 2 << true;
        QTest::newRow("le double, 7 bytes, int") << binaryPly(false, "double", 7, "int", none) << 2 << 0 << true;
        QTest::newRow("be float, 7 bytes, uchar") << binaryPly(true, "float", 7, "uchar", none) << 0 << 2 << true;
        // The last face property line decides the index type: a float list
        // after the indices, or an "edge" element's lines, leave no faces.
        QTest::newRow("texture list after indices")
            << binaryPly(false, "float", 0, "int", "property list uchar float texcoord\n") << 0 << 0 << false;
        QTest::newRow("edge lines after faces")
            << binaryPly(false, "float", 0, "int", "element edge 1\nproperty int vertex1\n") << 0 << 0 << false;
    }

    void plyBinaryLayouts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, modelFaces);
        QFETCH(int, facets);
        QFETCH(bool, colours);
        const QString path = writeFile(dir.filePath("layout.ply"), bytes);
        {
            // The first reader lives in its own block, so it is gone before STLfile opens the same
            // file.
            PLYfile reader;
            reader.read(path);
            QVERIFY(reader.isSuiteFile());
            QCOMPARE(reader.hasVertexColors(), colours);
            QVERIFY(!reader.modelColor().isValid());
            const ModelVUR3D &m = reader.model;
            QCOMPARE(int(m.positionCount()), 4);
            QCOMPARE(m.flatVertices().at(3), QVector3D(0, 2, 1));
            QCOMPARE(int(m.faceCount()), modelFaces);
            QCOMPARE(m.indexedMode(), 1);
            // The binding is per face in all rows, including those whose model holds no faces.
            QCOMPARE(m.binding(ContentNormals), int(BindingPerFace));
            QCOMPARE(m.binding(ContentColors), colours ? int(BindingPerVertex) : int(BindingNone));
            if (colours)
                QCOMPARE(m.flatColors().at(2), colorToVector4D(QColor(20, 40, 65)));
            else
                QVERIFY(m.flatColors().empty());
            if (modelFaces) {
                QCOMPARE(m.faces().at(1).vertexIndices, (std::array<int, 3>{{0, 2, 3}}));
                // The edges (2,0,0) and (2,2,0) have the cross product (0,0,4), which has the
                // length 1 after scaling. The file itself holds no normals.
                QCOMPARE(m.normals().at(0), QVector3D(0, 0, 1));  // facet normal of (0,1,2)
            }
            const FacetList list = reader.triangleList();
            QCOMPARE(int(list.facets.size()), facets);
            if (facets) {
                QCOMPARE(list.facets[1]->corner3, QVector3D(0, 2, 1));
                // Facets in this list keep a zero normal, unlike the faces of the model, whose
                // normals are computed.
                QCOMPARE(list.facets[1]->normal, QVector3D(0, 0, 0));
                QCOMPARE(list.minCorner, QVector3D(0, 0, 0));
                QCOMPARE(list.maxCorner, QVector3D(2, 2, 1));
            }
        }
        STLfile front;
        front.loadFile(path);
        QCOMPARE(front.fileType(), STL_PLY);
        QVERIFY(front.isSuiteFile());
        QCOMPARE(front.colorFlag(), colours);
        QCOMPARE(int(front.facetList().facets.size()), facets);
        // One model is delivered even when it has no faces, as in the rows that fill the facet
        // list.
        QCOMPARE(front.models().size(), std::size_t(1));
    }

    void plyText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("suite");
        QTest::addColumn<bool>("colours");
        QTest::addColumn<int>("normals");
        const QByteArray faces = "element face 2\nproperty list uchar int vertex_indices\nend_header\n";
        // A later comment of three or more words clears the mark; shorter
        // comments leave it. Properties are read by name, in header order.
        QTest::newRow("colours and normals")
            << "ply\nformat ascii 1.0\ncomment made by VOZuveza suite\ncomment a VOZuveza\nelement vertex 4\n"
               "property float x\nproperty float y\nproperty float z\nproperty float nx\nproperty float ny\n"
               "property float nz\nproperty uchar red\nproperty uchar green\nproperty uchar blue\n"
               + faces
               + "0 0 0 1 0 0 0 5 0\n2 0 0 1 0 0 10 25 35\n2 2 0 1 0 0 20 45 65\n0 2 1 1 0 0 30 65 95\n"
                 "3 0 1 2\n3 0 2 3\n"
            << true << true << 4;
        // The first comment sets the mark and "made by hand", with three words, clears it. The
        // columns are y, x, quality, z, so "2 0 9 1" is the point (0, 2, 1), and both rows share
        // the same geometry. A 9 among the coordinates would mean that quality was not skipped.
        QTest::newRow("unknown property, mark cleared")
            << "ply\nformat ascii 1.0\ncomment made by VOZuveza suite\ncomment made by hand\nelement vertex 4\n"
               "property float y\nproperty float x\nproperty float quality\nproperty float z\n"
               + faces + "0 0 9 0\n0 2 9 0\n2 2 9 0\n2 0 9 1\n3 0 1 2\n3 0 2 3\n"
            << false << false << 0;
    }

    void plyText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, suite);
        QFETCH(bool, colours);
        QFETCH(int, normals);
        const QString path = writeFile(dir.filePath("text.ply"), text);
        PLYfile reader;
        reader.read(path);
        QCOMPARE(reader.isSuiteFile(), suite);
        QCOMPARE(reader.hasVertexColors(), colours);
        // The normals of the file are kept in the reader, one per vertex, apart from those of the
        // model. They point along x, so they cannot be mistaken for the facet normal (0, 0, 1)
        // checked below.
        QCOMPARE(int(reader.normals.size()), normals);
        // Text files with int indices put their faces into the model and leave the facet list
        // empty.
        QVERIFY(reader.triangleList().facets.empty());
        const ModelVUR3D &m = reader.model;
        QCOMPARE(int(m.faceCount()), 2);
        QCOMPARE(m.flatVertices().at(3), QVector3D(0, 2, 1));
        QCOMPARE(m.normals().at(0), QVector3D(0, 0, 1));  // facet normals, not the file's
        if (colours)
            QCOMPARE(m.flatColors().at(2), colorToVector4D(QColor(20, 45, 65)));

        STLfile front;
        front.loadFile(path);
        QCOMPARE(front.isSuiteFile(), suite);
        QCOMPARE(front.colorFlag(), colours);
        QCOMPARE(front.models().front().faceCount(), std::size_t(2));
    }

    // PLYfile returns no code from read(), so the only sign of damage is what the model lacks. The
    // same kind of bad index makes openFile_PLY refuse the whole file.
    void plyDamagedKeepsWhatWasRead()
    {
        // Indices beyond the vertices and data cut short drop only what they touch.
        QByteArray bytes = binaryPly(false, "float", 0, "int", QByteArray());
        QByteArray far = bytes;
        // This is the high byte of a little-endian index, so 3 becomes 0x7f000003, far beyond the
        // four vertices. The first face is untouched and must survive.
        far[far.size() - 1] = '\x7f';  // last index of the second face
        PLYfile a;
        a.read(writeFile(dir.filePath("far.ply"), far));
        QCOMPARE(int(a.model.faceCount()), 1);
        PLYfile b;
        // A face takes 1 + 3 * 4 = 13 bytes and the two together 26. Cutting 20 leaves 6 bytes of
        // the first one, so no face is complete, but all the vertices lie before the cut.
        b.read(writeFile(dir.filePath("cut.ply"), bytes.left(bytes.size() - 20)));
        QCOMPARE(int(b.model.positionCount()), 4);
        QCOMPARE(int(b.model.faceCount()), 0);
        PLYfile c;
        // Without end_header there is no point where the data begins, so not even the declared
        // vertex appears.
        c.read(writeFile(dir.filePath("noend.ply"), "ply\nformat ascii 1.0\nelement vertex 1\n"));
        QCOMPARE(int(c.model.positionCount()), 0);
        PLYfile d;
        // A missing file leaves the model empty in the same way and must not crash.
        d.read(dir.filePath("absent.ply"));
        QCOMPARE(int(d.model.positionCount()), 0);
    }

    void loaderFrontReadsObjAndPly()
    {
        const QString ply = writeFile(dir.filePath("front.ply"),
                                      "ply\nformat ascii 1.0\ncomment made by VOZuveza suite\nelement vertex 4\n"
                                      "property float x\nproperty float y\nproperty float z\nproperty uchar red\n"
                                      "property uchar green\nproperty uchar blue\nelement face 2\n"
                                      "property list uchar int vertex_indices\nend_header\n"
                                      "0 0 0 255 0 0\n2 0 0 0 255 0\n0 2 0 0 0 255\n2 2 0 9 9 9\n"
                                      "3 0 1 3\n3 0 1 7\n");
        STLfile plyFront;
        plyFront.loadFile(ply);
        QCOMPARE(plyFront.fileType(), STL_PLY);
        QVERIFY(plyFront.isSuiteFile() && plyFront.colorFlag());
        QCOMPARE(plyFront.models().size(), std::size_t(1));
        // Of the faces (0, 1, 3) and (0, 1, 7) only the first fits the four vertices.
        QCOMPARE(plyFront.models().front().faceCount(), std::size_t(1));  // the bad face is dropped

        const QString obj = writeFile(dir.filePath("front.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\n"
                                                                 "g a\nf 1 2 3\ng b\nf 2 4 3\n");
        STLfile objFront;
        objFront.loadFile(obj);
        QCOMPARE(objFront.fileType(), STL_OBJ);
        QCOMPARE(objFront.models().size(), std::size_t(1));  // groups merged
        // The two groups share the vertices 2 and 3. The merged model still has 4 positions, not
        // 6, so they are not copied for each group.
        QCOMPARE(objFront.models().front().positionCount(), std::size_t(4));
    }
};

// Runs the tests with a core application only, so no display is needed. The generated include
// after it is required because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(ObjPlyReadersTest)
#include "test_obj_ply_readers.moc"
