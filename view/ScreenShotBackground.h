#pragma once
// Full-frame background quad of the preview pictures: a texture, or solid
// red while none is set.
#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLShaderProgram>
#include <QVector4D>

class QOpenGLFunctions;

class ScreenShotBackground
{
public:
    explicit ScreenShotBackground(QOpenGLFunctions *gl);
    ~ScreenShotBackground();
    ScreenShotBackground(const ScreenShotBackground &) = delete;
    ScreenShotBackground &operator=(const ScreenShotBackground &) = delete;

    // Replaces the texture with the image.
    void setImage(const QImage &image);
    GLuint createTexture(const QImage &image);
    void draw();
    GLuint textureId() const { return m_texture; }

private:
    QOpenGLFunctions *m_gl;
    QOpenGLShaderProgram m_program;
    QMatrix4x4 m_mvp;
    QVector4D m_colour{1, 0, 0, 1};
    GLuint m_texture = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_texCoordBuffer = 0;
};
