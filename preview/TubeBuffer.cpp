#include "preview/TubeBuffer.h"

#include "scene/gl/DrawBacklogLimit.h"

#include "preview/gcode/GcodeTypes.h"
#include "preview/gcode/ModelStripMesh.h"
#include "preview/gcode/NozzleModelHandler.h"
#include "preview/gcode/StripLayer.h"
#include "preview/gcode/TubeGeometry.h"
#include "platform/WorkerThreads.h"
#include "scene/PackedNormal.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QVector3D>
#include <QVector>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

#ifndef GL_QUADS
#define GL_QUADS 0x0007
#endif

namespace {

constexpr int kPositionBytes = 3 * sizeof(float);

qint16 snorm16(float v)
{
    return qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

int strideFor(bool packedNormals)
{
    return kPositionBytes + (packedNormals ? 4 : 8);
}

// Vertices in the buffer's layout, appended to `out`.
void packVertices(const QVector<QVector3D> &positions, const QVector<QVector3D> &normals, bool packedNormals,
                  std::vector<char> &out)
{
    const int stride = strideFor(packedNormals);
    out.resize(std::size_t(positions.size()) * std::size_t(stride));
    char *p = out.data();
    for (int i = 0; i < positions.size(); ++i, p += stride) {
        const float xyz[3] = {positions[i].x(), positions[i].y(), positions[i].z()};
        std::memcpy(p, xyz, kPositionBytes);
        const QVector3D &n = normals[i];
        if (packedNormals) {
            const quint32 word = voz::packNormal(n);
            std::memcpy(p + kPositionBytes, &word, 4);
        } else {
            const qint16 shorts[4] = {snorm16(n.x()), snorm16(n.y()), snorm16(n.z()), 0};
            std::memcpy(p + kPositionBytes, shorts, 8);
        }
    }
}

// 4 MB: a buffer's storage is cleared when it is allocated, between two
// frames, and a software GL faults in every page of it then: on two busy
// cores 64 MB took up to 0.8 s and 16 MB up to a quarter of a second.
qint64 g_bufferBytes = qint64(4) << 20;

// About 25,000 strip points: 100,000 quads, made in some tens of
// milliseconds also on two cores another program keeps busy, so a slice
// between two frames never holds the window up for long.
qint64 g_slicePoints = 25000;

// About a quarter of a layer of a large print. A part is made whole by one
// worker and put into GL whole on the window's thread, and a slice can end
// after any part. A part's vertices take a megabyte or two while it is made.
qint64 g_partPoints = 8192;

// About 33,000 triangles: a software GL takes some milliseconds for them on
// the window's thread, and a slice can end after any of them.
qint64 g_drawQuads = 16384;

} // namespace

// One part of a layer's tubes, made apart from GL: per shown G-code type a
// run of the layer's strips, then the vertices in the buffer's layout and
// per type the rings of each tube.
struct TubeBuffer::LayerTubes
{
    struct TypeList
    {
        int type = 0;
        quint32 firstVertex = 0;   // in the part
        std::vector<quint32> rings;
    };
    struct StripRun
    {
        int first = 0;
        int end = 0;
    };

    int layer = 0;
    int target = -1;
    qint64 points = 0;
    const StripLayer *strips = nullptr;
    std::array<StripRun, GCODE_TYPE_NUM> runs{};   // empty for a type not shown
    std::vector<TypeList> lists;
    std::vector<char> packed;
    int vertexCount = 0;

    void build(float radius, int sides, bool packedNormals)
    {
        QVector<QVector3D> positions, normals;
        QVector<quint32> indices;
        positions.reserve(int(points) * sides);
        normals.reserve(int(points) * sides);
        for (int t = 0; t < GCODE_TYPE_NUM; ++t) {
            const StripRun run = runs[std::size_t(t)];
            if (run.first >= run.end)
                continue;
            TypeList list;
            list.type = t;
            list.firstVertex = quint32(positions.size());
            for (int s = run.first; s < run.end; ++s) {
                const LineStrip strip = strips->strip(t, s);
                indices.clear();
                if (appendTube(radius, sides, strip.points, strip.size, positions, normals, indices, 0) == 0)
                    continue;
                list.rings.push_back(quint32(strip.size));
            }
            if (!list.rings.empty())
                lists.push_back(std::move(list));
        }
        packVertices(positions, normals, packedNormals, packed);
        vertexCount = positions.size();
    }
};

qint64 TubeBuffer::bufferBytes()
{
    return g_bufferBytes;
}

void TubeBuffer::setBufferBytes(qint64 bytes)
{
    g_bufferBytes = bytes;
}

qint64 TubeBuffer::partPoints()
{
    return g_partPoints;
}

void TubeBuffer::setPartPoints(qint64 points)
{
    g_partPoints = std::max<qint64>(1, points);
}

qint64 TubeBuffer::drawQuads()
{
    return g_drawQuads;
}

void TubeBuffer::setDrawQuads(qint64 quads)
{
    g_drawQuads = std::max<qint64>(1, quads);
}

qint64 TubeBuffer::slicePoints()
{
    return g_slicePoints;
}

void TubeBuffer::setSlicePoints(qint64 points)
{
    g_slicePoints = std::max<qint64>(1, points);
}

TubeBuffer::TubeBuffer() = default;
TubeBuffer::~TubeBuffer() = default;

std::unique_ptr<TubeBuffer> TubeBuffer::build(const NozzleModelHandler &handler, int sides, float radius,
                                              ModelStripMesh &shell)
{
    std::unique_ptr<TubeBuffer> tubes = begin(handler, sides, radius, shell);
    tubes->buildMore(-1);
    return tubes;
}

std::unique_ptr<TubeBuffer> TubeBuffer::begin(const NozzleModelHandler &handler, int sides, float radius,
                                              ModelStripMesh &shell)
{
    auto tubes = std::make_unique<TubeBuffer>();
    tubes->m_mesh = &shell;
    tubes->m_sides = sides;
    tubes->m_radius = radius;
    tubes->m_packedNormals = voz::packedNormalsSupported();
    tubes->m_lists.resize(GCODE_TYPE_NUM);
    tubes->m_readyBelow = std::numeric_limits<int>::max();
    if (!QOpenGLContext::currentContext() || sides < 1)
        return tubes;
    const int stride = strideFor(tubes->m_packedNormals);

    // The parts: each layer's shown strips in type order, cut before a
    // strip that would take a part past partPoints().
    const qint64 partLimit = partPoints();
    for (const auto &entry : handler.layers()) {
        const StripLayer &strips = *entry.second;
        LayerTubes part;
        part.layer = entry.first;
        part.strips = &strips;
        for (int t = 0; t < GCODE_TYPE_NUM; ++t) {
            if (!shell.indexList(t, entry.first))
                continue;
            for (int s = 0; s < strips.stripCount(t); ++s) {
                const qint64 size = strips.strip(t, s).size;
                if (part.points > 0 && part.points + size > partLimit) {
                    tubes->m_work.push_back(part);
                    part.runs = {};
                    part.points = 0;
                }
                LayerTubes::StripRun &run = part.runs[std::size_t(t)];
                if (run.first >= run.end)
                    run.first = s;
                run.end = s + 1;
                part.points += size;
            }
        }
        if (part.points > 0)
            tubes->m_work.push_back(part);
    }

    // Which buffer each part goes to: parts in order, a new buffer when the
    // next part would take the current one past the limit. A part too large
    // for any GL buffer (one tube of tens of millions of points) is left out.
    const qint64 limit = std::min<qint64>(std::max<qint64>(bufferBytes(), 1), std::numeric_limits<int>::max());
    std::vector<qint64> sizes;
    std::vector<LayerTubes> kept;
    kept.reserve(tubes->m_work.size());
    for (LayerTubes &part : tubes->m_work) {
        const qint64 bytes = part.points * sides * stride;
        if (bytes <= 0 || bytes > std::numeric_limits<int>::max())
            continue;
        if (sizes.empty() || (sizes.back() > 0 && sizes.back() + bytes > limit))
            sizes.push_back(0);
        sizes.back() += bytes;
        part.target = int(sizes.size()) - 1;
        kept.push_back(std::move(part));
    }
    tubes->m_work.swap(kept);
    // Each buffer gets its storage when its first part goes in: a software
    // GL clears the memory it allocates, and a whole file's at once would
    // hold the window up.
    for (qint64 size : sizes) {
        auto buffer = std::make_unique<Buffer>();
        if (!buffer->vertices.create()) {
            tubes->m_buffers.clear();
            tubes->m_work.clear();
            return tubes;
        }
        buffer->vertices.setUsagePattern(QOpenGLBuffer::StaticDraw);
        buffer->bytes = int(size);
        tubes->m_buffers.push_back(std::move(buffer));
    }
    tubes->m_workCount = tubes->m_work.size();
    if (!tubes->m_work.empty())
        tubes->m_readyBelow = tubes->m_work.front().layer;
    return tubes;
}

bool TubeBuffer::buildMore(qint64 points, const SliceEnd &end)
{
    // The parts' vertices are made on all cores, a window of parts at a
    // time (so only that window's vertices are ever held on the CPU), and
    // go into GL on this thread, in layer order.
    const std::size_t threads = voz::platform::usableCores();
    const std::size_t window = threads * 4;
    qint64 made = 0;
    bool ended = false;
    while (!complete() && !ended && (points < 0 || made < points)) {
        const std::size_t first = m_nextWork;
        std::size_t last = first;
        // A window no larger than the slice asks for, and at least a part.
        qint64 windowPoints = 0;
        while (last < m_work.size() && last - first < window
               && (last == first || points < 0 || made + windowPoints < points)) {
            windowPoints += m_work[last].points;
            ++last;
        }
        // Parts differ widely in size: each worker takes the next one left.
        // This thread, which alone can see its event loop, stops the taking
        // when the slice ends; the parts taken by then are finished, and
        // they are the window's first ones.
        std::atomic<std::size_t> next{first};
        std::atomic<bool> stop{false};
        voz::platform::runOnWorkers(int(std::min(threads, last - first)), [&](int worker) {
            while (!stop) {
                const std::size_t i = next++;
                if (i >= last)
                    return;
                m_work[i].build(m_radius, m_sides, m_packedNormals);
                if (worker == 0 && end.reached())
                    stop = true;
            }
        });
        const std::size_t taken = std::min(next.load(), last);
        ended = taken < last;
        for (std::size_t i = first; i < taken; ++i) {
            putIntoGl(m_work[i]);
            made += m_work[i].points;
        }
        m_nextWork = taken;
        m_readyBelow = complete() ? std::numeric_limits<int>::max() : m_work[m_nextWork].layer;
    }
    QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
    if (complete()) {
        // The strips may go now.
        m_work.clear();
        m_work.shrink_to_fit();
        m_nextWork = m_workCount = 0;
    }
    return complete();
}

void TubeBuffer::putIntoGl(LayerTubes &layer)
{
    const int stride = strideFor(m_packedNormals);
    Buffer &buffer = *m_buffers[std::size_t(layer.target)];
    // Each type's tubes in calls of at most drawQuads() quads: whole bands
    // (a ring's quads to the next), a tube's bands in as many calls as it
    // needs.
    const quint32 sides = quint32(m_sides);
    const quint32 callBands = quint32(std::clamp<qint64>(drawQuads() / m_sides, 1, qint64(1) << 24));
    for (const LayerTubes::TypeList &built : layer.lists) {
        std::vector<TubeList> &calls = m_lists[std::size_t(built.type)][layer.layer];
        TubeList call;
        call.buffer = quint32(layer.target);
        quint32 callBandsTaken = 0;
        quint32 tube = quint32(m_rings.size());
        quint32 vertex = quint32(buffer.vertexCount) + built.firstVertex;
        for (const quint32 rings : built.rings) {
            const quint32 bands = rings - 1;
            for (quint32 done = 0; done < bands;) {
                if (callBandsTaken == 0) {
                    call.firstTube = tube;
                    call.firstVertex = vertex;
                    call.skipBands = done;
                    call.tubeCount = 0;
                }
                const quint32 take = std::min(bands - done, callBands - callBandsTaken);
                ++call.tubeCount;
                callBandsTaken += take;
                done += take;
                if (callBandsTaken == callBands) {
                    call.indexCount = callBandsTaken * sides * 4;
                    calls.push_back(call);
                    callBandsTaken = 0;
                }
            }
            ++tube;
            vertex += rings * sides;
        }
        if (callBandsTaken > 0) {
            call.indexCount = callBandsTaken * sides * 4;
            calls.push_back(call);
        }
        m_rings.insert(m_rings.end(), built.rings.begin(), built.rings.end());
    }
    if (!layer.packed.empty()) {
        buffer.vertices.bind();
        if (!buffer.allocated) {
            buffer.vertices.allocate(buffer.bytes);
            buffer.allocated = true;
        }
        buffer.vertices.write(buffer.vertexCount * stride, layer.packed.data(), int(layer.packed.size()));
    }
    buffer.vertexCount += layer.vertexCount;
    // Its vertices are in GL now. Swapped with empty ones: `= {}` would keep
    // their capacity, and with it a second copy of every tube until the last
    // part is made.
    std::vector<LayerTubes::TypeList>().swap(layer.lists);
    std::vector<char>().swap(layer.packed);
    layer.strips = nullptr;
}

const std::vector<TubeBuffer::TubeList> *TubeBuffer::partsOf(int type, int layer) const
{
    if (type < 0 || type >= int(m_lists.size()))
        return nullptr;
    const auto found = m_lists[std::size_t(type)].find(layer);
    return found == m_lists[std::size_t(type)].end() ? nullptr : &found->second;
}

int TubeBuffer::layerParts(int type, int layer) const
{
    const std::vector<TubeList> *parts = partsOf(type, layer);
    return parts ? int(parts->size()) : 0;
}

qint64 TubeBuffer::partTriangles(int type, int layer, int part) const
{
    const std::vector<TubeList> *parts = partsOf(type, layer);
    if (!parts || part < 0 || part >= int(parts->size()))
        return 0;
    return (*parts)[std::size_t(part)].indexCount / 2;   // two triangles a quad
}

qint64 TubeBuffer::largestPartTriangles() const
{
    qint64 largest = 0;
    for (const auto &type : m_lists)
        for (const auto &layer : type)
            for (const TubeList &list : layer.second)
                largest = std::max<qint64>(largest, list.indexCount / 2);
    return largest;
}

int TubeBuffer::vertexCount() const
{
    qint64 total = 0;
    for (const std::unique_ptr<Buffer> &buffer : m_buffers)
        total += buffer->vertexCount;
    return int(std::min<qint64>(total, std::numeric_limits<int>::max()));
}

bool TubeBuffer::bind(QOpenGLFunctions &gl, int positionLocation, int normalLocation)
{
    bool any = false;
    for (const std::unique_ptr<Buffer> &buffer : m_buffers) {
        if (!buffer->kept.isEmpty()) {
            if (buffer->vertices.isCreated() || buffer->vertices.create()) {
                buffer->vertices.bind();
                buffer->vertices.allocate(buffer->kept.constData(), buffer->kept.size());
                buffer->allocated = true;
            } else {
                buffer->vertexCount = 0;
            }
            buffer->kept = QByteArray();
        }
        any = any || (buffer->vertexCount > 0 && buffer->vertices.isCreated());
    }
    QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
    if (!any)
        return false;
    m_positionLocation = positionLocation;
    m_normalLocation = normalLocation;
    m_attributesIn = -1;
    for (int location : {positionLocation, normalLocation})
        if (location >= 0)
            gl.glEnableVertexAttribArray(GLuint(location));
    // The indices come from client memory.
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return true;
}

bool TubeBuffer::pointAttributesInto(QOpenGLFunctions &gl, quint32 index)
{
    if (m_attributesIn == qint64(index))
        return true;
    if (index >= m_buffers.size())
        return false;
    Buffer &buffer = *m_buffers[index];
    if (buffer.vertexCount == 0 || !buffer.vertices.isCreated() || !buffer.vertices.bind())
        return false;
    const int stride = strideFor(m_packedNormals);
    if (m_positionLocation >= 0)
        gl.glVertexAttribPointer(GLuint(m_positionLocation), 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    if (m_normalLocation >= 0)
        gl.glVertexAttribPointer(GLuint(m_normalLocation), 4, m_packedNormals ? GL_INT_2_10_10_10_REV : GL_SHORT,
                                 GL_TRUE, stride, reinterpret_cast<const void *>(qintptr(kPositionBytes)));
    m_attributesIn = qint64(index);
    return true;
}

void TubeBuffer::release()
{
    QOpenGLBuffer::release(QOpenGLBuffer::VertexBuffer);
    m_attributesIn = -1;
}

void TubeBuffer::drawPart(QOpenGLFunctions &gl, int type, int layer, int part, DrawBacklogLimit &backlog)
{
    const std::vector<TubeList> *parts = partsOf(type, layer);
    if (!parts || part < 0 || part >= int(parts->size()))
        return;
    const TubeList &list = (*parts)[std::size_t(part)];
    drawList(gl, list);
    backlog.drawn(list.indexCount / 2);
}

void TubeBuffer::drawList(QOpenGLFunctions &gl, const TubeList &list)
{
    if (!pointAttributesInto(gl, list.buffer))
        return;
    m_scratch.resize(list.indexCount);
    quint32 *out = m_scratch.data();
    quint32 *const end = out + list.indexCount;
    const quint32 bandIndices = quint32(m_sides) * 4;
    quint32 base = list.firstVertex;
    quint32 skip = list.skipBands;
    for (quint32 i = 0; i < list.tubeCount && out < end; ++i) {
        const quint32 rings = m_rings[list.firstTube + i];
        const quint32 bands = std::min<quint32>(rings - 1 - skip, quint32(end - out) / bandIndices);
        out = writeTubeBands(m_sides, int(skip), int(bands), base, out);
        base += rings * quint32(m_sides);
        skip = 0;
    }
    gl.glDrawElements(GL_QUADS, GLsizei(list.indexCount), GL_UNSIGNED_INT, m_scratch.data());
}

void TubeBuffer::keepForNextContext()
{
    // The buffers are copied out as far as they are written: the rest of
    // the layers go in first, while the context is still there.
    buildMore(-1);
    const int stride = strideFor(m_packedNormals);
    for (const std::unique_ptr<Buffer> &buffer : m_buffers) {
        if (!buffer->vertices.isCreated() || buffer->vertexCount == 0)
            continue;
        const int bytes = buffer->vertexCount * stride;
        QByteArray kept(bytes, Qt::Uninitialized);
        buffer->vertices.bind();
        const bool read = buffer->vertices.read(0, kept.data(), bytes);
        buffer->vertices.release();
        buffer->vertices.destroy();
        if (read)
            buffer->kept = kept;
        else
            buffer->vertexCount = 0;   // nothing left to draw from
    }
    m_attributesIn = -1;
}
