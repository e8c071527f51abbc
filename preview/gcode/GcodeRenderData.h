#pragma once

#include "preview/gcode/StripMeshData.h"

#include <QVector>

// Render switches, layer range and tube meshes of one preview drawable. The
// panels change the switches and range; the drawable reads them when it
// paints. Owns its mesh data, so it is never copied.
class GcodeRenderData
{
public:
    GcodeRenderData();
    ~GcodeRenderData();

    GcodeRenderData(const GcodeRenderData &) = delete;
    GcodeRenderData &operator=(const GcodeRenderData &) = delete;

    void resetDefaults();
    // Deletes both nozzles' mesh data, then back to the defaults.
    void clear();
    // Stores a nozzle's data (ownership passes), replacing what was there;
    // widens the range to the new top layer and returns that top layer.
    int setMeshData(int nozzle, StripMeshData *data);

    QVector<bool> nozzleVisible;
    QVector<bool> typeVisible;
    QVector<bool> nozzleColorTarget;
    QVector<StripMeshData *> meshData;
    qint32 layerFrom = 0;
    qint32 layerTo = 0;
    qint32 maxLayer = 0;
    bool highlightTopLayer = false;
};
