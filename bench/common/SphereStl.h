#pragma once
// A generated binary STL sphere of 1.4 million triangles (about 70 MB), the
// large model of the view and open benchmarks.
#include <QFile>
#include <QString>
#include <QVector3D>
#include <cmath>
#include <cstdint>

namespace bench {

constexpr int SphereSegments = 1000;
constexpr int SphereRings = 701;  // 2 x Segments x (Rings - 1) = 1.4 million triangles

inline QVector3D spherePoint(int ring, int segment, double r = 60, int rings = SphereRings,
                             int segments = SphereSegments)
{
    const double polar = M_PI * ring / (rings - 1);
    const double azimuth = 2 * M_PI * segment / segments;
    return QVector3D(float(r * std::sin(polar) * std::cos(azimuth)), float(r * std::sin(polar) * std::sin(azimuth)),
                     float(r * std::cos(polar)));
}

inline void appendTriangle(QByteArray &out, const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    const QVector3D n = QVector3D::normal(a, b, c);
    const float record[12] = {n.x(), n.y(), n.z(), a.x(), a.y(), a.z(), b.x(), b.y(), b.z(), c.x(), c.y(), c.z()};
    out.append(reinterpret_cast<const char *>(record), sizeof record);
    out.append(2, '\0');
}

// A sphere of quads split into two triangles each (degenerate ones at the
// poles keep the count exact): 2 x segments x (rings - 1) triangles.
inline bool writeSphereStl(const QString &path, int segments = SphereSegments, int rings = SphereRings)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QByteArray(80, ' '));
    const std::uint32_t count = 2u * std::uint32_t(segments) * std::uint32_t(rings - 1);
    f.write(reinterpret_cast<const char *>(&count), 4);
    QByteArray ring;
    for (int r = 0; r < rings - 1; ++r) {
        ring.clear();
        for (int s = 0; s < segments; ++s) {
            const QVector3D a = spherePoint(r, s, 60, rings, segments), b = spherePoint(r + 1, s, 60, rings, segments),
                            c = spherePoint(r + 1, s + 1, 60, rings, segments), d = spherePoint(r, s + 1, 60, rings, segments);
            appendTriangle(ring, a, b, c);
            appendTriangle(ring, a, c, d);
        }
        if (f.write(ring) != ring.size())
            return false;
    }
    return true;
}

}  // namespace bench
