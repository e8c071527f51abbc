// Hollowing, cellular infill and lamp shades on OpenVDB level sets. The only
// translation unit that sees OpenVDB.
//
// Every grid works in millimetres: its transform has the voxel edge as its
// scale, so OpenVDB's world space is the model's space moved to the origin
// of its box (which keeps index coordinates small and floats precise
// wherever the model lies). Band widths given to OpenVDB are in voxels,
// distances read from the grids are in millimetres, negative inside.

#include "engines/VEZAdav_64/FacetSoup.h"
#include "engines/VEZAdav_64/LevelSetRun.h"

#include <openvdb/openvdb.h>
#include <openvdb/tools/MeshToVolume.h>
#include <openvdb/tools/SignedFloodFill.h>
#include <openvdb/tools/VolumeToMesh.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

namespace vezadav {
namespace {

// Upper bound of the voxels of one run's box, which bounds both the time of
// a run and the memory of its grids (a few hundred MB at worst): a larger
// model gets coarser voxels instead.
constexpr double MaxVoxels = 8e6;
// Voxels on each side of a surface that a field stores exactly.
constexpr double BandVoxels = 3.0;
// Voxels along a model's longest side when nothing finer is needed.
constexpr double StepsAlongLongest = 100.0;
// The finest voxel edge, in millimetres.
constexpr double FinestVoxel = 0.02;

// A model prepared for a level-set run: its soup moved so that its box
// starts at the origin, and the grid layout chosen for it.
struct Frame
{
    FacetSoup local;
    Vec3 origin {0, 0, 0};
    Vec3 extent {0, 0, 0};
    double voxel = 1;
    openvdb::math::Transform::Ptr transform;
    openvdb::CoordBBox box; // index box of the model and its outer band

    double band() const { return BandVoxels * voxel; }
};

bool isFinite(const FacetSoup &soup)
{
    return std::all_of(soup.corners.begin(), soup.corners.end(), [](float v) { return std::isfinite(v); });
}

FacetSoup outward(FacetSoup soup)
{
    if (soup.signedVolume() < 0)
        soup.reverseFacets();
    return soup;
}

// Voxel count of the index box of an extent with its bands on both sides.
double voxelsFor(const Vec3 &extent, double voxel)
{
    double count = 1;
    for (double e : extent)
        count *= std::ceil(e / voxel) + 2 * (BandVoxels + 2);
    return count;
}

// Lays out a grid for `model` fine enough for features of `feature` mm
// (a wall, a bar) where the voxel budget allows; false for a soup that
// cannot make a grid (no facets, coordinates that are not numbers, no extent).
bool prepareFrame(const FacetSoup &model, double feature, Frame &frame)
{
    if (model.facetCount() == 0 || !isFinite(model))
        return false;
    Vec3 low, high;
    model.bounds(low, high);
    frame.origin = low;
    for (int k = 0; k < 3; ++k)
        frame.extent[k] = double(high[k]) - double(low[k]);
    const double longest = std::max({frame.extent[0], frame.extent[1], frame.extent[2]});
    if (!(longest > 0))
        return false;
    double voxel = std::max(FinestVoxel, std::min(longest / StepsAlongLongest, feature / 2.0));
    while (voxelsFor(frame.extent, voxel) > MaxVoxels)
        voxel *= 1.05;
    frame.voxel = voxel;
    frame.transform = openvdb::math::Transform::createLinearTransform(voxel);

    frame.local = FacetSoup();
    frame.local.corners.reserve(model.corners.size());
    for (std::size_t i = 0; i < model.corners.size(); ++i)
        frame.local.corners.push_back(float(double(model.corners[i]) - low[i % 3]));

    const int margin = int(BandVoxels) + 2;
    const openvdb::Coord last(int(std::ceil(frame.extent[0] / voxel)), int(std::ceil(frame.extent[1] / voxel)),
                              int(std::ceil(frame.extent[2] / voxel)));
    frame.box = openvdb::CoordBBox(openvdb::Coord(-margin), last.offsetBy(margin));
    return true;
}

// The signed distance field of the closed model, exact within `depth` mm
// inside the surface and a band outside; deeper inside it reads as -depth
// or less, which is all the runs need of it.
openvdb::FloatGrid::Ptr distanceField(const Frame &frame, double depth)
{
    openvdb::initialize();
    std::vector<openvdb::Vec3s> points;
    std::vector<openvdb::Vec3I> triangles;
    const int facets = frame.local.facetCount();
    points.reserve(std::size_t(facets) * 3);
    triangles.reserve(std::size_t(facets));
    for (std::size_t i = 0; i + 2 < frame.local.corners.size(); i += 3)
        points.emplace_back(frame.local.corners[i], frame.local.corners[i + 1], frame.local.corners[i + 2]);
    for (int f = 0; f < facets; ++f) {
        const unsigned base = unsigned(f) * 3;
        triangles.emplace_back(base, base + 1, base + 2);
    }
    const std::vector<openvdb::Vec4I> quads;
    const float inside = float(depth / frame.voxel + BandVoxels);
    return openvdb::tools::meshToSignedDistanceField<openvdb::FloatGrid>(*frame.transform, points, triangles,
                                                                         quads, float(BandVoxels), inside);
}

// A level set of `combine(position, model distance)` over the frame's box,
// both in millimetres. `combine` must be an intersection with the model's
// interior (never below the model distance), so voxels outside the model
// are skipped. Only the band around the zero surface is stored; the sign
// of the rest is filled in from it.
openvdb::FloatGrid::Ptr levelSetOf(const Frame &frame, const openvdb::FloatGrid &model,
                                   const std::function<double(const openvdb::Vec3d &, double)> &combine)
{
    const float band = float(frame.band());
    openvdb::FloatGrid::Ptr out = openvdb::FloatGrid::create(band);
    out->setTransform(frame.transform->copy());
    out->setGridClass(openvdb::GRID_LEVEL_SET);
    openvdb::FloatGrid::Accessor writer = out->getAccessor();
    openvdb::FloatGrid::ConstAccessor reader = model.getConstAccessor();
    for (auto c = frame.box.begin(); c; ++c) {
        const double distance = reader.getValue(*c);
        if (distance >= band)
            continue;
        const double value = combine(frame.transform->indexToWorld(*c), distance);
        if (std::fabs(value) < band)
            writer.setValue(*c, float(value));
    }
    openvdb::tools::signedFloodFill(out->tree());
    return out;
}

// The surface where `field` takes `isovalue` (mm), outward-facing around
// the region below it, moved back to the model's place.
FacetSoup surfaceOf(const Frame &frame, const openvdb::FloatGrid &field, double isovalue)
{
    std::vector<openvdb::Vec3s> points;
    std::vector<openvdb::Vec3I> triangles;
    std::vector<openvdb::Vec4I> quads;
    openvdb::tools::volumeToMesh(field, points, triangles, quads, isovalue, 0.0);
    FacetSoup soup;
    soup.corners.reserve((triangles.size() + 2 * quads.size()) * 9);
    auto at = [&](unsigned i) {
        return Vec3 {points[i][0] + frame.origin[0], points[i][1] + frame.origin[1], points[i][2] + frame.origin[2]};
    };
    for (const openvdb::Vec3I &t : triangles)
        soup.addFacet(at(t[0]), at(t[1]), at(t[2]));
    for (const openvdb::Vec4I &q : quads) {
        soup.addFacet(at(q[0]), at(q[1]), at(q[2]));
        soup.addFacet(at(q[0]), at(q[2]), at(q[3]));
    }
    return outward(std::move(soup));
}

// A result must lie within the model's box; anything else is discarded so
// that a caller never takes a wrong shape for the model's shell or infill.
FacetSoup withinModel(FacetSoup result, const Frame &frame)
{
    Vec3 low, high;
    result.bounds(low, high);
    const double tolerance = 2 * frame.voxel;
    for (int k = 0; k < 3; ++k)
        if (low[k] < frame.origin[k] - tolerance || high[k] > frame.origin[k] + frame.extent[k] + tolerance)
            return FacetSoup();
    return result;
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

constexpr double LatticePeriod = 10.0;
// The thinnest bar, in millimetres: two extrusion lines wide, so that even
// the lowest density gives a lattice that prints.
constexpr double ThinnestBarRadius = 0.4;

// Bar radius whose volume share (about 3 pi r^2 / period^2) follows the density.
double latticeRadius(double densityPercent)
{
    const double share = std::clamp(densityPercent, 0.0, 100.0) / 100.0;
    return std::clamp(LatticePeriod * std::sqrt(share / (3.0 * M_PI)), ThinnestBarRadius, LatticePeriod * 0.45);
}

} // namespace
} // namespace vezadav

using namespace vezadav;

namespace {

// Hollow: the inner surface, the model eroded by the wall, facing inward.
bool hollow(const LevelSetRequest &r, FacetSoup &result)
{
    const float wall = r.size;
    Frame frame;
    if (!(wall > 0) || !std::isfinite(wall) || !prepareFrame(outward(FacetSoup(r.vertices, r.facetCount)), wall, frame))
        return false;
    reportProgress(r.progress, 10);
    const openvdb::FloatGrid::Ptr field = distanceField(frame, wall);
    reportProgress(r.progress, 60);
    result = withinModel(surfaceOf(frame, *field, -double(wall)), frame);
    result.reverseFacets();
    reportProgress(r.progress, 90);
    return true;
}

// Bars of a cubic lattice, at least a voxel thick, cut to the interior
// eroded by the shell. The lattice is anchored to the model's box so that
// it does not move with the model.
bool cellularInfill(const LevelSetRequest &r, FacetSoup &result)
{
    const double shell = std::isfinite(r.size) ? std::max(0.0, double(r.size)) : 0.0;
    const double radius = latticeRadius(std::isfinite(r.densityPercent) ? r.densityPercent : 0.0);
    Frame frame;
    if (!prepareFrame(outward(FacetSoup(r.vertices, r.facetCount)), radius, frame))
        return false;
    reportProgress(r.progress, 10);
    const openvdb::FloatGrid::Ptr field = distanceField(frame, shell + frame.band());
    reportProgress(r.progress, 40);
    const double bar = std::max(radius, frame.voxel);
    const openvdb::FloatGrid::Ptr lattice = levelSetOf(frame, *field, [&](const openvdb::Vec3d &p, double distance) {
        return std::max(latticeDistance(p, LatticePeriod) - bar, distance + shell);
    });
    reportProgress(r.progress, 75);
    result = withinModel(surfaceOf(frame, *lattice, 0.0), frame);
    return true;
}

// Between the outer surface and its inward offset, with the caps cut away:
// the wall keeps the heights from the bottom cap's top to the top cap's
// bottom.
bool lampshade(const LevelSetRequest &r, FacetSoup &result)
{
    const float thickness = r.size;
    Frame frame;
    if (!(thickness > 0) || !std::isfinite(thickness)
        || !prepareFrame(outward(FacetSoup(r.vertices, r.facetCount)), thickness, frame))
        return false;
    reportProgress(r.progress, 10);
    const double t = thickness;
    const openvdb::FloatGrid::Ptr field = distanceField(frame, t + frame.band());
    reportProgress(r.progress, 50);
    const double bottom = t, top = frame.extent[2] - t;
    const openvdb::FloatGrid::Ptr wallField = levelSetOf(frame, *field, [&](const openvdb::Vec3d &p, double distance) {
        return std::max({distance, -(distance + t), bottom - p.z(), p.z() - top});
    });
    reportProgress(r.progress, 75);
    result = withinModel(surfaceOf(frame, *wallField, 0.0), frame);
    reportProgress(r.progress, 90);
    return true;
}

} // namespace

// Whatever a run throws (no memory, a geometry failure) ends it as a failure
// here, inside the library that threw it.
extern "C" __attribute__((visibility("default"))) bool vezadavLevelSetRun(const LevelSetRequest &request,
                                                                         FacetSoup &result)
{
    static_assert(std::is_same_v<decltype(&vezadavLevelSetRun), LevelSetRunFunction>);
    result = FacetSoup();
    if (!request.vertices)
        return false;
    try {
        switch (request.kind) {
        case LevelSetKind::Hollow:
            return hollow(request, result);
        case LevelSetKind::CellularInfill:
            return cellularInfill(request, result);
        case LevelSetKind::Lampshade:
            return lampshade(request, result);
        }
    } catch (...) {
        result = FacetSoup();
    }
    return false;
}
