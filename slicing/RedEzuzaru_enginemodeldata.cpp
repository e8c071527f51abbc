// The plate's objects flattened into records for the slicing run, the smart
// tools' orientation options and the hollowing and smart-infill converters.
// The slicing run and the converters get one record per mesh: a group's
// members one by one, each placed in its group's frame and printed with its
// group's nozzle.

#include "app/RedEzuzaru.h"

#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/core/EngineModelData.h"
#include "view/openGLWidget.h"

#include <QDebug>

void RedEzuzaru::prepareTexturedShapeData()
{
    freeTexturedModel();
    hasTexturedMaterial = false;
    auto keep = [](TexturedShapeData *record, QVector<TexturedShapeData *> &list) {
        if (EngineModelData::hasTexturedMaterial(*record))
            hasTexturedMaterial = true;
        list.append(record);
    };
    // A group's members go to the engine one by one, each where the plate
    // shows it and with its group's nozzle; the parameter writers list the
    // nozzles from the same meshes.
    const auto meshes = EngineModelData::plateMeshes(objectPreview->container().expandedObjects());
    for (const EngineModelData::PlateMesh &mesh : meshes) {
        TexturedShapeData *record = EngineModelData::buildRecord(mesh.leaf, true, mesh.frame);
        if (mesh.leaf != mesh.owner)
            qDebug() << "numberOfData ==" << record->positions.size();
        if (printingMode != 4) {
            keep(record, texturedModels);
        } else if (mesh.owner->nozzleIndex == 0) {
            keep(record, shapeDataListNozzle1);
        } else if (mesh.owner->nozzleIndex == 1) {
            keep(record, shapeDataListNozzle2);
        } else {
            delete record;
        }
    }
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
