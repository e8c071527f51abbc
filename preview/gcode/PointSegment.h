#pragma once

#include "preview/gcode/ArcProperties.h"

#include <QVector3D>
#include <cstdint>
#include <memory>

// Arc plane of a G17/G18/G19 move.
enum ArcPlane { XY = 0, ZX = 1, YZ = 2 };

// End point of one parsed G-code move, with what the preview needs to know
// about the move that led there. A small movable value (32 bytes): a file of
// millions of moves is held in one queue, and only arc moves allocate (their
// arc record).
class PointSegment
{
public:
    explicit PointSegment(const QVector3D &point = QVector3D()) : m_point(point) {}
    PointSegment(PointSegment &&) noexcept = default;
    PointSegment &operator=(PointSegment &&) noexcept = default;

    QVector3D *point() { return &m_point; }
    const QVector3D *point() const { return &m_point; }

    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    float extrusion() const { return m_extrusion; }
    void setExtrusion(float extrusion) { m_extrusion = extrusion; }

    bool isMetric() const { return flag(Metric); }
    void setIsMetric(bool metric) { setFlag(Metric, metric); }
    bool isArc() const { return flag(Arc); }
    void setIsArc(bool arc) { setFlag(Arc, arc); }
    int plane() const { return m_plane; }
    void setPlane(int plane) { m_plane = static_cast<std::int8_t>(plane); }
    bool isExtruding() const { return flag(Extruding); }
    void setIsExtruding(bool extruding) { setFlag(Extruding, extruding); }
    int toolIndex() const { return m_toolIndex; }
    void setToolIndex(int tool) { m_toolIndex = static_cast<std::int8_t>(tool); }

    bool isInfill() const { return flag(Infill); }
    void setIsInfill(bool on) { setFlag(Infill, on); }
    bool isPerimeter() const { return flag(Perimeter); }
    void setIsPerimeter(bool on) { setFlag(Perimeter, on); }
    bool isSkirt() const { return flag(Skirt); }
    void setIsSkirt(bool on) { setFlag(Skirt, on); }
    bool isBuildColumn() const { return flag(BuildColumn); }
    void setIsBuildColumn(bool on) { setFlag(BuildColumn, on); }
    bool isSupport() const { return flag(Support); }
    void setIsSupport(bool on) { setFlag(Support, on); }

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

    enum Flag : std::uint8_t {
        Metric = 1,
        Arc = 2,
        Extruding = 4,
        Infill = 8,
        Perimeter = 16,
        Skirt = 32,
        BuildColumn = 64,
        Support = 128,
    };
    bool flag(Flag f) const { return (m_flags & f) != 0; }
    void setFlag(Flag f, bool on) { m_flags = on ? std::uint8_t(m_flags | f) : std::uint8_t(m_flags & ~f); }

private:
    QVector3D m_point;
    float m_speed = 0.0f;
    float m_extrusion = 0.0f;
    std::int8_t m_plane = XY;
    std::int8_t m_toolIndex = 0;
    std::uint8_t m_flags = Metric;
    std::unique_ptr<ArcProperties> m_arc;   // owned; only arc moves have one
};

// A large file's points are written to fresh memory: every byte of a point
// is a byte the first load pays a page fault for.
static_assert(sizeof(PointSegment) <= 32, "PointSegment grew");
