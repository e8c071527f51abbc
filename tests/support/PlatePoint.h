#pragma once
// Where the build-plate view draws a plate point, in the view's own pixels:
// the place a user clicks to reach what lies there.

#include "view/openGLWidget.h"

#include <QPoint>
#include <QVector3D>
#include <QVector4D>

inline QPoint widgetPointOf(const openGLWidget *view, const QVector3D &plate)
{
    const QVector4D clip = view->projectionMatrix() * view->viewMatrix() * QVector4D(plate, 1);
    const QVector3D ndc = clip.toVector3D() / clip.w();
    return QPoint(int((ndc.x() * 0.5f + 0.5f) * view->width()),
                  int(view->height() - (ndc.y() * 0.5f + 0.5f) * view->height()));
}
