// The plate's objects flattened into records for the slicing run, the smart
// tools' orientation options and the hollowing and smart-infill converters.
// The slicing run and the converters get one record per mesh: a group's
// members one by one, each placed in its group's frame and printed with its
// group's nozzle.

#include "app/RedEzuzaru.h"

#include "app/core/EventLoopWait.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/core/EngineModelData.h"
#include "view/openGLWidget.h"

#include <QDebug>

#include <atomic>
#include <functional>
#include <memory>

// PREPARE's records and the engines' triangle lists (the whole plate's, or
// in synchronous printing each nozzle's), made on a worker while the window
// answers: for a plate of a million triangles and more they take seconds
// (every corner is copied, placed and coloured, and copied once more into
// the engines' list), and a close or a click meanwhile is taken at once.
// The placements and colours are taken here first; the meshes' geometry the
// worker reads holds still, as PREPARE has locked the plate's editing. The
// user's Cancel stops it: then no record is made and cancelRequested is up.
voz::WaitEnd RedEzuzaru::prepareTexturedShapeData()
{
    freeTexturedModel();
    hasTexturedMaterial = false;
    // The whole plate's list, or in synchronous printing the nozzles'.
    QVector<TexturedShapeData *> *const lists[] = {&texturedModels, &shapeDataListNozzle1, &shapeDataListNozzle2};
    struct Job
    {
        EngineModelData::RecordSource source;
        int list;
        bool groupMember;
    };
    std::vector<Job> jobs;
    for (const EngineModelData::PlateMesh &mesh :
         EngineModelData::plateMeshes(objectPreview->container().expandedObjects())) {
        const int nozzle = mesh.owner->nozzleIndex;
        if (printingMode == 4 && nozzle != 0 && nozzle != 1)
            continue;
        jobs.push_back({EngineModelData::recordSource(mesh.leaf, true, mesh.frame), printingMode == 4 ? nozzle + 1 : 0,
                        mesh.leaf != mesh.owner});
    }

    // Read here: the worker reads nothing of the window's own.
    const bool byNozzle = printingMode == 4;
    std::vector<std::unique_ptr<TexturedShapeData>> records(jobs.size());
    std::vector<float> buffers[3];
    int counts[3] = {0, 0, 0};
    std::atomic<bool> stop {false};
    const voz::JoinPlainWorkersOnClose stoppedOnClose([&stop] { stop = true; });
    const std::function<void()> flatten = [&] {
        QVector<TexturedShapeData *> made[3];
        for (std::size_t i = 0; i < jobs.size() && !stop; ++i) {
            records[i].reset(EngineModelData::buildRecord(std::move(jobs[i].source), &stop));
            if (records[i])
                made[jobs[i].list].append(records[i].get());
        }
        for (int list = 0; list < 3 && !stop; ++list)
            if (list == 0 || byNozzle)
                counts[list] = EngineModelData::fillTriangleBuffer(made[list], buffers[list]);
    };
    // A small plate is flattened sooner than the event loop comes round to
    // a worker's end, and a frame painted meanwhile would come before the
    // slicing run: it is flattened here.
    qint64 triangles = 0;
    for (const Job &job : jobs)
        triangles += qint64(job.source.mesh->cornerCount() / 3);
    voz::WaitEnd end = voz::WaitEnd::Done;
    if (triangles > EngineModelData::kLongFlatteningTriangles) {
        plateFlatteningStop = &stop;
        end = voz::runOnPlainThread(flatten);
        plateFlatteningStop = nullptr;
    } else {
        flatten();
    }
    if (end == voz::WaitEnd::Closing || stop)
        return end;

    for (std::size_t i = 0; i < jobs.size(); ++i) {
        TexturedShapeData *record = records[i].release();
        if (jobs[i].groupMember)
            qDebug() << "numberOfData ==" << record->positions.size();
        if (EngineModelData::hasTexturedMaterial(*record))
            hasTexturedMaterial = true;
        lists[jobs[i].list]->append(record);
    }
    ModelToolBuffers &b = modelToolBuffers;
    b.triangleBuffer.swap(buffers[0]);
    b.triangleCount = counts[0];
    if (byNozzle) {
        b.nozzle1Buffer.swap(buffers[1]);
        b.nozzle1Count = counts[1];
        b.nozzle2Buffer.swap(buffers[2]);
        b.nozzle2Count = counts[2];
    }
    return end;
}

void RedEzuzaru::prepareSelectedTexturedShapeData()
{
    freeTexturedModel();
    // A selected group gives its members' records, where the plate shows them.
    for (const EngineModelData::PlateMesh &mesh :
         EngineModelData::plateMeshes(objectPreview->container().selectedObjects()))
        texturedModels.append(EngineModelData::buildRecord(mesh.leaf, true, mesh.frame));
}

namespace {

// The sync value a converter gets: the object's nozzle in synchronous
// printing, else 3.
int syncValue(int printingMode, const Shape *shape)
{
    return printingMode == 4 ? shape->nozzleIndex : 3;
}

} // namespace

int RedEzuzaru::prepareTexturedShapeDataToHollow()
{
    freeTexturedModel();
    return EngineModelData::runToolConverter(
        EngineModelData::plateMeshes(objectPreview->container().expandedObjects()),
        [this](QVector<TexturedShapeData *> records, int count, int number, Shape *shape) {
            return convertVertexArrayToHollow(records, count, number, syncValue(printingMode, shape));
        },
        {}, hasTexturedMaterial);
}

int RedEzuzaru::prepareTexturedShapeDataToSmartInfill()
{
    freeTexturedModel();
    modelToolBuffers.smartInfillDensity = 0;
    return EngineModelData::runToolConverter(
        EngineModelData::plateMeshes(objectPreview->container().expandedObjects()),
        [this](QVector<TexturedShapeData *> records, int count, int number, Shape *shape) {
            return convertVertexArrayToSmartInfill(records, count, number, syncValue(printingMode, shape));
        },
        [this](Shape *shape) {
            modelToolBuffers.smartInfillDensity =
                shape->nozzleIndex != 0
                    ? EngineModelData::smartInfillDensity(basicMode, cbb_InfillDensity_2->currentIndex(),
                                                          lne_InfillDensity2->text())
                    : EngineModelData::smartInfillDensity(basicMode, cbb_InfillDensity->currentIndex(),
                                                          lne_InfillDensity->text());
        },
        hasTexturedMaterial);
}

int RedEzuzaru::prepareTexturedShapeDataToSmartInfill_dualnozzle()
{
    freeTexturedModel();
    modelToolBuffers.smartInfillDensity = 0;
    modelToolBuffers.smartInfillDensity1 =
        EngineModelData::smartInfillDensity(basicMode, cbb_InfillDensity->currentIndex(), lne_InfillDensity->text());
    modelToolBuffers.smartInfillDensity2 = EngineModelData::smartInfillDensity(
        basicMode, cbb_InfillDensity_2->currentIndex(), lne_InfillDensity2->text());
    return EngineModelData::runToolConverter(
        EngineModelData::plateMeshes(objectPreview->container().expandedObjects()),
        [this](QVector<TexturedShapeData *> records, int count, int number, Shape *shape) {
            return convertVertexArrayToSmartInfill_dualnozzle(records, count, number, syncValue(printingMode, shape),
                                                              shape->nozzleIndex);
        },
        {}, hasTexturedMaterial);
}
