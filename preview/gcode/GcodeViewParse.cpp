#include "preview/gcode/GcodeViewParse.h"

#include "preview/gcode/GcodeParser.h"
#include "preview/gcode/GcodePreprocessorUtils.h"

#include <cmath>
#include <limits>

namespace {

const float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// min/max that ignore a NaN on either side.
float lowest(float a, float b)
{
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return std::min(a, b);
}

float highest(float a, float b)
{
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return std::max(a, b);
}

} // namespace

GcodeViewParse::GcodeViewParse()
{
    reset();
}

void GcodeViewParse::reset()
{
    m_lines.clear();
    m_minExtent = QVector3D(kNotANumber, kNotANumber, kNotANumber);
    m_maxExtent = QVector3D(kNotANumber, kNotANumber, kNotANumber);
}

void GcodeViewParse::extendExtents(float x, float y, float z)
{
    m_minExtent = QVector3D(lowest(m_minExtent.x(), x), lowest(m_minExtent.y(), y), lowest(m_minExtent.z(), z));
    m_maxExtent = QVector3D(highest(m_maxExtent.x(), x), highest(m_maxExtent.y(), y), highest(m_maxExtent.z(), z));
}

LineSegment GcodeViewParse::takeFirstLine(bool *end, bool *none)
{
    if (m_lines.empty()) {
        *end = true;
        *none = true;
        return LineSegment();
    }
    LineSegment line = m_lines.front();
    m_lines.pop_front();
    *end = false;
    *none = false;
    return line;
}

void GcodeViewParse::appendLine(const QVector3D &start, const QVector3D &end, const PointSegment &from)
{
    LineSegment &line = m_lines.emplace_back(start, end);
    line.setIsExtruding(from.isExtruding());
    line.setToolIndex(from.toolIndex());
    line.setIsInfill(from.isInfill());
    line.setIsPerimeter(from.isPerimeter());
    line.setIsSkirt(from.isSkirt());
    line.setIsBuildColumn(from.isBuildColumn());
    line.setIsSupport(from.isSupport());
    extendExtents(end.x(), end.y(), end.z());
}

int GcodeViewParse::buildLines(GcodeParser &parser, double precision, bool degreeMode,
                               const std::atomic<bool> *stop)
{
    // Looked at once per block of points: a close ends the build quickly.
    constexpr unsigned kStopLookPoints = 4096;
    unsigned sinceLook = 0;
    FrontQueue<PointSegment> &points = parser.points();
    // One line per point, more only for arcs.
    m_lines.reserve(points.size());
    int layers = 0;
    float topZ = 0.0f;
    bool havePrevious = false;
    QVector3D previous;

    // Each point is needed only as the end of its own line and the start of
    // the next, so only the previous position is kept; points leave the
    // parser's list (and memory) as they are used.
    while (!points.empty()) {
        if (stop && ++sinceLook == kStopLookPoints) {
            sinceLook = 0;
            if (stop->load(std::memory_order_relaxed))
                break;
        }
        PointSegment p = std::move(points.front());
        points.pop_front();
        p.toMillimetres();
        const QVector3D end = *p.point();

        if (havePrevious) {
            const QVector3D move = end - previous;
            // The rise is tested first: it is rare, the move's length is not
            // needed without it.
            auto countLayer = [&](const LineSegment &line) {
                if (line.isExtruding() && previous.z() > topZ && move.length() > 0.00001f) {
                    ++layers;
                    topZ = previous.z();
                }
            };
            if (p.isArc()) {
                const QVector3D *center = p.arcCenter();
                QVector<QVector3D> chords = GcodePreprocessorUtils::expandArc(
                    p.plane(), previous, end, center ? *center : QVector3D(kNotANumber, kNotANumber, kNotANumber),
                    p.arcClockwise(), p.arcRadius(), 0.1, precision, degreeMode);
                QVector3D from = previous;
                for (const QVector3D &q : chords) {
                    if (q == from)
                        continue;
                    appendLine(from, q, p);
                    countLayer(m_lines.back());
                    from = q;
                }
            } else {
                appendLine(previous, end, p);
                countLayer(m_lines.back());
            }
        }
        previous = end;
        havePrevious = true;
    }
    points.shrink_to_fit();
    return layers;
}
