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
    explicit AdmeshMesh(const FacetSoup &soup)
    {
        const float *corners = soup.corners.data();
        const int facetCount = soup.facetCount();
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

    FacetSoup soup() const
    {
        FacetSoup out;
        for (int f = 0; f < m_stl.stats.number_of_facets; ++f) {
            const stl_facet &facet = m_stl.facet_start[f];
            out.addFacet({facet.vertex[0].x, facet.vertex[0].y, facet.vertex[0].z},
                         {facet.vertex[1].x, facet.vertex[1].y, facet.vertex[1].z},
                         {facet.vertex[2].x, facet.vertex[2].y, facet.vertex[2].z});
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
    AdmeshMesh mesh(FacetSoup(*vertices, *facetCount));
    if (mesh.failed())
        return;
    // Exact and nearby matching, hole filling, consistent facing, then the
    // whole mesh turned outward when it encloses a negative volume.
    stl_repair(mesh.get(), 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    reportProgress(progress, 80);
    FacetSoup repaired = mesh.soup();
    if (repaired.signedVolume() < 0)
        repaired.reverseFacets();
    if (outVertices) {
        int count = 0;
        *outVertices = publishSoup(repaired, &count);
        if (outFacetCount)
            *outFacetCount = count;
    }
    reportProgress(progress, 100);
}

} // extern "C"
