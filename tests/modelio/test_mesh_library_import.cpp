// Imports through the mesh-tools library, driven by a test library with
// canned arrays: the conversions, the result codes and the release.
#include "modelio/FileSupport.h"
#include "OcctBoxFiles.h"
#include "modelio/MeshLibraryImporter.h"

#include <QImage>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString testLibrary = QStringLiteral(FAKE_MESH_TOOLS);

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
                                                  QString &error, ProgressCounter *progress, QString *state) {
            MeshLibraryImporter importer;
            importer.libraryPath = testLibrary;
            importer.progress = progress;
            importer.stateText = state;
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
