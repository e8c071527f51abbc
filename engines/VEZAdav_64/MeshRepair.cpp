// Mesh check and repair. The repair runs on admesh, the only translation
// unit that sees it; the check is our own exact edge matcher, which gives
// admesh's answers without its copy of the mesh.

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include "engines/VEZAdav_64/ExactEdgeCheck.h"
#include "engines/VEZAdav_64/FacetSoup.h"
#include "engines/VEZAdav_64/ResultArrays.h"
#include "platform/HugePages.h"

#include <admesh/stl.h>

#include <cmath>
#include <cstring>
#include <new>

namespace vezadav {
namespace {

// An admesh mesh filled from a soup, released with the object.
class AdmeshMesh
{
public:
    // Read straight from the caller's triangles: no copy of them beside
    // admesh's own.
    AdmeshMesh(const float *corners, int facetCount)
    {
        std::memset(&m_stl, 0, sizeof m_stl);
        stl_initialize(&m_stl);
        m_stl.stats.type = inmemory;
        m_stl.stats.number_of_facets = facetCount;
        m_stl.stats.original_num_facets = facetCount;
        stl_allocate(&m_stl);
        if (m_stl.facet_start && m_stl.neighbors_start) {
            voz::platform::adviseHugePages(m_stl.facet_start, std::size_t(facetCount) * sizeof(stl_facet));
            voz::platform::adviseHugePages(m_stl.neighbors_start, std::size_t(facetCount) * sizeof(stl_neighbors));
        }
        for (int f = 0; f < facetCount; ++f) {
            stl_facet &facet = m_stl.facet_start[f];
            const float *c = corners + std::size_t(f) * 9;
            for (int k = 0; k < 3; ++k) {
                facet.vertex[k].x = c[3 * k];
                facet.vertex[k].y = c[3 * k + 1];
                facet.vertex[k].z = c[3 * k + 2];
            }
            stl_calculate_normal(&facet.normal.x, &facet);
            stl_normalize_vector(&facet.normal.x);
            stl_facet_stats(&m_stl, facet, f == 0);
        }
        m_stl.stats.size.x = m_stl.stats.max.x - m_stl.stats.min.x;
        m_stl.stats.size.y = m_stl.stats.max.y - m_stl.stats.min.y;
        m_stl.stats.size.z = m_stl.stats.max.z - m_stl.stats.min.z;
        m_stl.stats.bounding_diameter = std::sqrt(m_stl.stats.size.x * m_stl.stats.size.x
                                                  + m_stl.stats.size.y * m_stl.stats.size.y
                                                  + m_stl.stats.size.z * m_stl.stats.size.z);
    }
    ~AdmeshMesh() { stl_close(&m_stl); }
    AdmeshMesh(const AdmeshMesh &) = delete;
    AdmeshMesh &operator=(const AdmeshMesh &) = delete;

    stl_file *get() { return &m_stl; }
    bool failed() const { return m_stl.error != 0; }

    // Signed enclosed volume of the facets, as a soup of them gives it.
    double signedVolume() const
    {
        double volume = 0;
        for (int f = 0; f < m_stl.stats.number_of_facets; ++f) {
            const stl_vertex *v = m_stl.facet_start[f].vertex;
            const double a[3] = {v[0].x, v[0].y, v[0].z}, b[3] = {v[1].x, v[1].y, v[1].z},
                         c[3] = {v[2].x, v[2].y, v[2].z};
            volume += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                + a[2] * (b[0] * c[1] - b[1] * c[0]);
        }
        return volume / 6.0;
    }

    // The facets written once, straight into a registered result array,
    // with the second and third corners swapped when `reversed`; null when
    // there are none.
    float *publish(bool reversed, int *facetCount) const
    {
        const int n = m_stl.stats.number_of_facets;
        if (facetCount)
            *facetCount = n > 0 ? n : 0;
        if (n <= 0)
            return nullptr;
        float *out = ResultArrays::allocate<float>(std::size_t(n) * 9);
        for (int f = 0; f < n; ++f) {
            const stl_vertex *v = m_stl.facet_start[f].vertex;
            const int order[3] = {0, reversed ? 2 : 1, reversed ? 1 : 2};
            float *to = out + std::size_t(f) * 9;
            for (int k = 0; k < 3; ++k) {
                to[3 * k] = v[order[k]].x;
                to[3 * k + 1] = v[order[k]].y;
                to[3 * k + 2] = v[order[k]].z;
            }
        }
        return out;
    }

private:
    stl_file m_stl;
};

} // namespace
} // namespace vezadav

using namespace vezadav;

extern "C" {

bool meshPreprocessorFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount,
                              int *progress)
{
    reportProgress(progress, 0);
    if (!vertices || !facetCount || !*vertices || *facetCount <= 0) {
        reportProgress(progress, 100);
        return false;
    }
    const float *corners = *vertices;
    const std::size_t count = std::size_t(*facetCount);
    try {
        // Sized for every facet: the pages of facets left out are never
        // touched. Until the facets go in, it is the edge check's scratch.
        float *out = outVertices ? ResultArrays::allocate<float>(count * 9) : nullptr;
        void *scratch = edgeCheckScratchBytes(count) <= count * 9 * sizeof(float) ? out : nullptr;
        const std::size_t firstDegenerate = firstDegenerateFacet(corners, count);
        const bool defects = firstDegenerate < count || hasEdgeDefects(corners, count, scratch);
        reportProgress(progress, 60);
        if (outVertices) {
            const std::size_t kept = copyWithoutDegenerateFacets(corners, count, firstDegenerate, out);
            *outVertices = kept ? out : nullptr;
            if (outFacetCount)
                *outFacetCount = int(kept);
        }
        reportProgress(progress, 100);
        return defects;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

void modelRepairFromData(float **vertices, int *facetCount, float **outVertices, int *outFacetCount, int *progress)
{
    reportProgress(progress, 0);
    if (!vertices || !facetCount || !*vertices || *facetCount <= 0) {
        reportProgress(progress, 100);
        return;
    }
    AdmeshMesh mesh(*vertices, *facetCount);
    if (mesh.failed())
        return;
    // Exact and nearby matching, hole filling, consistent facing, then the
    // whole mesh turned outward when it encloses a negative volume.
    stl_repair(mesh.get(), 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    reportProgress(progress, 80);
    if (outVertices) {
        int count = 0;
        *outVertices = mesh.publish(mesh.signedVolume() < 0, &count);
        if (outFacetCount)
            *outFacetCount = count;
    }
    reportProgress(progress, 100);
}

} // extern "C"
