#pragma once
// Pure geometry of the build-volume drawing: where grid lines, ticks, exceeded
// faces, walls and zones go, and the clip plane of the nozzle zone. The GL side
// (Grid) only draws what these return, so the numbers are testable without a
// context. Plate coordinates in millimetres, origin at the plate centre, Z up.
#include <QMatrix4x4>
#include <QPointF>
#include <QVector3D>
#include <QVector4D>
#include <array>
#include <optional>
#include <vector>

namespace plate {

// Positions from -half up to and including half, stepped with a float
// variable (so the last line may fall short of the edge by rounding).
std::vector<float> linePositions(float half, float step);

struct Tick
{
    QPointF from, to;
};
// Ruler ticks along the four edges; x1 < x2 < x3 and y1 < y2 < y3.
std::vector<Tick> rulerTicks(float x1, float x2, float x3, float y1, float y2, float y3, float step);

using Quad = std::array<QVector3D, 4>;

enum class Face { XPlus, XMinus, YPlus, YMinus, XPlus2, XMinus2, YPlus2, YMinus2 };
// The rectangle of one exceeded side face for zone layout t, or nothing when
// that layout has no such face.
std::optional<Quad> exceededFace(Face face, float a, float b, float c, int t);

// Where a cleaning wall is moved to, by printer type and size; nothing when it
// stays at the plate origin.
std::optional<QPointF> cleaningWallOffset(bool extruderWall, int printerType, double w);

// Clip plane of the dual-nozzle disable zone (code 0 only): keeps the side
// the nozzle can reach. Other codes give (0, 0, 0, 0), which clips nothing.
QVector4D nozzleClipPlane(int zoneCode, double zoneWidth, int printerType);

// Width of each synchronous-printing zone for a plate w millimetres wide.
double syncZoneWidth(double w);

// The view's projection: 45 degrees vertical, near 1, far 3000.
QMatrix4x4 viewProjection(int width, int height);
// Look-at from eye to target with Z up.
QMatrix4x4 viewMatrix(const QVector3D &eye, const QVector3D &target);

} // namespace plate
