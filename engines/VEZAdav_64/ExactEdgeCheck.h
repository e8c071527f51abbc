#pragma once
// The exact mesh check on packed corners (9 floats a facet), without a copy
// of the mesh: facets whose corners coincide, and edges that find no partner
// or a partner facing the other way. Its answers are those of admesh's exact
// facet check, bit for bit, which the repair still uses: a model found clean
// here stays clean there, and the facets it keeps come in the same order.

#include <cstddef>

namespace vezadav {

// Two of the facet's three corners are the same bytes (so 0 and -0 differ).
bool isDegenerateFacet(const float *facet);

// The index of the first degenerate facet; facetCount when there is none.
std::size_t firstDegenerateFacet(const float *corners, std::size_t facetCount);

// Writes the facets that are not degenerate to `out` in the order admesh
// leaves them: a degenerate facet's slot takes the last facet, which is then
// checked in that slot. `firstDegenerate` is firstDegenerateFacet's answer:
// the facets before it go across unchanged. Returns how many were written.
std::size_t copyWithoutDegenerateFacets(const float *corners, std::size_t facetCount, std::size_t firstDegenerate,
                                        float *out);

// Whether some edge of a mesh without degenerate facets stays unmatched, or
// is matched with a neighbour that runs it the same way. Edges are the same
// when their corners are the same bytes; among equal edges the first pairs
// with the second, the third with the fourth, and so on, in the order of
// facets and, within a facet, of its edges. For fewer than 2^31 facets.
// `scratch`, when given, holds edgeCheckScratchBytes and is overwritten:
// memory about to be filled anyway spares the check fresh pages.
bool hasEdgeDefects(const float *corners, std::size_t facetCount, void *scratch = nullptr);
std::size_t edgeCheckScratchBytes(std::size_t facetCount);

} // namespace vezadav
