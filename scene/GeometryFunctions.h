#pragma once
// Stateless geometry helpers shared by the scene objects, the drawable object
// and the build-plate view. Single precision, except the projection helpers,
// which work in double as GLU does.
#include <QMatrix4x4>
#include <QRect>
#include <QVector3D>
#include <QVector4D>
#include <array>
#include <vector>

QVector3D transformPoint(const QVector3D &p, const QMatrix4x4 &m);
std::vector<QVector3D> transformPoints(const QMatrix4x4 &m, std::vector<QVector3D> points);
// A direction turned by the matrix (its translation left out), of unit length.
QVector3D transformNormal(const QVector3D &n, const QMatrix4x4 &m);
std::vector<QVector3D> transformNormals(const QMatrix4x4 &m, std::vector<QVector3D> normals);
std::vector<QVector3D> centerPoints(std::vector<QVector3D> points, QVector3D &min, QVector3D &max);
// The centre of the points' box, the one centerPoints moves to the origin;
// min and max become the box's corners (all zero for no points).
QVector3D boxCentre(const std::vector<QVector3D> &points, QVector3D &min, QVector3D &max);
QVector3D boxCentre(const QVector3D *points, std::size_t count, QVector3D &min, QVector3D &max);
// Moves every point by -offset.
void subtractFromPoints(std::vector<QVector3D> &points, const QVector3D &offset);
QVector3D midpoint(const QVector3D &a, const QVector3D &b);
std::vector<QVector3D> reverseTriangles(std::vector<QVector3D> points);
QVector4D planeFromPoints(const QVector3D &p0, const QVector3D &p1, const QVector3D &p2);
QMatrix4x4 shadowProjectionMatrix(const QVector4D &plane, const QVector4D &light);

// Window coordinates (x, y from the viewport's lower-left corner, z depth 0..1)
// as gluProject computes them. A point that projects to w = 0 gives (0,0,0)
// and *ok false.
QVector3D projectToScreen(const QVector3D &p, const QMatrix4x4 &projection, const QMatrix4x4 &modelView,
                          const QRect &viewport, bool *ok = nullptr);
// Object coordinates of a window point as gluUnProject computes them. A
// singular matrix or w = 0 gives (0,0,0) and *ok false.
QVector3D unprojectFromScreen(const QVector3D &w, const QMatrix4x4 &projection, const QMatrix4x4 &modelView,
                              const QRect &viewport, bool *ok = nullptr);

// Hit of the ray with the plane of the triangle (edges not tested). A plane
// behind the origin, or a ray parallel to it, gives the origin itself.
QVector3D intersectRayTrianglePlane(const QVector3D &p0, const QVector3D &p1, const QVector3D &p2,
                                    const QVector3D &origin, const QVector3D &direction);

std::array<double, 16> matrixToGlDoubles(const QMatrix4x4 &m);
