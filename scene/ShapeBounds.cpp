/*
 * Lists the box's eight corners: four at the min y, then four at the max y in the same order.
 */
#include "ShapeBounds.h"

std::vector<QVector3D> ShapeBounds::corners() const
{
    const QVector3D &a = m_min, &b = m_max;
    return {QVector3D(a.x(), a.y(), a.z()), QVector3D(a.x(), a.y(), b.z()), QVector3D(b.x(), a.y(), b.z()),
            QVector3D(b.x(), a.y(), a.z()), QVector3D(a.x(), b.y(), a.z()), QVector3D(a.x(), b.y(), b.z()),
            QVector3D(b.x(), b.y(), b.z()), QVector3D(b.x(), b.y(), a.z())};
}
