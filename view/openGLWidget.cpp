#include "view/openGLWidget.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

openGLWidget::openGLWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
}

void openGLWidget::initializeGL()
{
    emit openGLIsInitialize();
}

void openGLWidget::paintGL()
{
    QOpenGLFunctions *gl = context()->functions();
    gl->glClearColor(0.93f, 0.94f, 0.95f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
