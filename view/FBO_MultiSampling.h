#pragma once
// Off-screen target of one preview picture: a multisampled framebuffer
// resolved into a plain one (or the plain one alone), read back as RGBA.
// Every framebuffer and renderbuffer it made is deleted with it.
#include <QImage>
#include <QOpenGLExtraFunctions>
#include <vector>

class FBO_MultiSampling
{
public:
    explicit FBO_MultiSampling(QOpenGLExtraFunctions *gl) : m_gl(gl) {}
    ~FBO_MultiSampling();
    FBO_MultiSampling(const FBO_MultiSampling &) = delete;
    FBO_MultiSampling &operator=(const FBO_MultiSampling &) = delete;

    // 0, or -1 when the framebuffer to draw into could not be made.
    int setup(int width, int height, int samples);
    void bind();
    void release();
    // Bottom row first, as GL stores it.
    void readPixels(QImage &image, bool withDepth);
    void freeBuffers();

private:
    void createFBO_MultiSampling();
    void createFBO();
    void deleteGlObjects();

    QOpenGLExtraFunctions *m_gl;
    GLuint m_msFramebuffer = 0, m_msColour = 0, m_msDepth = 0;
    GLuint m_framebuffer = 0, m_colour = 0, m_depth = 0;
    int m_width = 0, m_height = 0, m_samples = 4;
    std::vector<unsigned char> m_colourBuffer;
    std::vector<float> m_depthBuffer;
};
