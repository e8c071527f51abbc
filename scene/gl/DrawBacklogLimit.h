#pragma once

#include <QtGlobal>

class QOpenGLExtraFunctions;
struct __GLsync;

// Keeps the GL driver from queueing a whole large frame at once. A software
// rasteriser bins every queued triangle and can take gigabytes for the
// millions of triangles of a big print's toolpaths, or hundreds of megabytes
// for a large model, before drawing any of them. After each batch of drawing
// a fence is set, and the batch before it is waited for, so at most about two
// batches are ever queued. Without sync objects in the context nothing is
// limited.
class DrawBacklogLimit
{
public:
    // Needs the context current from construction to destruction.
    explicit DrawBacklogLimit(qint64 batchPrimitives = defaultBatch());
    ~DrawBacklogLimit();
    DrawBacklogLimit(const DrawBacklogLimit &) = delete;
    DrawBacklogLimit &operator=(const DrawBacklogLimit &) = delete;

    // Counts primitives just submitted; sets a fence and waits for the
    // previous one when a batch is full.
    void drawn(qint64 primitives);

    // Primitives this limit lets into one batch.
    qint64 batch() const { return m_batch; }

    // Triangles a batch holds. Tests lower it to draw with many fences.
    static qint64 defaultBatch();
    static void setDefaultBatch(qint64 primitives);

private:
    QOpenGLExtraFunctions *m_gl = nullptr;
    __GLsync *m_older = nullptr;
    __GLsync *m_newer = nullptr;
    qint64 m_batch;
    qint64 m_sinceFence = 0;
};
