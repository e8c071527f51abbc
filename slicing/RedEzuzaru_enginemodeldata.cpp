// The plate's objects flattened into records for the slicing run, the smart
// tools' orientation options and the hollowing and smart-infill converters.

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
    for (Shape *object : objectPreview->container().expandedObjects()) {
        if (object->shapeType() == Shape::TemporaryGroup || object->shapeType() == Shape::UserGroup) {
            for (Shape *leaf : object->leafShapes()) {
                TexturedShapeData *record = EngineModelData::buildRecord(leaf, true);
                qDebug() << "numberOfData ==" << record->positions.size();
                keep(record, texturedModels);
            }
            continue;
        }
        if (printingMode == 4) {
            if (object->nozzleIndex == 0)
                keep(EngineModelData::buildRecord(object, true), shapeDataListNozzle1);
            else if (object->nozzleIndex == 1)
                keep(EngineModelData::buildRecord(object, true), shapeDataListNozzle2);
            continue;
        }
        keep(EngineModelData::buildRecord(object, true), texturedModels);
    }
}

void RedEzuzaru::prepareSelectedTexturedShapeData()
{
    freeTexturedModel();
    for (Shape *object : objectPreview->container().selectedObjects())
        texturedModels.append(EngineModelData::buildRecord(object, true));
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
        objectPreview->container().expandedObjects(),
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
        objectPreview->container().expandedObjects(),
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
        objectPreview->container().expandedObjects(),
        [this](QVector<TexturedShapeData *> records, int count, int number, Shape *shape) {
            return convertVertexArrayToSmartInfill_dualnozzle(records, count, number, syncValue(printingMode, shape),
                                                              shape->nozzleIndex);
        },
        {}, hasTexturedMaterial);
}
