/*
 * Holds the display state and the mesh pointers it must free. Construction and clear both go
 * through resetDefaults, which overwrites the pointers without deleting them, so clear deletes
 * first.
 */
#include "preview/gcode/GcodeRenderData.h"

#include "preview/gcode/GcodeTypes.h"

GcodeRenderData::GcodeRenderData()
{
    resetDefaults();
}

GcodeRenderData::~GcodeRenderData()
{
    clear();
}

void GcodeRenderData::resetDefaults()
{
    nozzleVisible = QVector<bool>(NOZZLE_TYPE_NUM, true);
    typeVisible = QVector<bool>(GCODE_TYPE_NUM, true);
    nozzleColorTarget = QVector<bool>(NOZZLE_TYPE_NUM, true);
    meshData = QVector<StripMeshData *>(NOZZLE_TYPE_NUM, nullptr);
    layerFrom = 0;
    layerTo = 0;
    maxLayer = 0;
    highlightTopLayer = false;
}

void GcodeRenderData::clear()
{
    for (StripMeshData *&data : meshData) {
        delete data;
        data = nullptr;
    }
    resetDefaults();
}

int GcodeRenderData::setMeshData(int nozzle, StripMeshData *data)
{
    if (!data)
        return maxLayer;
    if (nozzle < 0 || nozzle >= meshData.size()) {
        delete data;   // ownership passed to us; there is no slot to keep it
        return maxLayer;
    }
    // Storing the same pointer again must not free it.
    if (meshData[nozzle] != data)
        delete meshData[nozzle];
    meshData[nozzle] = data;
    layerFrom = 0;
    int top = data->maxLayer();
    // The range covers the taller nozzle: tops of 50 and then 30 leave layerTo at 50, while the
    // second call returns 30.
    if (maxLayer < top) {
        maxLayer = top;
        layerTo = top;
    } else {
        layerTo = maxLayer;
    }
    return top;
}
