/*
 * Builds one cluster greedily: the item with the longest side starts it, and later items are tried
 * at both ends of the outline's edges, unturned and turned, and go where the score is lowest.
 * pack() drives this: chooseCandidate() picks edge, corner and turn, pack() turns them into
 * coordinates, and insertRectangle() cuts the item into the outline for the next round.
 * Coordinates start at a corner of the first item and move to the rectangle's centre only at the
 * end.
 */
#include "view/PlatePacker.h"

#include <algorithm>
#include <cmath>

namespace {

// An edge of code c travels towards vec(nextCode(c)): the bottom side, code 1, runs along +x,
// which is vec(2). The outline arithmetic rests on this.
int nextCode(int c) { return c % 4 + 1; }
int prevCode(int c) { return (c + 2) % 4 + 1; }
int oppositeCode(int c) { return (c + 1) % 4 + 1; }

PackPoint vec(int c)
{
    switch (c) {
    case 1: return {0, -1, 0};
    case 2: return {1, 0, 0};
    case 3: return {0, 1, 0};
    default: return {-1, 0, 0};
    }
}

PackPoint add(const PackPoint &p, const PackPoint &d, double k)
{
    return {p.x + d.x * k, p.y + d.y * k, p.z + d.z * k};
}

int travelCode(const PackPoint &a, const PackPoint &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (std::fabs(dy) > std::fabs(dx))
        return dy < 0 ? 1 : 3;
    return dx < 0 ? 4 : 2;
}

bool zeroLength(const OutlineEdge &e)
{
    return e.p0.x == e.p1.x && e.p0.y == e.p1.y;
}

double edgeLength(const OutlineEdge &e)
{
    return std::max(std::fabs(e.p1.x - e.p0.x), std::fabs(e.p1.y - e.p0.y));
}

// Extent of the item along an edge of code c, and across it.
void extents(const PackItem &item, int c, double &along, double &across)
{
    const bool horizontal = c == 1 || c == 3;
    along = horizontal ? item.width() : item.depth();
    across = horizontal ? item.depth() : item.width();
}

} // namespace

void initPackingArea(PackingArea &area, const PackItem &first, double limitWidth, double limitDepth)
{
    const double w = first.width(), d = first.depth();
    area.outline = {{{0, 0, 0}, {w, 0, 0}, 1}, {{w, 0, 0}, {w, d, 0}, 2},
                    {{w, d, 0}, {0, d, 0}, 3}, {{0, d, 0}, {0, 0, 0}, 4}};
    area.limitWidth = limitWidth;
    area.limitDepth = limitDepth;
}

// True when cluster walls rise at both ends of the edge: for a top edge, code 3, that is a 4
// before it and a 2 after it. Indices wrap because the outline is closed.
bool PackingArea::isNotchFloor(int edgeIndex) const
{
    const int n = int(outline.size());
    const int c = outline[std::size_t(edgeIndex)].code;
    const OutlineEdge &pe = outline[std::size_t((edgeIndex - 1 + n) % n)];
    const OutlineEdge &ne = outline[std::size_t((edgeIndex + 1) % n)];
    return pe.code == nextCode(c) && ne.code == prevCode(c);
}

// Lowest score wins. On a 100 x 50 cluster well inside the limits, a 40 x 30 item laid along the
// bottom edge scores 30 + 0.1 * 60 = 36, but 2 * 40 + 40 + 0.1 * 20 = 122 on the right side.
int PackingArea::chooseCandidate(const PackItem &item, bool &useEndPoint, bool &turn) const
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const OutlineEdge &e : outline) {
        minX = std::min(minX, e.p0.x);
        minY = std::min(minY, e.p0.y);
        maxX = std::max(maxX, e.p0.x);
        maxY = std::max(maxY, e.p0.y);
    }
    const double cw = maxX - minX, ch = maxY - minY, cl = std::max(cw, ch);
    const bool exceeded = cw > limitWidth || ch > limitDepth;
    double best = 1e11;
    int result = 0;
    useEndPoint = false;
    turn = false;
    const int n = int(outline.size());
    for (int ei = 0; ei < n; ++ei) {
        const OutlineEdge &e = outline[std::size_t(ei)];
        const OutlineEdge &pe = outline[std::size_t((ei - 1 + n) % n)];
        const OutlineEdge &ne = outline[std::size_t((ei + 1) % n)];
        const int c = e.code;
        const double L = edgeLength(e);
        for (int t = 0; t < 2; ++t) {
            double H, I;
            extents(item, c, H, I);
            if (t == 1)
                std::swap(H, I);
            if (H > L && isNotchFloor(ei))
                continue;
            for (int end = 0; end < 2; ++end) {
                const PackPoint p = end ? e.p1 : e.p0;
                const PackPoint a = add(p, vec(c), I);
                const PackPoint b = add(a, vec(end ? prevCode(c) : nextCode(c)), H);
                const double nMinX = std::min({minX, a.x, b.x}), nMaxX = std::max({maxX, a.x, b.x});
                const double nMinY = std::min({minY, a.y, b.y}), nMaxY = std::max({maxY, a.y, b.y});
                const double nw = nMaxX - nMinX, nh = nMaxY - nMinY, nl = std::max(nw, nh);
                double score = 2 * (nl - cl);
                // The step that first breaks a limit costs the whole new length; a cluster already
                // over its limits skips this term.
                if (!exceeded && (nw > limitWidth || nh > limitDepth))
                    score += nl;
                if (nw > cw)
                    score += nw - cw;
                if (nh > ch)
                    score += nh - ch;
                const int wanted = end ? prevCode(c) : nextCode(c);
                // Both neighbours facing this way mean a wall at the chosen corner and an open far
                // end: the item nests into an inner corner.
                if (pe.code == wanted && ne.code == wanted)
                    score -= 1;
                score += H > L ? 0.2 * (H - L) : 0.1 * (L - H);
                // Ties keep the earlier candidate, and the costlier overlap test below runs only
                // for a score that would win.
                if (!(score < best))
                    continue;
                // An item longer than the edge would run into a wall rising at the far end.
                if (H > L && ((!end && ne.code == prevCode(c)) || (end && pe.code == nextCode(c))))
                    continue;
                const double left = std::min({a.x, b.x, p.x}), right = std::max({a.x, b.x, p.x});
                const double bottom = std::min({a.y, b.y, p.y}), top = std::max({a.y, b.y, p.y});
                bool free = true;
                for (const OutlineEdge &o : outline) {
                    // An outline edge is clear when it lies wholly on one side of the item;
                    // touching counts as clear, so items may sit flush.
                    const bool outside = (o.p0.x <= left && o.p1.x <= left) || (o.p0.y <= bottom && o.p1.y <= bottom)
                                         || (o.p0.x >= right && o.p1.x >= right) || (o.p0.y >= top && o.p1.y >= top);
                    if (!outside) {
                        free = false;
                        break;
                    }
                }
                if (!free)
                    continue;
                best = score;
                result = ei;
                useEndPoint = end != 0;
                turn = t == 1;
            }
        }
    }
    return result;
}

// Replaces the edge and its two neighbours by up to six slots: the previous edge, the item's three
// free sides, any rest of the edge, and the next edge. The item's min and max must already
// describe its placed orientation, since extents() reads them.
void PackingArea::insertRectangle(const PackItem &item, int edgeIndex, bool useEndPoint)
{
    const int n = int(outline.size());
    const int pi = (edgeIndex - 1 + n) % n, ni = (edgeIndex + 1) % n;
    const OutlineEdge e = outline[std::size_t(edgeIndex)];
    const int c = e.code;
    double g, h;
    extents(item, c, g, h);
    const double t = edgeLength(e);

    OutlineEdge edgeSlots[6];
    bool used[6] = {true, true, true, true, false, true};
    edgeSlots[0] = outline[std::size_t(pi)];
    edgeSlots[5] = outline[std::size_t(ni)];
    if (g == t) {
        const PackPoint a = add(e.p0, vec(c), h);
        const PackPoint b = add(a, vec(nextCode(c)), g);
        edgeSlots[1] = {e.p0, a, 0};
        edgeSlots[2] = {a, b, 0};
        edgeSlots[3] = {b, e.p1, 0};
    } else if (!useEndPoint) {
        const PackPoint q1 = add(e.p0, vec(c), h);
        const PackPoint q2 = add(q1, vec(nextCode(c)), g);
        const PackPoint q3 = add(q2, vec(oppositeCode(c)), h);
        edgeSlots[1] = {e.p0, q1, 0};
        edgeSlots[2] = {q1, q2, 0};
        edgeSlots[3] = {q2, q3, 0};
        edgeSlots[4] = {q3, e.p1, 0};
        used[4] = true;
    } else {
        const PackPoint r3 = add(e.p1, vec(prevCode(c)), g);
        const PackPoint r2 = add(r3, vec(c), h);
        const PackPoint r1 = add(e.p1, vec(c), h);
        edgeSlots[1] = {e.p0, r3, 0};
        edgeSlots[2] = {r3, r2, 0};
        edgeSlots[3] = {r2, r1, 0};
        edgeSlots[4] = {r1, e.p1, 0};
        used[4] = true;
    }

    // Drop empty edgeSlots and merge straight runs into the slot before them.
    std::vector<int> kept{0};
    for (int s = 1; s <= 5; ++s) {
        if (!used[s] || zeroLength(edgeSlots[s]))
            continue;
        OutlineEdge &last = edgeSlots[kept.back()];
        const int lastTravel = travelCode(last.p0, last.p1);
        const int travel = travelCode(edgeSlots[s].p0, edgeSlots[s].p1);
        // Reversals are folded as well: a wall descending 30 into a corner, followed by an item
        // side rising 20, becomes a wall of 10.
        if (travel == lastTravel || travel == oppositeCode(lastTravel)) {
            last.p1 = edgeSlots[s].p1;
            continue;
        }
        kept.push_back(s);
    }
    std::vector<OutlineEdge> fresh;
    int previousCode = edgeSlots[0].code;
    for (int s : kept) {
        // Folding can bring a slot back to its start, as when item and wall are equally high.
        if (zeroLength(edgeSlots[s]))
            continue;
        if (s != 0) {
            const int travel = travelCode(edgeSlots[s].p0, edgeSlots[s].p1);
            // Heading towards the previous edge's outward side is a right turn, otherwise it is a
            // left turn. After a bottom edge, code 1, heading -y gives code 4 and heading +y gives
            // code 2.
            edgeSlots[s].code = travel == previousCode ? prevCode(previousCode) : nextCode(previousCode);
        }
        previousCode = edgeSlots[s].code;
        fresh.push_back(edgeSlots[s]);
    }
    std::vector<OutlineEdge> rest;
    for (int k = (ni + 1) % n; k != pi; k = (k + 1) % n)
        rest.push_back(outline[std::size_t(k)]);
    // The last new edge and the first untouched one may form one straight side; joining them keeps
    // edge lengths true.
    if (!fresh.empty() && !rest.empty() && fresh.back().code == rest.front().code) {
        rest.front().p0 = fresh.back().p0;
        fresh.pop_back();
    }
    fresh.insert(fresh.end(), rest.begin(), rest.end());
    outline = std::move(fresh);
}

void PlatePacker::addItem(double width, double depth)
{
    PackItem item;
    item.max = {width, depth, 0};
    item.index = int(m_items.size());
    m_items.push_back(item);
}

void PlatePacker::pack()
{
    if (m_items.empty())
        return;
    // Longest side first; being stable, the sort keeps equal items in the order they were added.
    std::stable_sort(m_items.begin(), m_items.end(), [](const PackItem &a, const PackItem &b) {
        return std::max(a.width(), a.depth()) > std::max(b.width(), b.depth());
    });
    const double rw = m_x1 - m_x0, rd = m_y1 - m_y0;
    PackItem &first = m_items.front();
    double w = first.width(), d = first.depth();
    // A first item of 250 x 100 in a 200 x 300 rectangle becomes 100 x 250. Later items are turned
    // by score instead.
    if ((w > rw && rd > d) || (d > rd && rw > w)) {
        std::swap(w, d);
        first.turned = true;
    }
    first.min = {0, 0, 0};
    first.max = {w, d, 0};
    first.centre = {w / 2, d / 2, 0};
    PackingArea area;
    initPackingArea(area, first, rw, rd);
    for (std::size_t i = 1; i < m_items.size(); ++i) {
        PackItem &item = m_items[i];
        bool useEnd = false, turn = false;
        const int ei = area.chooseCandidate(item, useEnd, turn);
        double iw = item.width(), id = item.depth();
        if (turn) {
            std::swap(iw, id);
            item.turned = true;
        }
        const OutlineEdge &e = area.outline[std::size_t(ei)];
        const PackPoint p = useEnd ? e.p1 : e.p0;
        const int c = e.code;
        double tx, uy;
        // Corner p is a different corner of the item for each code. At the start of a top edge at
        // (100, 50), a 40 x 30 item extends left and up, so its min is (60, 50).
        if (useEnd) {
            tx = (c == 1 || c == 4) ? p.x - iw : p.x;
            uy = (c == 1 || c == 2) ? p.y - id : p.y;
        } else {
            tx = (c == 3 || c == 4) ? p.x - iw : p.x;
            uy = (c == 1 || c == 4) ? p.y - id : p.y;
        }
        item.min = {tx, uy, 0};
        item.max = {tx + iw, uy + id, 0};
        item.centre = {tx + iw / 2, uy + id / 2, 0};
        area.insertRectangle(item, ei, useEnd);
    }
    std::sort(m_items.begin(), m_items.end(), [](const PackItem &a, const PackItem &b) { return a.index < b.index; });
    centreLayout();
}

void PlatePacker::centreLayout()
{
    if (m_items.empty())
        return;
    double minX = m_items.front().min.x, minY = m_items.front().min.y;
    double maxX = m_items.front().max.x, maxY = m_items.front().max.y;
    for (const PackItem &i : m_items) {
        minX = std::min(minX, i.min.x);
        minY = std::min(minY, i.min.y);
        maxX = std::max(maxX, i.max.x);
        maxY = std::max(maxY, i.max.y);
    }
    // For items spanning x 0 to 100 and y -30 to 50, and a rectangle centred on the origin, dx is
    // -50 and dy is -10.
    const double dx = (m_x0 + m_x1) / 2 - (minX + maxX) / 2;
    const double dy = (m_y0 + m_y1) / 2 - (minY + maxY) / 2;
    for (PackItem &i : m_items) {
        i.min.x += dx, i.max.x += dx, i.centre.x += dx;
        i.min.y += dy, i.max.y += dy, i.centre.y += dy;
    }
}

std::vector<PackResult> packFootprints(double x0, double y0, double x1, double y1, double spacing,
                                       const std::vector<double> &widths, const std::vector<double> &depths)
{
    const std::size_t n = std::min(widths.size(), depths.size());
    PlatePacker packer(x0, y0, x1, y1);
    // Each box grows by the full spacing, half on either side of its footprint, so two touching
    // boxes leave exactly the spacing between footprints. A single item needs no gap.
    const double extra = n >= 2 ? spacing : 0;
    for (std::size_t i = 0; i < n; ++i)
        packer.addItem(widths[i] + extra, depths[i] + extra);
    packer.pack();
    std::vector<PackResult> out;
    for (const PackItem &i : packer.items())
        out.push_back({i.centre.x, i.centre.y, i.turned});
    return out;
}
