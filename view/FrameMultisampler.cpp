#include "view/FrameMultisampler.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLWidget>
#include <QTimer>

FrameMultisampler::FrameMultisampler(QOpenGLWidget *view, int samples)
    : QObject(view)
    , m_view(view)
    , m_samples(samples)
{
}

// Without a current context the framebuffer's names are freed with the
// context's share group.
FrameMultisampler::~FrameMultisampler() = default;

FrameMultisampler *FrameMultisampler::of(QOpenGLWidget *view)
{
    return view->findChild<FrameMultisampler *>(QString(), Qt::FindDirectChildrenOnly);
}

void FrameMultisampler::beginFrame()
{
    m_frameBound = false;
    if (m_samples <= 0 || !QOpenGLFramebufferObject::hasOpenGLFramebufferBlit())
        return;
    if (!m_firstFrameDrawn) {
        m_firstFrameDrawn = true;
        QTimer::singleShot(0, m_view, [view = m_view] { view->update(); });
        return;
    }
    const QSize size = m_view->size() * m_view->devicePixelRatioF();
    if (!m_target || m_target->size() != size) {
        m_target.reset();
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(m_samples);
        m_target = std::make_unique<QOpenGLFramebufferObject>(size, format);
        if (!m_target->isValid()) {
            // Plain frames from here on rather than none.
            m_target.reset();
            m_samples = 0;
            return;
        }
    }
    m_frameBound = m_target->bind();
}

void FrameMultisampler::endFrame()
{
    if (!m_frameBound)
        return;
    m_frameBound = false;
    const QRect area(QPoint(0, 0), m_target->size());
    QOpenGLFramebufferObject::blitFramebuffer(nullptr, area, m_target.get(), area, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    m_target->release();
}

void FrameMultisampler::releaseTarget()
{
    m_target.reset();
}
