/*
 * Grows a bounding box as facets arrive, and can shift facets and box together so that the box's
 * middle lands on the origin.
 */
#include "FacetList.h"

void FacetList::addFacet(Facet *facet)
{
    facets.push_back(facet);
    for (const QVector3D *c : {&facet->corner1, &facet->corner2, &facet->corner3})
        for (int a = 0; a < 3; ++a) {
            const float v = (*c)[a];
            if (v < minCorner[a])
                minCorner[a] = v;
            if (v > maxCorner[a])
                maxCorner[a] = v;
        }
}

void FacetList::centre()
{
    // With no facets the opposite bounds cancel to a zero offset.
    const QVector3D c = (minCorner + maxCorner) * 0.5f;
    for (Facet *f : facets) {
        f->corner1 -= c;
        f->corner2 -= c;
        f->corner3 -= c;
    }
    minCorner -= c;
    maxCorner -= c;
}

void FacetList::clear()
{
    // Swapping with an empty vector gives the storage back too.
    std::vector<Facet *>().swap(facets);
    minCorner = QVector3D(EmptyMin, EmptyMin, EmptyMin);
    maxCorner = QVector3D(EmptyMax, EmptyMax, EmptyMax);
}
