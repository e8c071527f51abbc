/*
 * Stores two opposite corners and their difference in one call, and works out the centre and the
 * eight corners on request. The handle values sit beside the box and are independent of it, so
 * setting a new box leaves scale, hover, drag and selection as they were.
 */
#pragma once
// World-space axis-aligned box of a scene object, plus the state of its edge
// handles that the build-plate view draws and drags.
#include <QVector3D>
#include <vector>

class ShapeBounds
{
public:
    // Corners are stored as given, unsorted: a must hold the smaller coordinates, since x of 5 and
    // 2 would give an extent of -3.
    void setMinMax(const QVector3D &a, const QVector3D &b)
    {
        m_min = a;
        m_max = b;
        m_extent = b - a;
    }
    QVector3D minCorner() const { return m_min; }
    QVector3D maxCorner() const { return m_max; }
    QVector3D center() const
    {
        // Summing in double keeps two huge floats from overflowing before the halving.
        return QVector3D(float((double(m_min.x()) + m_max.x()) * 0.5), float((double(m_min.y()) + m_max.y()) * 0.5),
                         float((double(m_min.z()) + m_max.z()) * 0.5));
    }
    QVector3D extent() const { return m_extent; }
    std::vector<QVector3D> corners() const;

    // Handle state, written by the view and the container.
    void setHandleScale(double scale) { m_handleScale = scale; }
    double handleScale() const { return m_handleScale; }
    void setEyePosition(const QVector3D &eye) { m_eyePosition = eye; }
    QVector3D eyePosition() const { return m_eyePosition; }
    void setHandleHovered(bool on) { m_handleHovered = on; }
    bool isHandleHovered() const { return m_handleHovered; }
    void clearHandleHover() { m_handleHovered = false; }
    void setHandleDragging(bool on) { m_handleDragging = on; }
    bool isHandleDragging() const { return m_handleDragging; }
    void setSelected(bool on) { m_selected = on; }
    bool isSelected() const { return m_selected; }

private:
    QVector3D m_min{-1, -1, -1};
    QVector3D m_max{1, 1, 1};
    QVector3D m_extent;
    double m_handleScale = 1.0;
    QVector3D m_eyePosition;
    bool m_handleHovered = false;
    bool m_handleDragging = false;
    bool m_selected = false;
};
