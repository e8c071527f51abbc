// Decomposition into closed parts on CGAL. The only translation unit that
// sees CGAL.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include "engines/VEZAdav_64/FacetSoup.h"
#include "engines/VEZAdav_64/ResultArrays.h"
#include "engines/VEZAdav_64/SectionProfile.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/clip.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Surface_mesh.h>

#include <array>
#include <vector>

namespace vezadav {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_3;
using Plane = Kernel::Plane_3;
using Mesh = CGAL::Surface_mesh<Point>;
namespace PMP = CGAL::Polygon_mesh_processing;

// Gives true only for a non-empty closed mesh. The later cuts rely on that, since capping a cut
// takes a surface that encloses a volume.
bool toMesh(const FacetSoup &soup, Mesh &mesh)
{
    std::vector<Point> points;
    std::vector<std::array<std::size_t, 3>> polygons;
    for (int f = 0; f < soup.facetCount(); ++f) {
        std::array<std::size_t, 3> polygon;
        for (int k = 0; k < 3; ++k) {
            const Vec3 c = soup.corner(f, k);
            polygon[k] = points.size();
            points.emplace_back(c[0], c[1], c[2]);
        }
        polygons.push_back(polygon);
    }
    // The loop gave each facet three points of its own, so facet 2 has points 6, 7 and 8 and
    // touches no neighbour. Merging equal points has to come first: orienting compares facets
    // across shared edges, and the mesh is closed only through them.
    PMP::repair_polygon_soup(points, polygons);
    PMP::orient_polygon_soup(points, polygons);
    PMP::polygon_soup_to_polygon_mesh(points, polygons, mesh);
    return !mesh.is_empty() && CGAL::is_closed(mesh);
}

FacetSoup toSoup(const Mesh &mesh)
{
    FacetSoup soup;
    for (Mesh::Face_index face : mesh.faces()) {
        std::vector<Vec3> corners;
        for (Mesh::Vertex_index v : CGAL::vertices_around_face(mesh.halfedge(face), mesh)) {
            const Point &p = mesh.point(v);
            corners.push_back({CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z())});
        }
        // A face of n corners becomes n - 2 facets fanned out from its first corner: four corners
        // give 0 1 2 and 0 2 3.
        for (std::size_t k = 1; k + 1 < corners.size(); ++k)
            soup.addFacet(corners[0], corners[k], corners[k + 1]);
    }
    // Orienting made the facets agree with each other, not face outwards. A negative volume means
    // that they all face inwards, so all are turned.
    if (soup.signedVolume() < 0)
        soup.reverseFacets();
    return soup;
}

// The closed part of the mesh between two cuts across `axis`.
FacetSoup partBetween(const Mesh &whole, int axis, double from, double to, bool cutBelow, bool cutAbove)
{
    // Clipping changes the mesh in place, and the caller cuts every part from the same whole.
    Mesh part = whole;
    // The clip keeps the side where the plane's equation is negative. plane(1, 5) is x - 5 and
    // keeps what lies below 5; plane(-1, 2) is 2 - x and keeps what lies above 2.
    auto plane = [axis](double sign, double level) {
        double n[3] = {0, 0, 0};
        n[axis] = sign;
        return Plane(n[0], n[1], n[2], -sign * level);
    };
    // clip_volume caps each cut, so that the part stays closed. An exception from either clip
    // costs this part alone: the caller gets an empty soup and passes over it.
    try {
        if (cutAbove)
            PMP::clip(part, plane(1, to), CGAL::parameters::clip_volume(true));
        if (cutBelow)
            PMP::clip(part, plane(-1, from), CGAL::parameters::clip_volume(true));
    } catch (...) {
        return FacetSoup();
    }
    return toSoup(part);
}

// Expects the cuts in ascending order. When the input makes no closed mesh, or no part has facets,
// progress goes to 100 and the output pointers keep whatever the caller put there. Any output
// pointer may be null.
void decompose(const std::vector<double> &cuts, int axis, const float *vertices, int facetCount,
               float **outVertices, float **outColours, float **outUvs, int **outMaterials, int **partFacetCounts,
               int *partCount, int *progress)
{
    Mesh whole;
    if (!toMesh(FacetSoup(vertices, facetCount), whole)) {
        reportProgress(progress, 100);
        return;
    }
    // The zeros at both ends only pad the list, as the first part has no lower cut and the last no
    // upper one. Cuts 3 and 7 give 0, 3, 7, 0 and three parts: below 3, from 3 to 7, and above 7.
    std::vector<double> bounds;
    bounds.push_back(0);
    bounds.insert(bounds.end(), cuts.begin(), cuts.end());
    bounds.push_back(0);
    FacetSoup all;
    std::vector<int> counts;
    const std::size_t parts = cuts.size() + 1;
    for (std::size_t i = 0; i < parts; ++i) {
        const FacetSoup part = partBetween(whole, axis, bounds[i], bounds[i + 1], i > 0, i + 1 < parts);
        // An empty part gets no count either, so the number of parts reported can be less than the
        // cuts plus one.
        if (part.facetCount() == 0)
            continue;
        all.corners.insert(all.corners.end(), part.corners.begin(), part.corners.end());
        counts.push_back(part.facetCount());
        // Cutting takes the first 90 percent, so the second of four parts reports 45; copying the
        // results takes the rest.
        reportProgress(progress, int(90 * (i + 1) / parts));
    }
    if (counts.empty()) {
        reportProgress(progress, 100);
        return;
    }
    const std::size_t total = std::size_t(all.facetCount());
    if (outVertices)
        *outVertices = ResultArrays::copyOf(all.corners);
    // The input's colours, UVs and materials never reach this function, so each facet gets the
    // same fill: nine colour floats, six UV floats and one material.
    if (outColours)
        *outColours = ResultArrays::copyOf(std::vector<float>(total * 9, 1.0f));
    if (outUvs)
        *outUvs = ResultArrays::copyOf(std::vector<float>(total * 6, -1.0f));
    if (outMaterials)
        *outMaterials = ResultArrays::copyOf(std::vector<int>(total, -1));
    // The parts lie end to end in the arrays, and these counts are what separates them: with
    // counts 4 and 6, floats 0 to 35 of the vertices are the first part and 36 to 89 the second.
    if (partFacetCounts)
        *partFacetCounts = ResultArrays::copyOf(counts);
    if (partCount)
        *partCount = int(counts.size());
    reportProgress(progress, 100);
}

} // namespace
} // namespace vezadav

using namespace vezadav;

extern "C" {

// The unnamed parameters are ignored. The soup built here serves only to plan the cuts; decompose
// builds its own from the same vertices.
void decompositionUniformFromData(int level, int, int, const float *vertices, const float *, const float *,
                                  const int *, int facetCount, float **outVertices, float **outColours,
                                  float **outUvs, int **outMaterials, int **partFacetCounts, int *partCount,
                                  int *progress)
{
    reportProgress(progress, 0);
    const FacetSoup soup(vertices, facetCount);
    const SectionPlan plan = uniformCuts(soup, level);
    decompose(plan.cuts, plan.axis, vertices, facetCount, outVertices, outColours, outUvs, outMaterials,
              partFacetCounts, partCount, progress);
    reportProgress(progress, 100);
}

// Differs from the uniform variant only in the function that plans the cuts.
void decompositionAutoFromData(int maxParts, int, int, const float *vertices, const float *, const float *,
                               const int *, int facetCount, float **outVertices, float **outColours,
                               float **outUvs, int **outMaterials, int **partFacetCounts, int *partCount,
                               int *progress)
{
    reportProgress(progress, 0);
    const FacetSoup soup(vertices, facetCount);
    const SectionPlan plan = narrowestCuts(soup, maxParts);
    decompose(plan.cuts, plan.axis, vertices, facetCount, outVertices, outColours, outUvs, outMaterials,
              partFacetCounts, partCount, progress);
    reportProgress(progress, 100);
}

} // extern "C"
