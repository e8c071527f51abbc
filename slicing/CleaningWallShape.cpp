#include "slicing/CleaningWallShape.h"

#include <cmath>

namespace cleaningwall {

Footprint footprint(int direction, float u, float v, const Lengths &l)
{
    const float a = l.a, b = l.b, c = l.c;
    switch (direction) {
    case 1: return {{u - c, u, v - b, v}, {u - a, u - c, v - a, v}};
    case 2: return {{u - a, u - c, v - a, v}, {u - c, u, v - a, v - c}};
    case 3: return {{u - b, u, v - a, v}, {u - a, u - b, v - a, v - c}};
    default: return {{u - b, u, v - a, v}, {u - a, u - b, v - b, v}};
    }
}

static bool meets(const Rect &r, float ox, float oy, float sizeX, float sizeY)
{
    return sizeX / 2 + r.halfWidth() >= std::fabs(r.centreX() - ox)
           && sizeY / 2 + r.halfHeight() >= std::fabs(r.centreY() - oy);
}

bool overlaps(const Footprint &wall, float ox, float oy, float sizeX, float sizeY)
{
    return meets(wall.r1, ox, oy, sizeX, sizeY) || meets(wall.r2, ox, oy, sizeX, sizeY);
}

} // namespace cleaningwall
