/*
 * Turns the strips that an earlier parseLineStripLayer() left in m_handlers into tube meshes for
 * one nozzle. getStripMeshData() checks the parse and the nozzle, then has buildStripMesh() make
 * one mesh per handler and files it under the handler's map key. Within a mesh, all layers and
 * types share the vertex arrays, while quad indices go to a separate list per type and layer.
 */
#include "preview/gcode/GCodeStripModelParser.h"

#include "preview/gcode/GcodeTypeColors.h"
#include "preview/gcode/ModelStripMesh.h"
#include "preview/gcode/PageMemory.h"
#include "preview/gcode/StripMeshData.h"
#include "preview/gcode/TubeGeometry.h"

#include <QDebug>

bool GCodeStripModelParser::hasStrips(int nozzle) const
{
    // The range test comes first because m_handlers is a plain array, which an index of -1 or
    // NOZZLE_TYPE_NUM would overrun.
    return nozzle >= 0 && nozzle < NOZZLE_TYPE_NUM && !m_handlers[nozzle].empty();
}

StripMeshData *GCodeStripModelParser::getStripMeshData(int nozzle, int sides, float radius) const
{
    if (!m_parsed) {
        qDebug().noquote() << "GCodeStripModelParser::getStripMeshData : NozzleModelHandler not initialize...";
        return nullptr;
    }
    if (!hasStrips(nozzle))
        return nullptr;
    auto *data = new StripMeshData(nozzle);
    QVector4D colors[GCODE_TYPE_NUM];
    for (int t = 0; t < GCODE_TYPE_NUM; ++t)
        colors[t] = gcodeTypeColor(nozzle, t);
    for (const auto &entry : m_handlers[nozzle]) {
        ModelStripMesh *mesh = buildStripMesh(*entry.second, sides, radius);
        for (int t = 0; t < GCODE_TYPE_NUM; ++t)
            mesh->typeColors[t] = colors[t];
        data->setStripMesh(entry.first, mesh);
    }
    return data;
}

ModelStripMesh *GCodeStripModelParser::buildStripMesh(const NozzleModelHandler &handler, int sides, float radius)
{
    auto *mesh = new ModelStripMesh;
    // The buffers must be reserved before the advice below, which is given for their addresses.
    const int vertexRoom = sides * handler.totalPointCount();
    mesh->positions.reserve(vertexRoom);
    mesh->normals.reserve(vertexRoom);
    // Both arrays are written once, front to back: huge pages spare most of
    // the page faults of a large file's first preview.
    PageMemory::adviseHugePages(mesh->positions.constData(), std::size_t(vertexRoom) * sizeof(QVector3D));
    PageMemory::adviseHugePages(mesh->normals.constData(), std::size_t(vertexRoom) * sizeof(QVector3D));
    // Running offset over all layers and types, never reset because the vertex arrays are shared:
    // if the first appendTube() returns 60, the next tube is built with base 60.
    quint32 base = 0;
    for (const auto &entry : handler.layers()) {
        const StripLayer &layer = *entry.second;
        for (int t = 0; t < GCODE_TYPE_NUM; ++t) {
            LayerIndexList *list = mesh->indexList(t, entry.first);
            if (!list)
                continue;
            list->indices.clear();
            list->indices.reserve(layer.quadIndexCountHint(t));
            for (int s = 0; s < layer.stripCount(t); ++s) {
                const LineStrip strip = layer.strip(t, s);
                if (strip.size == 0) {
                    qDebug().noquote() << "node num = 0";
                    continue;
                }
                base += static_cast<quint32>(appendTube(radius, sides, strip.points, strip.size, mesh->positions,
                                                        mesh->normals, list->indices, base));
            }
        }
    }
    return mesh;
}
