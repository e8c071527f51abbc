/*
 * Owns one nozzle's meshes by model id, deleting them on replacement, clearing or destruction.
 */
#include "preview/gcode/StripMeshData.h"

#include "preview/gcode/GcodeTypeColors.h"

StripMeshData::StripMeshData(int nozzleIndex) : nozzle(nozzleIndex), name(nozzleName(nozzleIndex)) {}

StripMeshData::~StripMeshData()
{
    clear();
}

void StripMeshData::setStripMesh(int modelId, ModelStripMesh *mesh)
{
    auto it = meshes.find(modelId);
    if (it != meshes.end()) {
        // Storing the same pointer again must not delete it, or the map would keep a dangling
        // mesh.
        if (it.value() == mesh)
            return;
        delete it.value();
        it.value() = mesh;
    } else {
        meshes.insert(modelId, mesh);
    }
}

void StripMeshData::clear()
{
    qDeleteAll(meshes);
    // qDeleteAll leaves the freed pointers in the map.
    meshes.clear();
}

int StripMeshData::maxLayer() const
{
    int top = -1;
    for (const ModelStripMesh *mesh : meshes)
        top = std::max(top, static_cast<int>(mesh->maxLayer));
    return top < 0 ? 0 : top;
}
