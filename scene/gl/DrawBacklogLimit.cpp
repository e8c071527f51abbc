#include "scene/gl/DrawBacklogLimit.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace {

bool hasSyncObjects(const QOpenGLContext &context)
{
    const QSurfaceFormat format = context.format();
    if (context.isOpenGLES())
        return format.version() >= qMakePair(3, 0);
    return format.version() >= qMakePair(3, 2) || context.hasExtension(QByteArrayLiteral("GL_ARB_sync"));
}

// About 65,000 triangles: two queued batches stay in the tens of megabytes
// of a software rasteriser, and the fences cost it under a tenth of its
// drawing time.
qint64 g_defaultBatch = qint64(1) << 16;

} // namespace

qint64 DrawBacklogLimit::defaultBatch()
{
    return g_defaultBatch;
}

void DrawBacklogLimit::setDefaultBatch(qint64 primitives)
{
    g_defaultBatch = qMax<qint64>(1, primitives);
}

DrawBacklogLimit::DrawBacklogLimit(qint64 batchPrimitives) : m_batch(qMax<qint64>(1, batchPrimitives))
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (context && hasSyncObjects(*context))
        m_gl = context->extraFunctions();
}

DrawBacklogLimit::~DrawBacklogLimit()
{
    if (!m_gl)
        return;
    // Deleting an unsignalled fence is allowed; the drawing itself goes on.
    if (m_older)
        m_gl->glDeleteSync(m_older);
    if (m_newer)
        m_gl->glDeleteSync(m_newer);
}

void DrawBacklogLimit::drawn(qint64 primitives)
{
    if (!m_gl)
        return;
    m_sinceFence += primitives;
    if (m_sinceFence < m_batch)
        return;
    m_sinceFence = 0;
    if (m_older) {
        constexpr GLuint64 kOneSecond = 1000000000ull;
        GLenum state = GL_TIMEOUT_EXPIRED;
        while (state == GL_TIMEOUT_EXPIRED)
            state = m_gl->glClientWaitSync(m_older, GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond);
        m_gl->glDeleteSync(m_older);
    }
    m_older = m_newer;
    // Setting a fence also hands the queued drawing to the driver's workers.
    m_newer = m_gl->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}
