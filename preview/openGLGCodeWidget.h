#pragma once

#include <QOpenGLWidget>

// The toolpath preview view.
class openGLGCodeWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit openGLGCodeWidget(QWidget *parent = nullptr);
};
