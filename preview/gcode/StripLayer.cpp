/*
 * Groups finished polylines by G-code type and keeps running point counts, so totals need no walk
 * over strips.
 */
#include "preview/gcode/StripLayer.h"

void StripLayer::addStrip(int type, const QVector3D *points, int count)
{
    // Unchecked index: type must be below GCODE_TYPE_NUM.
    TypeStrips &strips = m_types[type];
    strips.strips.push_back(LineStrip{points, count});
    strips.points += count;
}

bool StripLayer::isEmpty() const
{
    for (const TypeStrips &strips : m_types)
        if (!strips.strips.empty())
            return false;
    return true;
}

int StripLayer::pointTotal() const
{
    int total = 0;
    for (const TypeStrips &strips : m_types)
        total += strips.points;
    return total;
}
