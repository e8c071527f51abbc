#include "view/FreeSpot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Centres closer than this to a forbidden edge still count as on the edge.
constexpr double Slack = 1e-6;

// The open range of centres that would bring the footprint closer than the
// gap to one taken rectangle, per axis.
struct Forbidden
{
    double x0, x1, y0, y1;
    bool contains(double x, double y) const
    {
        return x > x0 + Slack && x < x1 - Slack && y > y0 + Slack && y < y1 - Slack;
    }
};

} // namespace

std::optional<QPointF> nearestFreeSpot(const QRectF &area, const QSizeF &size, const std::vector<QRectF> &taken,
                                       const QPointF &wanted, double gap)
{
    const double halfW = size.width() / 2, halfD = size.height() / 2;
    const double xLow = area.left() + halfW, xHigh = area.right() - halfW;
    const double yLow = area.top() + halfD, yHigh = area.bottom() - halfD;
    if (xLow > xHigh || yLow > yHigh)
        return std::nullopt;

    std::vector<Forbidden> forbidden;
    forbidden.reserve(taken.size());
    for (const QRectF &r : taken)
        forbidden.push_back({r.left() - gap - halfW, r.right() + gap + halfW, r.top() - gap - halfD,
                             r.bottom() + gap + halfD});

    // The nearest free centre lies at the wanted coordinate or on an edge of
    // the allowed or a forbidden range, on each axis: trying those suffices.
    std::vector<double> xs{std::clamp(wanted.x(), xLow, xHigh), xLow, xHigh};
    std::vector<double> ys{std::clamp(wanted.y(), yLow, yHigh), yLow, yHigh};
    for (const Forbidden &f : forbidden) {
        for (double x : {f.x0, f.x1})
            if (x >= xLow && x <= xHigh)
                xs.push_back(x);
        for (double y : {f.y0, f.y1})
            if (y >= yLow && y <= yHigh)
                ys.push_back(y);
    }

    std::optional<QPointF> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (double x : xs)
        for (double y : ys) {
            const double distance = std::hypot(x - wanted.x(), y - wanted.y());
            if (distance >= bestDistance)
                continue;
            if (std::any_of(forbidden.begin(), forbidden.end(), [x, y](const Forbidden &f) { return f.contains(x, y); }))
                continue;
            best = QPointF(x, y);
            bestDistance = distance;
        }
    return best;
}
