#pragma once

#include "preview/SliceEnd.h"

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
// strips a part at a time, so no whole mesh is ever held on the CPU. A large
// file's tubes are made a slice of parts at a time, lowest layer first,
// between the preview's frames (buildMore), so the window keeps answering
// while they are made and draws the layers already made. A ring vertex is
// its position in floats and its normal packed into one word (16 bytes). A layer's tubes are made, put into GL and drawn in parts of at
// most partPoints() strip points (a tube is never cut): a layer can hold a
// large share of a file (one whose height goes back down files all that
// follows into its top layer), and made or drawn whole it would hold the
// window up for seconds and its vertices, indices and the rasteriser's bins
// of it on the CPU at once. Parts fill one buffer after another, none larger
// than bufferBytes(): GL sizes a buffer in an int, and a file of tens of
// millions of points needs more. The quads are not stored: per G-code type,
// layer and part only the ring count of each tube is kept, and a draw writes
// the indices of one part at a time into a reused scratch array, in the
// order the tubes were built. A part's quads are drawn in calls of at most
// drawQuads() quads, cut between two rings where a long tube needs it: one
// call is worked through whole on the window's thread, and a part of a
// single tube tens of thousands of points long took that thread half a
// second on two busy cores.
class TubeBuffer
{
public:
    TubeBuffer();
    ~TubeBuffer();
    TubeBuffer(const TubeBuffer &) = delete;
    TubeBuffer &operator=(const TubeBuffer &) = delete;

    // Needs the preview's context current. `shell` gets the layer lists (left
    // empty) that give its layer range; its colours are the tubes' colours.
    // Makes every layer's tubes at once.
    static std::unique_ptr<TubeBuffer> build(const NozzleModelHandler &handler, int sides, float radius,
                                             ModelStripMesh &shell);
    // Sizes the GL buffers and makes no tube yet; the handler's strips must
    // live until complete().
    static std::unique_ptr<TubeBuffer> begin(const NozzleModelHandler &handler, int sides, float radius,
                                             ModelStripMesh &shell);
    // Makes the tubes of the next layers, lowest first, until at least
    // `points` strip points went into tubes (all that are left when
    // negative), and puts them into GL; the context that began it current.
    // Stops sooner, at a part's end, once `end` is reached. True when every
    // part is made.
    bool buildMore(qint64 points, const SliceEnd &end = SliceEnd());
    bool complete() const { return m_nextWork >= m_workCount; }
    // Whether the tubes of a layer are made, all its parts (a layer without
    // tubes is).
    bool layerReady(int layer) const { return layer < m_readyBelow; }
    // Strip points whose tubes one slice of buildMore makes; tests lower it.
    static qint64 slicePoints();
    static void setSlicePoints(qint64 points);
    // Strip points a part of a layer holds at most (a tube longer than that
    // is a part of its own). Tests lower it to split small layers.
    static qint64 partPoints();
    static void setPartPoints(qint64 points);
    // The most quads one draw call holds. Tests lower it to cut short tubes.
    static qint64 drawQuads();
    static void setDrawQuads(qint64 quads);

    // The largest buffer a build makes; a part larger than that gets a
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
    // The draw calls a type's quads in a layer come in (0: none), and each
    // call's triangle count.
    int layerParts(int type, int layer) const;
    qint64 partTriangles(int type, int layer, int part) const;
    // The quads of one of those calls, counted into `backlog`.
    void drawPart(QOpenGLFunctions &gl, int type, int layer, int part, DrawBacklogLimit &backlog);
    // The most triangles one draw call of these tubes holds.
    qint64 largestPartTriangles() const;

    // Copies the vertices back out of GL while the context that holds them
    // is about to go, for the next context to upload again.
    void keepForNextContext();

private:
    struct LayerTubes;
    struct TubeList
    {
        quint32 buffer = 0;      // into m_buffers
        quint32 firstVertex = 0; // of its first tube, in that buffer
        quint32 firstTube = 0;   // into m_rings
        quint32 tubeCount = 0;
        quint32 skipBands = 0;   // of its first tube, drawn by the call before
        quint32 indexCount = 0;
    };
    struct Buffer
    {
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        QByteArray kept;   // the vertices between two contexts
        int vertexCount = 0;
        int bytes = 0;     // its storage, allocated with its first part
        bool allocated = false;
    };

    const std::vector<TubeList> *partsOf(int type, int layer) const;
    void drawList(QOpenGLFunctions &gl, const TubeList &list);
    bool pointAttributesInto(QOpenGLFunctions &gl, quint32 buffer);

    void putIntoGl(LayerTubes &layer);

    const ModelStripMesh *m_mesh = nullptr;
    // The parts still to make, in layer order, and the first not made.
    std::vector<LayerTubes> m_work;
    std::size_t m_nextWork = 0;
    std::size_t m_workCount = 0;
    int m_readyBelow = 0;
    float m_radius = 0.25f;
    std::vector<std::map<int, std::vector<TubeList>>> m_lists;   // per G-code type, by layer, per part
    std::vector<quint32> m_rings;                    // rings of each tube, list after list
    std::vector<quint32> m_scratch;                  // indices of the list being drawn
    std::vector<std::unique_ptr<Buffer>> m_buffers;  // consecutive runs of parts
    int m_sides = 4;
    bool m_packedNormals = true;   // else four normalised shorts
    // While bound: the attributes' locations, and the buffer they point into.
    int m_positionLocation = -1;
    int m_normalLocation = -1;
    qint64 m_attributesIn = -1;
};
