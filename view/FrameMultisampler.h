#pragma once
// Multisampling of a GL view's frames on screen, done in the view's paint:
// each frame is drawn into a multisampled framebuffer of the view's size and
// resolved into the view's own one. The first frame is drawn plain and the
// next one is requested at once: a multisampled framebuffer of window size
// takes long to make and to fill with a software renderer, and the window
// appears sooner without it. A child of the view, found by of().
#include <QObject>
#include <memory>

class QOpenGLFramebufferObject;
class QOpenGLWidget;

class FrameMultisampler : public QObject
{
    Q_OBJECT

public:
    FrameMultisampler(QOpenGLWidget *view, int samples);
    ~FrameMultisampler() override;

    // The view's multisampler, or null when its frames are drawn plain.
    static FrameMultisampler *of(QOpenGLWidget *view);

    // With the view's context current, in its paint: binds the multisampled
    // target for this frame, or leaves the view's framebuffer bound.
    void beginFrame();
    // Resolves the frame into the view's framebuffer and binds that again.
    void endFrame();
    // Frees the framebuffer while the view's context is current.
    void releaseTarget();

    int samples() const { return m_samples; }
    bool multisampling() const { return m_target != nullptr; }
    // This frame is drawn into the multisampled target, which keeps what
    // earlier paints drew into it.
    bool frameBound() const { return m_frameBound; }

private:
    QOpenGLWidget *m_view;
    int m_samples;
    bool m_firstFrameDrawn = false;
    bool m_frameBound = false;
    std::unique_ptr<QOpenGLFramebufferObject> m_target;
};
