#pragma once

#include "preview/gcode/LayerIndexList.h"

#include <QMap>
#include <QVector3D>
#include <QVector4D>
#include <QVector>

// One model's tubes for one nozzle: a shared vertex array and, per G-code type
// and layer, a list of quads into it, so any layer range of any type draws
// without rebuilding.
class ModelStripMesh
{
public:
    using LayerMap = QMap<int, LayerIndexList *>;

    ModelStripMesh();
    ~ModelStripMesh();

    ModelStripMesh(const ModelStripMesh &) = delete;
    ModelStripMesh &operator=(const ModelStripMesh &) = delete;

    // The list of a type at a layer, created empty when absent; null for a
    // negative layer (nothing changes then).
    LayerIndexList *indexList(int type, int layer);
    void clear();
    void resetTypeData();

    // The list of a type at exactly this layer, or null.
    const LayerIndexList *listAt(int type, int layer) const;
    // The lists of a type from the first at or above `from` up to the last at
    // or below `to`, ascending: [first, last). Empty when none is in range.
    std::pair<LayerMap::const_iterator, LayerMap::const_iterator> listsInRange(int type, int from, int to) const;

    QVector<QVector3D> positions;
    QVector<QVector3D> normals;
    QVector<LayerMap> layerLists;   // per GCodeType
    QVector<QVector4D> typeColors;  // per GCodeType, RGBA 0..1
    qint32 maxLayer = -999999;      // highest layer of any list
};
