/*
 * Meets rays and segments with flat shapes and keeps the nearest ray hit. The box test puts its
 * corners through the matrix, finds where the ray meets each face's plane and passes that point
 * through the quad test to the triangle test, which alone writes the hit record. rayOrigin has to
 * be set, and hitDistance be 0, before the first test on a record.
 */
#include "Collision.h"

#include "GeometryFunctions.h"

bool pointInTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &p)
{
    // Each edge is compared with the triangle's own normal, so either winding works. For a
    // (0,0,0), b (2,0,0), c (0,2,0) the point (2,2,0) gives -16 at edge b-c and is outside.
    const QVector3D n = QVector3D::crossProduct(b - a, c - a);
    // Written as "not below zero" fails for NaN, which must count as outside.
    return QVector3D::dotProduct(n, QVector3D::crossProduct(b - a, p - a)) >= 0.0f
        && QVector3D::dotProduct(n, QVector3D::crossProduct(c - b, p - b)) >= 0.0f
        && QVector3D::dotProduct(n, QVector3D::crossProduct(a - c, p - c)) >= 0.0f;
}

bool Collision::intersectTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &p)
{
    if (!pointInTriangle(a, b, c, p))
        return false;
    const float d = (p - rayOrigin).length();
    if (hitDistance == 0.0f || d < hitDistance) {
        hitDistance = d;
        hitPoint = p;
    }
    // A farther hit still returns true; it just leaves the record alone.
    return true;
}

bool Collision::intersectQuad(const QVector3D &q0, const QVector3D &q1, const QVector3D &q2, const QVector3D &q3,
                              const QVector3D &p)
{
    // The corners must run round the outline, because q0-q2 is the shared diagonal.
    const bool first = intersectTriangle(q0, q1, q2, p);
    const bool second = intersectTriangle(q2, q3, q0, p);
    return first || second;
}

bool Collision::intersectBox(const QVector3D &A, const QVector3D &B, const QVector3D &origin,
                             const QVector3D &direction, const QMatrix4x4 &m)
{
    const QVector3D c[8] = {
        transformPoint(QVector3D(A.x(), A.y(), A.z()), m), transformPoint(QVector3D(A.x(), A.y(), B.z()), m),
        transformPoint(QVector3D(B.x(), A.y(), B.z()), m), transformPoint(QVector3D(B.x(), A.y(), A.z()), m),
        transformPoint(QVector3D(B.x(), B.y(), A.z()), m), transformPoint(QVector3D(A.x(), B.y(), A.z()), m),
        transformPoint(QVector3D(A.x(), B.y(), B.z()), m), transformPoint(QVector3D(B.x(), B.y(), B.z()), m)};
    static const int faces[6][4] = {{0, 1, 2, 3}, {1, 2, 7, 6}, {0, 1, 6, 5},
                                    {0, 5, 4, 3}, {3, 2, 7, 4}, {4, 5, 6, 7}};
    bool hit = false;
    // Does not stop at the first hit, as a later face may be nearer.
    for (const auto &f : faces) {
        const QVector3D p = intersectRayTrianglePlane(c[f[0]], c[f[1]], c[f[2]], origin, direction);
        if (intersectQuad(c[f[0]], c[f[1]], c[f[2]], c[f[3]], p))
            hit = true;
    }
    return hit;
}

bool lineIntersectsRect(const QRectF &rect, const QLineF &line)
{
    auto contains = [&rect](const QPointF &p) {
        return p.x() >= rect.left() && p.x() <= rect.right() && p.y() >= rect.top() && p.y() <= rect.bottom();
    };
    // A segment wholly inside crosses no edge, so it needs its own test.
    if (contains(line.p1()) && contains(line.p2()))
        return true;
    const QLineF edges[4] = {QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
                             QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    for (const QLineF &e : edges)
        if (line.intersects(e, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}
