#pragma once

// The footprint of an L-shaped cleaning wall on the plate and its overlap
// test against an object's footprint. Single precision, as the walls are
// drawn and sliced.
namespace cleaningwall {

// The side a wall is given while it is hidden.
constexpr double kHiddenSize = 32.5;

struct Rect
{
    float x0, x1, y0, y1;
    float centreX() const { return (x0 + x1) / 2; }
    float centreY() const { return (y0 + y1) / 2; }
    float halfWidth() const { return (x1 - x0) / 2; }
    float halfHeight() const { return (y1 - y0) / 2; }
};

// Full length A split into B + C: 50 = 25 + 25 beside a tall object, else
// 33 = 16 + 17.
struct Lengths
{
    float a = 33, b = 16, c = 17;
    static Lengths tall() { return {50, 25, 25}; }
};

struct Footprint
{
    Rect r1, r2;
};

// The two rectangles of a wall in direction 0 to 3 whose square of side A has
// its corner at (u, v).
Footprint footprint(int direction, float u, float v, const Lengths &l);

// Whether an object centred at (ox, oy) with the given sizes meets the wall;
// touching counts.
bool overlaps(const Footprint &wall, float ox, float oy, float sizeX, float sizeY);

} // namespace cleaningwall
