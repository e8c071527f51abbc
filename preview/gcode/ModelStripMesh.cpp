/*
 * Sorts quad lists by type and then by layer, and owns those lists as raw pointers held in ordered
 * maps. Lists are created on demand by indexList(), which also raises maxLayer, while listAt() and
 * listsInRange() only look up. The destructor frees them through clear().
 */
#include "preview/gcode/ModelStripMesh.h"

#include "preview/gcode/GcodeTypes.h"

ModelStripMesh::ModelStripMesh()
{
    resetTypeData();
}

ModelStripMesh::~ModelStripMesh()
{
    clear();
}

void ModelStripMesh::resetTypeData()
{
    // Resizing keeps maps that already exist, so this alone drops no lists; clear() empties the
    // maps before calling it.
    layerLists.resize(GCODE_TYPE_NUM);
    typeColors = QVector<QVector4D>(GCODE_TYPE_NUM, QVector4D(0, 0, 1, 1));
    maxLayer = -999999;
}

void ModelStripMesh::clear()
{
    for (LayerMap &map : layerLists) {
        qDeleteAll(map);
        map.clear();
    }
    positions.clear();
    normals.clear();
    resetTypeData();
}

LayerIndexList *ModelStripMesh::indexList(int type, int layer)
{
    if (layer < 0 || type < 0 || type >= layerLists.size())
        return nullptr;
    LayerMap &map = layerLists[type];
    auto it = map.find(layer);
    if (it == map.end()) {
        auto *list = new LayerIndexList;
        list->layer = layer;
        it = map.insert(layer, list);
    }
    if (maxLayer < layer)
        maxLayer = layer;
    return it.value();
}

const LayerIndexList *ModelStripMesh::listAt(int type, int layer) const
{
    if (type < 0 || type >= layerLists.size())
        return nullptr;
    return layerLists[type].value(layer, nullptr);
}

std::pair<ModelStripMesh::LayerMap::const_iterator, ModelStripMesh::LayerMap::const_iterator>
ModelStripMesh::listsInRange(int type, int from, int to) const
{
    if (type < 0 || type >= layerLists.size())
        return {};
    const LayerMap &map = layerLists[type];
    auto first = map.lowerBound(from);
    // upperBound() is the first layer past `to`, so 2 to 4 includes layer 4 itself.
    auto last = map.upperBound(to);
    // An inverted range visits nothing rather than walking off the map.
    if (from > to)
        last = first;
    return {first, last};
}
