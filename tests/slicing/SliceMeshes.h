#pragma once

#include <cmath>
#include <vector>

// Test meshes as the host hands them over: 9 doubles per triangle.
namespace slice_meshes {

inline void addQuad(std::vector<double> &v, const double a[3], const double b[3], const double c[3], const double d[3])
{
    for (const double *p : {a, b, c, a, c, d})
        v.insert(v.end(), p, p + 3);
}

// An axis-aligned box from (x, y, 0) with the given edge lengths.
inline std::vector<double> box(double x, double y, double sx, double sy, double sz)
{
    const double p[8][3] = {{x, y, 0},           {x + sx, y, 0},           {x + sx, y + sy, 0},      {x, y + sy, 0},
                            {x, y, sz},          {x + sx, y, sz},          {x + sx, y + sy, sz},     {x, y + sy, sz}};
    std::vector<double> v;
    addQuad(v, p[0], p[3], p[2], p[1]);   // bottom, facing down
    addQuad(v, p[4], p[5], p[6], p[7]);   // top
    addQuad(v, p[0], p[1], p[5], p[4]);
    addQuad(v, p[1], p[2], p[6], p[5]);
    addQuad(v, p[2], p[3], p[7], p[6]);
    addQuad(v, p[3], p[0], p[4], p[7]);
    return v;
}

// A closed UV sphere resting on z = 0: 2 * rings * segments triangles (fewer at the poles).
inline std::vector<double> sphere(double cx, double cy, double radius, int rings, int segments)
{
    std::vector<double> v;
    const auto point = [&](int ring, int segment, double out[3]) {
        const double theta = M_PI * ring / rings;
        const double phi = 2 * M_PI * segment / segments;
        out[0] = cx + radius * std::sin(theta) * std::cos(phi);
        out[1] = cy + radius * std::sin(theta) * std::sin(phi);
        out[2] = radius - radius * std::cos(theta);
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            double a[3], b[3], c[3], d[3];
            point(r, s, a);
            point(r + 1, s, b);
            point(r + 1, s + 1, c);
            point(r, s + 1, d);
            if (r != 0)
                for (const double *p : {a, c, d})
                    v.insert(v.end(), p, p + 3);
            if (r != rings - 1)
                for (const double *p : {a, b, c})
                    v.insert(v.end(), p, p + 3);
        }
    }
    return v;
}

} // namespace slice_meshes
