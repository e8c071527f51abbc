#pragma once
// The scene object the build plate draws: a Shape with its own vertex buffers
// and texture cache, drawn with a shader program the caller has bound. Copies
// share buffers and textures until one of them rebuilds; the GL objects go
// with the last sharer. GUI thread only, with the view's context current.
#include "scene/Shape.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <memory>

class QOpenGLShaderProgram;
class TextureLoaderManager;
class FrameSlice;

class ObjectShader : public Shape, protected QOpenGLFunctions
{
public:
    ObjectShader();
    // Takes the mesh, colour, bounds, transform and import format of any
    // Shape; the name is left to the caller.
    explicit ObjectShader(const Shape &source);
    // The same, taking the source's mesh lists over (the source is left
    // without them and is to be deleted).
    explicit ObjectShader(Shape &&source);
    ObjectShader(const ObjectShader &other);
    ~ObjectShader() override;

    void drawWithMatrix(QOpenGLShaderProgram *program, const QMatrix4x4 &matrix) override;
    void draw(QOpenGLShaderProgram *program) override;
    void flipWinding() override;
    void createBuffers() override;
    void setUseSingleColor(bool on) override { m_useSingleColor = on; }
    Shape *clone() const override { return new ObjectShader(*this); }

    void rebuildBuffers();
    void releaseBuffers();

    // Number of GL buffer objects alive across all drawable objects; the
    // leak checks read it.
    static int liveBufferCount();

private:
    // Colour, corners, placement and import state of a source shape.
    void takePlacementFrom(const Shape &source);
    using BufferPtr = std::shared_ptr<QOpenGLBuffer>;

    void ensureFunctions();
    void drawMesh(QOpenGLShaderProgram *program, const QMatrix4x4 &model);
    void refreshBuffers();
    void uploadAll();
    bool canFillInParts() const;
    void planParts();
    bool fillParts(FrameSlice *slice);
    bool hasVertexBuffers() const;
    void bindPart(QOpenGLShaderProgram *program, std::size_t part, const int locations[4]);
    void uploadVertices();
    void uploadNormals();
    void uploadColors();
    void uploadTexCoords();
    void loadTextures();
    static BufferPtr makeBuffer(const void *data, int bytes);
    template <typename T>
    static void uploadInto(BufferPtr &slot, const std::vector<T> &data);

    // The corners and normals are drawn from parts of the mesh in buffers
    // of their own: a buffer of hundreds of megabytes is zeroed by a
    // software rasteriser when it is made, where parts are made one by one.
    struct Part
    {
        BufferPtr vertices;
        BufferPtr normals;
        int firstCorner = 0;
        int corners = 0;
    };
    std::vector<Part> m_parts;
    BufferPtr colorBuffer;
    BufferPtr texCoordBuffer;
    std::shared_ptr<TextureLoaderManager> textureManager;
    int m_drawVertexCount = 0;  // corners in all parts
    bool m_normalsPacked = false;  // the parts hold packed normals, one word a corner
    // A flat mesh's parts are made a few at a time, so that a paint with a
    // time budget never uploads millions of corners in one go: the parts
    // made so far (the rest are planned, without buffers).
    std::size_t m_partsFilled = 0;
    // GL entry points are resolved on first use, so objects can be built
    // while no context is current (a load before the view was shown).
    bool m_functionsReady = false;
};
