/*
 * Builds a wire-frame nozzle as a list of line vertices, two per segment. The setters here store a
 * value and mark the drawable dirty; updateData later rebuilds the whole list from the stored
 * values, with circleVertices appending the rings.
 */
#include "preview/ToolDrawer.h"

#include <cmath>

ToolDrawer::ToolDrawer() = default;

void ToolDrawer::setDiameter(double value)
{
    // An unchanged value leaves the drawable as it is and so costs no rebuild.
    if (value == diameter)
        return;
    diameter = value;
    markDirty();
}

void ToolDrawer::setLength(double value)
{
    if (value == length)
        return;
    length = value;
    markDirty();
}

void ToolDrawer::setTipAngle(double degrees)
{
    if (degrees == tipAngle)
        return;
    tipAngle = degrees;
    // Half the tip angle lies between axis and cone wall, so height is radius over its tangent:
    // diameter 3 and 90 degrees give 1.5 / tan(45) = 1.5. Angles outside 0 to 180 mean no cone,
    // which also avoids dividing by tan(0).
    const double h = (degrees > 0 && degrees < 180) ? (diameter / 2) / std::tan(degrees / 180 * M_PI / 2) : 0;
    coneHeight = h;
    // Length counts from the tip and includes the cone, so it grows to hold a taller one.
    if (h > length)
        length = h;
    markDirty();
}

void ToolDrawer::setToolPosition(const QVector3D &tip)
{
    if (tip == position)
        return;
    position = tip;
    markDirty();
}

void ToolDrawer::circleVertices(const QVector3D &centre, double radius, int segments, const QVector3D &colour)
{
    auto pointAt = [&](int i) {
        const double a = 2 * M_PI * i / segments;
        return QVector3D(float(centre.x() + radius * std::cos(a)), float(centre.y() + radius * std::sin(a)),
                         centre.z());
    };
    // Separate segments repeat each shared point: 20 segments append 40 vertices. The last point,
    // at a full turn, closes the ring.
    for (int i = 1; i <= segments; ++i) {
        lineVertices.append(vertex(pointAt(i - 1), colour));
        lineVertices.append(vertex(pointAt(i), colour));
    }
}

bool ToolDrawer::updateData()
{
    lineVertices.clear();
    pointVertices.clear();
    // An invalid colour reads as black.
    const QVector3D c = color.isValid() ? QVector3D(float(color.redF()), float(color.greenF()), float(color.blueF()))
                                        : QVector3D(0, 0, 0);
    const double r = diameter / 2;
    const double px = position.x(), py = position.y(), pz = position.z();
    auto point = [](double x, double y, double z) { return QVector3D(float(x), float(y), float(z)); };
    // Quarter turns: the outline's edges and spokes lie along +x, +y, -x and -y.
    for (int k = 0; k < 4; ++k) {
        const double rx = px + r * std::cos(k * M_PI / 2);
        const double ry = py + r * std::sin(k * M_PI / 2);
        const QVector3D segments[4][2] = {
            {point(rx, ry, pz + coneHeight), point(rx, ry, pz + length)},
            {point(px, py, pz), point(rx, ry, pz + coneHeight)},
            {point(px, py, pz + length), point(rx, ry, pz + length)},
            {point(px, py, 0), point(rx, ry, 0)},
        };
        for (const auto &s : segments) {
            lineVertices.append(vertex(s[0], c));
            lineVertices.append(vertex(s[1], c));
        }
    }
    circleVertices(point(px, py, pz + coneHeight), r, 20, c);
    circleVertices(point(px, py, pz + length), r, 20, c);
    if (coneHeight == 0)
        circleVertices(point(px, py, 0), r, 20, c);
    return true;
}
