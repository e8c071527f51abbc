#pragma once
// Multisampling of a GL view's frames on screen, done in the view's paint:
// each frame is drawn into a multisampled framebuffer of the view's size and
// resolved into the view's own one. The frames are drawn plain until that
// framebuffer exists: the storage of a multisampled framebuffer of window
// size takes a software renderer a good part of a second to make (and more
// on busy cores), so it is made on a worker of its own, in a context that
// shares the view's, and the next paint after it is ready adopts it. The
// very first frame is plain in any case, and the window appears sooner. A
// child of the view, found by of().
#include <QObject>
#include <QSize>
#include <QtGui/qopengl.h>

#include <functional>
#include <memory>

class QOpenGLWidget;
class QThread;

class FrameMultisampler : public QObject
{
    Q_OBJECT

public:
    FrameMultisampler(QOpenGLWidget *view, int samples);
    // Waits for a storage under way, whose context shares the view's.
    ~FrameMultisampler() override;

    // The view's multisampler, or null when its frames are drawn plain.
    static FrameMultisampler *of(QOpenGLWidget *view);

    // With the view's context current, in its paint: binds the multisampled
    // target for this frame, or leaves the view's framebuffer bound. A
    // target made meanwhile is taken up only when `takeNewTarget`: a view
    // whose frame goes on with a dear picture kept in its own framebuffer
    // takes it up when it begins a picture anew.
    void beginFrame(bool takeNewTarget = true);
    // With the view's context current, ahead of the frames: starts making
    // the target of the view's present size beside the window, when none is
    // made or under way. True once a frame would find it ready (or when the
    // view's frames are plain): drawing made ahead of the frames, which the
    // renderer builds for the target drawn into, then matches theirs.
    bool prepare();
    // Waits for a target's storage under way beside the window.
    void waitForTarget();
    // Resolves the frame into the view's framebuffer and binds that again.
    void endFrame();
    // With the view's context current, between paints: binds the target the
    // last frame was drawn into, for more drawing into the same picture.
    void bindTarget();
    // Frees the framebuffer while the view's context is current.
    void releaseTarget();

    int samples() const { return m_samples; }
    bool multisampling() const { return m_target.framebuffer != 0; }
    // This frame is drawn into the multisampled target, which keeps what
    // earlier paints drew into it.
    bool frameBound() const { return m_frameBound; }
    // The last frame ended was drawn into the target: smoothed.
    bool lastFrameSmoothed() const { return m_lastFrameSmoothed; }
    // This frame is the first drawn into its target: nothing drawn before is
    // in it.
    bool targetNew() const { return m_targetNew; }
    // The worker making a target's storage, or null.
    QThread *storageWorker() const;

    // Test seam: run on the thread that makes a target's storage, just
    // before it makes it.
    static void setStorageHook(std::function<void()> hook);

private:
    struct Target
    {
        GLuint framebuffer = 0, colour = 0, depth = 0;
        QSize size;
    };
    struct Storage;

    bool targetReady(const QSize &size) const;
    void adoptOrRequest(const QSize &size, bool adopt);
    bool startStorage(const QSize &size);
    void makeStorageHere(const QSize &size);
    bool attach(GLuint colour, GLuint depth, const QSize &size);
    void deleteNames(GLuint framebuffer, GLuint colour, GLuint depth);
    void stopUsing();

    QOpenGLWidget *m_view;
    int m_samples;
    bool m_firstFrameDrawn = false;
    bool m_frameBound = false;
    bool m_targetNew = false;
    bool m_lastFrameSmoothed = false;
    Target m_target;
    std::unique_ptr<Storage> m_storage;
};
