#pragma once
// Hit record and the point-in-triangle, quad and box tests that scene objects
// and the view's manipulators share.
#include <QLineF>
#include <QMatrix4x4>
#include <QRectF>
#include <QVector3D>

class Collision
{
public:
    // p is expected in the triangle's plane; edges and corners count as inside.
    bool intersectTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &p);
    bool intersectQuad(const QVector3D &q0, const QVector3D &q1, const QVector3D &q2, const QVector3D &q3,
                       const QVector3D &p);
    bool intersectBox(const QVector3D &cornerA, const QVector3D &cornerB, const QVector3D &origin,
                      const QVector3D &direction, const QMatrix4x4 &m);

    float hitDistance = 0;  // 0 means none
    QVector3D hitPoint;
    QVector3D rayOrigin;
};

// True when both ends lie in the rectangle or the segment crosses an edge.
bool lineIntersectsRect(const QRectF &rect, const QLineF &line);

// Within-edges test used by the collision record and the mesh picks alike.
bool pointInTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &p);
