/*
 * Carries a straight line's two end points together with a tool number and six yes/no flags as one
 * freely copied value. The two-point constructor fills in only the ends, so tool and flags stay at
 * 0 and false until the setters are called. The setters are independent of each other, so they can
 * be called in any order.
 */
#pragma once

#include <QVector3D>
#include <cstdint>

// One straight preview line, in millimetres, with the nozzle, extrusion and
// structure flags of the move that ends it.
class LineSegment
{
public:
    LineSegment() = default;
    LineSegment(const QVector3D &start, const QVector3D &end) : m_start(start), m_end(end) {}

    QVector3D start() const { return m_start; }
    QVector3D end() const { return m_end; }
    int toolIndex() const { return m_toolIndex; }
    bool isExtruding() const { return m_isExtruding; }
    bool isInfill() const { return m_isInfill; }
    bool isPerimeter() const { return m_isPerimeter; }
    bool isSkirt() const { return m_isSkirt; }
    bool isBuildColumn() const { return m_isBuildColumn; }
    bool isSupport() const { return m_isSupport; }

    void setStart(const QVector3D &start) { m_start = start; }
    void setEnd(const QVector3D &end) { m_end = end; }
    // Narrowed to eight bits: tool numbers from -128 to 127 survive, while 200 would read back as
    // -56.
    void setToolIndex(int tool) { m_toolIndex = static_cast<std::int8_t>(tool); }
    void setIsExtruding(bool on) { m_isExtruding = on; }
    void setIsInfill(bool on) { m_isInfill = on; }
    void setIsPerimeter(bool on) { m_isPerimeter = on; }
    void setIsSkirt(bool on) { m_isSkirt = on; }
    void setIsBuildColumn(bool on) { m_isBuildColumn = on; }
    void setIsSupport(bool on) { m_isSupport = on; }

private:
    QVector3D m_start{0, 0, 0};
    QVector3D m_end{0, 0, 0};
    std::int8_t m_toolIndex = 0;
    bool m_isExtruding = false;
    bool m_isInfill = false;
    bool m_isPerimeter = false;
    bool m_isSkirt = false;
    bool m_isBuildColumn = false;
    bool m_isSupport = false;
};
