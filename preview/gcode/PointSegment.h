#pragma once

#include "preview/gcode/ArcProperties.h"

#include <QVector3D>
#include <cstdint>
#include <memory>

// Arc plane of a G17/G18/G19 move.
enum ArcPlane { XY = 0, ZX = 1, YZ = 2 };

// End point of one parsed G-code move, with what the preview needs to know
// about the move that led there. A small movable value (32 bytes): a file of
// millions of moves is held in one deque, and only arc moves allocate (their
// arc record).
class PointSegment
{
public:
    explicit PointSegment(const QVector3D &point = QVector3D());
    PointSegment(PointSegment &&) noexcept = default;
    PointSegment &operator=(PointSegment &&) noexcept = default;

    QVector3D *point() { return &m_point; }
    const QVector3D *point() const { return &m_point; }

    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    float extrusion() const { return m_extrusion; }
    void setExtrusion(float extrusion) { m_extrusion = extrusion; }

    bool isMetric() const { return m_isMetric; }
    void setIsMetric(bool metric) { m_isMetric = metric; }
    bool isArc() const { return m_isArc; }
    void setIsArc(bool arc) { m_isArc = arc; }
    int plane() const { return m_plane; }
    void setPlane(int plane) { m_plane = static_cast<std::int8_t>(plane); }
    bool isExtruding() const { return m_isExtruding; }
    void setIsExtruding(bool extruding) { m_isExtruding = extruding; }
    int toolIndex() const { return m_toolIndex; }
    void setToolIndex(int tool) { m_toolIndex = static_cast<std::int8_t>(tool); }

    bool isInfill() const { return m_isInfill; }
    void setIsInfill(bool on) { m_isInfill = on; }
    bool isPerimeter() const { return m_isPerimeter; }
    void setIsPerimeter(bool on) { m_isPerimeter = on; }
    bool isSkirt() const { return m_isSkirt; }
    void setIsSkirt(bool on) { m_isSkirt = on; }
    bool isBuildColumn() const { return m_isBuildColumn; }
    void setIsBuildColumn(bool on) { m_isBuildColumn = on; }
    bool isSupport() const { return m_isSupport; }
    void setIsSupport(bool on) { m_isSupport = on; }

    // Arc data; the setters create the arc record on first use, and storing a
    // centre is what marks the point as an arc.
    void setArcCenter(const QVector3D &center);
    void setArcRadius(double radius);
    void setArcClockwise(bool clockwise);
    const QVector3D *arcCenter() const;
    double arcRadius() const;
    bool arcClockwise() const;
    const ArcProperties *arcProperties() const { return m_arc.get(); }

    // Inch points become millimetres; a point is converted at most once.
    void toMillimetres();

private:
    ArcProperties &arc();

private:
    QVector3D m_point;
    float m_speed = 0.0f;
    float m_extrusion = 0.0f;
    std::unique_ptr<ArcProperties> m_arc;   // owned; only arc moves have one
    bool m_isMetric = true;
    bool m_isArc = false;
    bool m_isExtruding = false;
    std::int8_t m_plane = XY;
    std::int8_t m_toolIndex = 0;
    bool m_isInfill = false;
    bool m_isPerimeter = false;
    bool m_isSkirt = false;
    bool m_isBuildColumn = false;
    bool m_isSupport = false;
};
