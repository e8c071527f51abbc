#pragma once

#include "preview/gcode/StripLayer.h"

#include <map>
#include <memory>

// The strips of one nozzle for one model, by layer index (ascending).
class NozzleModelHandler
{
public:
    explicit NozzleModelHandler(int modelId = 0) : modelId(modelId) {}

    // Stores the layer under its index, replacing (and deleting) one there.
    void setLayer(int index, std::unique_ptr<StripLayer> layer);
    void clear();

    const std::map<int, std::unique_ptr<StripLayer>> &layers() const { return m_layers; }
    int totalPointCount() const { return m_totalPointCount; }

    int modelId = 0;
    int layerCount = 0;   // layers closed for this nozzle during a parse

private:
    std::map<int, std::unique_ptr<StripLayer>> m_layers;
    int m_totalPointCount = 0;
};
