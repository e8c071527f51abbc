/*
 * Stores triangles as one flat array of floats, nine to a facet, and measures, turns and slices
 * them. Corners widen to double for the arithmetic and narrow to float again when stored. Facets
 * share no corners, so the order of the three corners is the only record of which way a facet
 * faces: the volume's sign reads it, reversing flips it, and slicing passes it on as the direction
 * of each segment.
 */
#include "engines/VEZAdav_64/FacetSoup.h"

#include "engines/VEZAdav_64/ResultArrays.h"

#include <algorithm>

namespace vezadav {

FacetSoup::FacetSoup(const float *vertices, int facetCount)
{
    if (vertices && facetCount > 0)
        corners.assign(vertices, vertices + std::size_t(facetCount) * 9);
}

Vec3 FacetSoup::corner(int facet, int k) const
{
    const float *p = &corners[std::size_t(facet) * 9 + std::size_t(k) * 3];
    return {p[0], p[1], p[2]};
}

void FacetSoup::addFacet(const Vec3 &a, const Vec3 &b, const Vec3 &c)
{
    for (const Vec3 *v : {&a, &b, &c})
        for (double x : *v)
            corners.push_back(float(x));
}

// Adds up the signed tetrahedra between the origin and each facet. For a closed surface the
// origin's position cancels out, and the result is positive when the facets face outwards.
double FacetSoup::signedVolume() const
{
    double volume = 0;
    for (int f = 0; f < facetCount(); ++f) {
        const Vec3 a = corner(f, 0), b = corner(f, 1), c = corner(f, 2);
        volume += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
            + a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return volume / 6.0;
}

void FacetSoup::bounds(Vec3 &low, Vec3 &high) const
{
    // An empty soup keeps these zeros. Otherwise the first corner replaces them, so that they
    // don't stretch the box towards the origin.
    low = high = {0, 0, 0};
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            if (i == 0 || corners[i + k] < low[k])
                low[k] = corners[i + k];
            if (i == 0 || corners[i + k] > high[k])
                high[k] = corners[i + k];
        }
    }
}

void FacetSoup::reverseFacets()
{
    for (std::size_t f = 0; f + 8 < corners.size(); f += 9)
        for (int k = 0; k < 3; ++k)
            std::swap(corners[f + 3 + k], corners[f + 6 + k]);
}

float *publishSoup(const FacetSoup &soup, int *facetCount)
{
    if (facetCount)
        *facetCount = soup.facetCount();
    return soup.corners.empty() ? nullptr : ResultArrays::copyOf(soup.corners);
}

void reportProgress(int *progress, int value)
{
    if (progress)
        *progress = value;
}

CrossSection crossSection(const FacetSoup &soup, int axis, double level)
{
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    CrossSection section;
    for (int f = 0; f < soup.facetCount(); ++f) {
        Vec3 p[3];
        double d[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = soup.corner(f, k);
            d[k] = p[k][axis] - level;
        }
        // The crossing points of the edges whose ends lie on either side, in
        // the facet's own order, so that the segment runs with its orientation.
        std::vector<Vec3> hits;
        for (int k = 0; k < 3; ++k) {
            const int n = (k + 1) % 3;
            // A corner exactly on the level counts as above it, so a facet yields two hits or none
            // and the division below never meets zero. Distances -1, 0 and 2 give hits at t = 1 on
            // the first edge and t = 2/3 on the last.
            if ((d[k] < 0) != (d[n] < 0)) {
                const double t = d[k] / (d[k] - d[n]);
                Vec3 q;
                for (int c = 0; c < 3; ++c)
                    q[c] = p[k][c] + t * (p[n][c] - p[k][c]);
                hits.push_back(q);
            }
        }
        if (hits.size() != 2)
            continue;
        // Facet normal along the axis decides which way the segment runs.
        const Vec3 e1 {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
        const Vec3 e2 {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
        const double nu = e1[v] * e2[axis] - e1[axis] * e2[v];
        const double nv = e1[axis] * e2[u] - e1[u] * e2[axis];
        Vec3 a = hits[0], b = hits[1];
        // Walking a to b, the outside (the normal) must lie on the right.
        const double du = b[u] - a[u], dv = b[v] - a[v];
        if (du * nv - dv * nu > 0)
            std::swap(a, b);
        section.segmentEnds.push_back(a);
        section.segmentEnds.push_back(b);
        // Each segment adds its term of the shoelace formula, so the segments need no sorting.
        // Outer outlines count positive and holes negative: a 10 by 10 square with a 4 by 4 hole
        // gives 100 - 16 = 84.
        section.area += 0.5 * (a[u] * b[v] - b[u] * a[v]);
    }
    return section;
}

int publishContours(const std::vector<CrossSection> &sections, float **points, int **pointCounts)
{
    std::vector<float> flat;
    std::vector<int> counts;
    for (const CrossSection &section : sections) {
        for (const Vec3 &end : section.segmentEnds)
            flat.insert(flat.end(), {float(end[0]), float(end[1]), float(end[2])});
        // Segments aren't joined into loops: each goes out as a contour of two points, so three
        // segments give six points and the counts 2, 2, 2.
        counts.insert(counts.end(), section.segmentEnds.size() / 2, 2);
    }
    if (points)
        *points = flat.empty() ? nullptr : ResultArrays::copyOf(flat);
    if (pointCounts)
        *pointCounts = counts.empty() ? nullptr : ResultArrays::copyOf(counts);
    return int(counts.size());
}

} // namespace vezadav
