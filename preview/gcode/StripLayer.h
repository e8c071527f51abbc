#pragma once

#include "preview/gcode/GcodeTypes.h"

#include <QVector3D>

#include <vector>

// One continuous polyline of a StripLayer: a view of its points (at least
// two, consecutive ones different).
struct LineStrip
{
    const QVector3D *points = nullptr;
    int size = 0;
};

// The strips of one nozzle in one layer, per G-code type, in the order they
// were completed. A strip is a view of points held elsewhere (the store of
// the parse that made the layer), so a file's millions of strips cost no
// copy and no allocation each; the points must outlive the layer.
class StripLayer
{
public:
    void addStrip(int type, const QVector3D *points, int count);
    bool isEmpty() const;
    int pointTotal() const;

    int stripCount(int type) const { return static_cast<int>(m_types[type].strips.size()); }
    LineStrip strip(int type, int index) const { return m_types[type].strips[static_cast<std::size_t>(index)]; }
    int pointCount(int type) const { return m_types[type].points; }
    // Index room the type's tubes need: 16 per segment (four-sided tubes).
    int quadIndexCountHint(int type) const { return 16 * (pointCount(type) - stripCount(type)); }

    int layerIndex = -1;   // -1 until the layer is closed

private:
    struct TypeStrips
    {
        std::vector<LineStrip> strips;
        int points = 0;
    };
    TypeStrips m_types[GCODE_TYPE_NUM];
};
