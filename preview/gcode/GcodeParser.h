#pragma once

#include "preview/gcode/FrontQueue.h"
#include "preview/gcode/GcodeWords.h"
#include "preview/gcode/PointSegment.h"

#include <QString>
#include <QStringList>
#include <QVector3D>

#include <cstddef>
#include <string>

// Turns the words of one G-code line after another into PointSegment records,
// keeping the machine's modal state (units, absolute/relative, arc plane,
// last motion code, tool) between lines. Understands only what the preview
// needs: G0 G1 G2 G3 G38.2 G17-G21 G90 G90.1 G91 G91.1, the words X Y Z I J K
// R F E and the tool words T0 and T1.
class GcodeParser
{
public:
    GcodeParser();

    GcodeParser(const GcodeParser &) = delete;
    GcodeParser &operator=(const GcodeParser &) = delete;

    // Drops every point, forgets the position and the tool word, and starts
    // the list with one point at (NaN, NaN, NaN). Modal state carries over.
    void reset();

    // One line's words. The point returned (or null) stays owned by the
    // parser; it lives in points() until the line builder takes it.
    PointSegment *processWords(const QStringList &words);
    PointSegment *processWords(const GcodeWords &words);
    // One raw line of text: comments stripped, words split, then processed.
    PointSegment *processLine(const char *begin, const char *end);

    // Sizes the point list once for a text of this many bytes, so a large
    // file's points are written into memory mapped in one go.
    void reserveForText(std::size_t bytes);

    void setForcedTool(int forcedTool) { m_forcedTool = forcedTool; }
    int forcedTool() const { return m_forcedTool; }

    bool inInfill() const { return m_inInfill; }
    void setInInfill(bool on) { m_inInfill = on; }
    bool inPerimeter() const { return m_inPerimeter; }
    void setInPerimeter(bool on) { m_inPerimeter = on; }
    bool inSkirt() const { return m_inSkirt; }
    void setInSkirt(bool on) { m_inSkirt = on; }
    bool inBuildColumn() const { return m_inBuildColumn; }
    void setInBuildColumn(bool on) { m_inBuildColumn = on; }
    bool inSupport() const { return m_inSupport; }
    void setInSupport(bool on) { m_inSupport = on; }

    bool toolWordSeen() const { return m_toolWordSeen; }
    bool isMetric() const { return m_isMetric; }
    bool absoluteMode() const { return m_absoluteMode; }
    bool absoluteIjkMode() const { return m_absoluteIjkMode; }
    int toolIndex() const { return m_toolIndex; }
    QString toolWord() const { return m_toolWordIsT1 ? QStringLiteral("T1") : QStringLiteral("T0"); }
    QString lastMotionCode() const { return QString::fromLatin1(m_lastMotionCode.data(), int(m_lastMotionCode.size())); }
    QVector3D currentPoint() const { return m_currentPoint; }
    float lineE() const { return m_lineE; }
    float lineF() const { return m_lineF; }
    int plane() const { return m_plane; }
    double lastFeedRate() const { return m_lastFeedRate; }

    // Oldest first; the line builder takes points off the front.
    FrontQueue<PointSegment> &points() { return m_points; }
    const FrontQueue<PointSegment> &points() const { return m_points; }

private:
    // What one line says, read in a single pass over its words: the last X,
    // Y and Z, and the first F and E greater than zero (NaN when absent).
    struct LineValues
    {
        double x, y, z, f, e;
    };
    static LineValues readLineValues(const GcodeWords &words);

    // One G code (the text after its G, which may be a view of the modal
    // code itself) applied with the line's words.
    PointSegment *applyGCode(GcodeWord code, const GcodeWords &words, const LineValues &values);
    PointSegment *appendLinearPoint(const QVector3D &next, bool extruding);
    PointSegment *appendArcPoint(const QVector3D &next, bool clockwise, const GcodeWords &words);

    bool m_toolWordSeen = false;
    bool m_isMetric = true;
    bool m_absoluteMode = true;
    bool m_absoluteIjkMode = false;
    int m_toolIndex = 0;
    bool m_inInfill = false;
    bool m_inPerimeter = false;
    bool m_inSkirt = false;
    bool m_inBuildColumn = false;
    bool m_inSupport = false;
    bool m_toolWordIsT1 = false;          // the last tool word read: T1, else T0
    std::string m_lastMotionCode;
    QVector3D m_currentPoint;
    float m_lineE = 0.0f;
    float m_lineF = 0.0f;
    int m_plane = XY;
    double m_lastFeedRate = 0.0;
    int m_forcedTool = 0;
    FrontQueue<PointSegment> m_points;

    // Per-line scratch, kept so a file parses without per-line allocation.
    GcodeWords m_lineWords;
};
