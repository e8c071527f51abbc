#include "scene/gl/GenerateTex.h"

#include <QDebug>
#include <QImage>

GenerateTex::GenerateTex()
{
    initializeOpenGLFunctions();
}

bool GenerateTex::createFromImage(const QImage &image)
{
    // RGBA bytes, rows bottom-up: the layout glTexImage2D expects.
    const QImage gl = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, gl.width(), gl.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, gl.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return m_id != 0;
}

bool GenerateTex::loadFromFile(const QString &path)
{
    QImage image;
    if (!image.load(path)) {
        qDebug() << "Could not load image";
        return false;
    }
    return createFromImage(image);
}
