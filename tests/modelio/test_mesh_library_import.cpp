// Imports through the mesh-tools library, driven by a test library with
// canned arrays: the conversions, the result codes and the release; and the
// program's own library with parts and scenes the tests write.
#include "modelio/FileSupport.h"
#include "FavFixture.h"
#include "ModelRecordFixtures.h"
#include "OcctBoxFiles.h"
#include "VrmlSceneFixtures.h"
#include "engines/VEZAdav_64/VEZAdav_64.h"
#include "engines/VEZAdav_64/import/ModelImportRun.h"
#include "modelio/MeshLibraryImporter.h"

#include <QImage>
#include <QLibrary>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

#include <zlib.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString testLibrary = QStringLiteral(FAKE_MESH_TOOLS);
const QString programLibrary = QStringLiteral(VOZ_APP_DIR "/libVEZAdav_64.so");

// The volume a closed mesh encloses: positive when its facets face outwards.
double enclosedVolume(const ModelDataRecord &r)
{
    double sum = 0;
    for (int t = 0; t + 2 < 3 * r.triangleCount; t += 3)
        sum += QVector3D::dotProduct(r.vertices[t], QVector3D::crossProduct(r.vertices[t + 1], r.vertices[t + 2]));
    return sum / 6;
}

// Imports a VRML scene with the program's own mesh-tools library, which
// looks at `cancel` while it reads.
int importWithProgramLibrary(const QString &path, ModelDataList &models, QString *error = nullptr,
                             const CancelFlag *cancel = nullptr, QString *notAFile = nullptr)
{
    MeshLibraryImporter importer;
    importer.libraryPath = programLibrary;
    importer.cancelled = cancel;
    QString text;
    const int result = importer.importVrml(path, models, text);
    if (error)
        *error = text;
    if (notAFile)
        *notAFile = importer.notAFile;
    return result;
}

// Runs `import` on a thread of its own and returns its result. A read that
// does not end within `seconds` ends the test as failed, rather than
// leaving it hanging (its reader program dies with the test).
int importWithin(int seconds, const std::function<int()> &import)
{
    auto done = std::make_shared<std::promise<int>>();
    std::future<int> result = done->get_future();
    std::thread([done, import] { done->set_value(import()); }).detach();
    if (result.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready)
        qFatal("The import did not end within %d s", seconds);
    return result.get();
}

// A socket file at `path`, as a local server leaves it.
bool makeSocketFile(const QString &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const bool bound = bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// Raw deflate data of `bytes`, ending on a byte boundary and referring to
// nothing before it, without a final block: copies of it can follow each
// other in one stream.
QByteArray rawDeflated(const QByteArray &bytes)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FULL_FLUSH);
    out.resize(out.size() - int(stream.avail_out));
    deflateEnd(&stream);
    return out;
}

// A gzip-compressed file of `text` followed by `megabytes` MiB of blanks:
// a few hundred kilobytes on disk, made at once, for any size inflated.
bool writeGzipWithBlanks(const QString &path, const QByteArray &text, int megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray blanks(1 << 20, ' ');
    const QByteArray block = rawDeflated(blanks);
    const auto crcOf = [](const QByteArray &bytes) {
        return crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
    };
    uLong crc = crcOf(text);
    const uLong blanksCrc = crcOf(blanks);
    file.write(QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10));
    file.write(rawDeflated(text));
    for (int i = 0; i < megabytes; ++i) {
        file.write(block);
        crc = crc32_combine(crc, blanksCrc, blanks.size());
    }
    file.write(QByteArray("\x03\x00", 2));  // an empty final block
    const quint32 length = quint32(text.size()) + quint32(megabytes) * quint32(blanks.size());
    for (const quint32 value : {quint32(crc), length})
        for (int shift = 0; shift < 32; shift += 8)
            file.putChar(char((value >> shift) & 0xff));
    return file.error() == QFile::NoError;
}

int freeCalls()
{
    QLibrary lib(testLibrary);
    auto calls = reinterpret_cast<int (*)()>(lib.resolve("freeAllArrayCalls"));
    return calls ? calls() : -1;
}

}  // namespace

class MeshLibraryImportTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QStringList warnings;

private slots:
    void init()
    {
        warnings.clear();
        MeshLibraryImporter::warningHandler() = [this](const QString &text) { warnings << text; };
        FileSupport::importers().meshLibrary = [](int type, const QString &path, ModelDataList &models,
                                                  QString &error, ProgressCounter *progress, QString *state,
                                                  const CancelFlag *cancelled, QString *) {
            MeshLibraryImporter importer;
            importer.libraryPath = testLibrary;
            importer.progress = progress;
            importer.stateText = state;
            importer.cancelled = cancelled;
            switch (type) {
            case FILE_VRML: return importer.importVrml(path, models, error);
            case FILE_STEP: return importer.importStep(path, models, error);
            case FILE_IGES: return importer.importIges(path, models, error);
            default: return importer.importFav(path, models, error);
            }
        };
    }

    void missingLibrary()
    {
        for (const QString &path : {dir.filePath("nowhere/libVEZAdav_64.so"), QStringLiteral("libVEZAdav_64.so")}) {
            warnings.clear();
            MeshLibraryImporter importer;
            importer.libraryPath = path;  // a bare name is never looked up
            ProgressCounter progress{0};
            QString state, error;
            importer.progress = &progress;
            importer.stateText = &state;
            ModelDataList models;
            QCOMPARE(importer.importStep(dir.filePath("a.stp"), models, error), -1);
            QCOMPARE(error, QString("Can't load VEZadav_64.dll ."));
            QCOMPARE(warnings, QStringList{"<b>Can't load VEZadav_64.dll .</b>"});
            QCOMPARE(progress.load(), 10);
            QCOMPARE(state, QString("Load library..."));
            QVERIFY(models.isEmpty());
        }
    }

    void stepAndMissingEntryPoint()
    {
        FileSupport worker;
        ModelDataList models;
        worker.filePath = dir.filePath("part.step");
        worker.fileType = FILE_STEP;
        worker.outputModels = &models;
        worker.run();
        QCOMPARE(worker.result, 0);
        QCOMPARE(models.size(), 1);
        QCOMPARE(models[0].triangleCount, 2);
        QCOMPARE(models[0].colors[4], QVector4D(0.7f, 0.7f, 0.7f, 1));
        QCOMPARE(models[0].normals[0], QVector3D(0, 0, 1));
        QVERIFY(models[0].texCoords.isEmpty());

        const int before = freeCalls();
        FileSupport iges;
        ModelDataList none;
        iges.filePath = dir.filePath("part.igs");
        iges.fileType = FILE_IGES;
        iges.outputModels = &none;
        iges.run();
        QCOMPARE(iges.result, -53062);
        QCOMPARE(iges.errorText, QString("VEKmesh function load fail..."));
        QCOMPARE(iges.progress.load(), 80);
        QCOMPARE(iges.stateText, QString("Success !!!"));
        QCOMPARE(warnings, QStringList{"<b>Can't parser function : importFileIges .</b>"});
        QVERIFY(none.isEmpty());
        QCOMPARE(freeCalls(), before + 1);

        // No triangles: one empty record.
        MeshLibraryImporter importer;
        importer.libraryPath = testLibrary;
        ModelDataList empty;
        QString error;
        QCOMPARE(importer.importStep(dir.filePath("empty.stp"), empty, error), 0);
        QCOMPARE(empty.size(), 1);
        QCOMPARE(empty[0].triangleCount, 0);
        QCOMPARE(empty[0].faceRanges.size(), 1);
        QCOMPARE(empty[0].faceRanges[0].last, -1);
    }

    void vrmlWithLostTexture()
    {
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.filePath("t0.png")) && picture.save(dir.filePath("t2.png")));
        FileSupport worker;
        ModelDataList models;
        worker.filePath = dir.filePath("scene.wrl");
        worker.fileType = FILE_VRML;
        worker.outputModels = &models;
        worker.run();
        QCOMPARE(worker.result, 53022);
        QVERIFY(worker.success);
        // The window tells the user, as for an OBJ's missing image.
        QVERIFY(worker.warning);
        QCOMPARE(models.size(), 1);
        const ModelDataRecord &r = models[0];
        // The triangle naming texture 7 of three is left out.
        QCOMPARE(r.triangleCount, 5);
        QCOMPARE(r.materialCount, 2);
        const QStringList a = r.materials[0].name.split('_'), b = r.materials[1].name.split('_');
        QCOMPARE(a.value(0), QString("Material"));
        QCOMPARE(a.value(1), b.value(1));
        QCOMPARE(a.value(2), QString("0"));
        QCOMPARE(b.value(2), QString("2"));
        QCOMPARE(r.materials[1].texture.path, QString("t2.png"));
        struct Range { int m, f, l; };
        const Range expected[] = {{0, 0, 0}, {1, 1, 1}, {-1, 2, 4}};
        QCOMPARE(r.faceRanges.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(r.faceRanges[i].material, expected[i].m);
            QCOMPARE(r.faceRanges[i].first, expected[i].f);
            QCOMPARE(r.faceRanges[i].last, expected[i].l);
        }
        // Emitted order: texture 0's triangle 0, texture 2's triangle 3, then
        // the untextured 1 and texture 1's lost 2 and 4.
        const float firstX[] = {0, 3, 1, 2, 4};
        for (int t = 0; t < 5; ++t)
            QCOMPARE(r.vertices[3 * t].x(), firstX[t]);
        QCOMPARE(r.colors[0], QVector4D(0.5f, 0.5f, 0.5f, 1));
        QCOMPARE(r.texCoords[3], QVector2D(0.3f, 0.3f));
    }

    void favObjects()
    {
        FileSupport worker;
        ModelDataList models;
        worker.filePath = dir.filePath("two.fav");
        worker.fileType = FILE_FAV;
        worker.outputModels = &models;
        worker.run();
        QCOMPARE(worker.result, 1);
        QCOMPARE(models.size(), 2);
        QCOMPARE(models[0].triangleCount, 1);
        QCOMPARE(models[1].triangleCount, 2);
        QCOMPARE(models[1].vertices[0].x(), 1.0f);  // the array runs on across objects

        MeshLibraryImporter importer;
        importer.libraryPath = testLibrary;
        ModelDataList kept;
        QString error;
        QCOMPARE(importer.importFav(dir.filePath("broken.fav"), kept, error), -1);
        QCOMPARE(error, QString("load_failed_error"));
        QCOMPARE(kept.size(), 2);
    }

    // The program's own library meshes STEP and IGES parts.
    void partsThroughTheLibrary()
    {
        QVERIFY(writeBoxStep(dir.filePath("box.step"), 20));
        QVERIFY(writeBoxIges(dir.filePath("box.igs"), 20));
        for (const char *name : {"box.step", "box.igs"}) {
            MeshLibraryImporter importer;
            importer.libraryPath = QStringLiteral(VOZ_APP_DIR "/libVEZAdav_64.so");
            ModelDataList models;
            QString error;
            const QString path = dir.filePath(name);
            const int result = QString(name).endsWith("step") ? importer.importStep(path, models, error)
                                                               : importer.importIges(path, models, error);
            QCOMPARE(result, 0);
            QCOMPARE(models.size(), 1);
            const ModelDataRecord &r = models[0];
            QVERIFY(r.triangleCount >= 12);
            QVector3D low(1e9, 1e9, 1e9), high(-1e9, -1e9, -1e9);
            for (const QVector3D &v : r.vertices) {
                low = QVector3D(qMin(low.x(), v.x()), qMin(low.y(), v.y()), qMin(low.z(), v.z()));
                high = QVector3D(qMax(high.x(), v.x()), qMax(high.y(), v.y()), qMax(high.z(), v.z()));
            }
            QVERIFY(qFuzzyCompare(high.x() - low.x(), 20.0f));
            QVERIFY(qFuzzyCompare(high.z() - low.z(), 20.0f));
            QCOMPARE(r.colors.first(), QVector4D(0.7f, 0.7f, 0.7f, 1));
            // Facets face outwards: the bottom's normals point down.
            for (int t = 0; t < r.triangleCount; ++t)
                if (r.vertices[3 * t].z() == 0 && r.vertices[3 * t + 1].z() == 0 && r.vertices[3 * t + 2].z() == 0)
                    QCOMPARE(r.normals[3 * t], QVector3D(0, 0, -1));
        }
        MeshLibraryImporter importer;
        importer.libraryPath = QStringLiteral(VOZ_APP_DIR "/libVEZAdav_64.so");
        ModelDataList models;
        QString error;
        QCOMPARE(importer.importFav(dir.filePath("box.fav"), models, error), -1);
        QCOMPARE(error, QString("load_failed_error"));
        QVERIFY(models.isEmpty());
    }

    // STEP, IGES and FAV files read through the library find the caller's
    // cancel too: the library hands back nothing once it is set (Open
    // CASCADE stops at its next step, looked at here in the import library
    // itself). And they read only regular files: a FIFO in place of the
    // file is turned away at once, where its open would wait for ever, out
    // of reach of any cancel.
    void partsFindTheirCancel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("STEP") << "box.step";
        QTest::newRow("IGES") << "box.igs";
        QTest::newRow("FAV") << "box.fav";
    }

    void partsFindTheirCancel()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const bool fav = name.endsWith("fav");
        if (name.endsWith("step"))
            QVERIFY(writeBoxStep(path, 20));
        else if (name.endsWith("igs"))
            QVERIFY(writeBoxIges(path, 20));
        else
            fixtures::writeFile(path, fixtures::favDocument({fixtures::favBlock(2, 2, 2, 1.0)}));
        const auto import = [&](const QString &file, const CancelFlag *cancel, ModelDataList &models) {
            MeshLibraryImporter importer;
            importer.libraryPath = programLibrary;
            importer.cancelled = cancel;
            QString error;
            return fav ? importer.importFav(file, models, error)
                       : name.endsWith("step") ? importer.importStep(file, models, error)
                                               : importer.importIges(file, models, error);
        };
        const auto triangles = [](const ModelDataList &models) {
            int n = 0;
            for (const ModelDataRecord &r : models)
                n += r.triangleCount;
            return n;
        };
        const CancelFlag notCancelled{0}, cancelled{1};
        ModelDataList read, stopped;
        QCOMPARE(import(path, &notCancelled, read), fav ? 1 : 0);
        QVERIFY(triangles(read) >= 12);
        // The result the Part gives a STEP or IGES import whatever its entry
        // point says, and the failure of a FAV import.
        QCOMPARE(import(path, &cancelled, stopped), fav ? -1 : 0);
        QCOMPARE(triangles(stopped), 0);
        if (!fav) {
            QLibrary library(QStringLiteral(VOZ_APP_DIR "/") + QLatin1String(vezadav::ImportLibraryFileName));
            const auto run = reinterpret_cast<vezadav::ImportRunFunction>(library.resolve(vezadav::ImportRunSymbol));
            QVERIFY(run);
            const int set = 1;
            std::vector<float> facets;
            const vezadav::ImportFormat format =
                name.endsWith("step") ? vezadav::ImportFormat::Step : vezadav::ImportFormat::Iges;
            QCOMPARE(run(format, QFile::encodeName(path).constData(), facets, &set), VEZADAV_IMPORT_CANCELLED);
            QVERIFY(facets.empty());
        }
        const QString pipe = folder.filePath(QStringLiteral("pipe.") + QFileInfo(name).suffix());
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        ModelDataList none;
        QCOMPARE(importWithin(30, [&] { return import(pipe, nullptr, none); }), fav ? -1 : 0);
        QCOMPARE(triangles(none), 0);
    }

    // Two imports start at once, the first of the process: the library
    // sets its reader up once and reads one scene at a time, so both get
    // the whole scene.
    void vrmlImportsAtOnceOnTwoThreads()
    {
        QByteArray body;
        for (int i = 0; i < 40; ++i)
            body += vrml::colouredBox(QVector3D(i * 20, 0, 0), 10, QVector3D(i % 2, 0, 1 - i % 2));
        const QString path = fixtures::writeFile(dir.filePath("many.wrl"), vrml::scene(body));
        auto import = [&path] {
            ModelDataList models;
            const int result = importWithProgramLibrary(path, models);
            return result == 0 && models.size() == 1 ? models[0].triangleCount : -1;
        };
        std::future<int> first = std::async(std::launch::async, import), second = std::async(std::launch::async, import);
        QCOMPARE(first.get(), 40 * 12);
        QCOMPARE(second.get(), 40 * 12);
    }

    // Colours of VRML scenes reach every corner: from Materials, from Color
    // nodes per vertex and per face, white where a shape has neither. The
    // corners are placed by every Transform above them, and facets face
    // outwards, also under a mirroring transform or with clockwise faces.
    void vrmlColoursThroughTheLibrary_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QVector<QVector4D>>("colours");  // of the corners, in order
        QTest::addColumn<QVector3D>("low");
        QTest::addColumn<QVector3D>("high");
        QTest::addColumn<double>("volume");  // of closed scenes; 0 for open ones
        const QVector4D red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), yellow(1, 1, 0, 1), white(1, 1, 1, 1);
        QTest::newRow("two-colour boxes")
            << vrml::colouredBox(QVector3D(5, 5, 5), 10, QVector3D(1, 0, 0))
                   + "Transform { translation 20 0 0 children ["
                   + vrml::colouredBox(QVector3D(5, 5, 5), 10, QVector3D(0, 0, 1)) + "] }\n"
            << (QVector<QVector4D>(36, red) + QVector<QVector4D>(36, blue)) << QVector3D(0, 0, 0)
            << QVector3D(30, 10, 10) << 2000.0;
        const QByteArray quad = "coord Coordinate { point [ 0 0 0, 10 0 0, 10 10 0, 0 10 0 ] }\n"
                                "coordIndex [ 0 1 2 3 -1 ]\n";
        QTest::newRow("colour per vertex")
            << "Shape { geometry IndexedFaceSet { " + quad
                   + "color Color { color [ 0 0 1, 1 0 0, 1 1 0, 0 1 0 ] } colorIndex [ 1 3 0 2 -1 ] } }\n"
            << QVector<QVector4D>{red, green, blue, red, blue, yellow} << QVector3D(0, 0, 0) << QVector3D(10, 10, 0)
            << 0.0;
        QTest::newRow("colour per face")
            << QByteArray("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 10 0 0, 0 10 0, 0 0 5 ] }\n"
                          "coordIndex [ 0 1 2 -1 0 1 3 -1 ] colorPerVertex FALSE\n"
                          "color Color { color [ 0 1 0, 1 1 0 ] } } }\n")
            << QVector<QVector4D>{green, green, green, yellow, yellow, yellow} << QVector3D(0, 0, 0)
            << QVector3D(10, 10, 5) << 0.0;
        QTest::newRow("no material: white")
            << "Shape { geometry IndexedFaceSet { " + quad + "} }\n" << QVector<QVector4D>(6, white)
            << QVector3D(0, 0, 0) << QVector3D(10, 10, 0) << 0.0;
        QTest::newRow("mirrored, turned and scaled")
            << QByteArray("Transform { scale -1 1 1 children Transform { translation 0 0 10 rotation 0 0 1 1.5707963 "
                          "scale 2 2 2 children [")
                   + vrml::colouredBox(QVector3D(0, 0, 0), 10, QVector3D(0, 1, 0)) + "] } }\n"
            << QVector<QVector4D>(36, green) << QVector3D(-10, -10, 0) << QVector3D(10, 10, 20) << 8000.0;
        QTest::newRow("clockwise faces")
            << QByteArray("Shape { appearance Appearance { material Material { diffuseColor 1 1 0 } }\n"
                          "geometry IndexedFaceSet { ccw FALSE\n"
                          "coord Coordinate { point [ 0 0 0, 10 0 0, 0 10 0, 0 0 10 ] }\n"
                          "coordIndex [ 0 1 2 -1 0 3 1 -1 0 2 3 -1 1 3 2 -1 ] } }\n")
            << QVector<QVector4D>(12, yellow) << QVector3D(0, 0, 0) << QVector3D(10, 10, 10) << -1000.0 / 6;
    }

    void vrmlColoursThroughTheLibrary()
    {
        QFETCH(QByteArray, body);
        QFETCH(QVector<QVector4D>, colours);
        QFETCH(QVector3D, low);
        QFETCH(QVector3D, high);
        QFETCH(double, volume);
        const QString path = fixtures::writeFile(dir.filePath("colours.wrl"), vrml::scene(body));
        ModelDataList models;
        QCOMPARE(importWithProgramLibrary(path, models), 0);
        QCOMPARE(models.size(), 1);
        const ModelDataRecord &r = models[0];
        QCOMPARE(r.triangleCount, colours.size() / 3);
        QCOMPARE(r.colors, colours);
        QVERIFY(r.materials.isEmpty());
        QVector3D min(1e9f, 1e9f, 1e9f), max(-1e9f, -1e9f, -1e9f);
        for (const QVector3D &v : r.vertices) {
            min = QVector3D(qMin(min.x(), v.x()), qMin(min.y(), v.y()), qMin(min.z(), v.z()));
            max = QVector3D(qMax(max.x(), v.x()), qMax(max.y(), v.y()), qMax(max.z(), v.z()));
        }
        QVERIFY2((min - low).length() < 1e-3f && (max - high).length() < 1e-3f,
                 qPrintable(QStringLiteral("(%1 %2 %3) to (%4 %5 %6)").arg(min.x()).arg(min.y()).arg(min.z())
                                .arg(max.x()).arg(max.y()).arg(max.z())));
        if (volume > 0)
            QVERIFY2(std::fabs(enclosedVolume(r) - volume) < 1e-3 * volume, qPrintable(QString::number(enclosedVolume(r))));
        // Four faces listed clockwise close a tetrahedron facing outwards.
        if (volume < 0)
            QVERIFY2(std::fabs(enclosedVolume(r) + volume) < 1e-3, qPrintable(QString::number(enclosedVolume(r))));
    }

    // Textured faces: an image that is there becomes the record's material
    // with the face's texture coordinates, whatever way the url names it
    // (relative, absolute, with escaped characters); a face whose image is
    // missing keeps its geometry, untextured, and the import says the
    // texture was lost.
    void vrmlTexturesThroughTheLibrary()
    {
        QVERIFY(QDir(dir.path()).mkpath("pictures"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(dir.filePath("pictures/wood.png")));
        QVERIFY(picture.save(dir.filePath("pictures/light grain.png")));
        const QByteArray absolute = "file://" + QFile::encodeName(dir.filePath("pictures/wood.png"));
        const QByteArray found = vrml::texturedSquare(0, 0, 0, 10, "pictures/wood.png")
                                 + vrml::texturedSquare(20, 0, 0, 10, absolute)
                                 + vrml::texturedSquare(40, 0, 0, 10, "pictures/light%20grain.png");
        const QByteArray plain = vrml::colouredBox(QVector3D(50, 5, 5), 10, QVector3D(1, 0, 0));
        const QByteArray lost = vrml::texturedSquare(0, 20, 0, 10, "gone.png");

        ModelDataList models;
        QString error;
        QCOMPARE(importWithProgramLibrary(fixtures::writeFile(dir.filePath("textured.wrl"), vrml::scene(found + plain)),
                                          models, &error),
                 0);
        QCOMPARE(error, QString("No Error!"));
        QCOMPARE(models.size(), 1);
        const ModelDataRecord &r = models[0];
        QCOMPARE(r.triangleCount, 2 + 2 + 2 + 12);
        QCOMPARE(r.materialCount, 2);
        QCOMPARE(r.materials[0].texture.path, QString("pictures/wood.png"));
        QCOMPARE(r.materials[1].texture.path, QString("pictures/light grain.png"));
        QVERIFY(r.materials[0].texture.hasTexture);
        QCOMPARE(r.materials[0].texture.image.pixelColor(0, 0), QColor(Qt::green));
        struct Range { int m, f, l; };
        const Range expected[] = {{0, 0, 3}, {1, 4, 5}, {-1, 6, 17}};
        QCOMPARE(r.faceRanges.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(r.faceRanges[i].material, expected[i].m);
            QCOMPARE(r.faceRanges[i].first, expected[i].f);
            QCOMPARE(r.faceRanges[i].last, expected[i].l);
        }
        // Each corner's texture coordinate follows its place on its square.
        for (int c = 0; c < 12; ++c) {
            const QVector3D p = r.vertices[c];
            const QVector2D expected(std::fmod(p.x(), 20.0f) / 10, p.y() / 10);
            QVERIFY2((r.texCoords[c] - expected).length() < 1e-5f, qPrintable(QString::number(c)));
        }
        QCOMPARE(r.colors[0], QVector4D(1, 1, 1, 1));
        QCOMPARE(r.colors[18], QVector4D(1, 0, 0, 1));

        ModelDataList without;
        QCOMPARE(importWithProgramLibrary(fixtures::writeFile(dir.filePath("lost.wrl"), vrml::scene(lost + plain)),
                                          without, &error),
                 1);
        QCOMPARE(error, QString("Texture material data has lost..."));
        QCOMPARE(without.size(), 1);
        QCOMPARE(without[0].triangleCount, 2 + 12);
        QCOMPARE(without[0].materialCount, 0);
        QCOMPARE(without[0].faceRanges.size(), 1);
        QCOMPARE(without[0].faceRanges[0].material, -1);
        // The lost face's triangles come last, after those without a texture.
        QCOMPARE(without[0].vertices[3 * 12 + 2], QVector3D(10, 30, 0));
    }

    // The scene of the issue inlines a device: the reader read /dev/zero
    // for ever, and the open never ended. An Inline (or an image) naming a
    // device, a FIFO, a socket, a folder or nothing at all is turned away at
    // once: an Inline naming a device, a FIFO or a socket refuses the scene
    // as not a file, one naming a folder or nothing makes it damaged (one
    // empty record, which the window reports as such); the image is lost
    // (the geometry stays). No reader is left running.
    void vrmlNamingNoRegularFile_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<bool>("image");
        const QList<QPair<const char *, QByteArray>> urls = {
            {"zeros", "/dev/zero"}, {"random bytes", "/dev/urandom"}, {"FIFO", "named pipe"},
            {"socket", "socket"},   {"folder", "."},                  {"missing file", "gone.wrl"},
            {"web address", "http://127.0.0.1:9/scene.wrl"}};
        for (const auto &url : urls) {
            QTest::newRow(qPrintable(QStringLiteral("Inline: %1").arg(url.first))) << url.second << false;
            if (url.second != "." && !url.second.startsWith("http"))
                QTest::newRow(qPrintable(QStringLiteral("ImageTexture: %1").arg(url.first))) << url.second << true;
        }
    }

    void vrmlNamingNoRegularFile()
    {
        QFETCH(QByteArray, url);
        QFETCH(bool, image);
        QTemporaryDir folder;
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath("named pipe")).constData(), 0600) == 0);
        QVERIFY(makeSocketFile(folder.filePath("socket")));
        const QByteArray text = image ? vrml::scene(vrml::texturedSquare(0, 0, 0, 10, url)) : vrml::boxInlining(url);
        const QString path = fixtures::writeFile(folder.filePath("scene.wrl"), text);
        if (url == "/dev/zero" && !image)
            QCOMPARE(text.size(), 81);
        ModelDataList models;
        QString error, named;
        const int result =
            importWithin(30, [&] { return importWithProgramLibrary(path, models, &error, nullptr, &named); });
        QCOMPARE(vrml::readersIn(folder.path()), 0);
        const bool notAFile = !image && url != "." && url != "gone.wrl" && !url.startsWith("http");
        if (notAFile) {
            QCOMPARE(result, FileReadNotAFile);
            QVERIFY(models.isEmpty());
            // The library names the file that is none.
            QCOMPARE(named, url.startsWith('/') ? QString(url) : folder.filePath(QString(url)));
            return;
        }
        QVERIFY(named.isEmpty());
        QCOMPARE(models.size(), 1);
        if (image) {
            QCOMPARE(result, 1);
            QCOMPARE(models[0].triangleCount, 2);
            QCOMPARE(models[0].materialCount, 0);
        } else if (url == "." || url == "gone.wrl" || url.startsWith("http")) {
            QCOMPARE(result, 0);
            QCOMPARE(models[0].triangleCount, 0);
        }
    }

    // Inlined files are read when they are regular files, named relative to
    // the folder of the file that names them or absolutely, one alternative
    // after the other; an inlined file's image is named relative to its own
    // folder.
    void vrmlInlinesRegularFiles()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("parts/deeper"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(folder.filePath("parts/wood.png")));
        fixtures::writeFile(folder.filePath("parts/deeper/box.wrl"),
                            vrml::scene(vrml::colouredBox(QVector3D(0, 0, 0), 10, QVector3D(1, 0, 0))));
        fixtures::writeFile(folder.filePath("parts/textured part.wrl"),
                            vrml::scene(vrml::texturedSquare(0, 0, 20, 10, "wood.png")
                                        + "Inline { url \"deeper/box.wrl\" }\n"));
        const QByteArray absolute = QFile::encodeName(folder.filePath("parts/deeper/box.wrl"));
        const QString path = fixtures::writeFile(
            folder.filePath("scene.wrl"),
            vrml::scene("Inline { url [ \"missing.wrl\" \"file:parts/textured%20part.wrl\" ] }\n"
                        "Transform { translation 30 0 0 children Inline { url \"" + absolute + "\" } }\n"));
        ModelDataList models;
        const int result = importWithin(30, [&] { return importWithProgramLibrary(path, models); });
        QCOMPARE(result, 0);
        QCOMPARE(models.size(), 1);
        QCOMPARE(models[0].triangleCount, 2 + 12 + 12);
        QCOMPARE(models[0].materialCount, 1);
        QCOMPARE(models[0].materials[0].texture.path, QString("parts/wood.png"));
        QCOMPARE(models[0].materials[0].texture.image.pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(vrml::readersIn(folder.path()), 0);
    }

    // Files nested eight deep, each inlining the next, are read whole.
    void vrmlInlinesEightDeep()
    {
        QTemporaryDir folder;
        const QString path = fixtures::writeFile(folder.filePath("scene.wrl"),
                                                 vrml::inlineLevels(folder.path(), QStringLiteral("level"), 8, 1));
        ModelDataList models;
        QCOMPARE(importWithin(30, [&] { return importWithProgramLibrary(path, models); }), 0);
        QCOMPARE(models.size(), 1);
        QCOMPARE(models[0].triangleCount, 12);
    }

    // Scenes the reader refuses, each for a reason the user is told: not
    // VRML97; or, from a few kilobytes, more triangles or more nodes than
    // any printable model (an 83 KB Extrusion of 3,001 x 3,000 points grew
    // past 735 MB in the reader, a Text of 100,000 letters wrote 188 MB in
    // 20 s). Each is refused before Coin builds it, within seconds.
    void vrmlRefusedScenes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::newRow("VRML 1.0, as admesh writes it")
            << QByteArray("#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
                          "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n")
            << FileReadNotVrml97;
        QTest::newRow("Inventor") << QByteArray("#Inventor V2.1 ascii\nCube {}\n") << FileReadNotVrml97;
        QTest::newRow("Inventor node in a VRML97 scene") << vrml::scene("Cube {}\n") << FileReadNotVrml97;
        QTest::newRow("Extrusion of 3,001 x 3,000 points") << vrml::extrusion(3001, 3000) << FileReadTooLarge;
        QTest::newRow("Text of 100,000 letters") << vrml::longText(100000) << FileReadTooLarge;
        QTest::newRow("box used 2^40 times")
            << vrml::doubling(40, "Shape { geometry Box {} }") << FileReadTooLarge;
        QTest::newRow("empty group used 2^60 times") << vrml::doubling(60, "Group {}") << FileReadTooLarge;
        QByteArray prototypes = "PROTO P0 [] { Shape { geometry Box {} } }\n";
        for (int i = 1; i <= 40; ++i)
            prototypes += "PROTO P" + QByteArray::number(i) + " [] { Group { children [ P" + QByteArray::number(i - 1)
                          + " {} P" + QByteArray::number(i - 1) + " {} ] } }\n";
        QTest::newRow("prototype doubled 40 times") << vrml::scene(prototypes + "P40 {}\n") << FileReadTooLarge;
        QTest::newRow("Inline of a file inflating to 600 MB")
            << vrml::boxInlining("blanks.wrl") << FileReadTooLarge;
        // Each file read once, the instances counted: refused at the graph
        // check, not after a copy of every instance filled the reader.
        QTest::newRow("files inlining the next twenty times, seven deep")
            << vrml::inliningLevel(QStringLiteral("level"), 1, 20) << FileReadTooLarge;
        QTest::newRow("scene inlining itself")
            << vrml::scene("Inline { url \"scene.wrl\" }\n") << FileReadNestedTooDeep;
        QTest::newRow("files nested nine deep")
            << vrml::inliningLevel(QStringLiteral("deep"), 1, 1) << FileReadNestedTooDeep;
    }

    void vrmlRefusedScenes()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, result);
        QTemporaryDir folder;
        // Scene files past the size limit, counted as they are read: 600 MB
        // of blanks in 600 KB of gzip.
        if (text.contains("blanks.wrl"))
            QVERIFY(writeGzipWithBlanks(folder.filePath("blanks.wrl"), vrml::scene(""), 600));
        else if (text.contains("level1.wrl"))
            QVERIFY(!vrml::inlineLevels(folder.path(), QStringLiteral("level"), 7, 20).isEmpty());
        else if (text.contains("deep1.wrl"))
            QVERIFY(!vrml::inlineLevels(folder.path(), QStringLiteral("deep"), 9, 1).isEmpty());
        const QString path = fixtures::writeFile(folder.filePath("scene.wrl"), text);
        ModelDataList models;
        QString error;
        QCOMPARE(importWithin(30, [&] { return importWithProgramLibrary(path, models, &error); }), result);
        QVERIFY(models.isEmpty());
        QVERIFY(error != QString("No Error!"));
        QCOMPARE(vrml::readersIn(folder.path()), 0);
    }

    // A scene within every limit that keeps the reader busy: the caller's
    // cancel stops its reader at once, whenever it is set: before the read
    // (no reader starts), the moment the reader has started, before the run
    // has looked at anything (the test hook holds the run there until the
    // run sees the cancel), and while the reader reads. The time limit
    // stops it too (shortened here through the test hook).
    void vrmlReaderStopsAtCancelAndTimeLimit_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("cancel before the read") << "before";
        QTest::newRow("cancel as the reader starts") << "held";
        QTest::newRow("cancel while the reader reads") << "reading";
    }

    void vrmlReaderStopsAtCancelAndTimeLimit()
    {
        QFETCH(QString, moment);
        MeshLibraryImporter::libraryFolder() = QStringLiteral(VOZ_APP_DIR);
        QTemporaryDir folder;
        const QString path = fixtures::writeFile(folder.filePath("busy.wrl"), vrml::busyScene());
        // The hold also shows that no reader starts after a cancel.
        const QString hold = folder.filePath("hold");
        if (moment != "reading")
            qputenv("VEZADAV_VRML_HOLD_AFTER_START", QFile::encodeName(hold));
        const auto unhook = qScopeGuard([] { qunsetenv("VEZADAV_VRML_HOLD_AFTER_START"); });
        CancelFlag cancel{moment == "before" ? 1 : 0};
        ModelDataList models;
        QString error;
        const int cancelled = importWithin(60, [&] {
            std::thread canceller([&] {
                while (cancel == 0) {
                    if (moment == "held" ? vrml::fileText(hold) == "held" : vrml::readersIn(folder.path()) > 0)
                        cancel = 1;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            });
            const int result = importWithProgramLibrary(path, models, &error, &cancel);
            cancel = 1;
            canceller.join();
            return result;
        });
        QCOMPARE(cancelled, FileReadCancelled);
        QCOMPARE(vrml::fileText(hold), moment == "held" ? QByteArray("cancelled") : QByteArray());
        QVERIFY(models.isEmpty());
        QCOMPARE(vrml::readersIn(folder.path()), 0);
        qunsetenv("VEZADAV_VRML_HOLD_AFTER_START");

        qputenv("VEZADAV_VRML_TIME_LIMIT_MS", "1000");
        const auto started = std::chrono::steady_clock::now();
        const int timedOut = importWithin(60, [&] { return importWithProgramLibrary(path, models, &error); });
        qunsetenv("VEZADAV_VRML_TIME_LIMIT_MS");
        QCOMPARE(timedOut, FileReadTooSlow);
        QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(15));
        QVERIFY(models.isEmpty());
        QCOMPARE(vrml::readersIn(folder.path()), 0);
    }

    // A scene the library cannot read, whose face sets index past their
    // arrays, or that crashes the reader, is read as nothing: one empty
    // record, as for any file the library returns no triangles for; never a
    // read out of bounds, never the end of the program.
    void vrmlThatCannotBeRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray points = "coord Coordinate { point [ 0 0 0, 10 0 0, 0 10 0 ] }\n";
        QTest::newRow("index past the points")
            << vrml::scene("Shape { geometry IndexedFaceSet { " + points + "coordIndex [ 0 1 3 -1 ] } }\n");
        QTest::newRow("colour index past the colours")
            << vrml::scene("Shape { geometry IndexedFaceSet { " + points
                           + "coordIndex [ 0 1 2 -1 ] color Color { color [ 1 0 0 ] } colorIndex [ 0 0 5 -1 ] } }\n");
        QTest::newRow("fewer colours than corners")
            << vrml::scene("Shape { geometry IndexedFaceSet { " + points
                           + "coordIndex [ 0 1 2 -1 ] color Color { color [ 1 0 0, 0 1 0 ] } } }\n");
        QTest::newRow("short texture index list")
            << vrml::scene("Shape { appearance Appearance { texture ImageTexture { url \"a.png\" } }\n"
                           "geometry IndexedFaceSet { " + points
                           + "coordIndex [ 0 1 2 -1 ] texCoord TextureCoordinate { point [ 0 0, 1 0, 1 1 ] }\n"
                             "texCoordIndex [ 0 1 ] } }\n");
        QTest::newRow("grid with too few colours")
            << vrml::scene("Shape { geometry ElevationGrid { xDimension 2 zDimension 2 height [ 0 1 2 3 ]\n"
                           "color Color { color [ 1 0 0, 0 1 0 ] } } }\n");
        QTest::newRow("cut short") << vrml::scene("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0");
        QTest::newRow("not a scene") << QByteArray("solid x\nendsolid x\n");
        QTest::newRow("no shapes") << vrml::scene("");
        // Scenes that bring the reader itself down, not the program.
        QTest::newRow("node used inside itself") << vrml::scene("DEF A Transform { children [ USE A ] }\n");
        QTest::newRow("prototype made of itself") << vrml::scene("PROTO P [] { Group { children [ P {} ] } }\nP {}\n");
    }

    void vrmlThatCannotBeRead()
    {
        QFETCH(QByteArray, text);
        ModelDataList models;
        QCOMPARE(importWithProgramLibrary(fixtures::writeFile(dir.filePath("bad.wrl"), text), models), 0);
        QCOMPARE(models.size(), 1);
        QCOMPARE(models[0].triangleCount, 0);
        QVERIFY(models[0].vertices.isEmpty());
    }

    void collinearCornersHaveNoNormal()
    {
        const float line[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
        ModelDataRecord r;
        QCOMPARE(MeshLibraryImporter::triangleArraysToRecord(line, nullptr, nullptr, nullptr, 1, nullptr, 0, r, "",
                                                             QVector4D(1, 1, 1, 1)),
                 0);
        QCOMPARE(r.normals[1], QVector3D(0, 0, 0));
        QCOMPARE(r.colors[2], QVector4D(1, 1, 1, 1));
    }
};

QTEST_GUILESS_MAIN(MeshLibraryImportTest)
#include "test_mesh_library_import.moc"
