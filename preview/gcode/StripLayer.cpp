#include "preview/gcode/StripLayer.h"

void StripLayer::addStrip(int type, const QVector3D *points, int count)
{
    TypeStrips &strips = m_types[type];
    strips.points.insert(strips.points.end(), points, points + count);
    strips.ends.push_back(static_cast<int>(strips.points.size()));
}

bool StripLayer::isEmpty() const
{
    for (const TypeStrips &strips : m_types)
        if (!strips.ends.empty())
            return false;
    return true;
}

int StripLayer::pointTotal() const
{
    int total = 0;
    for (const TypeStrips &strips : m_types)
        total += static_cast<int>(strips.points.size());
    return total;
}

LineStrip StripLayer::strip(int type, int index) const
{
    const TypeStrips &strips = m_types[type];
    const int begin = index == 0 ? 0 : strips.ends[static_cast<std::size_t>(index - 1)];
    const int end = strips.ends[static_cast<std::size_t>(index)];
    return LineStrip{strips.points.data() + begin, end - begin};
}
