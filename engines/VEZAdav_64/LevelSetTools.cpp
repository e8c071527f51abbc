// Hollowing, cellular infill and lamp shades on OpenVDB level sets. The only
// translation unit that sees OpenVDB.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include "engines/VEZAdav_64/FacetSoup.h"
#include "engines/VEZAdav_64/ResultArrays.h"

#include <openvdb/openvdb.h>
#include <openvdb/tools/MeshToVolume.h>
#include <openvdb/tools/VolumeToMesh.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace vezadav {
namespace {

// Registers OpenVDB's types; safe to repeat and thread-safe on its own.
void initialiseOnce()
{
    openvdb::initialize();
}

// Voxel edge for a model: about 150 voxels along its longest side, never
// finer than 0.05 mm, and coarse enough that a wall spans several voxels.
double voxelSizeFor(const FacetSoup &soup, double wall)
{
    Vec3 low, high;
    soup.bounds(low, high);
    const double longest = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    double voxel = std::max(longest / 80.0, 0.05);
    if (wall > 0)
        voxel = std::min(voxel, wall / 2.5);
    return voxel;
}

// The signed distance field of a closed soup, negative inside, with the
// whole interior filled in. The grid works in voxel units throughout: its
// coordinates and distances are millimetres divided by `voxel`.
openvdb::FloatGrid::Ptr distanceField(const FacetSoup &soup, double voxel)
{
    initialiseOnce();
    const openvdb::math::Transform::Ptr transform = openvdb::math::Transform::createLinearTransform(1.0);
    std::vector<openvdb::Vec3s> points;
    std::vector<openvdb::Vec3I> triangles;
    points.reserve(std::size_t(soup.facetCount()) * 3);
    triangles.reserve(std::size_t(soup.facetCount()));
    for (int f = 0; f < soup.facetCount(); ++f) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 c = soup.corner(f, k);
            points.emplace_back(float(c[0] / voxel), float(c[1] / voxel), float(c[2] / voxel));
        }
        const unsigned base = unsigned(f) * 3;
        triangles.emplace_back(base, base + 1, base + 2);
    }
    const std::vector<openvdb::Vec4I> quads;
    return openvdb::tools::meshToSignedDistanceField<openvdb::FloatGrid>(
        *transform, points, triangles, quads, 3.0f, std::numeric_limits<float>::max());
}

// A new field of the same layout whose values are `combine(world position, distance)`.
// `combine` takes and gives millimetres; the grid keeps voxel units.
openvdb::FloatGrid::Ptr derivedField(const openvdb::FloatGrid &source, double voxel, float background,
                                     const std::function<float(const openvdb::Vec3d &, float)> &combine)
{
    openvdb::FloatGrid::Ptr out = openvdb::FloatGrid::create(background);
    out->setTransform(source.transform().copy());
    openvdb::FloatGrid::Accessor accessor = out->getAccessor();
    for (openvdb::FloatGrid::ValueOnCIter it = source.cbeginValueOn(); it; ++it) {
        if (it.isVoxelValue()) {
            const openvdb::Vec3d world = it.getCoord().asVec3d() * voxel;
            accessor.setValue(it.getCoord(), float(combine(world, float(*it * voxel)) / voxel));
        } else {
            // A tile: every voxel of it is deep inside; visit them one by one.
            openvdb::CoordBBox box;
            it.getBoundingBox(box);
            for (auto c = box.begin(); c; ++c) {
                const openvdb::Vec3d world = (*c).asVec3d() * voxel;
                accessor.setValue(*c, float(combine(world, float(*it * voxel)) / voxel));
            }
        }
    }
    return out;
}

// The surface where a field (voxel units) takes the value `isovalue`
// (millimetres), as a soup in millimetres.
FacetSoup surfaceOf(const openvdb::FloatGrid &field, double voxel, double isovalue)
{
    std::vector<openvdb::Vec3s> points;
    std::vector<openvdb::Vec3I> triangles;
    std::vector<openvdb::Vec4I> quads;
    openvdb::tools::volumeToMesh(field, points, triangles, quads, isovalue / voxel, 0.0);
    FacetSoup soup;
    auto at = [&points, voxel](unsigned i) {
        return Vec3 {points[i][0] * voxel, points[i][1] * voxel, points[i][2] * voxel};
    };
    // volumeToMesh winds its polygons the other way round from our soups.
    for (const openvdb::Vec3I &t : triangles)
        soup.addFacet(at(t[0]), at(t[2]), at(t[1]));
    for (const openvdb::Vec4I &q : quads) {
        soup.addFacet(at(q[0]), at(q[2]), at(q[1]));
        soup.addFacet(at(q[0]), at(q[3]), at(q[2]));
    }
    return soup;
}

// A result must lie within the model's box; anything else is discarded so
// that a caller never takes a wrong shape for the model's shell or infill.
FacetSoup withinModel(FacetSoup result, const FacetSoup &model, double voxel)
{
    Vec3 low, high, rlow, rhigh;
    model.bounds(low, high);
    result.bounds(rlow, rhigh);
    for (int k = 0; k < 3; ++k)
        if (rlow[k] < low[k] - 2 * voxel || rhigh[k] > high[k] + 2 * voxel)
            return FacetSoup();
    return result;
}

FacetSoup outward(FacetSoup soup)
{
    if (soup.signedVolume() < 0)
        soup.reverseFacets();
    return soup;
}

// Distance from `p` to the nearest bar of a cubic lattice of period `period`
// (bars along x, y and z through the lattice points).
double latticeDistance(const openvdb::Vec3d &p, double period)
{
    auto offset = [period](double x) {
        const double r = std::fmod(std::fabs(x), period);
        return std::min(r, period - r);
    };
    const double dx = offset(p.x()), dy = offset(p.y()), dz = offset(p.z());
    return std::min({std::hypot(dy, dz), std::hypot(dx, dz), std::hypot(dx, dy)});
}

} // namespace
} // namespace vezadav

using namespace vezadav;

extern "C" {

void hollowFromData(float wall, const float *vertices, int facetCount, float **outVertices, int *outFacetCount,
                    int *progress)
{
    reportProgress(progress, 0);
    if (!vertices || facetCount <= 0 || !(wall > 0)) {
        reportProgress(progress, 100);
        return;
    }
    const FacetSoup model = outward(FacetSoup(vertices, facetCount));
    const double voxel = voxelSizeFor(model, wall);
    const openvdb::FloatGrid::Ptr field = distanceField(model, voxel);
    reportProgress(progress, 50);
    // The inner surface: the model eroded by the wall, facing inward.
    FacetSoup inner = outward(surfaceOf(*field, voxel, -double(wall)));
    inner.reverseFacets();
    reportProgress(progress, 90);
    float *published = publishSoup(withinModel(inner, model, voxel), outFacetCount);
    if (outVertices)
        *outVertices = published;
    reportProgress(progress, 100);
}

void cellularInfillFromData(float wall, float densityPercent, const float *vertices, int facetCount,
                            float **outVertices, int *outFacetCount, int *progress)
{
    reportProgress(progress, 0);
    if (!vertices || facetCount <= 0) {
        reportProgress(progress, 100);
        return;
    }
    const FacetSoup model = outward(FacetSoup(vertices, facetCount));
    const double shell = std::max(0.0, double(wall));
    const double voxel = voxelSizeFor(model, shell > 0 ? shell : 1.0);
    const openvdb::FloatGrid::Ptr field = distanceField(model, voxel);
    reportProgress(progress, 40);
    // Bars of a cubic lattice whose volume share follows the density
    // (3 pi r^2 / period^2), at least one voxel thick.
    const double period = 10.0;
    const double share = std::clamp(double(densityPercent), 0.0, 100.0) / 100.0;
    const double radius = std::max(voxel, std::min(period * std::sqrt(share / (3.0 * M_PI)), period * 0.45));
    const openvdb::FloatGrid::Ptr lattice =
        derivedField(*field, voxel, 3.0f, [&](const openvdb::Vec3d &p, float distance) {
            const double bars = latticeDistance(p, period) - radius;
            return float(std::max(bars, double(distance) + shell));
        });
    reportProgress(progress, 75);
    const FacetSoup infill = outward(surfaceOf(*lattice, voxel, 0.0));
    float *published = publishSoup(withinModel(infill, model, voxel), outFacetCount);
    if (outVertices)
        *outVertices = published;
    reportProgress(progress, 100);
}

void lampshadeFromData(float thickness, const float *vertices, const float *colours, const float *uvs,
                       const int *materials, int facetCount, float **outVertices, float **outColours,
                       float **outUvs, int **outMaterials, int *outFacetCount, int *progress)
{
    reportProgress(progress, 0);
    if (!vertices || facetCount <= 0 || !(thickness > 0)) {
        reportProgress(progress, 100);
        return;
    }
    const FacetSoup model = outward(FacetSoup(vertices, facetCount));
    Vec3 low, high;
    model.bounds(low, high);
    const double voxel = voxelSizeFor(model, thickness);
    const openvdb::FloatGrid::Ptr field = distanceField(model, voxel);
    reportProgress(progress, 50);
    // Between the outer surface and its inward offset, with the caps cut away.
    const double t = thickness;
    const double bottom = low[2] + t, top = high[2] - t;
    const openvdb::FloatGrid::Ptr wallField =
        derivedField(*field, voxel, 3.0f, [&](const openvdb::Vec3d &p, float distance) {
            return float(std::max({double(distance), -(double(distance) + t), bottom - p.z(), p.z() - top}));
        });
    const FacetSoup shade = withinModel(outward(surfaceOf(*wallField, voxel, 0.0)), model, voxel);
    reportProgress(progress, 90);
    int count = 0;
    float *published = publishSoup(shade, &count);
    if (outVertices)
        *outVertices = published;
    if (outFacetCount)
        *outFacetCount = count;
    // Plain white, no texture mapping, no material.
    if (outColours)
        *outColours = count ? ResultArrays::copyOf(std::vector<float>(std::size_t(count) * 9, 1.0f)) : nullptr;
    if (outUvs)
        *outUvs = count ? ResultArrays::copyOf(std::vector<float>(std::size_t(count) * 6, -1.0f)) : nullptr;
    if (outMaterials)
        *outMaterials = count ? ResultArrays::copyOf(std::vector<int>(std::size_t(count), -1)) : nullptr;
    (void)colours;
    (void)uvs;
    (void)materials;
    reportProgress(progress, 100);
}

} // extern "C"
