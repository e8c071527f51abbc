#pragma once

#include <QByteArray>
#include <QOpenGLBuffer>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

class ModelStripMesh;
class NozzleModelHandler;
class QOpenGLFunctions;

// One model's tubes for one nozzle in a GL vertex buffer, built from the
// strips a layer at a time, so no whole mesh is ever held on the CPU. A ring
// vertex is its position in floats and its normal packed into one word (16
// bytes). The quads are not stored: per G-code type and layer only the ring
// count of each tube is kept, and a draw writes the indices of one layer list
// at a time into a reused scratch array, in the order the tubes were built.
class TubeBuffer
{
public:
    TubeBuffer() = default;
    TubeBuffer(const TubeBuffer &) = delete;
    TubeBuffer &operator=(const TubeBuffer &) = delete;

    // Needs the preview's context current. `shell` gets the layer lists (left
    // empty) that give its layer range; its colours are the tubes' colours.
    static std::unique_ptr<TubeBuffer> build(const NozzleModelHandler &handler, int sides, float radius,
                                             ModelStripMesh &shell);

    // The mesh whose colours and layer range this draws.
    const ModelStripMesh *mesh() const { return m_mesh; }
    int vertexCount() const { return m_vertexCount; }

    // Points the two attributes at the buffer (uploading what was kept from a
    // previous context first); false when there is nothing to draw.
    bool bind(QOpenGLFunctions &gl, int positionLocation, int normalLocation);
    void release();
    // The quads of a type in the layers from..to, lowest layer first.
    void drawLayers(QOpenGLFunctions &gl, int type, int from, int to);

    // Copies the vertices back out of GL while the context that holds them
    // is about to go, for the next context to upload again.
    void keepForNextContext();

private:
    struct TubeList
    {
        quint32 firstVertex = 0;
        quint32 firstTube = 0;   // into m_rings
        quint32 tubeCount = 0;
        quint32 indexCount = 0;
    };

    void drawList(QOpenGLFunctions &gl, const TubeList &list);

    const ModelStripMesh *m_mesh = nullptr;
    std::vector<std::map<int, TubeList>> m_lists;   // per G-code type, by layer
    std::vector<quint32> m_rings;                    // rings of each tube, list after list
    std::vector<quint32> m_scratch;                  // indices of the list being drawn
    QOpenGLBuffer m_vertices{QOpenGLBuffer::VertexBuffer};
    QByteArray m_kept;   // the vertices between two contexts
    int m_vertexCount = 0;
    int m_sides = 4;
    bool m_packedNormals = true;   // else four normalised shorts
};
