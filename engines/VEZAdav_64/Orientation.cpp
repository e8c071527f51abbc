// Orientation: candidate bottoms are the faces of the convex hull (the
// model's facet planes that every corner lies on or behind), scored per goal.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include "engines/VEZAdav_64/FacetSoup.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace vezadav;

namespace {

Vec3 unitNormal(const FacetSoup &soup, int f, double &area)
{
    const Vec3 a = soup.corner(f, 0), b = soup.corner(f, 1), c = soup.corner(f, 2);
    const Vec3 u {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    Vec3 n {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    area = length / 2;
    if (length > 0)
        for (double &x : n)
            x /= length;
    return n;
}

double dot(const Vec3 &a, const Vec3 &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

struct Candidate
{
    Vec3 normal {0, 0, 0};
    double area = 0;
};

// Score of laying the model on the face with outward normal `down` (lower is
// better): material saving weighs the supported area by its height above the
// plate, finish the supported area itself, strength the build height.
double score(const FacetSoup &soup, const Vec3 &down, double contact, int goal)
{
    double lowest = 0, highest = 0;
    for (int f = 0; f < soup.facetCount(); ++f)
        for (int k = 0; k < 3; ++k) {
            const double h = -dot(soup.corner(f, k), down);
            lowest = (f == 0 && k == 0) ? h : std::min(lowest, h);
            highest = (f == 0 && k == 0) ? h : std::max(highest, h);
        }
    const double height = highest - lowest;
    double supported = 0, supportVolume = 0;
    for (int f = 0; f < soup.facetCount(); ++f) {
        double area = 0;
        const Vec3 n = unitNormal(soup, f, area);
        const double facing = dot(n, down); // 1 faces the plate
        double centre = 0;
        for (int k = 0; k < 3; ++k)
            centre -= dot(soup.corner(f, k), down) / 3;
        const double above = centre - lowest;
        if (facing > std::cos(M_PI / 4) && above > 1e-3) {
            supported += area * facing;
            supportVolume += area * facing * above;
        }
    }
    switch (goal) {
    case 0: return supportVolume - 1e-3 * contact;
    case 1: return supported - 1e-3 * contact;
    default: return height * 1e6 - contact;
    }
}

} // namespace

extern "C" {

void orientationOptimization(const float *vertices, int facetCount, double *rotation, int goal)
{
    const FacetSoup soup(vertices, facetCount);
    if (!rotation || soup.facetCount() == 0)
        return;
    Vec3 low, high;
    soup.bounds(low, high);
    const double tolerance = 1e-4 * std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2], 1.0});
    // Facet planes grouped by their (rounded) normal, with their total area.
    std::map<std::array<long, 3>, Candidate> groups;
    for (int f = 0; f < soup.facetCount(); ++f) {
        double area = 0;
        const Vec3 n = unitNormal(soup, f, area);
        if (!(area > 0))
            continue;
        const std::array<long, 3> key {std::lround(n[0] * 1000), std::lround(n[1] * 1000), std::lround(n[2] * 1000)};
        Candidate &c = groups[key];
        if (c.area == 0)
            c.normal = n;
        c.area += area;
    }
    // The largest groups whose plane is a hull face: no corner lies beyond it.
    std::vector<Candidate> candidates;
    for (const auto &entry : groups)
        candidates.push_back(entry.second);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.area > b.area; });
    if (candidates.size() > 48)
        candidates.resize(48);
    double best = 0;
    bool found = false;
    Vec3 bestNormal {0, 0, -1};
    for (const Candidate &c : candidates) {
        double extreme = 0;
        for (int f = 0; f < soup.facetCount(); ++f)
            for (int k = 0; k < 3; ++k)
                extreme = (f == 0 && k == 0) ? dot(soup.corner(f, k), c.normal)
                                             : std::max(extreme, dot(soup.corner(f, k), c.normal));
        // Contact area: the facets of this direction lying on that extreme plane.
        double contact = 0;
        for (int f = 0; f < soup.facetCount(); ++f) {
            double area = 0;
            const Vec3 n = unitNormal(soup, f, area);
            if (dot(n, c.normal) > 0.9999 && std::fabs(dot(soup.corner(f, 0), c.normal) - extreme) < tolerance)
                contact += area;
        }
        if (contact < 1e-9)
            continue; // not a hull face
        const double s = score(soup, c.normal, contact, goal);
        if (!found || s < best - 1e-9) {
            best = s;
            bestNormal = c.normal;
            found = true;
        }
    }
    rotation[0] = rotation[1] = rotation[2] = 0;
    if (bestNormal[2] < -0.999999)
        return; // already on that bottom
    // Rotations about x, then y, that turn bestNormal to (0, 0, -1).
    const double ax = std::atan2(bestNormal[1], bestNormal[2]);
    const double r = std::hypot(bestNormal[1], bestNormal[2]);
    const double ay = std::atan2(bestNormal[0], -r);
    rotation[0] = ax * 180.0 / M_PI;
    rotation[1] = ay * 180.0 / M_PI;
    rotation[2] = 0;
}

} // extern "C"
