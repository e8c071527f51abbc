#pragma once

#include <QOpenGLWidget>

// The 3D build-plate view.
class openGLWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit openGLWidget(QWidget *parent = nullptr);

signals:
    // Emitted once, at the end of the OpenGL set-up: start-up files may load.
    void openGLIsInitialize();

protected:
    void initializeGL() override;
    void paintGL() override;
};
