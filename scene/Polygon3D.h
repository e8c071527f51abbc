#pragma once
// An ordered point list; the readers use three-point polygons for facet normals.
#include <QVector3D>
#include <vector>

struct Polygon3D
{
    Polygon3D() = default;
    Polygon3D(const QVector3D &a, const QVector3D &b, const QVector3D &c) : points{a, b, c} {}

    // Unit normal of the first three points; zero for fewer points or a
    // degenerate triangle.
    QVector3D normal() const
    {
        if (points.size() < 3)
            return QVector3D();
        return QVector3D::crossProduct(points[1] - points[0], points[2] - points[0]).normalized();
    }

    std::vector<QVector3D> points;
};
