#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace vezadav {

using Vec3 = std::array<double, 3>;

// A facet soup: 9 floats a facet, the layout of every mesh at the interface.
struct FacetSoup
{
    std::vector<float> corners;

    FacetSoup() = default;
    FacetSoup(const float *vertices, int facetCount);
    int facetCount() const { return int(corners.size() / 9); }
    Vec3 corner(int facet, int k) const;
    void addFacet(const Vec3 &a, const Vec3 &b, const Vec3 &c);
    // Signed enclosed volume (positive for an outward-facing closed mesh).
    double signedVolume() const;
    // Lower and upper corner of the bounding box; zeros when empty.
    void bounds(Vec3 &low, Vec3 &high) const;
    void reverseFacets();
};

// Copies a soup into a registered result array (null for an empty soup).
float *publishSoup(const FacetSoup &soup, int *facetCount);
// Sets the progress counter when the caller gave one.
void reportProgress(int *progress, int value);

// One cross-section of a soup at `level` along `axis`: the segments where
// facets cross the plane, each oriented by its facet, and the signed area
// they enclose (positive for an outward-facing closed mesh).
struct CrossSection
{
    std::vector<Vec3> segmentEnds; // 2 a segment
    double area = 0;
};
CrossSection crossSection(const FacetSoup &soup, int axis, double level);

// Contours for a preview: each segment of each section as a two-point
// contour. Publishes the points and counts; returns the contour count.
int publishContours(const std::vector<CrossSection> &sections, float **points, int **pointCounts);

} // namespace vezadav
