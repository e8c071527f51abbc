#include "preview/gcode/TubeGeometry.h"

#include <QQuaternion>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

// The ring's unit cross-section: +Z turned about +Y by i*360/N degrees.
void unitRing(int sides, QVector3D *out)
{
    const float step = static_cast<float>(360.0 / sides);
    const QVector3D up(0, 1, 0);
    for (int i = 0; i < sides; ++i)
        out[i] = QQuaternion::fromAxisAndAngle(up, i * step).rotatedVector(QVector3D(0, 0, 1));
}

void ringInto(const QVector3D *unit, float a, float b, int sides, const QVector3D &centre,
              const QVector3D &direction, QVector3D *out)
{
    const QQuaternion turn = QQuaternion::rotationTo(QVector3D(0, 1, 0), direction);
    for (int i = 0; i < sides; ++i)
        out[i] = turn.rotatedVector(unit[i] * QVector3D(a, 1, b)) + centre;
}

float mitreWidth(float r, const QVector3D &current, const QVector3D &previous, const QVector3D &next,
                 QVector3D *bisector)
{
    const QVector3D in = (current - previous).normalized();
    const QVector3D out = (next - current).normalized();
    *bisector = (in + out).normalized();
    const float c = std::clamp(QVector3D::dotProduct(in, -out), -1.0f, 1.0f);
    const float phi = std::acos(c);
    const double s = std::sin(phi / 2.0);
    const float f = static_cast<float>(r / s) / r;
    return r * std::min(3.0f, f);
}

template <typename Index>
void appendQuads(int sides, Index previousBase, Index nextBase, QVector<Index> &indices)
{
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1 == sides) ? 0 : i + 1;
        indices.append(nextBase + Index(i));
        indices.append(previousBase + Index(i));
        indices.append(previousBase + Index(j));
        indices.append(nextBase + Index(j));
    }
}

template <typename Index>
int tubeInto(float r, int sides, const QVector3D *p, int n, QVector<QVector3D> &positions,
             QVector<QVector3D> &normals, QVector<Index> &indices, Index base)
{
    if (n < 2 || sides < 1)
        return 0;
    QVarLengthArray<QVector3D, 8> unit(sides);
    QVarLengthArray<QVector3D, 8> ring(sides);
    unitRing(sides, unit.data());
    auto emitRing = [&](const QVector3D &centre) {
        for (int i = 0; i < sides; ++i) {
            positions.append(ring[i]);
            normals.append((ring[i] - centre).normalized());
        }
    };

    ringInto(unit.data(), r, r, sides, p[0], (p[1] - p[0]).normalized(), ring.data());
    emitRing(p[0]);
    for (int k = 1; k <= n - 2; ++k) {
        QVector3D bisector;
        const float width = mitreWidth(r, p[k], p[k - 1], p[k + 1], &bisector);
        ringInto(unit.data(), width, r, sides, p[k], bisector, ring.data());
        emitRing(p[k]);
        appendQuads<Index>(sides, base + Index((k - 1) * sides), base + Index(k * sides), indices);
    }
    ringInto(unit.data(), r, r, sides, p[n - 1], (p[n - 1] - p[n - 2]).normalized(), ring.data());
    emitRing(p[n - 1]);
    appendQuads<Index>(sides, base + Index((n - 2) * sides), base + Index((n - 1) * sides), indices);
    return n * sides;
}

} // namespace

QVector<QVector3D> makeRing(float a, float b, int sides, const QVector3D &centre, const QVector3D &direction)
{
    QVector<QVector3D> unit(sides), ring(sides);
    unitRing(sides, unit.data());
    ringInto(unit.data(), a, b, sides, centre, direction, ring.data());
    return ring;
}

QVector<QVector3D> makeJointRing(float r, int sides, const QVector3D &current, const QVector3D &previous,
                                 const QVector3D &next)
{
    QVector3D bisector;
    const float width = mitreWidth(r, current, previous, next, &bisector);
    return makeRing(width, r, sides, current, bisector);
}

QVector<int> makeRingQuads(int sides, int previousBase, int nextBase)
{
    QVector<int> indices;
    indices.reserve(4 * sides);
    appendQuads<int>(sides, previousBase, nextBase, indices);
    return indices;
}

void makeTube(float r, int sides, QVector<QVector3D> points, QVector<QVector3D> &positions,
              QVector<QVector3D> &normals, QVector<int> &indices, int base)
{
    positions.resize(0);
    normals.resize(0);
    indices.resize(0);
    tubeInto<int>(r, sides, points.constData(), points.size(), positions, normals, indices, base);
}

int appendTube(float r, int sides, const QVector3D *points, int count, QVector<QVector3D> &positions,
               QVector<QVector3D> &normals, QVector<quint32> &indices, quint32 base)
{
    return tubeInto<quint32>(r, sides, points, count, positions, normals, indices, base);
}
