#pragma once
// Packs axis-aligned footprints (millimetres) into one compact cluster,
// centred on a packing rectangle. The cluster grows along a counter-clockwise
// outline; every footprint is placed, also when the cluster outgrows the
// rectangle.
#include <vector>

struct PackPoint
{
    double x = 0, y = 0, z = 0;
};

struct PackItem
{
    PackPoint min, max;
    int index = 0;
    PackPoint centre;
    bool turned = false;
    double width() const { return max.x - min.x; }
    double depth() const { return max.y - min.y; }
};

// One side of the cluster outline; `code` is its outward side:
// 1 = -y, 2 = +x, 3 = +y, 4 = -x.
struct OutlineEdge
{
    PackPoint p0, p1;
    int code = 0;
};

struct PackingArea
{
    std::vector<OutlineEdge> outline;
    double limitWidth = 0, limitDepth = 0;

    int chooseCandidate(const PackItem &item, bool &useEndPoint, bool &turn) const;
    void insertRectangle(const PackItem &item, int edgeIndex, bool useEndPoint);
    bool isNotchFloor(int edgeIndex) const;
};

void initPackingArea(PackingArea &area, const PackItem &first, double limitWidth, double limitDepth);

class PlatePacker
{
public:
    PlatePacker(double x0, double y0, double x1, double y1) : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1) {}
    void addItem(double width, double depth);
    void pack();
    void centreLayout();
    const std::vector<PackItem> &items() const { return m_items; }

private:
    std::vector<PackItem> m_items;
    double m_x0, m_y0, m_x1, m_y1;
};

struct PackResult
{
    double x = 0, y = 0;
    bool turned = false;
};

// Packs one extruder's footprints in a rectangle (x0, y0, x1, y1) with the
// spacing added to each side when there are two or more.
std::vector<PackResult> packFootprints(double x0, double y0, double x1, double y1, double spacing,
                                       const std::vector<double> &widths, const std::vector<double> &depths);
