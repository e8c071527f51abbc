#pragma once
// Plain triangle list shared by the loader front and the PLY parser. The
// list never deletes a facet: whoever handed the facets over owns them.
#include <QVector3D>
#include <vector>

struct Facet
{
    Facet() = default;
    Facet(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &n)
        : corner1(a), corner2(b), corner3(c), normal(n)
    {
    }
    QVector3D corner1, corner2, corner3;
    QVector3D normal;  // stored as given, never normalised
};

class FacetList
{
public:
    static constexpr float EmptyMin = 999999.0f;
    static constexpr float EmptyMax = -999999.0f;

    void addFacet(Facet *facet);
    void centre();
    void clear();

    std::vector<Facet *> facets;
    QVector3D minCorner{EmptyMin, EmptyMin, EmptyMin};
    QVector3D maxCorner{EmptyMax, EmptyMax, EmptyMax};
};
