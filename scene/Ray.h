#pragma once
// The build-plate view's pick record for one cursor position. Pickers read
// it and never change it.
#include <QMatrix4x4>
#include <QRect>
#include <QVector3D>

struct Ray
{
    Ray() = default;
    // Unprojects the cursor (y counted from the viewport's bottom) at window
    // depth 0 (near point) and 1 (far point).
    Ray(float cursorX, float cursorY, const QMatrix4x4 &modelView, const QMatrix4x4 &projection,
        const QRect &viewport);

    QVector3D nearPoint;
    QVector3D farPoint;
    QVector3D origin;
    QVector3D direction;
    QMatrix4x4 projectionMatrix;
    QMatrix4x4 viewMatrix;  // the model-view matrix the ray was built from
    QRect viewport;
    float screenX = 0;
    float screenY = 0;
};
