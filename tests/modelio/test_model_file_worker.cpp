// The model-file worker: STL, OBJ and PLY written and read back, write
// failures, the dispatch rules and the two list helpers.
#include "ModelRecordFixtures.h"
#include "modelio/FileSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>
#include <limits>

using namespace fixtures;

namespace {

// Holds copies of the worker's fields, because the worker itself is gone once runWorker returns.
struct Run
{
    int result;
    bool success;
    bool warning;
    QString errorText;
    QString path;
    int progress;
};

// Runs one job on the calling thread, with no event loop involved. Mode 1 writes the models out
// and mode 0 reads into them, so the same list is input or output. The returned path is the
// worker's own after the run, which may have gained a suffix.
Run runWorker(const QString &path, int type, int mode, ModelDataList &models, bool singleColorRecords = false)
{
    FileSupport worker;
    worker.filePath = path;
    worker.fileType = type;
    worker.mode = mode;
    worker.singleColorRecords = singleColorRecords;
    worker.outputModels = &models;
    worker.run();
    // The values must stand in the order of Run's members, since they are matched by position.
    return {worker.result, worker.success, worker.warning, worker.errorText, worker.filePath, worker.progress.load()};
}

// Triangles as corner triples, so files whose writers reorder faces compare.
QList<QVector<QVector3D>> triangles(const ModelDataRecord &r)
{
    QList<QVector<QVector3D>> out;
    // Counts by triangleCount, not by the number of vertices, so corners beyond the last triangle
    // are left out. Triangle 2 takes corners 6, 7 and 8.
    for (int t = 0; t < r.triangleCount; ++t)
        out.append({r.vertices.at(3 * t), r.vertices.at(3 * t + 1), r.vertices.at(3 * t + 2)});
    return out;
}

}  // namespace

// The tests share one temporary directory, which is removed with the test object. A new test needs
// file names of its own, or it could find another test's output where it checks that a file is
// absent.
class ModelFileWorkerTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString at(const QString &name) const { return dir.filePath(name); }

private slots:
    void stlRoundTrip()
    {
        // Two records, so that the file must join them: 3 + 2 = 5 facets under one header.
        ModelDataList out{strip(3), strip(2)};
        const Run w = runWorker(at("model"), FILE_STL, 1, out);
        QCOMPARE(w.result, 0);
        QCOMPARE(w.path, at("model.stl"));
        QCOMPARE(w.progress, 90);  // 50 after preparing, then the writer up to its last facet
        // The header takes 80 bytes and the count 4. A facet is twelve 4-byte floats and a 2-byte
        // word, 50 bytes, so five facets give 334 bytes in all.
        QCOMPARE(QFileInfo(w.path).size(), qint64(84 + 50 * 5));
        // The header is the mark and zeros, then the facet count; each facet
        // its normal, its three corners and a zero attribute word.
        QFile written(w.path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QCOMPARE(bytes.left(7), QByteArray("VURMesh"));
        QCOMPARE(bytes.mid(7, 73), QByteArray(73, '\0'));
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 80), 5);
        const QVector3D normal = out[0].normals.at(0);
        QCOMPARE(qFromLittleEndian<float>(bytes.constData() + 84), normal.x());
        QCOMPARE(qFromLittleEndian<float>(bytes.constData() + 88), normal.y());
        QCOMPARE(qFromLittleEndian<float>(bytes.constData() + 92), normal.z());
        // Corners start at 96, after the 12 bytes of the normal. Corner 2 begins at float 6, byte
        // 120, and its z is float 8, byte 128.
        QCOMPARE(qFromLittleEndian<float>(bytes.constData() + 96 + 4 * 6), out[0].vertices.at(2).x());
        QCOMPARE(qFromLittleEndian<float>(bytes.constData() + 96 + 4 * 8), out[0].vertices.at(2).z());
        QCOMPARE(bytes.mid(132, 2), QByteArray(2, '\0'));
        // The second record's first facet is the fourth in the file. It starts at 84 + 150 = 234,
        // and its corners follow 12 bytes later, at 246.
        QCOMPARE(qFromLittleEndian<float>(bytes.constData() + 84 + 50 * 3 + 12), out[1].vertices.at(0).x());

        // Nothing to write: the header alone, counting no facets.
        ModelDataList none{strip(0)};
        const Run empty = runWorker(at("empty"), FILE_STL, 1, none);
        QCOMPARE(empty.result, 0);
        QFile emptyFile(empty.path);
        QVERIFY(emptyFile.open(QIODevice::ReadOnly));
        QCOMPARE(emptyFile.readAll(), QByteArray("VURMesh") + QByteArray(77, '\0'));

        ModelDataList in;
        QCOMPARE(runWorker(w.path, FILE_STL, 0, in).result, 0);
        // The split into records is not kept: both come back as one record with all 5 facets.
        QCOMPARE(in.size(), 1);
        QCOMPARE(in[0].triangleCount, 5);
        QCOMPARE(in[0].vertices.mid(0, 9), out[0].vertices);
        // The facets carry no colour, so the reader supplies this grey for the corners.
        QCOMPARE(in[0].colors.at(0), QVector4D(0.713725f, 0.713725f, 0.713725f, 1));
        QCOMPARE(in[0].faceRanges.size(), 1);
        // The last index of a range is inclusive, so five triangles end at 4.
        QCOMPARE(in[0].faceRanges[0].last, 4);
        QCOMPARE(in[0].normals.at(0), QVector3D(0, -1, 1).normalized());
    }

    // Asked for it, the worker gives a plain STL (binary or text) its grey
    // once instead of per corner; the mesh itself reads the same.
    void stlInOneColourWhenAsked()
    {
        ModelDataList out{strip(3)};
        QCOMPARE(runWorker(at("grey"), FILE_STL, 1, out).result, 0);
        QFile text(at("grey_text.stl"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                   "endloop\nendfacet\nendsolid t\n");
        text.close();
        const QVector4D grey(0.713725f, 0.713725f, 0.713725f, 1);
        for (const QString &path : {at("grey.stl"), text.fileName()}) {
            ModelDataList perCorner, single;
            QCOMPARE(runWorker(path, FILE_STL, 0, perCorner).result, 0);
            QCOMPARE(runWorker(path, FILE_STL, 0, single, true).result, 0);
            QVERIFY(!perCorner[0].singleColor);
            // Without the option there is one grey entry for each vertex.
            QCOMPARE(perCorner[0].colors, QVector<QVector4D>(perCorner[0].vertices.size(), grey));
            QVERIFY(single[0].singleColor);
            QCOMPARE(single[0].cornerColor, grey);
            // The colour now lives in cornerColor alone. Code that indexes colors by corner has to
            // look at singleColor first.
            QVERIFY(single[0].colors.isEmpty());
            QCOMPARE(single[0].vertices, perCorner[0].vertices);
            QCOMPARE(single[0].normals, perCorner[0].normals);
        }
    }

    // A binary file large enough to be read on several threads: every
    // corner lands in its own slot, and a NaN in the very last facet still
    // fails the whole read.
    void largeBinaryStlReadOnSeveralThreads()
    {
        // Makes a file of 84 + 50 * 300000 = 15000084 bytes.
        constexpr int facets = 300000;
        // Gives each facet and corner a position of its own, so a corner stored in the wrong slot
        // is noticed. Facet 123456 has x from 456 and y 123; its corner 2 is (456.5, 123, 0.5).
        // The values are small multiples of a quarter, which floats hold exactly, so the test can
        // compare them without a tolerance.
        auto corner = [](int facet, int k) {
            return QVector3D(float(facet % 1000) + 0.25f * float(k), float(facet / 1000), float(k == 2) * 0.5f);
        };
        auto write = [&](const QString &path, bool nanAtEnd) {
            QByteArray bytes(80, '\0');
            char count[4];
            qToLittleEndian<quint32>(quint32(facets), count);
            bytes.append(count, 4);
            // Sets the full size aside once, so that 300000 rounds of appending need not keep
            // growing the buffer.
            bytes.reserve(84 + 50 * facets);
            for (int f = 0; f < facets; ++f) {
                // The stored normal is 0 0 1 for each facet, and floats 3 to 11 are the three
                // corners. Corner k starts at 3 + 3 * k.
                float record[12] = {0, 0, 1};
                for (int k = 0; k < 3; ++k) {
                    const QVector3D p = corner(f, k);
                    record[3 + 3 * k] = p.x();
                    record[4 + 3 * k] = p.y();
                    record[5 + 3 * k] = p.z();
                }
                // Float 11 is the z of corner 2, the last number in the file. This has to follow
                // the corner loop, which would otherwise overwrite the NaN.
                if (nanAtEnd && f == facets - 1)
                    record[11] = std::numeric_limits<float>::quiet_NaN();
                bytes.append(reinterpret_cast<const char *>(record), sizeof record);
                bytes.append(2, '\0');
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        };
        write(at("large.stl"), false);
        ModelDataList in;
        const Run read = runWorker(at("large.stl"), FILE_STL, 0, in, true);
        QCOMPARE(read.result, 0);
        QCOMPARE(in.size(), 1);
        QCOMPARE(in[0].triangleCount, facets);
        QCOMPARE(in[0].vertices.size(), 3 * facets);
        QCOMPARE(in[0].normals.size(), 3 * facets);
        for (int f = 0; f < facets; ++f) {
            // The expected normal comes from the corners, not from the file. A facet's corners
            // share one y, so its normal lies along the y axis, while the file says 0 0 1; a
            // reader that copied the stored normal would fail here.
            const QVector3D normal = triangleNormal(corner(f, 0), corner(f, 1), corner(f, 2));
            for (int k = 0; k < 3; ++k) {
                // A plain comparison keeps 900000 checks quick, and the message names the facet
                // and corner that went wrong.
                if (in[0].vertices.at(3 * f + k) != corner(f, k) || in[0].normals.at(3 * f + k) != normal)
                    QFAIL(qPrintable(QStringLiteral("facet %1, corner %2 read wrong").arg(f).arg(k)));
            }
        }

        write(at("large_nan.stl"), true);
        ModelDataList damaged;
        const Run refused = runWorker(at("large_nan.stl"), FILE_STL, 0, damaged, true);
        QVERIFY(refused.result < 0);
        QVERIFY(!refused.success);
        // A refused read must hand over nothing, not even the facets before the bad one.
        QVERIFY(damaged.isEmpty());
    }

    void objRoundTripWithMaterialsAndTexture()
    {
        ModelDataRecord r = strip(30, true);
        // A texture path from a model file must not steer where we write.
        r.materials << textured("../escape/wood.jpg", Qt::red) << coloured("paint", QVector4D(0, 1, 0, 1));
        r.materialCount = 2;
        // Ends are inclusive and material -1 means none: ten triangles with the texture, ten with
        // the plain colour and ten with neither.
        r.faceRanges = {{0, 0, 9}, {1, 10, 19}, {-1, 20, 29}};
        ModelDataList out{r};
        const QString target = at("obj/part.stl");
        QDir().mkpath(at("obj"));
        const Run w = runWorker(target, FILE_OBJ, 1, out);
        QCOMPARE(w.result, 0);
        QCOMPARE(w.path, target + ".obj");  // the suffix holds no "obj"
        QVERIFY(QFile::exists(at("obj/part.stl.mtl")));  // complete base name keeps "part.stl"
        // Only the base name of the texture path is kept, and the image is saved as PNG beside the
        // model, though the path said jpg.
        QVERIFY(QFile::exists(at("obj/wood.png")));
        QVERIFY(!QFile::exists(at("escape/wood.png")));

        ModelDataList in;
        const Run back = runWorker(w.path, FILE_OBJ, 0, in);
        QCOMPARE(back.result, 0);
        QVERIFY(!back.warning);
        QCOMPARE(in.size(), 1);
        const ModelDataRecord &b = in[0];
        QCOMPARE(b.triangleCount, 30);
        QCOMPARE(b.materialCount, 2);
        // The ranges may come back in another order. Each is therefore recognised by its material
        // and then compared with the source triangles it must have come from.
        QSet<int> seen;
        for (const MaterialFaceRange &range : b.faceRanges) {
            QCOMPARE(range.last - range.first + 1, 10);
            const TexturedModelMaterial *m = range.material >= 0 ? &b.materials[range.material] : nullptr;
            // Maps the material back to the source: textured starts at triangle 0, coloured at 10
            // and no material at 20.
            const int firstTriangle = m ? (m->texture.hasTexture ? 0 : 10) : 20;
            if (m && m->texture.hasTexture) {
                QCOMPARE(m->texture.path, QStringLiteral("wood.png"));
                QCOMPARE(m->texture.image.pixelColor(0, 0), QColor(Qt::red));
                QCOMPARE(b.texCoords.at(3 * range.first + 1), r.texCoords.at(1));
            } else if (m) {
                QCOMPARE(m->color, QVector4D(0, 1, 0, 1));
            } else {
                // Untextured corners keep their colours through the vertex lines.
                QCOMPARE(b.colors.at(3 * range.first), r.colors.at(3 * firstTriangle));
            }
            seen.insert(firstTriangle);
            // Groups may move as a whole, but the triangles inside a group keep their order.
            for (int t = 0; t < 10; ++t)
                QCOMPARE(triangles(b).at(range.first + t), triangles(r).at(firstTriangle + t));
        }
        // Three different starts show that no source group came back twice in place of another.
        QCOMPARE(seen.size(), 3);
    }

    void objColourClassesNeedMoreThanTwentyFaces_data()
    {
        QTest::addColumn<int>("faces");
        QTest::addColumn<bool>("library");
        // The two rows sit on either side of the limit: 20 faces get no colour class, 21 do.
        QTest::newRow("20") << 20 << false;
        QTest::newRow("21") << 21 << true;
    }

    void objColourClassesNeedMoreThanTwentyFaces()
    {
        QFETCH(int, faces);
        QFETCH(bool, library);
        ModelDataRecord r = strip(faces);
        // One colour throughout puts all faces in a single class, so FaceColor_0 is the name to
        // look for.
        r.colors.fill(QVector4D(1, 1, 1, 1));
        const QString name = QStringLiteral("white%1").arg(faces);
        ModelDataList out{r};
        QCOMPARE(runWorker(at(name + ".obj"), FILE_OBJ, 1, out).result, 0);
        QFile obj(at(name + ".obj"));
        QVERIFY(obj.open(QIODevice::ReadOnly));
        const QByteArray text = obj.readAll();
        QCOMPARE(text.contains("mtllib " + name.toUtf8() + ".mtl"), library);
        QCOMPARE(text.contains("usemtl FaceColor_0"), library);
        QVERIFY(text.contains("usemtl Default_Vertex_Color"));
        QVERIFY(text.contains("v 0.000000 0.000000 1.000000 1.000000 1.000000 1.000000\n"));
        // Each triangle adds three corners, less one shared with its neighbour: 3 * 21 - 20 = 43
        // for 21 faces. The pattern starts at a line break and ends in a space, so that vn and vt
        // lines are not counted.
        QCOMPARE(text.count("\nv "), 2 * faces + 1);  // neighbouring triangles share a corner
        QCOMPARE(QFile::exists(at(name + ".mtl")), library);
    }

    void plyRoundTripWithTextures()
    {
        ModelDataRecord r = strip(6, true);
        r.materials << textured("a/oak.grain.png", Qt::blue) << textured("b/pine.png", Qt::green);
        r.materialCount = 2;
        // The triangles without material stand between the textured ones, so the writer has to
        // reorder them.
        r.faceRanges = {{0, 0, 1}, {-1, 2, 3}, {1, 4, 5}};
        ModelDataList out{r, strip(2)};
        const Run w = runWorker(at("plate.ply"), FILE_PLY, 1, out);
        QCOMPARE(w.result, 0);
        // A finished write stays just below 100; the read further down reaches it.
        QVERIFY(w.progress >= 96 && w.progress < 100);
        QVERIFY(QFile::exists(at("oak.grain.png")) && QFile::exists(at("pine.png")));

        ModelDataList in;
        const Run back = runWorker(w.path, FILE_PLY, 0, in);
        QCOMPARE(back.result, 0);
        QCOMPARE(back.progress, 100);
        QCOMPARE(in.size(), 1);
        const ModelDataRecord &b = in[0];
        QCOMPARE(b.triangleCount, 8);
        QCOMPARE(b.materialCount, 2);
        // The material is named after the image file without its last suffix only, so the dot
        // inside the name survives.
        QCOMPARE(b.materials[0].name, QStringLiteral("oak.grain"));
        QCOMPARE(b.materials[1].texture.path, QStringLiteral("pine.png"));
        QCOMPARE(b.faceRanges.size(), 3);
        QCOMPARE(b.faceRanges[0].first, 0);
        QCOMPARE(b.faceRanges[0].last, 1);
        QCOMPARE(b.faceRanges[2].material, -1);
        // Triangles without texture are gathered at the end across records: two from the first and
        // two from the second make 4.
        QCOMPARE(b.faceRanges[2].last - b.faceRanges[2].first + 1, 4);
        QCOMPARE(triangles(b).mid(0, 2), triangles(r).mid(0, 2));
        // The pine triangles, 4 and 5 in the source, move up to 2 and 3, right behind the oak
        // ones.
        QCOMPARE(triangles(b).mid(2, 2), triangles(r).mid(4, 2));
        QCOMPARE(b.texCoords.mid(0, 6), r.texCoords.mid(0, 6));
        // Triangle 4 is the first without texture. Once any triangle is textured the others need
        // coordinates too, and they get the middle of the image.
        QCOMPARE(b.texCoords.at(3 * 4), QVector2D(0.5f, 0.5f));
        QCOMPARE(b.colors.at(3), QVector4D(1, 0, 1, 1));
    }

    void plyWithoutTexturesKeepsOrder()
    {
        ModelDataList out{strip(4)};
        QCOMPARE(runWorker(at("plain.ply"), FILE_PLY, 1, out).result, 0);
        ModelDataList in;
        QCOMPARE(runWorker(at("plain.ply"), FILE_PLY, 0, in).result, 0);
        QCOMPARE(in[0].vertices, out[0].vertices);
        QCOMPARE(in[0].colors, out[0].colors);
        // With no texture in the file, no filler coordinates are made up, and the faces need no
        // regrouping.
        QVERIFY(in[0].texCoords.isEmpty());
        QCOMPARE(in[0].materialCount, 0);
        QCOMPARE(in[0].faceRanges.size(), 1);
    }

    // A record made in memory may come without face ranges: the writers
    // take it as all its triangles without material. A PLY file's header
    // counts the faces and corners that follow it, and each face names its
    // own corners, whatever the records hold.
    void recordsWithoutFaceRangesAreWrittenWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ranges");
        QTest::addColumn<bool>("spareCorners");
        QTest::newRow("PLY") << int(FILE_PLY) << false << false;
        QTest::newRow("OBJ") << int(FILE_OBJ) << false << false;
        QTest::newRow("PLY, corners beyond the first record's triangles") << int(FILE_PLY) << true << true;
    }

    void recordsWithoutFaceRangesAreWrittenWhole()
    {
        QFETCH(int, type);
        QFETCH(bool, ranges);
        QFETCH(bool, spareCorners);
        ModelDataRecord bare = strip(4);
        if (!ranges)
            bare.faceRanges.clear();
        if (spareCorners) {
            // Four triangles use corners 0 to 11, so this is a 13th that no face refers to. A
            // writer that took its face indices or header counts from the wrong one of the two
            // sizes would shift the second record's corners.
            bare.vertices << QVector3D(9, 9, 9);
            bare.colors << QVector4D(1, 1, 1, 1);
        }
        ModelDataRecord ranged = strip(3);
        // Moves the second record away, so that a face pointing at the first record's corners
        // shows up as a wrong triangle.
        for (QVector3D &v : ranged.vertices)
            v += QVector3D(0, 5, 0);
        ModelDataList out{bare, ranged};
        // The row's values in the name keep the rows in separate files. The name has no suffix, so
        // reading back goes through the path the worker reports.
        const Run w = runWorker(at(QStringLiteral("bare%1%2").arg(type).arg(ranges).arg(spareCorners)), type, 1, out);
        QCOMPARE(w.result, 0);

        ModelDataList in;
        QCOMPARE(runWorker(w.path, type, 0, in).result, 0);
        // Triangles as text, in order, so records read back as one compare.
        const auto written = [](const ModelDataList &records) {
            QStringList list;
            for (const ModelDataRecord &r : records)
                for (const QVector<QVector3D> &t : triangles(r)) {
                    QStringList corners;
                    for (const QVector3D &p : t)
                        corners << QStringLiteral("%1 %2 %3").arg(p.x()).arg(p.y()).arg(p.z());
                    list << corners.join(QLatin1Char(','));
                }
            // Sorting makes the comparison blind to face order and to how triangles are divided
            // among records, since both may change on the way.
            list.sort();
            return list;
        };
        // Compares with a fresh strip, so the spare corner must not turn up in any triangle.
        QCOMPARE(written(in), written({strip(4), ranged}));
    }

    void failedWritesLeaveNoFile()
    {
        ModelDataRecord bad = strip(2);
        bad.colors[4] = QVector4D(2, 0, 0, 1);  // 510 does not fit a colour byte
        ModelDataList out{bad};
        QCOMPARE(runWorker(at("bad.ply"), FILE_PLY, 1, out).result, -1);
        QVERIFY(!QFile::exists(at("bad.ply")));

        ModelDataRecord shortRecord = strip(2);
        shortRecord.faceRanges = {{-1, 0, 5}};  // names triangles the record does not hold
        ModelDataList broken{shortRecord};
        QCOMPARE(runWorker(at("broken.obj"), FILE_OBJ, 1, broken).result, -1);
        QVERIFY(!QFile::exists(at("broken.obj")));
        // Nothing creates this directory. The bad colour in the list plays no part, as the STL
        // layout has no room for colours.
        QCOMPARE(runWorker(at("missing/dir/x.stl"), FILE_STL, 1, out).result, -1);
    }

    void dispatchRules()
    {
        ModelDataList empty;
        for (int code : {0, 1, 2, 3, 6, 7, 8}) {
            // An empty list is turned down the same way for each of these codes, so the type makes
            // no difference here.
            const Run w = runWorker(at("e"), code, 1, empty);
            QCOMPARE(w.result, -53041);
            QCOMPARE(w.errorText, QStringLiteral("Input Model Data list is empty..."));
        }
        ModelDataList one{strip(1)};
        // The name does not end in the expected stp, so the suffix is added to it whole. The mesh
        // is also written as an OBJ beside it.
        QCOMPARE(runWorker(at("m.step"), FILE_STEP, 1, one).path, at("m.step.stp"));
        QVERIFY(QFile::exists(at("m.step.obj")));
        QCOMPARE(runWorker(at("x.3mf"), FILE_3MF, 1, one).result, -1);
        QCOMPARE(runWorker(at("x.wrl"), FILE_VRML, 1, one).result, -1);
        const Run mesh = runWorker(at("x.stp"), FILE_STEP, 0, one);
        QCOMPARE(mesh.result, -53061);
        QCOMPARE(mesh.errorText, QStringLiteral("VEKmesh load fail..."));

        FileSupport noPath;
        QSignalSpy finished(&noPath, &FileSupport::finish);
        noPath.outputModels = &one;
        noPath.run();
        QVERIFY(noPath.done && !noPath.success);
        QCOMPARE(noPath.errorText, QStringLiteral("[Error] FileSupport::run : file path is an empty string..."));
        // An empty path ends the run with done set but without the finish signal, so a caller
        // waiting only for that signal would not wake.
        QCOMPARE(finished.count(), 0);

        QString kept = "model.STL";
        FileSupport::ensureFileSuffix(kept, "stl");
        // The suffix is matched without regard to case; otherwise this would become model.STL.stl.
        QCOMPARE(kept, QStringLiteral("model.STL"));
    }

    void listHelpers()
    {
        ModelDataRecord r;
        r.vertices = {{10, -4, 5}, {30, 6, 15}, {20, 0, 10}};
        ModelDataList list{r};
        FileSupport::centerTexturedModelsXY(list);
        // The box spans x 10 to 30 and y -4 to 6, so its centre is (20, 1). Corner (10, -4, 5)
        // moves to (-10, -5, 5), and z stays as it was.
        QCOMPARE(list[0].vertices.at(0), QVector3D(-10, -5, 5));
        FileSupport::placeTexturedModelsOnPlate(list);
        // The lowest z is 5, so all corners drop by 5 and the second goes from z 15 to 10. Its x
        // and y are those left by the centring.
        QCOMPARE(list[0].vertices.at(1), QVector3D(10, 5, 10));
    }

    void runsOnItsThread()
    {
        ModelDataList out{strip(50)};
        runWorker(at("threaded.stl"), FILE_STL, 1, out);
        ModelDataList in;
        FileSupport worker;
        worker.filePath = at("threaded.stl");
        worker.fileType = FILE_STL;
        // The mode is left at its default, which reads.
        worker.outputModels = &in;
        QThread thread;
        // The worker has to change threads before the start, so that the started signal is queued
        // to it and run executes there, not on the test's thread.
        worker.moveToThread(&thread);
        connect(&thread, &QThread::started, &worker, &FileSupport::run);
        thread.start();
        // success and the list are ordinary data written by the other thread, so they may be
        // looked at only after done is seen. The wait keeps events running and gives up after a
        // time limit.
        QTRY_VERIFY(worker.done.load(std::memory_order_acquire));
        thread.quit();
        // The thread must have ended before its object is destroyed at the end of the scope; Qt
        // aborts the program otherwise.
        thread.wait();
        QVERIFY(worker.success);
        QCOMPARE(in.at(0).triangleCount, 50);
    }
};

// Starts a core application without a GUI, so the tests need no display but still have the event
// loop that waiting relies on.
QTEST_GUILESS_MAIN(ModelFileWorkerTest)
#include "test_model_file_worker.moc"
