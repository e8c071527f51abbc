#include "preview/TubeBuffer.h"

#include "preview/gcode/GcodeTypes.h"
#include "preview/gcode/ModelStripMesh.h"
#include "preview/gcode/NozzleModelHandler.h"
#include "preview/gcode/TubeGeometry.h"
#include "scene/PackedNormal.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QVector3D>
#include <QVector>

#include <algorithm>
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

} // namespace

std::unique_ptr<TubeBuffer> TubeBuffer::build(const NozzleModelHandler &handler, int sides, float radius,
                                              ModelStripMesh &shell)
{
    auto tubes = std::make_unique<TubeBuffer>();
    tubes->m_mesh = &shell;
    tubes->m_sides = sides;
    tubes->m_packedNormals = voz::packedNormalsSupported();
    tubes->m_lists.resize(GCODE_TYPE_NUM);
    const int stride = strideFor(tubes->m_packedNormals);
    const qint64 room = qint64(sides) * handler.totalPointCount() * stride;
    if (room <= 0 || room > std::numeric_limits<int>::max() || !QOpenGLContext::currentContext()
        || !tubes->m_vertices.create())
        return tubes;
    tubes->m_vertices.setUsagePattern(QOpenGLBuffer::StaticDraw);
    tubes->m_vertices.bind();
    tubes->m_vertices.allocate(int(room));

    // One layer's tubes at a time: its vertices in the shapes the tube
    // geometry writes, then in the buffer's layout.
    QVector<QVector3D> positions, normals;
    QVector<quint32> indices;
    std::vector<char> packed;
    quint32 written = 0;
    for (const auto &entry : handler.layers()) {
        const int layer = entry.first;
        const StripLayer &strips = *entry.second;
        positions.clear();
        normals.clear();
        for (int t = 0; t < GCODE_TYPE_NUM; ++t) {
            if (!shell.indexList(t, layer))
                continue;
            TubeList list;
            list.firstVertex = written + quint32(positions.size());
            list.firstTube = quint32(tubes->m_rings.size());
            for (int s = 0; s < strips.stripCount(t); ++s) {
                const LineStrip strip = strips.strip(t, s);
                indices.clear();
                if (appendTube(radius, sides, strip.points, strip.size, positions, normals, indices, 0) == 0)
                    continue;
                tubes->m_rings.push_back(quint32(strip.size));
                ++list.tubeCount;
                list.indexCount += quint32(indices.size());
            }
            if (list.tubeCount > 0)
                tubes->m_lists[t].emplace(layer, list);
        }
        packVertices(positions, normals, tubes->m_packedNormals, packed);
        if (!packed.empty())
            tubes->m_vertices.write(int(written) * stride, packed.data(), int(packed.size()));
        written += quint32(positions.size());
    }
    tubes->m_vertices.release();
    tubes->m_vertexCount = int(written);
    return tubes;
}

bool TubeBuffer::bind(QOpenGLFunctions &gl, int positionLocation, int normalLocation)
{
    if (m_vertexCount == 0)
        return false;
    if (!m_kept.isEmpty()) {
        if (!m_vertices.isCreated() && !m_vertices.create())
            return false;
        m_vertices.bind();
        m_vertices.allocate(m_kept.constData(), m_kept.size());
        m_kept = QByteArray();
    } else if (!m_vertices.isCreated() || !m_vertices.bind()) {
        return false;
    }
    const int stride = strideFor(m_packedNormals);
    if (positionLocation >= 0) {
        gl.glEnableVertexAttribArray(GLuint(positionLocation));
        gl.glVertexAttribPointer(GLuint(positionLocation), 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    }
    if (normalLocation >= 0) {
        gl.glEnableVertexAttribArray(GLuint(normalLocation));
        gl.glVertexAttribPointer(GLuint(normalLocation), 4, m_packedNormals ? GL_INT_2_10_10_10_REV : GL_SHORT,
                                 GL_TRUE, stride, reinterpret_cast<const void *>(qintptr(kPositionBytes)));
    }
    // The indices come from client memory.
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return true;
}

void TubeBuffer::release()
{
    m_vertices.release();
}

void TubeBuffer::drawLayers(QOpenGLFunctions &gl, int type, int from, int to)
{
    if (type < 0 || type >= int(m_lists.size()) || from > to)
        return;
    const std::map<int, TubeList> &lists = m_lists[std::size_t(type)];
    for (auto it = lists.lower_bound(from); it != lists.end() && it->first <= to; ++it)
        drawList(gl, it->second);
}

void TubeBuffer::drawList(QOpenGLFunctions &gl, const TubeList &list)
{
    m_scratch.resize(list.indexCount);
    quint32 *out = m_scratch.data();
    quint32 base = list.firstVertex;
    for (quint32 i = 0; i < list.tubeCount; ++i) {
        const quint32 rings = m_rings[list.firstTube + i];
        out = writeTubeQuads(m_sides, int(rings), base, out);
        base += rings * quint32(m_sides);
    }
    gl.glDrawElements(GL_QUADS, GLsizei(list.indexCount), GL_UNSIGNED_INT, m_scratch.data());
}

void TubeBuffer::keepForNextContext()
{
    if (!m_vertices.isCreated() || m_vertexCount == 0)
        return;
    const int bytes = m_vertexCount * strideFor(m_packedNormals);
    QByteArray kept(bytes, Qt::Uninitialized);
    m_vertices.bind();
    const bool read = m_vertices.read(0, kept.data(), bytes);
    m_vertices.release();
    m_vertices.destroy();
    if (read)
        m_kept = kept;
    else
        m_vertexCount = 0;   // nothing left to draw from
}
