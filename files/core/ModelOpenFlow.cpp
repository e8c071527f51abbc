#include "ModelOpenFlow.h"

#include "LoadDataThread.h"
#include "MeshToolsPreload.h"
#include "app/core/EventLoopWait.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProgramExit.h"
#include "controller/interface/RERuzeririzur.h"
#include "ModelRecordConversion.h"
#include "OpenFailureNotice.h"
#include "modelio/FileSupport.h"
#include "modelio/STLfile.h"
#include "platform/HeapTrim.h"
#include "scene/VertexKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// One piece of the open's work, run on a plain worker thread.
struct PlainTask : QObject
{
    std::function<void()> work;
    void run() { work(); }
};

}  // namespace

ModelOpenFlow::ModelOpenFlow() = default;

std::function<void()> ModelOpenFlow::stopAll()
{
    return [this] { m_stopRequested = true; };
}

void ModelOpenFlow::cancelRead()
{
    // The read's flag: every step of the read, and the mesh-tools library's
    // reader, looks at it, and open() looks at it once more when the read
    // has ended. Asked once, it is never lost.
    if (m_reading)
        m_reading->cancel();
}

ModelOpenFlow::~ModelOpenFlow() = default;

void ModelOpenFlow::ask(int type, int kind, const QString &text)
{
    if (hooks.askNotice)
        hooks.askNotice(type, kind, text);
}

void ModelOpenFlow::stage(int value)
{
    if (hooks.showStage)
        hooks.showStage(value);
}

void ModelOpenFlow::recordRecentLater(const QString &path, const QString &baseName, int index)
{
    if (!hooks.recordRecent)
        return;
    m_pendingRecord = [this, path, baseName, index] { hooks.recordRecent(path, baseName, index); };
    QTimer::singleShot(0, &m_recordQueue, [this] { flushPendingRecord(); });
}

void ModelOpenFlow::flushPendingRecord()
{
    if (!m_pendingRecord)
        return;
    const std::function<void()> record = std::move(m_pendingRecord);
    m_pendingRecord = nullptr;
    const QScopedValueRollback<bool> making(recording, true);
    record();
}

void ModelOpenFlow::open(const QString &path, int forColorPreview, int recentIndex)
{
    // Records keep the order of the opens.
    flushPendingRecord();
    if (path.isEmpty()) {
        if (hooks.afterLoad)
            hooks.afterLoad();
        return;
    }
    m_stopRequested = false;
    NoticePage refusal;
    if (printFileRefused(path, &refusal)) {
        ask(refusal.type, refusal.kind);
        return;
    }
    if (hooks.beforeLoad) {
        const QScopedValueRollback<bool> firstSteps(starting, true);
        hooks.beforeLoad();
    }
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    openedFileSuffix = suffix;
    if (isPrintFileSuffix(suffix)) {
        if (hooks.loadPrintFile)
            hooks.loadPrintFile(path);
        return;
    }
    // The mesh check after the read needs the mesh-tools library.
    preloadMeshTools();
    FileSupport worker;
    const int code = modelFileTypeForSuffix(suffix);
    if (code != FILE_NONE) {
        worker.filePath = path;
        worker.fileType = code;
    }
    if (forColorPreview == 0) {
        modelFormat = suffix;
        modelFileName = loadedModelName = info.fileName();
    }
    ModelDataList records;
    worker.outputModels = &records;
    worker.mode = 0;
    // A plain STL's one grey goes to its record as one colour.
    worker.singleColorRecords = true;
    loadProgress = 0;
    busy = true;
    if (hooks.commandsChanged)
        hooks.commandsChanged();
    if (voz::programClosing()) {
        // The steps above let events through, as does a close's own wait for
        // the workers: an open that comes in once a close has begun reads
        // nothing, and ends as a cancelled read does.
        m_stopRequested = true;
    } else {
        // A close during the read asks it to stop and waits for it before it
        // releases anything.
        const voz::JoinPlainWorkersOnClose joinedOnClose([this, &worker] {
            m_stopRequested = true;
            worker.cancel();
        });
        m_reading = &worker;
        if (hooks.readUnderWay)
            hooks.readUnderWay(true);
        if (voz::runOnPlainThread(worker, worker.progress,
                                  [this](int progress) {
                                      loadProgress = progress / 2;
                                      if (hooks.showProgress)
                                          hooks.showProgress(loadProgress);
                                      if (hooks.setProgressStatus)
                                          hooks.setProgressStatus(1);
                                  })
            == voz::WaitEnd::Closing)
            m_stopRequested = true;
        m_reading = nullptr;
        if (hooks.readUnderWay)
            hooks.readUnderWay(false);
    }
    // A read that ended just as the window closed goes no further either,
    // nor one that ended as CANCEL was pressed: the worker had already
    // made its last look at the flag.
    readCancelled = worker.result == FileReadCancelled || worker.cancelled() || m_stopRequested;
    if (readCancelled && worker.success) {
        busy = false;
        loadFailed = true;
    } else if (!worker.success) {
        // A cancelled read needs no notice: the user asked for its end.
        if (!readCancelled) {
            const NoticePage page = openFailureNotice(path, code, worker.result, worker.notAFile);
            ask(page.type, page.kind, QDir::toNativeSeparators(page.named));
        }
        // "Please load a model..." only when the plate is empty; a plate
        // with models is still ready to slice.
        const bool plateEmpty = !hooks.plateHoldsObjects || !hooks.plateHoldsObjects();
        if (hooks.setProgressStatus)
            hooks.setProgressStatus(plateEmpty ? 4 : 0);
        loadFailed = true;
        busy = false;
    } else {
        if (worker.warning) {
            const NoticePage page = openWarningNotice(worker.result, code);
            ask(page.type, page.kind);
        }
        if (worker.result == FileReadWithNotice && hooks.tellReadNotice)
            hooks.tellReadNotice(worker.errorText);
        if (forColorPreview == 0)
            modelRecords.clear();
        colorModelRecords.clear();
        // Placing the meshes and making the records is seconds of work for
        // a model of millions of triangles: it runs on a worker while the
        // window answers input. The records join the window's list once
        // all are made.
        const bool place = !loadingPackageModel && !plateReplacedByPreview;
        const bool fav = modelFormat == QLatin1String("fav");
        const bool countCorners = forColorPreview == 0 && suffix != QLatin1String("fav");
        const bool plyTextures = forColorPreview == 0 && modelFormat == QLatin1String("ply");
        const QString name = loadedModelName, folder = dataFolder;
        RecordList made;
        bool lastTextured = texturedModelLoaded;
        PlainTask conversion;
        conversion.work = [&] {
            if (place && !fav && autoLand)
                FileSupport::placeTexturedModelsOnPlate(records);
            else if (place && fav)
                FileSupport::centerTexturedModelsXY(records);
            // The corners are final now: their distinct count, as the plate
            // objects will hold them (centred on their box), runs beside the
            // making of the records and the mesh check. It keeps its own
            // (shared) handle on each record's corners. The records keep no
            // normals (the view computes its own from the corners), so the
            // read's normals, as large as the count's scratch and already in
            // memory, become that scratch.
            if (countCorners) {
                std::vector<QVector<QVector3D>> corners, spares;
                for (ModelDataRecord &r : records) {
                    corners.push_back(r.vertices);
                    spares.push_back(std::exchange(r.normals, {}));
                }
                m_vertexCounts = std::async(std::launch::async, [corners = std::move(corners),
                                                                 spares = std::move(spares)]() mutable {
                                     // Let go of the corners as soon as they are counted.
                                     const std::vector<QVector<QVector3D>> held = std::move(corners);
                                     std::vector<QVector<QVector3D>> scratch = std::move(spares);
                                     std::vector<int> counts;
                                     for (std::size_t i = 0; i < held.size(); ++i)
                                         counts.push_back(countDistinctCentredCorners(
                                             held[i].constData(), std::size_t(held[i].size()), scratch[i].data(),
                                             std::size_t(scratch[i].size()) * sizeof(QVector3D)));
                                     return counts;
                                 }).share();
            }
            for (int k = 0; k < records.size() && !m_stopRequested; ++k) {
                if (plyTextures && exportMaterialTextures(records[k], folder))
                    fillFaceColorsFromMaterials(records[k]);
                bool textured = false;
                made.emplace_back(recordFromModelData(std::move(records[k]), k + 1, name, folder, textured));
                records[k] = ModelDataRecord();
                lastTextured = textured;
            }
        };
        {
            // A close meanwhile stops the making of the records between two
            // records, and waits for it before it releases anything.
            const voz::JoinPlainWorkersOnClose joinedOnClose(stopAll());
            if (voz::runOnPlainThread(conversion) == voz::WaitEnd::Closing)
                m_stopRequested = true;
        }
        if (m_stopRequested) {
            // The window is closing: nothing more is made of the file.
            readCancelled = true;
            endLoad();
            return;
        }
        texturedModelLoaded = lastTextured;
        RecordList &target = forColorPreview == 0 ? modelRecords : colorModelRecords;
        for (std::unique_ptr<RODIzezIzavozirIzivo> &r : made)
            target.push_back(std::move(r));
        loadCancelled = false;
        finishedLoadingFile(path);
        loadFailed = false;
        if (forColorPreview == 0 && !loadCancelled)
            recordRecentLater(info.absoluteFilePath(), info.completeBaseName(), recentIndex);
    }
    if (hooks.afterLoad)
        hooks.afterLoad();
}

void ModelOpenFlow::finishedLoadingFile(const QString &path)
{
    if (!colorModelRecords.empty()) {
        presentLoadedModels();
    } else {
        meshCheckResult = 0;
        meshToolsMissing = false;
        // Nothing of an earlier run may reach the new records.
        ModelToolBuffers &b = modelToolBuffers;
        b.resultBuffers.clear();
        b.resultCounts.clear();
        b.triangleBuffer.clear();
        b.triangleCount = 0;
        b.repairedBuffer = nullptr;
        b.repairedCount = 0;
        b.workerResult = 0;
        b.progress = 0;  // a stale count from the last run would jump the bar back
        LoadDataThread check;
        std::vector<RODIzezIzavozirIzivo *> models;
        for (const auto &r : modelRecords)
            models.push_back(r.get());
        check.setModels(models);
        check.countsUnderWay = std::exchange(m_vertexCounts, {});
        check.skipCheck = texturedModelLoaded;
        check.stop = &m_stopRequested;
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("fav")) {
            check.done = true;
        } else {
            // The check fills the bar from where the read left it up to
            // checkedProgress; the plate objects are built after it. The
            // check reads the records and the mesh-tools buffers the close
            // releases: a close before it begins skips it, one under way in
            // the library is waited for within the close's bound.
            const voz::JoinPlainWorkersOnClose joinedOnClose(stopAll());
            if (voz::runOnPlainThread(check, b.progress,
                                      [this](int progress) {
                                          if (hooks.showProgress)
                                              hooks.showProgress(loadProgress
                                                                 + progress * (checkedProgress - loadProgress) / 100);
                                      })
                == voz::WaitEnd::Closing)
                m_stopRequested = true;
        }
        if (m_stopRequested) {
            // The window is closing: the plate gets nothing more.
            endLoad();
            return;
        }
        meshCheckResult = b.workerResult == 1 ? 1 : 0;
        meshToolsMissing = check.toolsMissing;
        modelRepaired = false;
        if (meshCheckResult == 1 && !loadingPackageModel) {
            const bool repairable = suffix == QLatin1String("stl") || suffix == QLatin1String("stp")
                                    || suffix == QLatin1String("step") || suffix == QLatin1String("igs")
                                    || suffix == QLatin1String("iges");
            const bool cancelledBefore = b.cancelRequested;
            const int answer = hooks.askMeshNotice ? hooks.askMeshNotice(repairable ? 0 : 9) : 0;
            if (repairable && !cancelledBefore && b.cancelRequested) {
                // Cancelled (the window closing) while the question was
                // open: this model goes no further.
                modelRecords.clear();
                std::vector<float>().swap(b.triangleBuffer);
                b.triangleCount = 0;
                loadCancelled = true;
                if (hooks.loadCancelled)
                    hooks.loadCancelled();
                endLoad();
                return;
            }
            if (repairable && answer == 1 && b.triangleCount > 0 && hooks.repairMesh && hooks.repairMesh()
                && b.repairedBuffer && b.repairedCount > 0) {
                // The repaired mesh replaces the record's corners; corners
                // counted before then are no longer the object's.
                modelRepaired = true;
                applyCheckedMeshesOnWorker({b.repairedBuffer}, {b.repairedCount});
                if (m_stopRequested) {
                    endLoad();
                    return;
                }
                b.repairedBuffer = nullptr;
                b.repairedCount = 0;
                meshRelease();
                // Counted anew once the library's copy is gone, so that the
                // count's scratch takes its place rather than adding to it.
                check.vertexCounts = countCornersOnWorker(nullptr, 0);
            } else if (voz::programClosing()) {
                // The window closed during the question or the repair: the
                // repair's result is not taken, and the plate gets nothing.
                m_stopRequested = true;
            }
        } else if (suffix == QLatin1String("stl") && b.triangleCount > 0 && modelRecords.size() == 1) {
            // The checked mesh replaces the one record's corners; corners
            // counted before then are no longer the object's.
            b.resultBuffers.append(b.triangleBuffer.data());
            b.resultCounts.append(b.triangleCount);
            // The check's copy, applied, is the count's scratch.
            if (applyCheckedMeshesOnWorker(b.resultBuffers, b.resultCounts))
                check.vertexCounts =
                    countCornersOnWorker(b.triangleBuffer.data(), b.triangleBuffer.size() * sizeof(float));
            b.resultBuffers.clear();
            b.resultCounts.clear();
        }
        // The check's copy of the mesh has served (a record may now hold
        // it): it goes before the plate objects and the first frame need
        // their memory. The model tools and the slice gather their input
        // from the records anew.
        if (m_stopRequested) {
            endLoad();
            return;
        }
        std::vector<float>().swap(b.triangleBuffer);
        b.triangleCount = 0;
        presentLoadedModels(check.vertexCounts);
    }
    endLoad();
    if (path.contains(QLatin1String("VOZuveza/TemporarilyModelFromMakerToPrint.amf")) && QFileInfo::exists(path))
        QFile::remove(path);
}

void ModelOpenFlow::endLoad()
{
    if (hooks.setProgressStatus)
        hooks.setProgressStatus(0);
    busy = false;
    if (hooks.commandsChanged)
        hooks.commandsChanged();
}

// Record i takes mesh i of the model-tool lists (checked or repaired) as
// plain triangles in one face range without material. True when a record's
// corners changed.
bool ModelOpenFlow::applyCheckedMeshes(const QVector<const float *> &buffers, const QVector<int> &counts)
{
    bool changed = false;
    const std::size_t n = std::min<std::size_t>(modelRecords.size(), std::size_t(buffers.size()));
    for (std::size_t i = 0; i < n; ++i) {
        RODIzezIzavozirIzivo &r = *modelRecords[i];
        const float *buffer = buffers[int(i)];
        const int count = counts.value(int(i));
        r.faceRanges = {FaceRange{0, count - 1, -1}};
        // A check that left the mesh as it was changes nothing: the record
        // keeps its corners rather than building the same list again.
        static_assert(sizeof(QVector3D) == 3 * sizeof(float), "corner positions are packed floats");
        if (count >= 0 && r.positions.size() == std::size_t(count) * 3
            && std::memcmp(r.positions.data(), buffer, r.positions.size() * sizeof(QVector3D)) == 0)
            continue;
        const auto *corners = reinterpret_cast<const QVector3D *>(buffer);
        r.positions.assign(corners, corners + std::size_t(std::max(count, 0)) * 3);
        // Lists kept per corner no longer match corners the tool added or
        // removed: the mesh keeps its first colour and loses the rest.
        if (!r.singleColor && r.colors.size() != r.positions.size()) {
            r.singleColor = true;
            r.cornerColor = r.colors.empty() ? r.cornerColor : r.colors.front();
            std::vector<QVector4D>().swap(r.colors);
        }
        if (!r.texCoords.empty() && r.texCoords.size() != r.positions.size())
            std::vector<QVector2D>().swap(r.texCoords);
        if (!r.normals.empty() && r.normals.size() != r.positions.size())
            std::vector<QVector3D>().swap(r.normals);
        if (!r.triangleIndices.empty())
            r.indexTrianglesInOrder();
        changed = true;
    }
    return changed;
}

// The same on a worker while the window answers input: for a model of
// millions of triangles the copy takes a good part of a second.
bool ModelOpenFlow::applyCheckedMeshesOnWorker(const QVector<const float *> &buffers, const QVector<int> &counts)
{
    bool changed = false;
    PlainTask task;
    task.work = [&] { changed = applyCheckedMeshes(buffers, counts); };
    const voz::JoinPlainWorkersOnClose joinedOnClose(stopAll());
    if (voz::runOnPlainThread(task) == voz::WaitEnd::Closing)
        m_stopRequested = true;
    return changed;
}

// Each record's distinct corners as its plate object will hold them, so
// that the first frame need not count a large mesh on this thread.
std::vector<int> ModelOpenFlow::countCornersOnWorker(void *spare, std::size_t spareBytes)
{
    std::vector<int> counts;
    PlainTask task;
    task.work = [&] {
        for (const auto &r : modelRecords)
            counts.push_back(countDistinctCentredCorners(r->positions.data(), r->positions.size(), spare, spareBytes));
    };
    const voz::JoinPlainWorkersOnClose joinedOnClose(stopAll());
    if (voz::runOnPlainThread(task) == voz::WaitEnd::Closing)
        m_stopRequested = true;
    return counts;
}

std::unique_ptr<STLfile> ModelOpenFlow::createStlFileFromModels(const RecordList &records)
{
    auto file = std::make_unique<STLfile>();
    std::vector<RODIzezIzavozirIzivo *> list;
    list.reserve(records.size());
    for (const auto &r : records)
        list.push_back(r.get());
    file->loadTexturedModels(list);
    return file;
}

void ModelOpenFlow::presentLoadedModels(std::vector<int> vertexCounts)
{
    stage(checkedProgress);
    const bool colour = !colorModelRecords.empty();
    // The meshes are copied out of the records on a worker while the window
    // answers input.
    std::unique_ptr<STLfile> file;
    {
        PlainTask task;
        task.work = [&] { file = createStlFileFromModels(colour ? colorModelRecords : modelRecords); };
        const voz::JoinPlainWorkersOnClose joinedOnClose(stopAll());
        if (voz::runOnPlainThread(task) == voz::WaitEnd::Closing)
            m_stopRequested = true;
    }
    if (m_stopRequested || !file)
        return;
    if (!colour)
        file->setVertexCounts(std::move(vertexCounts));
    stage(80);
    const QString upper = openedFileSuffix.toUpper();
    const bool group = !colour && (upper == QLatin1String("AMF") || upper == QLatin1String("FAV"));
    if (hooks.presentOnPlate)
        hooks.presentOnPlate(*file, group);
    file->clearTriangles();
    file.reset();
    // The read, the check and the records' making freed as much as the
    // model's mesh several times over in blocks the C library would keep:
    // they go back before the first frame and its GL copy need memory.
    voz::platform::returnFreedHeapToSystem();
    // The bar is set, not drawn at once: drawing the window now would draw
    // the new objects inside the open. The next frame shows both.
    if (hooks.showProgress)
        hooks.showProgress(100);
}
