/*
 * Runs one read or write of a model file and reports it through the worker's fields. run() checks
 * the inputs and calls dispatch(), which picks a format step by mode and fileType; a negative code
 * means failure, zero or above success. Reads append records to outputModels, and those from the
 * AMF and mesh-library importers then pass through finishImportedModels() for normals and face
 * ranges. The outcome is stored before done is set with release order, which is what a thread
 * polling done relies on.
 */
#include "FileSupport.h"

#include "OBJFileWriter.h"
#include "PLYFileWriter.h"
#include "STLReader.h"
#include "MeshLibraryImporter.h"
#include "ThreeMFImporter.h"
#include "amf/AmfFileBridge.h"
#include "scene/GeometryFunctions.h"
#include "scene/ParallelChunks.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <vector>

FileSupport::FileSupport() = default;

FileSupportImporters &FileSupport::importers()
{
    // Built once, on the first call, even when threads race for it. Callers get a reference, so
    // replacing an entry changes later dispatches too.
    static FileSupportImporters table = [] {
        FileSupportImporters t;
        t.amf = amfFileStep;
        t.threeMf = threeMfFileStep;
        t.meshLibrary = meshLibraryFileStep;
        return t;
    }();
    return table;
}

void FileSupport::cancel()
{
    // Pairs with the acquire load in cancelled(). run() looks again after dispatch(), so a read
    // that had already succeeded still ends as cancelled.
    m_cancelled.store(1, std::memory_order_release);
}

void FileSupport::ensureFileSuffix(QString &path, const QString &extension)
{
    // Only the last path component counts, so a dot in a folder name is not taken for a suffix:
    // "/a.stl/part" has none.
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot >= 0 ? name.mid(dot + 1) : QString();
    // With "stl", "part" becomes "part.stl" and "part.STL" stays as it is; with "stp", "part.step"
    // becomes "part.step.stp", since "step" does not contain "stp".
    if (!suffix.contains(extension, Qt::CaseInsensitive))
        path += QLatin1Char('.') + extension;
}

namespace {

void jointBounds(const ModelDataList &models, QVector3D &min, QVector3D &max)
{
    // The bounds start inside out, so the first box found replaces both. Records without vertices
    // are skipped, and if no record has any the bounds stay inside out.
    min = QVector3D(999999, 999999, 999999);
    max = QVector3D(-999999, -999999, -999999);
    for (const ModelDataRecord &r : models) {
        if (r.vertices.isEmpty())
            continue;
        QVector3D lo, hi;
        boxCentre(r.vertices.constData(), std::size_t(r.vertices.size()), lo, hi);
        for (int a = 0; a < 3; ++a) {
            min[a] = qMin(min[a], lo[a]);
            max[a] = qMax(max[a], hi[a]);
        }
    }
}

void moveAll(ModelDataList &models, const QVector3D &offset)
{
    for (ModelDataRecord &r : models) {
        // Taken once, before the chunks start: data() on a shared Qt container detaches it, and
        // all chunks must write to the same buffer.
        QVector3D *v = r.vertices.data();
        voz::forEachChunk(std::size_t(r.vertices.size()), [v, &offset](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                v[i] += offset;
        });
    }
}

}  // namespace

void FileSupport::centerTexturedModelsXY(ModelDataList &models)
{
    if (models.isEmpty())
        return;
    QVector3D min, max;
    jointBounds(models, min, max);
    // One offset for all the records keeps their places relative to each other. With x from 10 to
    // 30 the shift is -20, which leaves -10 to 10; z is untouched.
    moveAll(models, QVector3D(-(max.x() + min.x()) / 2, -(max.y() + min.y()) / 2, 0));
}

void FileSupport::placeTexturedModelsOnPlate(ModelDataList &models)
{
    if (models.isEmpty())
        return;
    QVector3D min, max;
    jointBounds(models, min, max);
    // Centre minus half the height is the lowest z. For z from 5 to 15 that is 10 - 5 = 5, so the
    // shift of -5 puts the lowest point at 0.
    moveAll(models, QVector3D(0, 0, -((max.z() + min.z()) / 2 - (max.z() - min.z()) / 2)));
}

void FileSupport::finishImportedModels(ModelDataList &models)
{
    // Walks the whole list, so records that were there before the read are treated the same way.
    for (ModelDataRecord &r : models) {
        // Capped by the corners really held: a count of 4 with 9 vertices yields 3 triangles, and
        // the corner lookups below stay in range.
        const int n = qMin(r.triangleCount, int(r.vertices.size() / 3));
        // Normals are rebuilt from the corners, replacing those the record came with; one face
        // normal is repeated for its three corners.
        r.normals.clear();
        r.normals.reserve(3 * n);
        for (int t = 0; t < n; ++t) {
            const QVector3D normal = triangleNormal(r.vertices.at(3 * t), r.vertices.at(3 * t + 1),
                                                    r.vertices.at(3 * t + 2));
            r.normals << normal << normal << normal;
        }
        r.faceRanges = faceRangesOrWhole(r);
    }
}

void FileSupport::run()
{
    result = -1;
    if (filePath.isEmpty()) {
        errorText = QStringLiteral("[Error] FileSupport::run : file path is an empty string...");
        success = false;
        done.store(true, std::memory_order_release);
        return;
    }
    if (!outputModels) {
        errorText = QStringLiteral("[Error] FileSupport::run : model data output not setting done...");
        success = false;
        done.store(true, std::memory_order_release);
        return;
    }
    // A FIFO would hold the reader's open until somebody writes to it, where
    // no cancel reaches; a device never ends. Folders and missing files go to
    // the readers, which fail on them at once.
    const QFileInfo named(filePath);
    if (mode == 0 && named.exists() && !named.isFile() && !named.isDir()) {
        result = FileReadNotAFile;
        notAFile = filePath;
        errorText = QStringLiteral("Not a file: a device, a pipe or a socket");
        success = false;
        done.store(true, std::memory_order_release);
        emit finish();
        return;
    }
    // Marks where this run's records begin, so that a cancel leaves the caller's earlier ones
    // alone: with 2 before and 5 after, the erase drops the last three.
    const int before = outputModels->size();
    result = dispatch();
    // A cancelled read hands over nothing, whatever it had read by then.
    if (mode == 0 && cancelled()) {
        result = FileReadCancelled;
        errorText = QStringLiteral("Cancelled");
        outputModels->erase(outputModels->begin() + before, outputModels->end());
    }
    // Positive codes are successes with a notice, so 53022 counts as success and -53061 does not.
    success = result >= 0;
    done.store(true, std::memory_order_release);
    emit finish();
}

bool FileSupport::rejectEmptyList()
{
    if (!outputModels->isEmpty())
        return false;
    errorText = QStringLiteral("Input Model Data list is empty...");
    return true;
}

int FileSupport::dispatch()
{
    ModelDataList &models = *outputModels;
    const FileSupportImporters &plug = importers();
    if (mode == 0) {
        switch (fileType) {
        case FILE_STL: return openFile_STL(filePath, models);
        case FILE_OBJ: mergeObjGroups = true; return openFile_OBJ(filePath, models);
        case FILE_PLY: return openFile_PLY(filePath, models);
        case FILE_AMF: {
            if (!plug.amf)
                return -1;
            const int value = plug.amf(0, filePath, models, errorText, &progress, &stateText, nullptr);
            if (value >= 0)
                finishImportedModels(models);
            return value;
        }
        case FILE_3MF:
            return plug.threeMf ? plug.threeMf(filePath, models, errorText, &progress) : -1;
        case FILE_VRML:
        case FILE_STEP:
        case FILE_IGES:
        case FILE_FAV: return readThroughMeshLibrary();
        default: return -1;
        }
    }
    if (mode != 1)
        return -1;
    // Indexed by format code, so the order must follow the FILE_ constants. A null entry marks a
    // format that cannot be written, which fails below before any writer is called.
    static const char *const extensions[] = {"stl", "obj", "amf", "ply", nullptr, nullptr, "stp", "igs", "fav"};
    if (fileType < 0 || fileType > FILE_FAV || !extensions[fileType])
        return -1;
    // Changes filePath itself, so after the run it holds the name that was handed to the writer.
    ensureFileSuffix(filePath, QString::fromLatin1(extensions[fileType]));
    if (rejectEmptyList())
        return -53041;
    int value = -1;
    switch (fileType) {
    case FILE_STL: value = writeSTL(models); break;
    case FILE_PLY: value = writePLY(models); break;
    case FILE_AMF:
        value = plug.amf ? plug.amf(1, filePath, models, errorText, &progress, &stateText, &writeFailure) : -1;
        break;
    default: value = writeOBJ(models); break;  // OBJ, and the STEP, IGES and FAV exports
    }
    // Only a write that recorded a cause replaces the text; other failures keep whatever errorText
    // already held.
    if (value < 0 && writeFailure.failed())
        errorText = writeFailure.detail;
    return value;
}

int FileSupport::readThroughMeshLibrary()
{
    const FileSupportImporters &plug = importers();
    if (cancelled())
        return FileReadCancelled;
    const int before = outputModels->size();
    // A missing importer gives the same -1 as a library that did not load, and so ends with the
    // same message.
    const int value = plug.meshLibrary ? plug.meshLibrary(fileType, filePath, *outputModels, errorText, &progress,
                                                          &stateText, &m_cancelled, &notAFile)
                                       : -1;
    // The importer's two small codes are turned into the worker's own; other negative codes, such
    // as the FileRead ones, pass through unchanged.
    if (value == -1) {
        errorText = QStringLiteral("VEKmesh load fail...");
        return -53061;
    }
    if (value == -2) {
        errorText = QStringLiteral("VEKmesh function load fail...");
        return -53062;
    }
    if (value < 0)
        return value;
    finishImportedModels(*outputModels);
    // The library hands back an empty record for a STEP, IGES or VRML file
    // it could not read (damaged, or holding no surface): there is no model
    // to open, and the user is told so rather than given an empty object.
    const bool nothingRead = std::none_of(outputModels->cbegin() + before, outputModels->cend(),
                                          [](const ModelDataRecord &r) { return r.triangleCount > 0; });
    if (fileType != FILE_FAV && nothingRead) {
        errorText = QStringLiteral("Model data is empty...");
        return -1;
    }
    // The texture images the scene names that were not found: the model
    // opens untextured, with the notice an OBJ's missing image gives.
    if (value == 1 && fileType != FILE_FAV) {
        errorText = QStringLiteral("Texture material data lost...");
        warning = true;
        return 53022;
    }
    return value;
}

int FileSupport::writeSTL(const ModelDataList &models)
{
    progress = 0;
    stateText = QStringLiteral("Prepare model data...");
    qint64 total = 0;
    for (const ModelDataRecord &r : models) {
        // The product is taken in 64 bits because it can pass the int range: 800 million triangles
        // have 2.4 billion corners.
        if (r.triangleCount < 0 || r.vertices.size() < 3 * qint64(r.triangleCount))
            return -1;  // the record does not hold the corners it counts
        total += r.triangleCount;
    }
    // The writer takes the count as an int, so a larger sum is refused before the buffers are
    // allocated.
    if (total > (std::numeric_limits<int>::max)())
        return -1;
    std::vector<float> corners(std::size_t(total) * 9);
    std::vector<float> normals(std::size_t(total) * 3);
    qint64 doneCount = 0;
    for (const ModelDataRecord &r : models) {
        for (int t = 0; t < r.triangleCount; ++t, ++doneCount) {
            // Gathering the corners fills the first half of the progress: 300 of 1200 triangles
            // give 12. A zero total never reaches this division, as the loop body then does not
            // run.
            progress.store(int(50 * doneCount / total), std::memory_order_relaxed);
            const QVector3D *p = r.vertices.constData() + 3 * t;
            float *c = corners.data() + 9 * doneCount;
            for (int k = 0; k < 3; ++k) {
                c[3 * k] = p[k].x();
                c[3 * k + 1] = p[k].y();
                c[3 * k + 2] = p[k].z();
            }
            const QVector3D n = triangleNormal(p[0], p[1], p[2]);
            float *nn = normals.data() + 3 * doneCount;
            nn[0] = n.x();
            nn[1] = n.y();
            nn[2] = n.z();
        }
    }
    progress.store(50, std::memory_order_relaxed);
    stateText = QStringLiteral("Output file data...");
    STLReader writer;
    writer.processRate = &progress;
    // The writer carries on from where the preparation stopped, covering 50 to 100.
    writer.processRateStart = unsigned(progress.load());
    writer.processRateEnd = 100;
    const int value = writer.writeBinarySTL(filePath.toStdWString(), int(total), corners.data(), normals.data());
    // The writer lives only for this call, so its failure is copied out for dispatch() to turn
    // into errorText.
    writeFailure = writer.writeFailure;
    stateText = QStringLiteral("done!!!");
    return value;
}

int FileSupport::writeOBJ(const ModelDataList &models)
{
    OBJFileWriter writer;
    writer.processRate = &progress;
    writer.statusText = &stateText;
    const int value = writer.outputOBJFile(filePath, models);
    writeFailure = writer.writeFailure;
    return value;
}

int FileSupport::writePLY(const ModelDataList &models)
{
    PLYFileWriter writer;
    writer.processRate = &progress;
    writer.statusText = &stateText;
    const int value = writer.outputPLYFile_Binary(filePath, models);
    writeFailure = writer.writeFailure;
    return value;
}
