#pragma once

#include "preview/gcode/ModelStripMesh.h"

#include <QMap>

// One nozzle's tube meshes, one per model id, drawn in ascending model id.
class StripMeshData
{
public:
    explicit StripMeshData(int nozzle);
    ~StripMeshData();

    StripMeshData(const StripMeshData &) = delete;
    StripMeshData &operator=(const StripMeshData &) = delete;

    // Stores the mesh (ownership passes), deleting one already under that id.
    void setStripMesh(int modelId, ModelStripMesh *mesh);
    void clear();
    // The largest top layer of the meshes; 0 when none has a list.
    int maxLayer() const;

    QMap<int, ModelStripMesh *> meshes;
    qint32 nozzle = 0;
    const char *name = "";
};
