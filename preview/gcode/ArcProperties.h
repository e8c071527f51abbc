#pragma once

#include <QVector3D>

// Geometry of one G2/G3 move, held inside the PointSegment that ends the move.
struct ArcProperties
{
    bool clockwise = false;   // G2 true, G3 false
    double radius = 0.0;      // millimetres once the point is converted
    bool hasCenter = false;   // the centre below is set
    QVector3D center;
};
