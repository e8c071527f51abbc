#pragma once

#include "preview/gcode/GCodeLayerParse.h"

class ModelStripMesh;
class NozzleModelHandler;
class StripMeshData;

// Builds one nozzle's tube meshes from the strips of the last parse: every
// strip a tube, its quads filed per G-code type and layer.
class GCodeStripModelParser : public GCodeLayerParse
{
public:
    // A new StripMeshData the caller owns, or null when nothing was parsed or
    // the nozzle printed nothing.
    StripMeshData *getStripMeshData(int nozzle, int sides, float radius) const;
    bool hasStrips(int nozzle) const;
    static ModelStripMesh *buildStripMesh(const NozzleModelHandler &handler, int sides, float radius);
};
