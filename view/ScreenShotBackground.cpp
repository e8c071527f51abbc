/*
 * Draws one textured or plain quad that fills the frame. The constructor builds the program,
 * matrix and buffers, setImage() swaps the texture, and draw() picks texture or colour by whether
 * a texture id is held. Construction, setImage(), draw() and destruction all make GL calls, so
 * each needs the context current.
 */
#include "view/ScreenShotBackground.h"

#include <QDebug>
#include <QOpenGLFunctions>

ScreenShotBackground::ScreenShotBackground(QOpenGLFunctions *gl)
    : m_gl(gl)
{
    QMatrix4x4 ortho, look;
    // The quad spans -5 to 5 both ways and lies 5 from the eye, between near 1 and far 100, so it
    // covers the viewport exactly whatever its aspect ratio.
    ortho.ortho(-5, 5, -5, 5, 1, 100);
    look.lookAt(QVector3D(0, 0, 5), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    m_mvp = ortho * look;
    const char *vertex = "uniform mat4 u_MVPMatrix; attribute vec3 a_Position; attribute vec2 a_TextureCoord; "
                         "varying vec2 texCoord; \n"
                         "void main(){ \n"
                         " texCoord = a_TextureCoord; \n"
                         "gl_Position = u_MVPMatrix * vec4(a_Position, 1.0); \n"
                         "}";
    const char *fragment = "uniform sampler2D u_Texture; uniform vec4 u_Color; uniform float u_UseTexture; "
                           "varying vec2 texCoord; \n"
                           "void main(){ \n"
                           " vec4 outFragColor; \n"
                           "if ( u_UseTexture > 0.5 ) { outFragColor = texture2D(u_Texture, texCoord); } \n"
                           "else { outFragColor = u_Color; } \n"
                           "gl_FragColor = outFragColor; \n"
                           "}";
    // Cacheable, as the view's own programs: compiled at the link, or loaded
    // from Qt's disk cache on a later start.
    bool ok = true;
    // A shader or link error is only logged and the construction goes on; draw() then returns
    // early when the program cannot be bound.
    if (!m_program.addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, vertex)) {
        qDebug() << "ScreenShotBackground :: BackgroundProgram : Vertex shader got error. \n\n";
        ok = false;
    }
    if (!m_program.addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, fragment)) {
        qDebug() << "ScreenShotBackground :: BackgroundProgram : Fragment shader got error. \n\n";
        ok = false;
    }
    if (!m_program.link()) {
        qDebug() << "ScreenShotBackground :: Could not link shader program:" << m_program.log();
        ok = false;
    }
    if (ok)
        qDebug() << "ScreenShotBackground :: Shader program all compile success!!!";
    // Two triangles sharing the diagonal from (-5, -5) to (5, 5); the texture coordinates follow
    // in the same vertex order, with (0, 0) at bottom left.
    const GLfloat positions[18] = {-5, -5, 0, 5, -5, 0, 5, 5, 0, -5, -5, 0, 5, 5, 0, -5, 5, 0};
    const GLfloat coords[12] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    m_gl->glGenBuffers(1, &m_vertexBuffer);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    m_gl->glBufferData(GL_ARRAY_BUFFER, sizeof positions, positions, GL_STATIC_DRAW);
    m_gl->glGenBuffers(1, &m_texCoordBuffer);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_texCoordBuffer);
    m_gl->glBufferData(GL_ARRAY_BUFFER, sizeof coords, coords, GL_STATIC_DRAW);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

ScreenShotBackground::~ScreenShotBackground()
{
    if (m_texture)
        m_gl->glDeleteTextures(1, &m_texture);
    m_gl->glDeleteBuffers(1, &m_vertexBuffer);
    m_gl->glDeleteBuffers(1, &m_texCoordBuffer);
}

void ScreenShotBackground::setImage(const QImage &image)
{
    // The old texture goes first and its id is zeroed, so a null image leaves none and draw()
    // falls back to the plain colour.
    if (m_texture) {
        m_gl->glDeleteTextures(1, &m_texture);
        m_texture = 0;
    }
    m_texture = createTexture(image);
}

// The caller owns the returned texture; 0 means the image was null.
GLuint ScreenShotBackground::createTexture(const QImage &image)
{
    if (image.isNull())
        return 0;
    // GL byte order, bottom row first.
    const QImage gl = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    GLuint id = 0;
    m_gl->glGenTextures(1, &id);
    m_gl->glBindTexture(GL_TEXTURE_2D, id);
    // Four bytes a pixel keep each row a multiple of four, which matches GL's default unpack
    // alignment.
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, gl.width(), gl.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       gl.constBits());
    // GL's default minifying filter expects mipmaps; none are made here, so without this the
    // texture would be incomplete.
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

void ScreenShotBackground::draw()
{
    if (!m_program.bind())
        return;
    const int position = m_program.attributeLocation("a_Position");
    const int texCoord = m_program.attributeLocation("a_TextureCoord");
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    m_program.enableAttributeArray(position);
    // The attribute takes its data from the buffer bound at this call, so each bind must come
    // before its own setAttributeBuffer().
    m_program.setAttributeBuffer(position, GL_FLOAT, 0, 3);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_texCoordBuffer);
    m_program.enableAttributeArray(texCoord);
    m_program.setAttributeBuffer(texCoord, GL_FLOAT, 0, 2);
    m_program.setUniformValue("u_MVPMatrix", m_mvp);
    m_program.setUniformValue("u_Color", m_colour);
    m_program.setUniformValue("u_UseTexture", m_texture ? 1.0f : 0.0f);
    // The sampler takes a texture unit number, not a texture id; 0 matches GL_TEXTURE0 below.
    m_program.setUniformValue("u_Texture", 0);
    if (m_texture) {
        m_gl->glActiveTexture(GL_TEXTURE0);
        m_gl->glBindTexture(GL_TEXTURE_2D, m_texture);
    }
    m_gl->glDrawArrays(GL_TRIANGLES, 0, 6);
    if (m_texture)
        m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_program.disableAttributeArray(position);
    m_program.disableAttributeArray(texCoord);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_program.release();
}
