/*
 * Declares a drawable made of lines only, whose dimensions and tip position are turned into
 * vertices when updateData runs, not when they are set.
 */
#pragma once

#include "preview/ShaderDrawable.h"

#include <QColor>
#include <QVector3D>

// A wire-frame nozzle (a cylinder on a cone) standing on a tip position.
// Lengths in millimetres.
class ToolDrawer : public ShaderDrawable
{
public:
    ToolDrawer();

    void setDiameter(double value);
    void setLength(double value);
    void setTipAngle(double degrees);
    void setToolPosition(const QVector3D &tip);
    void setColor(const QColor &value) { color = value; }

    double getDiameter() const { return diameter; }
    double getLength() const { return length; }
    double getConeHeight() const { return coneHeight; }
    double getTipAngle() const { return tipAngle; }
    QVector3D toolPosition() const { return position; }
    QColor getColor() const { return color; }

    bool updateData() override;

private:
    void circleVertices(const QVector3D &centre, double radius, int segments, const QVector3D &colour);

    double diameter = 3;
    double length = 15;
    // Derived in setTipAngle, with no setter of its own; 0 stands for a plain cylinder.
    double coneHeight = 0;
    QVector3D position{0, 0, 0};
    // Full angle at the tip, in degrees.
    double tipAngle = 0;
    // Invalid until set, which updateData draws as black.
    QColor color;
};
