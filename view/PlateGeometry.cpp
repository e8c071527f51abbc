#include "view/PlateGeometry.h"

namespace plate {

std::vector<float> linePositions(float half, float step)
{
    std::vector<float> out;
    for (float v = -half; v <= half; v += step)
        out.push_back(v);
    return out;
}

std::vector<Tick> rulerTicks(float x1, float x2, float x3, float y1, float y2, float y3, float step)
{
    std::vector<Tick> out;
    for (float x : linePositions(x1, step)) {
        out.push_back({QPointF(x, y2), QPointF(x, y3)});
        out.push_back({QPointF(x, -y2), QPointF(x, -y3)});
    }
    for (float y : linePositions(y1, step)) {
        out.push_back({QPointF(x2, y), QPointF(x3, y)});
        out.push_back({QPointF(-x2, y), QPointF(-x3, y)});
    }
    return out;
}

namespace {

Quad xFace(float x, float b, float c)
{
    return {QVector3D(x, -b, 0), QVector3D(x, b, 0), QVector3D(x, b, c), QVector3D(x, -b, c)};
}

Quad yFace(float y, float x0, float x1, float c)
{
    return {QVector3D(x0, y, 0), QVector3D(x1, y, 0), QVector3D(x1, y, c), QVector3D(x0, y, c)};
}

// X span of the first zone's front and back faces; none for layouts without.
std::optional<std::pair<float, float>> firstZoneSpan(float a, int t)
{
    switch (t) {
    case 0: return std::make_pair(-a, a);
    case 1: return std::make_pair(-175.0f - 225.0f, 175.0f - 225.0f);
    case 2: return std::make_pair(-225.0f - 331.5f, 225.0f - 331.5f);
    default: return std::nullopt;
    }
}

std::optional<std::pair<float, float>> secondZoneSpan(int t)
{
    switch (t) {
    case 1: return std::make_pair(50.0f, 400.0f);
    case 2: return std::make_pair(106.5f, 556.5f);
    default: return std::nullopt;
    }
}

} // namespace

std::optional<Quad> exceededFace(Face face, float a, float b, float c, int t)
{
    switch (face) {
    case Face::XPlus: {
        float o = 0;
        if (t == 1) o = 450;
        else if (t == 2) o = 665;
        else if (t == 3 || t == 6) o = 50;
        else if (t == 4) o = 115;
        return xFace(a - o, b, c);
    }
    case Face::XMinus: {
        float o = 0;
        if (t == 3 || t == 5) o = 50;
        else if (t == 4) o = 165;
        return xFace(o - a, b, c);
    }
    case Face::XPlus2: return xFace(a, b, c);
    case Face::XMinus2: {
        float o = t == 1 ? 450 : t == 2 ? 665 : 0;
        return xFace(o - a, b, c);
    }
    case Face::YPlus:
    case Face::YMinus: {
        const auto span = firstZoneSpan(a, t);
        if (!span)
            return std::nullopt;
        return yFace(face == Face::YPlus ? b : -b, span->first, span->second, c);
    }
    case Face::YMinus2: {
        if (t == 0)
            return yFace(-b, -a, a, c);
        const auto span = secondZoneSpan(t);
        if (!span)
            return std::nullopt;
        return yFace(-b, span->first, span->second, c);
    }
    case Face::YPlus2: {
        const auto span = secondZoneSpan(t);
        if (!span)
            return std::nullopt;
        return yFace(b, span->first, span->second, c);
    }
    }
    return std::nullopt;
}

std::optional<QPointF> cleaningWallOffset(bool extruderWall, int printerType, double w)
{
    const bool large = w == 50.0;
    switch (printerType) {
    case 0: return large ? QPointF(72.44, 109.93) : QPointF(80.94, 118.43);
    case 1: return large ? QPointF(87.5, 107.25) : QPointF(96, 115.75);
    case 2: return large ? QPointF(374.84, 199.93) : QPointF(383.34, 208.43);
    case 3:
        if (extruderWall)
            return large ? QPointF(533.84, 209.93) : QPointF(540.34, 218.43);
        return large ? QPointF(399.84, 209.93) : QPointF(408.34, 218.43);
    case 4:
    case 5:
        if (extruderWall)
            return std::nullopt;
        return large ? QPointF(399.84, 209.93) : QPointF(408.34, 218.43);
    default: return std::nullopt;
    }
}

QVector4D nozzleClipPlane(int zoneCode, double zoneWidth, int printerType)
{
    if (zoneCode != 0)
        return QVector4D(0, 0, 0, 0);
    QVector3D n, p;
    if (printerType == 0) {
        n = QVector3D(-1, 0, 0);
        p = QVector3D(float(zoneWidth / 2 - 50), 0, 0);
    } else {
        n = QVector3D(1, 0, 0);
        p = QVector3D(float(50 - zoneWidth / 2), 0, 0);
    }
    return QVector4D(n, -QVector3D::dotProduct(n, p));
}

double syncZoneWidth(double w)
{
    return w == 1115.0 ? 450.0 : 350.0;
}

QMatrix4x4 viewProjection(int width, int height)
{
    QMatrix4x4 m;
    m.perspective(45.0f, float(double(width) / double(height > 0 ? height : 1)), 1.0f, 3000.0f);
    return m;
}

QMatrix4x4 viewMatrix(const QVector3D &eye, const QVector3D &target)
{
    QMatrix4x4 m;
    m.setToIdentity();
    m.lookAt(eye, target, QVector3D(0, 0, 1));
    return m;
}

} // namespace plate
