#pragma once
// Makes one OpenGL texture from an image or an image file. The object does
// not own the texture it made. Needs a current context.
#include <QObject>
#include <QOpenGLFunctions>

class QImage;

class GenerateTex : public QObject, protected QOpenGLFunctions
{
public:
    GenerateTex();

    bool createFromImage(const QImage &image);
    bool loadFromFile(const QString &path);
    unsigned textureId() const { return m_id; }

private:
    GLuint m_id = 0;
};
