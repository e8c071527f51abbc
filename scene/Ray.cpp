/*
 * Builds a pick ray that starts at the near-plane point, so hit distances count from there, and
 * keeps both matrices and the viewport for projecting points back to the screen.
 */
#include "Ray.h"

#include "GeometryFunctions.h"

Ray::Ray(float cursorX, float cursorY, const QMatrix4x4 &modelView, const QMatrix4x4 &projection,
         const QRect &viewport_)
    : projectionMatrix(projection), viewMatrix(modelView), viewport(viewport_), screenX(cursorX), screenY(cursorY)
{
    nearPoint = unprojectFromScreen(QVector3D(cursorX, cursorY, 0.0f), projection, modelView, viewport);
    farPoint = unprojectFromScreen(QVector3D(cursorX, cursorY, 1.0f), projection, modelView, viewport);
    origin = nearPoint;
    direction = (farPoint - nearPoint).normalized();
}
