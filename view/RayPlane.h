#pragma once
// Plain picking geometry shared by the view and the toolpath preview.
#include <QVector3D>

struct Ray3D
{
    Ray3D() = default;
    // The ray through two points, or from a point along a direction.
    Ray3D(const QVector3D &from, const QVector3D &second, bool isDirection)
        : origin(from), direction(isDirection ? second : second - from)
    {
    }
    QVector3D origin;
    QVector3D direction;  // not normalised
};

struct Plane
{
    Plane() = default;
    Plane(const QVector3D &p, const QVector3D &n) : point(p), normal(n) {}
    QVector3D point;
    QVector3D normal;  // not normalised
};

// Hit of the ray's line with the plane; a plane behind the origin counts.
// A parallel ray gives false and a hit of (0, 0, 0).
bool intersectRayPlane(const Plane &plane, const Ray3D &ray, QVector3D &hit);
