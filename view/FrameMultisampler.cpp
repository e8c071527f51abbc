#include "view/FrameMultisampler.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLWidget>
#include <QThread>
#include <QTimer>

namespace {

std::function<void()> &storageHook()
{
    static std::function<void()> hook;
    return hook;
}

// Colour and combined depth-stencil storage of `size` with `samples`, in the
// current context, bound to nothing when it returns. False, with nothing
// left made, when the renderer could not make it.
bool makeRenderbuffers(QOpenGLExtraFunctions *gl, int samples, const QSize &size, GLuint &colour, GLuint &depth)
{
    if (storageHook())
        storageHook()();
    while (gl->glGetError() != GL_NO_ERROR) {
    }
    GLuint names[2] = {0, 0};
    gl->glGenRenderbuffers(2, names);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, names[0]);
    gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width(), size.height());
    gl->glBindRenderbuffer(GL_RENDERBUFFER, names[1]);
    gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.width(), size.height());
    gl->glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (gl->glGetError() != GL_NO_ERROR) {
        gl->glDeleteRenderbuffers(2, names);
        return false;
    }
    colour = names[0];
    depth = names[1];
    return true;
}

} // namespace

// A storage made beside the window: its context shares the view's, so the
// renderbuffers it makes are the view's too (framebuffers are not shared:
// the view's own is made around them in its paint).
struct FrameMultisampler::Storage
{
    QSize size;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QThread> thread;
    // Written by the worker, read once it has ended.
    GLuint colour = 0, depth = 0;

    ~Storage()
    {
        if (thread)
            thread->wait();
    }
};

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

void FrameMultisampler::setStorageHook(std::function<void()> hook)
{
    storageHook() = std::move(hook);
}

QThread *FrameMultisampler::storageWorker() const
{
    return m_storage ? m_storage->thread.get() : nullptr;
}

void FrameMultisampler::beginFrame(bool takeNewTarget)
{
    m_frameBound = m_targetNew = false;
    if (m_samples <= 0 || !QOpenGLFramebufferObject::hasOpenGLFramebufferBlit())
        return;
    const QSize size = m_view->size() * m_view->devicePixelRatioF();
    if (!m_firstFrameDrawn) {
        m_firstFrameDrawn = true;
        // A target made ahead for this size is taken at once.
        if (!targetReady(size)) {
            QTimer::singleShot(0, m_view, [view = m_view] { view->update(); });
            return;
        }
    }
    if (m_target.framebuffer && m_target.size != size)
        releaseTarget();
    if (!m_target.framebuffer) {
        adoptOrRequest(size, takeNewTarget);
        if (!m_target.framebuffer)
            return;
        m_targetNew = true;
    }
    m_view->context()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    m_frameBound = true;
}

bool FrameMultisampler::targetReady(const QSize &size) const
{
    return (m_target.framebuffer && m_target.size == size)
        || (m_storage && m_storage->size == size && m_storage->thread->isFinished());
}

bool FrameMultisampler::prepare()
{
    if (m_samples <= 0 || !QOpenGLFramebufferObject::hasOpenGLFramebufferBlit() || !m_view->context())
        return true;
    const QSize size = m_view->size() * m_view->devicePixelRatioF();
    if (targetReady(size))
        return true;
    if (!m_storage || m_storage->size != size) {
        if (m_storage && !m_storage->thread->isFinished())
            return false;
        adoptOrRequest(size, false);
    }
    return targetReady(size) || m_samples <= 0;
}

void FrameMultisampler::waitForTarget()
{
    if (m_storage)
        m_storage->thread->wait();
}

void FrameMultisampler::adoptOrRequest(const QSize &size, bool adopt)
{
    if (m_storage) {
        // Frames stay plain while it is made; a storage of an older size is
        // dropped once made, and one of this size asked for then.
        if (!m_storage->thread->isFinished() || (!adopt && m_storage->size == size))
            return;
        const std::unique_ptr<Storage> made = std::move(m_storage);
        made->thread->wait();
        const bool usable = made->colour && made->depth && made->size == size;
        if (usable && !attach(made->colour, made->depth, size)) {
            // Plain frames from here on rather than none.
            m_samples = 0;
            return;
        }
        if (usable)
            return;
        deleteNames(0, made->colour, made->depth);
        if (made->size == size) {
            // The worker could not make it: once more here, else plain.
            makeStorageHere(size);
            return;
        }
    }
    if (!startStorage(size))
        makeStorageHere(size);
}

bool FrameMultisampler::startStorage(const QSize &size)
{
    QOpenGLContext *viewContext = m_view->context();
    // Some drivers crash with GL on a second thread: Qt knows which.
    if (!viewContext || !QOpenGLContext::supportsThreadedOpenGL())
        return false;
    auto storage = std::make_unique<Storage>();
    storage->size = size;
    storage->context = std::make_unique<QOpenGLContext>();
    storage->context->setFormat(viewContext->format());
    storage->context->setShareContext(viewContext);
    if (!storage->context->create() || !QOpenGLContext::areSharing(storage->context.get(), viewContext))
        return false;
    storage->surface = std::make_unique<QOffscreenSurface>();
    storage->surface->setFormat(storage->context->format());
    storage->surface->create();
    if (!storage->surface->isValid())
        return false;
    // The view's context going (the view's end, or a new window) waits for
    // the worker that uses its share group.
    connect(viewContext, &QOpenGLContext::aboutToBeDestroyed, this, &FrameMultisampler::stopUsing,
            Qt::UniqueConnection);

    Storage *made = storage.get();
    QThread *guiThread = thread();
    const int samples = m_samples;
    storage->thread.reset(QThread::create([made, guiThread, samples] {
        QOpenGLContext &context = *made->context;
        if (context.makeCurrent(made->surface.get())) {
            if (makeRenderbuffers(context.extraFunctions(), samples, made->size, made->colour, made->depth))
                context.functions()->glFinish();
            context.doneCurrent();
        }
        context.moveToThread(guiThread);
    }));
    storage->context->moveToThread(storage->thread.get());
    // The next paint adopts it.
    connect(storage->thread.get(), &QThread::finished, m_view, [view = m_view] { view->update(); });
    storage->thread->start();
    m_storage = std::move(storage);
    return true;
}

// With no context to share the view's, as before: on the window's thread.
void FrameMultisampler::makeStorageHere(const QSize &size)
{
    GLuint colour = 0, depth = 0;
    if (!makeRenderbuffers(m_view->context()->extraFunctions(), m_samples, size, colour, depth)
        || !attach(colour, depth, size))
        m_samples = 0;
}

bool FrameMultisampler::attach(GLuint colour, GLuint depth, const QSize &size)
{
    QOpenGLFunctions *gl = m_view->context()->functions();
    GLuint framebuffer = 0;
    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_view->defaultFramebufferObject());
    if (!complete) {
        deleteNames(framebuffer, colour, depth);
        return false;
    }
    m_target = Target{framebuffer, colour, depth, size};
    // The framebuffer is the view's context's: it goes with it.
    connect(m_view->context(), &QOpenGLContext::aboutToBeDestroyed, this, &FrameMultisampler::stopUsing,
            Qt::UniqueConnection);
    return true;
}

void FrameMultisampler::deleteNames(GLuint framebuffer, GLuint colour, GLuint depth)
{
    QOpenGLContext *current = QOpenGLContext::currentContext();
    if (!current)
        return;
    QOpenGLFunctions *gl = current->functions();
    if (framebuffer)
        gl->glDeleteFramebuffers(1, &framebuffer);
    const GLuint renderbuffers[2] = {colour, depth};
    gl->glDeleteRenderbuffers(2, renderbuffers);
}

void FrameMultisampler::endFrame()
{
    m_lastFrameSmoothed = m_frameBound;
    if (!m_frameBound)
        return;
    m_frameBound = false;
    const GLint w = m_target.size.width(), h = m_target.size.height();
    QOpenGLExtraFunctions *gl = m_view->context()->extraFunctions();
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target.framebuffer);
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_view->defaultFramebufferObject());
    gl->glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_view->defaultFramebufferObject());
}

void FrameMultisampler::bindTarget()
{
    if (m_target.framebuffer)
        m_view->context()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
}

void FrameMultisampler::releaseTarget()
{
    deleteNames(m_target.framebuffer, m_target.colour, m_target.depth);
    m_target = Target();
}

// The view's context is about to go: the worker that makes storage in its
// share group ends first, and what it made goes with the group.
void FrameMultisampler::stopUsing()
{
    m_storage.reset();
    // A framebuffer belongs to the context going; the next context makes its
    // own.
    m_target = Target();
}
