#include "preview/openGLGCodeWidget.h"

openGLGCodeWidget::openGLGCodeWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
}
