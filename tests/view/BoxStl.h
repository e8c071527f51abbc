#pragma once
// Writes binary STL files of boxes for the view tests and the benchmark.
#include <QFile>
#include <QString>
#include <QVector3D>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

struct StlTriangle
{
    QVector3D a, b, c;
};

inline bool writeBinaryStl(const QString &path, const std::vector<StlTriangle> &triangles)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    char header[80] = {};
    std::strncpy(header, "view test mesh", sizeof header);
    file.write(header, sizeof header);
    const std::uint32_t count = std::uint32_t(triangles.size());
    file.write(reinterpret_cast<const char *>(&count), 4);
    for (const StlTriangle &t : triangles) {
        const QVector3D n = QVector3D::normal(t.a, t.b, t.c);
        float record[12] = {n.x(), n.y(), n.z(), t.a.x(), t.a.y(), t.a.z(),
                            t.b.x(), t.b.y(), t.b.z(), t.c.x(), t.c.y(), t.c.z()};
        file.write(reinterpret_cast<const char *>(record), sizeof record);
        const std::uint16_t attribute = 0;
        file.write(reinterpret_cast<const char *>(&attribute), 2);
    }
    return true;
}

// Twelve outward-facing triangles of the box from min to max.
inline std::vector<StlTriangle> boxTriangles(const QVector3D &mn, const QVector3D &mx)
{
    const QVector3D p[8] = {{mn.x(), mn.y(), mn.z()}, {mx.x(), mn.y(), mn.z()}, {mx.x(), mx.y(), mn.z()},
                            {mn.x(), mx.y(), mn.z()}, {mn.x(), mn.y(), mx.z()}, {mx.x(), mn.y(), mx.z()},
                            {mx.x(), mx.y(), mx.z()}, {mn.x(), mx.y(), mx.z()}};
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    std::vector<StlTriangle> out;
    for (const auto &q : quads) {
        out.push_back({p[q[0]], p[q[1]], p[q[2]]});
        out.push_back({p[q[0]], p[q[2]], p[q[3]]});
    }
    return out;
}

// The box from min to max with each side a grid of n x n squares, two
// outward triangles each: thousands of triangles, closed, none degenerate.
inline std::vector<StlTriangle> gridBoxTriangles(const QVector3D &mn, const QVector3D &mx, int n)
{
    std::vector<StlTriangle> out;
    const QVector3D size = mx - mn;
    for (int axis = 0; axis < 3; ++axis) {
        // u x v points along the axis.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (const bool top : {false, true}) {
            auto point = [&](int i, int j) {
                QVector3D p = mn;
                p[axis] = top ? mx[axis] : mn[axis];
                p[u] += size[u] * float(i) / float(n);
                p[v] += size[v] * float(j) / float(n);
                return p;
            };
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const QVector3D a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
                    if (top) {
                        out.push_back({a, b, c});
                        out.push_back({a, c, d});
                    } else {
                        out.push_back({a, c, b});
                        out.push_back({a, d, c});
                    }
                }
        }
    }
    return out;
}

// A closed sphere of the radius standing on z = 0, of 2 x segments x
// (rings - 1) triangles (the poles' slivers included).
inline std::vector<StlTriangle> sphereTriangles(float radius, int segments, int rings)
{
    auto point = [=](int ring, int segment) {
        const double polar = M_PI * ring / (rings - 1), azimuth = 2 * M_PI * segment / segments;
        return QVector3D(float(radius * std::sin(polar) * std::cos(azimuth)),
                         float(radius * std::sin(polar) * std::sin(azimuth)), float(radius + radius * std::cos(polar)));
    };
    std::vector<StlTriangle> out;
    for (int r = 0; r < rings - 1; ++r)
        for (int s = 0; s < segments; ++s) {
            out.push_back({point(r, s), point(r + 1, s), point(r + 1, s + 1)});
            out.push_back({point(r, s), point(r + 1, s + 1), point(r, s + 1)});
        }
    return out;
}
