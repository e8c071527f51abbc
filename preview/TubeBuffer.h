#pragma once

#include <QByteArray>
#include <QOpenGLBuffer>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

class DrawBacklogLimit;
class ModelStripMesh;
class NozzleModelHandler;
class QOpenGLFunctions;

// One model's tubes for one nozzle in GL vertex buffers, built from the
// strips a layer at a time, so no whole mesh is ever held on the CPU. A ring
// vertex is its position in floats and its normal packed into one word (16
// bytes). Whole layers fill one buffer after another, none larger than
// bufferBytes(): GL sizes a buffer in an int, and a file of tens of millions
// of points needs more. The quads are not stored: per G-code type and layer
// only the ring count of each tube is kept, and a draw writes the indices of
// one layer list at a time into a reused scratch array, in the order the
// tubes were built.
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

    // The largest buffer a build makes; a layer larger than that gets a
    // buffer of its own. Tests lower it to split small files.
    static qint64 bufferBytes();
    static void setBufferBytes(qint64 bytes);

    // The mesh whose colours and layer range this draws.
    const ModelStripMesh *mesh() const { return m_mesh; }
    int vertexCount() const;
    int bufferCount() const { return int(m_buffers.size()); }

    // Enables the two attributes (uploading what was kept from a previous
    // context first); false when there is nothing to draw. Each draw then
    // points them into the buffer of the layers it draws.
    bool bind(QOpenGLFunctions &gl, int positionLocation, int normalLocation);
    void release();
    // The quads of a type in the layers from..to, lowest layer first, each
    // layer list counted into `backlog`.
    void drawLayers(QOpenGLFunctions &gl, int type, int from, int to, DrawBacklogLimit &backlog);

    // Copies the vertices back out of GL while the context that holds them
    // is about to go, for the next context to upload again.
    void keepForNextContext();

private:
    struct LayerTubes;
    struct TubeList
    {
        quint32 buffer = 0;      // into m_buffers
        quint32 firstVertex = 0; // in that buffer
        quint32 firstTube = 0;   // into m_rings
        quint32 tubeCount = 0;
        quint32 indexCount = 0;
    };
    struct Buffer
    {
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        QByteArray kept;   // the vertices between two contexts
        int vertexCount = 0;
    };

    void drawList(QOpenGLFunctions &gl, const TubeList &list);
    bool pointAttributesInto(QOpenGLFunctions &gl, quint32 buffer);

    const ModelStripMesh *m_mesh = nullptr;
    std::vector<std::map<int, TubeList>> m_lists;   // per G-code type, by layer
    std::vector<quint32> m_rings;                    // rings of each tube, list after list
    std::vector<quint32> m_scratch;                  // indices of the list being drawn
    std::vector<std::unique_ptr<Buffer>> m_buffers;  // consecutive runs of layers
    int m_sides = 4;
    bool m_packedNormals = true;   // else four normalised shorts
    // While bound: the attributes' locations, and the buffer they point into.
    int m_positionLocation = -1;
    int m_normalLocation = -1;
    qint64 m_attributesIn = -1;
};
