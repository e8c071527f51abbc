#pragma once

#include "preview/gcode/FrontQueue.h"
#include "preview/gcode/LineSegment.h"

#include <QVector3D>

#include <atomic>

class GcodeParser;
class PointSegment;

// Turns the parser's points into straight preview lines (arcs become chords),
// counts the layers on the way and keeps the extents of everything drawn.
// Points are consumed while lines are built, and lines are taken off the
// front by the strip builder, so the stages never hold a whole file twice.
class GcodeViewParse
{
public:
    GcodeViewParse();

    GcodeViewParse(const GcodeViewParse &) = delete;
    GcodeViewParse &operator=(const GcodeViewParse &) = delete;

    void reset();

    // Appends the lines made from every point of the parser (whose list is
    // empty afterwards) and returns the number of layers: each rise of the
    // highest Z from which an extruding move starts. A raised `stop` ends
    // the build early (the lines are then incomplete).
    int buildLines(GcodeParser &parser, double precision, bool degreeMode,
                   const std::atomic<bool> *stop = nullptr);

    QVector3D minimumExtents() const { return m_minExtent; }
    QVector3D maximumExtents() const { return m_maxExtent; }
    void extendExtents(float x, float y, float z);

    // Removes and returns the first line; end and none are set when the list
    // was already empty (a default line is returned then).
    LineSegment takeFirstLine(bool *end, bool *none);

    FrontQueue<LineSegment> &lines() { return m_lines; }
    const FrontQueue<LineSegment> &lines() const { return m_lines; }

private:
    void appendLine(const QVector3D &start, const QVector3D &end, const PointSegment &from);

    QVector3D m_minExtent;
    QVector3D m_maxExtent;
    FrontQueue<LineSegment> m_lines;
};
