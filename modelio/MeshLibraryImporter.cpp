/*
 * Calls a mesh library through function pointers resolved at run time and copies its flat float
 * arrays into model records. The four public imports, and meshLibraryFileStep which picks one by
 * file type, all end in importWith. There the order is fixed: load the library, hand it the cancel
 * flag, call the entry for the format, convert the arrays, detach the flag, let the library free
 * its arrays. STEP, IGES and VRML give one record per import, FAV one per object. Progress, state
 * text and cancel flag are reached through pointers that may be null.
 */
#include "MeshLibraryImporter.h"

#include "FileSupport.h"

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QScopeGuard>
#include <QTime>
#include <random>
#include <vector>

namespace {

using ImportTriangles = int (*)(const char *, float **, int *);
using ImportVrml = int (*)(const char *, float **, float **, float **, int **, int *, char ***, int *);
using ImportFav = int (*)(const char *, float **, void **, void **, void **, int **, int *);
using FreeAllArray = void (*)();
using WatchCancel = void (*)(const int *);
using NotAFile = const char *(*)();

const QVector4D PartGrey(0.7f, 0.7f, 0.7f, 1.0f);

// Adds one triangle to the parallel corner arrays. All three corners get the same face normal,
// worked out from the positions. The record's triangleCount and texCoords are left to the caller.
void appendTriangle(ModelDataRecord &r, const float *nine, const QVector4D c[3])
{
    const QVector3D a(nine[0], nine[1], nine[2]), b(nine[3], nine[4], nine[5]), d(nine[6], nine[7], nine[8]);
    r.vertices << a << b << d;
    const QVector3D n = triangleNormal(a, b, d);
    r.normals << n << n << n;
    r.colors << c[0] << c[1] << c[2];
}

// A VRML scene the library turned away for a reason the user is told:
// the worker's code for it, with its error text; 0 for any other result
// (a damaged scene hands over no triangles, which the worker reports).
int vrmlRefusal(int entryResult, QString &errorText)
{
    switch (entryResult) {
    case VEZADAV_IMPORT_NOT_VRML97:
        errorText = QStringLiteral("Not a VRML97 scene");
        return FileReadNotVrml97;
    case VEZADAV_IMPORT_TOO_LARGE:
        errorText = QStringLiteral("The scene is over the triangle budget");
        return FileReadTooLarge;
    case VEZADAV_IMPORT_TOO_SLOW:
        errorText = QStringLiteral("Reading the scene ran past its time limit");
        return FileReadTooSlow;
    case VEZADAV_IMPORT_NESTED_TOO_DEEP:
        errorText = QStringLiteral("The scene's files are nested too deep");
        return FileReadNestedTooDeep;
    case VEZADAV_IMPORT_NOT_A_FILE:
        errorText = QStringLiteral("A file of the scene is a device, a pipe or a socket");
        return FileReadNotAFile;
    case VEZADAV_IMPORT_CANCELLED:
        errorText = QStringLiteral("Cancelled");
        return FileReadCancelled;
    default:
        return 0;
    }
}

}  // namespace

// Returned by reference so that it can be set. A change reaches only importers made afterwards,
// because libraryPath takes its default when the object is constructed.
QString &MeshLibraryImporter::libraryFolder()
{
    static QString folder;
    return folder;
}

QString MeshLibraryImporter::defaultLibraryPath()
{
    const QString folder = libraryFolder().isEmpty() ? QCoreApplication::applicationDirPath() : libraryFolder();
    return QDir(folder).absoluteFilePath(QStringLiteral(VEZADAV_LIBRARY_FILE_NAME));
}

// One handler serves all importers and is read without a lock, so it has to be set before an
// import starts on another thread.
std::function<void(const QString &)> &MeshLibraryImporter::warningHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

// A negative percent leaves the counter alone and a null state leaves the text alone. Relaxed
// order is enough for a lone number that publishes no other data.
void MeshLibraryImporter::report(int percent, const char *state)
{
    if (progress && percent >= 0)
        progress->store(percent, std::memory_order_relaxed);
    if (stateText && state)
        *stateText = QString::fromLatin1(state);
}

int MeshLibraryImporter::importStep(QString path, ModelDataList &models, QString &errorText)
{
    return importWith(Format::Step, path, models, errorText);
}

int MeshLibraryImporter::importIges(QString path, ModelDataList &models, QString &errorText)
{
    return importWith(Format::Iges, path, models, errorText);
}

int MeshLibraryImporter::importVrml(QString path, ModelDataList &models, QString &errorText)
{
    return importWith(Format::Vrml, path, models, errorText);
}

int MeshLibraryImporter::importFav(QString path, ModelDataList &models, QString &errorText)
{
    return importWith(Format::Fav, path, models, errorText);
}

// Returns 0 for a finished STEP, IGES or VRML import, and 1 for a finished FAV import or one that
// lost textures. It returns -1 when the library does not load or the FAV entry fails, -2 when the
// entry point is missing, and a FileRead code for a refused scene. Zero does not promise
// triangles: a null vertex array gives an empty record and 0. Records are appended, so what the
// list already holds stays.
int MeshLibraryImporter::importWith(Format format, const QString &path, ModelDataList &models, QString &errorText)
{
    // Indexed by Format, so the order must follow the enum: Vrml is 2 and picks "importFileVRML".
    static const char *const entryNames[] = {"importFileStep", "importFileIges", "importFileVRML", "importFileFav"};
    const char *entryName = entryNames[int(format)];
    auto warn = [](const QString &text) {
        if (warningHandler())
            warningHandler()(QStringLiteral("<b>") + text + QStringLiteral("</b>"));
        else
            qWarning() << text;
    };

    report(0, "Initialize...");
    errorText = QStringLiteral("No Error!");
    report(10, "Load library...");

    // Only the absolute path: a bare name would let the library search path
    // pick any file of that name.
    QLibrary library;
    // A path that is not absolute skips the load and so ends in the same failure as a library that
    // cannot be loaded.
    if (QFileInfo(libraryPath).isAbsolute()) {
        library.setFileName(libraryPath);
        library.load();
    }
    if (!library.isLoaded()) {
        errorText = QStringLiteral("Can't load VEZadav_64.dll .");
        warn(errorText);
        return -1;
    }
    auto freeAll = reinterpret_cast<FreeAllArray>(library.resolve("freeAllArray"));
    QFunctionPointer entry = library.resolve(entryName);
    int result = 0;
    if (!entry) {
        errorText = QStringLiteral("Can't parser function : ") + QLatin1String(entryName) + QStringLiteral(" .");
        warn(errorText);
        // No early return here: the library is loaded by now and still has to go through the
        // release steps below.
        result = -2;
    } else {
        // Null and zero from the start, so an output that the entry does not fill reads as absent
        // in the converters.
        float *vertices = nullptr, *colors = nullptr, *texCoords = nullptr;
        int *textureIndices = nullptr, *objectCounts = nullptr;
        char **textureNames = nullptr;
        void *favFurther[3] = {nullptr, nullptr, nullptr};  // the first: the corners' colours
        int triangleCount = 0, textureCount = 0, objectCount = 0;
        report(30, "Load model data start...");
        // The import, on this thread, looks at the caller's cancel flag
        // whenever it may stop: a cancel set at any moment is found.
        const auto watch = reinterpret_cast<WatchCancel>(library.resolve("watchModelImportCancel"));
        // The flag is handed over as a plain int pointer, which holds only while CancelFlag has
        // the layout of an int.
        if (watch && cancelled)
            watch(reinterpret_cast<const int *>(cancelled));
        // Detaches the caller's flag when this block is left, so the library keeps no pointer to
        // it after the import. The block ends before freeAllArray and unload, which matters
        // because the function called here lives in the library.
        const auto unwatch = qScopeGuard([watch] {
            if (watch)
                watch(nullptr);
        });
        int entryResult = 0;
        switch (format) {
        case Format::Step:
        case Format::Iges:
            // The UTF-8 path is a temporary that lives until this call ends. The entry's return
            // value is not looked at, so entryResult stays 0 for STEP and IGES.
            reinterpret_cast<ImportTriangles>(entry)(path.toUtf8().constData(), &vertices, &triangleCount);
            break;
        case Format::Vrml:
            entryResult = reinterpret_cast<ImportVrml>(entry)(path.toUtf8().constData(), &vertices, &colors,
                                                              &texCoords, &textureIndices, &triangleCount,
                                                              &textureNames, &textureCount);
            break;
        case Format::Fav:
            entryResult = reinterpret_cast<ImportFav>(entry)(QDir::toNativeSeparators(path).toUtf8().constData(),
                                                             &vertices, &favFurther[0], &favFurther[1], &favFurther[2],
                                                             &objectCounts, &objectCount);
            break;
        }
        report(60, "Transform model data...");
        // The null text keeps "Transform model data..." on show while the number moves on.
        if (format == Format::Step)
            report(70, nullptr);
        // Only the VRML entry's result is read as a refusal code; the FAV result is tested for
        // nonzero further down.
        const int refusal = format == Format::Vrml ? vrmlRefusal(entryResult, errorText) : 0;
        // The name is copied into a QString while the library that supplied it is still loaded.
        if (refusal == FileReadNotAFile)
            if (const auto named = reinterpret_cast<NotAFile>(library.resolve("modelImportNotAFile")))
                notAFile = QString::fromUtf8(named());
        if (refusal != 0) {
            result = refusal;
        } else if (format == Format::Fav) {
            // The objects are appended before the entry's result is tested, so a failed FAV import
            // can hand over records together with -1.
            favArraysToRecords(vertices, static_cast<const float *>(favFurther[0]), objectCounts, objectCount, models);
            if (entryResult != 0) {
                errorText = QStringLiteral("load_failed_error");
                result = -1;
            } else {
                result = 1;
            }
        } else {
            ModelDataRecord record;
            const int converted = triangleArraysToRecord(vertices, colors, texCoords, textureIndices, triangleCount,
                                                         textureNames, textureCount, record, path,
                                                         format == Format::Vrml ? QVector4D(1, 1, 1, 1) : PartGrey);
            // Appended even when textures were lost: the triangles concerned are in the record,
            // only without material.
            models.append(record);
            if (converted == -1) {
                errorText = QStringLiteral("Texture material data has lost...");
                result = 1;
            }
        }
    }
    report(80, "Release library...");
    // The records hold their own copies by now, so the arrays can go. This has to come before the
    // unload, as the function belongs to the library.
    if (freeAll)
        freeAll();
    // The QLibrary destructor does not unload, so after a FAV import the library stays in the
    // process.
    if (format != Format::Fav)
        library.unload();
    report(80, "Success !!!");
    return result;
}

// Each triangle takes nine floats of position, nine of colour and six of texture coordinates.
// Without textures the triangles keep their order and share one range. With textures they are
// regrouped so that each material covers one unbroken run. The ranges are written before the
// triangles, so both must follow the same order: textures by rising index, then the untextured
// rest.
int MeshLibraryImporter::triangleArraysToRecord(const float *vertices, const float *colors, const float *texCoords,
                                                const int *textureIndices, int triangleCount,
                                                const char *const *textureNames, int textureCount,
                                                ModelDataRecord &record, const QString &modelPath,
                                                const QVector4D &plainColor)
{
    // A null vertex array or a negative count is taken as no triangles.
    const int n = vertices ? std::max(0, triangleCount) : 0;
    if (textureCount <= 0 || !textureNames || !textureIndices) {
        record.triangleCount = n;
        record.vertices.reserve(3 * n);
        record.normals.reserve(3 * n);
        record.colors.reserve(3 * n);
        for (int t = 0; t < n; ++t) {
            // Triangle 2 starts at float 18, and the colour of its corner 1 at float 21.
            const float *nine = vertices + 9 * std::size_t(t);
            QVector4D c[3] = {plainColor, plainColor, plainColor};
            if (colors)
                for (int k = 0; k < 3; ++k)
                    c[k] = QVector4D(colors[9 * t + 3 * k], colors[9 * t + 3 * k + 1], colors[9 * t + 3 * k + 2], 1);
            appendTriangle(record, nine, c);
        }
        // With no triangles this is 0 to -1, the empty range.
        record.faceRanges.append({-1, 0, n - 1});
        return 0;
    }

    // Holds triangle numbers per texture. With two textures, the indices 1, -1, 0, 1 give the
    // groups {2} and {0, 3} and leave triangle 1 untextured.
    std::vector<std::vector<int>> groups(static_cast<std::size_t>(textureCount));
    std::vector<int> untextured;
    for (int t = 0; t < n; ++t) {
        const int k = textureIndices[t];
        if (k < 0)
            untextured.push_back(t);
        else if (k < textureCount)
            groups[std::size_t(k)].push_back(t);
        // an index past the texture list names nothing: the triangle is left out
    }
    // Counted before the images are tried. That is early enough, since a failed image only moves
    // triangles from its group to the untextured ones and leaves the sum as it is.
    std::size_t kept = untextured.size();
    for (const auto &g : groups)
        kept += g.size();
    record.triangleCount = int(kept);
    record.vertices.reserve(int(3 * kept));
    record.normals.reserve(int(3 * kept));
    record.colors.reserve(int(3 * kept));
    record.texCoords.reserve(int(3 * kept));

    // The number R, from 0 to 9999, is shared by all material names of this record; the texture
    // index k behind it keeps them apart.
    std::mt19937 generator(unsigned(QTime::currentTime().msec()));
    const unsigned R = generator() % 10000;
    const QString folder = QFileInfo(modelPath).absolutePath();
    int result = 0;
    int s = 0;
    for (int k = 0; k < textureCount; ++k) {
        const QString name = QString::fromUtf8(textureNames[k] ? textureNames[k] : "");
        // Only a regular file: a device or a FIFO named as an image would
        // keep the read going for ever.
        const QString file = folder + QLatin1Char('/') + name;
        const QImage image = QFileInfo(file).isFile() ? QImage(file) : QImage();
        // The triangles of a missing image join the untextured ones and s stays put, so the next
        // range follows on without a gap. One missing image is enough for the result -1, even when
        // no triangle uses it.
        if (image.isNull()) {
            untextured.insert(untextured.end(), groups[std::size_t(k)].begin(), groups[std::size_t(k)].end());
            groups[std::size_t(k)].clear();
            result = -1;
            continue;
        }
        TexturedModelMaterial material;
        material.name = QStringLiteral("Material_") + QString::number(R) + QLatin1Char('_') + QString::number(k);
        material.texture.hasTexture = true;
        material.texture.path = name;
        material.texture.image = image;
        material.hasColor = false;
        material.color = QVector4D(1, 1, 1, 1);
        record.materials.append(material);
        const int m = int(groups[std::size_t(k)].size());
        // s counts the triangles placed so far. Groups of 2 and 3 with one untextured triangle
        // give the ranges 0 to 1, 2 to 4 and 5 to 5; a texture without triangles gets an empty
        // range.
        record.faceRanges.append({record.materials.size() - 1, s, s + m - 1});
        s += m;
    }
    if (!untextured.empty())
        record.faceRanges.append({-1, s, s + int(untextured.size()) - 1});

    auto emitTriangle = [&](int t) {
        QVector4D c[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = colors ? QVector4D(colors[9 * t + 3 * k], colors[9 * t + 3 * k + 1], colors[9 * t + 3 * k + 2], 1)
                          : QVector4D(1, 1, 1, 1);
            record.texCoords << (texCoords ? QVector2D(texCoords[6 * t + 2 * k], texCoords[6 * t + 2 * k + 1])
                                           : QVector2D(0, 0));
        }
        appendTriangle(record, vertices + 9 * std::size_t(t), c);
    };
    // The same order as the ranges above, on which their numbers rest. Groups whose image failed
    // are empty by now and add nothing here.
    for (const auto &g : groups)
        for (const int t : g)
            emitTriangle(t);
    for (const int t : untextured)
        emitTriangle(t);
    record.materialCount = record.materials.size();
    return result;
}

// Cuts the library's one long triangle array into objects by their counts. Without vertices or
// counts nothing is appended, and the result is 0 all the same.
int MeshLibraryImporter::favArraysToRecords(const float *vertices, const float *colors,
                                            const int *objectTriangleCounts, int objectCount, ModelDataList &models)
{
    if (!vertices || !objectTriangleCounts)
        return 0;
    // Runs on across objects and never starts again: with counts 2 and 3 the second object begins
    // at triangle 2, which is float 18.
    std::size_t at = 0;
    for (int i = 0; i < objectCount; ++i) {
        // A negative count is taken as 0. The object still gets a record, so records and objects
        // keep the same numbering.
        const int n = std::max(0, objectTriangleCounts[i]);
        ModelDataRecord record;
        record.triangleCount = n;
        record.vertices.reserve(3 * n);
        record.normals.reserve(3 * n);
        record.colors.reserve(3 * n);
        for (int t = 0; t < n; ++t, ++at) {
            QVector4D c[3] = {PartGrey, PartGrey, PartGrey};
            if (colors)
                for (int k = 0; k < 3; ++k) {
                    const float *rgb = colors + 9 * at + 3 * k;
                    c[k] = QVector4D(rgb[0], rgb[1], rgb[2], 1);
                }
            appendTriangle(record, vertices + 9 * at, c);
        }
        record.faceRanges.append({-1, 0, n - 1});
        models.append(record);
    }
    return 0;
}

// Runs one import with a fresh importer. A file type outside the four gives -1 and leaves models
// and errorText untouched.
int meshLibraryFileStep(int fileType, const QString &path, ModelDataList &models, QString &errorText,
                        ProgressCounter *progress, QString *stateText, const CancelFlag *cancelled,
                        QString *notAFile)
{
    MeshLibraryImporter importer;
    importer.progress = progress;
    importer.stateText = stateText;
    importer.cancelled = cancelled;
    int result = -1;
    switch (fileType) {
    case FILE_VRML: result = importer.importVrml(path, models, errorText); break;
    case FILE_STEP: result = importer.importStep(path, models, errorText); break;
    case FILE_IGES: result = importer.importIges(path, models, errorText); break;
    case FILE_FAV: result = importer.importFav(path, models, errorText); break;
    default: break;
    }
    // Copied for every outcome, so an import that set no name clears what the caller had there.
    if (notAFile)
        *notAFile = importer.notAFile;
    return result;
}
