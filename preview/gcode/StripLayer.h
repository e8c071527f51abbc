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
// were completed. The points of a type's strips are kept back to back in one
// array, so a file's millions of strips cost no allocation each.
class StripLayer
{
public:
    void addStrip(int type, const QVector3D *points, int count);
    bool isEmpty() const;
    int pointTotal() const;

    int stripCount(int type) const { return static_cast<int>(m_types[type].ends.size()); }
    LineStrip strip(int type, int index) const;
    int pointCount(int type) const { return static_cast<int>(m_types[type].points.size()); }
    // Index room the type's tubes need: 16 per segment (four-sided tubes).
    int quadIndexCountHint(int type) const { return 16 * (pointCount(type) - stripCount(type)); }

    int layerIndex = -1;   // -1 until the layer is closed

private:
    struct TypeStrips
    {
        std::vector<QVector3D> points;
        std::vector<int> ends;   // one past the last point of each strip
    };
    TypeStrips m_types[GCODE_TYPE_NUM];
};
