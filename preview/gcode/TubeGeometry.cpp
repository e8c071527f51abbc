#include "preview/gcode/TubeGeometry.h"

#include <QGenericMatrix>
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

// QVector3D::normalized() semantics (double precision, near-unit vectors kept
// as they are, near-zero vectors give zero), inline: this runs per vertex.
inline QVector3D unitOf(const QVector3D &v)
{
    const double len = double(v.x()) * v.x() + double(v.y()) * v.y() + double(v.z()) * v.z();
    if (qFuzzyIsNull(len - 1.0f))
        return v;
    if (qFuzzyIsNull(len))
        return QVector3D();
    const double root = std::sqrt(len);
    return QVector3D(float(v.x() / root), float(v.y() / root), float(v.z() / root));
}

// One ring: the unit cross-section scaled by (a, 1, b), turned from +Y onto
// direction, moved to centre. The turn is applied as a matrix, once built.
void ringInto(const QVector3D *unit, float a, float b, int sides, const QVector3D &centre,
              const QVector3D &direction, QVector3D *out)
{
    const QMatrix3x3 m = QQuaternion::rotationTo(QVector3D(0, 1, 0), direction).toRotationMatrix();
    for (int i = 0; i < sides; ++i) {
        const float x = unit[i].x() * a, y = unit[i].y(), z = unit[i].z() * b;
        out[i] = QVector3D(m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + centre.x(),
                           m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + centre.y(),
                           m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + centre.z());
    }
}

float mitreWidth(float r, const QVector3D &current, const QVector3D &previous, const QVector3D &next,
                 QVector3D *bisector)
{
    const QVector3D in = unitOf(current - previous);
    const QVector3D out = unitOf(next - current);
    *bisector = unitOf(in + out);
    // c is the cosine of the angle between the two segments at this point;
    // sin(angle / 2) follows from it by the half-angle identity, without
    // taking the angle itself.
    const float c = std::clamp(QVector3D::dotProduct(in, -out), -1.0f, 1.0f);
    const double s = std::sqrt((1.0 - c) / 2.0);
    const float f = static_cast<float>(r / s) / r;
    return r * std::min(3.0f, f);
}

template <typename Index>
Index *writeQuads(int sides, Index previousBase, Index nextBase, Index *out)
{
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1 == sides) ? 0 : i + 1;
        *out++ = nextBase + Index(i);
        *out++ = previousBase + Index(i);
        *out++ = previousBase + Index(j);
        *out++ = nextBase + Index(j);
    }
    return out;
}

// Appends one tube to the three arrays. They grow once per tube and are then
// written in place; the caller reserves their capacity for a whole mesh.
template <typename Index>
int tubeInto(float r, int sides, const QVector3D *p, int n, QVector<QVector3D> &positions,
             QVector<QVector3D> &normals, QVector<Index> &indices, Index base)
{
    if (n < 2 || sides < 1)
        return 0;
    QVarLengthArray<QVector3D, 8> unit(sides);
    unitRing(sides, unit.data());

    const int vertexStart = positions.size();
    const int indexStart = indices.size();
    positions.resize(vertexStart + n * sides);
    normals.resize(vertexStart + n * sides);
    indices.resize(indexStart + 4 * sides * (n - 1));
    QVector3D *pos = positions.data() + vertexStart;
    QVector3D *nor = normals.data() + vertexStart;
    Index *idx = indices.data() + indexStart;

    auto emitRing = [&](float a, const QVector3D &centre, const QVector3D &direction) {
        ringInto(unit.data(), a, r, sides, centre, direction, pos);
        for (int i = 0; i < sides; ++i)
            nor[i] = unitOf(pos[i] - centre);
        pos += sides;
        nor += sides;
    };

    emitRing(r, p[0], unitOf(p[1] - p[0]));
    for (int k = 1; k <= n - 2; ++k) {
        QVector3D bisector;
        const float width = mitreWidth(r, p[k], p[k - 1], p[k + 1], &bisector);
        emitRing(width, p[k], bisector);
        idx = writeQuads<Index>(sides, base + Index((k - 1) * sides), base + Index(k * sides), idx);
    }
    emitRing(r, p[n - 1], unitOf(p[n - 1] - p[n - 2]));
    writeQuads<Index>(sides, base + Index((n - 2) * sides), base + Index((n - 1) * sides), idx);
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
    QVector<int> indices(4 * sides);
    writeQuads<int>(sides, previousBase, nextBase, indices.data());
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

quint32 *writeTubeBands(int sides, int first, int count, quint32 base, quint32 *out)
{
    for (int k = first + 1; k <= first + count; ++k)
        out = writeQuads<quint32>(sides, base + quint32((k - 1) * sides), base + quint32(k * sides), out);
    return out;
}
