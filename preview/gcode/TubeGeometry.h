#pragma once

#include <QVector3D>
#include <QVector>
#include <QtGlobal>

// Geometry of the preview's tubes: a ring of cross-section points at each
// point of a polyline, mitred at inner points, joined ring to ring by quads.
// Open at both ends. With 4 sides the cross-section is a diamond.

// N points of a ring of half-width a and half-height b around centre, standing
// across direction.
QVector<QVector3D> makeRing(float a, float b, int sides, const QVector3D &centre, const QVector3D &direction);
// The ring at an inner point, across the bisector, widened by the mitre factor
// 1/sin(angle/2), at most 3.
QVector<QVector3D> makeJointRing(float r, int sides, const QVector3D &current, const QVector3D &previous,
                                 const QVector3D &next);
// 4*N indices joining ring A (earlier) to ring B (later).
QVector<int> makeRingQuads(int sides, int previousBase, int nextBase);
// Clears the outputs, then fills n*N positions and normals and 4*N*(n-1)
// indices for points (n >= 2, no two consecutive equal).
void makeTube(float r, int sides, QVector<QVector3D> points, QVector<QVector3D> &positions,
              QVector<QVector3D> &normals, QVector<int> &indices, int base);

// makeTube's work appended straight to a mesh's arrays (no intermediate
// copies); base is the vertex count the mesh held before. Returns the number
// of vertices appended.
int appendTube(float r, int sides, const QVector3D *points, int count, QVector<QVector3D> &positions,
               QVector<QVector3D> &normals, QVector<quint32> &indices, quint32 base);

// The quad indices appendTube writes for `count` bands (the quads between two
// rings) of one tube whose first vertex is `base`, from band `first` on, in
// the same order. Returns the end of what was written (4 * sides * count
// indices).
quint32 *writeTubeBands(int sides, int first, int count, quint32 base, quint32 *out);
