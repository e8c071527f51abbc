/*
 * Draws off screen and reads the result back into memory. setup makes a plain framebuffer and, for
 * samples above 0, a multisampled one; bind directs drawing to the multisampled one if there is
 * one, and readPixels resolves it into the plain one before reading. The calls go in the order
 * setup, bind, draw, readPixels, copy the image, freeBuffers, with the context that setup ran in
 * current for all the GL work.
 */
#include "view/FBO_MultiSampling.h"

#include <QDebug>
#include <QOpenGLContext>

// Destroy this with its context current, and only after copying any image from readPixels, since
// the pixels go with it.
FBO_MultiSampling::~FBO_MultiSampling()
{
    freeBuffers();
    deleteGlObjects();
}

void FBO_MultiSampling::deleteGlObjects()
{
    // GL calls need a current context; without one the names are not deleted here and last until
    // their context or share group goes.
    if (!QOpenGLContext::currentContext())
        return;
    const GLuint framebuffers[2] = {m_msFramebuffer, m_framebuffer};
    const GLuint renderbuffers[4] = {m_msColour, m_msDepth, m_colour, m_depth};
    // GL ignores names that are 0, so the unused multisampled set needs no test.
    m_gl->glDeleteFramebuffers(2, framebuffers);
    m_gl->glDeleteRenderbuffers(4, renderbuffers);
    m_msFramebuffer = m_msColour = m_msDepth = m_framebuffer = m_colour = m_depth = 0;
}

// Call once per object, because the create methods overwrite the stored names without deleting
// earlier ones. For samples above 0, a zero width or height leaves m_msFramebuffer at 0 and gives
// -1; an incomplete framebuffer is only logged.
int FBO_MultiSampling::setup(int width, int height, int samples)
{
    m_width = width;
    m_height = height;
    m_samples = samples;
    if (samples > 0)
        createFBO_MultiSampling();
    createFBO();
    return (samples > 0 ? m_msFramebuffer : m_framebuffer) == 0 ? -1 : 0;
}

void FBO_MultiSampling::createFBO_MultiSampling()
{
    if (m_width == 0 || m_height == 0) {
        qDebug() << "FBO_MultiSampling::createFBO_MultiSampling() : [Error] FBO_MultiSampling not initialize size!!!";
        return;
    }
    m_gl->glGenFramebuffers(1, &m_msFramebuffer);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_msFramebuffer);
    m_gl->glGenRenderbuffers(1, &m_msColour);
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, m_msColour);
    m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_RGBA8, m_width, m_height);
    m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_msColour);
    m_gl->glGenRenderbuffers(1, &m_msDepth);
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, m_msDepth);
    // The sample count must match the colour buffer's for a complete framebuffer, and the format
    // must match the plain depth buffer's for the depth blit in readPixels.
    m_gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_DEPTH24_STENCIL8, m_width, m_height);
    m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_msDepth);
    if (m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        qDebug() << "ERROR::FRAMEBUFFER:: Framebuffer is not complete!";
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // The context's default framebuffer need not be 0 under Qt, so its name is asked for.
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, QOpenGLContext::currentContext()->defaultFramebufferObject());
}

// Needed with multisampling too, since glReadPixels cannot read from a multisampled framebuffer.
void FBO_MultiSampling::createFBO()
{
    m_gl->glGenFramebuffers(1, &m_framebuffer);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl->glGenRenderbuffers(1, &m_colour);
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
    m_gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
    m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    m_gl->glGenRenderbuffers(1, &m_depth);
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    m_gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_width, m_height);
    m_gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    if (m_gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        qDebug() << "ERROR::FRAMEBUFFER:: Framebuffer is not complete!";
    m_gl->glBindRenderbuffer(GL_RENDERBUFFER, 0);
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, QOpenGLContext::currentContext()->defaultFramebufferObject());
}

void FBO_MultiSampling::bind()
{
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_samples > 0 ? m_msFramebuffer : m_framebuffer);
}

void FBO_MultiSampling::release()
{
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, QOpenGLContext::currentContext()->defaultFramebufferObject());
}

void FBO_MultiSampling::readPixels(QImage &image, bool withDepth)
{
    // Images from an earlier call point into the old buffer and must not be used from here on.
    freeBuffers();
    m_colourBuffer.assign(std::size_t(m_width) * std::size_t(m_height) * 4, 0);
    if (m_samples > 0) {
        m_gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_msFramebuffer);
        m_gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
        if (m_gl->glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE
            || m_gl->glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            qDebug() << "The frame buffer status is not complete!";
            // Leaves image as the caller passed it.
            release();
            return;
        }
        // Resolving needs source and target rectangles of equal size, and depth may only be copied
        // with GL_NEAREST.
        m_gl->glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (withDepth)
            m_gl->glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_DEPTH_BUFFER_BIT,
                                    GL_NEAREST);
    }
    m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // Rows come without padding, matching the m_width * 4 stride given to QImage. The setting
    // stays in the context afterwards.
    m_gl->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    m_gl->glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, m_colourBuffer.data());
    if (withDepth) {
        m_depthBuffer.assign(std::size_t(m_width) * std::size_t(m_height), 0.0f);
        m_gl->glReadPixels(0, 0, m_width, m_height, GL_DEPTH_COMPONENT, GL_FLOAT, m_depthBuffer.data());
        // Depth 1.0 is the far end of the range, the usual clear value, so pixels left at it
        // become transparent. Pixel 5 has its alpha at byte 5 * 4 + 3 = 23.
        for (std::size_t i = 0; i < m_depthBuffer.size(); ++i)
            if (m_depthBuffer[i] >= 1.0f)
                m_colourBuffer[i * 4 + 3] = 0;
    }
    release();
    // The image wraps the read-back buffer; the caller copies it before
    // freeBuffers.
    image = QImage(m_colourBuffer.data(), m_width, m_height, m_width * 4, QImage::Format_RGBA8888);
}

void FBO_MultiSampling::freeBuffers()
{
    // clear alone keeps the capacity; shrink_to_fit asks for the memory back, which counts for
    // large pictures.
    m_colourBuffer.clear();
    m_colourBuffer.shrink_to_fit();
    m_depthBuffer.clear();
    m_depthBuffer.shrink_to_fit();
}
