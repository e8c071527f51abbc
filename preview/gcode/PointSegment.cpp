/*
 * Manages the optional arc record of a point and its change from inches to millimetres. A radius
 * or direction stored without a centre reads back as 0 or false until setArcCenter() is called.
 */
#include "preview/gcode/PointSegment.h"

ArcProperties &PointSegment::arc()
{
    if (!m_arc)
        m_arc = std::make_unique<ArcProperties>();
    return *m_arc;
}

void PointSegment::setArcCenter(const QVector3D &center)
{
    arc().center = center;
    m_arc->hasCenter = true;
    setIsArc(true);
}

void PointSegment::setArcRadius(double radius)
{
    arc().radius = radius;
}

void PointSegment::setArcClockwise(bool clockwise)
{
    arc().clockwise = clockwise;
}

const QVector3D *PointSegment::arcCenter() const
{
    return m_arc && m_arc->hasCenter ? &m_arc->center : nullptr;
}

double PointSegment::arcRadius() const
{
    return m_arc && m_arc->hasCenter ? m_arc->radius : 0.0;
}

bool PointSegment::arcClockwise() const
{
    return m_arc && m_arc->hasCenter ? m_arc->clockwise : false;
}

void PointSegment::toMillimetres()
{
    if (isMetric())
        return;
    // Setting the flag is what makes a second call return early; 2 inches become 50.8 once and are
    // not scaled again.
    setIsMetric(true);
    m_point *= 25.4f;
    if (isArc() && m_arc) {
        m_arc->center *= 25.4f;
        m_arc->radius *= 25.4;
    }
}
