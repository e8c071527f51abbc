#pragma once
// The scene object the build plate draws: a Shape with its own vertex buffers
// and texture cache, drawn with a shader program the caller has bound. Copies
// share buffers and textures until one of them rebuilds; the GL objects go
// with the last sharer. GUI thread only, with the view's context current.
#include "scene/Shape.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <functional>
#include <memory>

class QOpenGLShaderProgram;
class TextureLoaderManager;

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
    void uploadVertices();
    void uploadNormals();
    void uploadColors();
    void uploadTexCoords();
    void loadTextures();
    static BufferPtr makeBuffer(const void *data, int bytes);
    static BufferPtr makeFilledBuffer(int bytes, const std::function<void(void *)> &fill);
    template <typename T>
    static void uploadInto(BufferPtr &slot, const std::vector<T> &data);

    BufferPtr vertexBuffer;
    BufferPtr normalBuffer;
    BufferPtr colorBuffer;
    BufferPtr texCoordBuffer;
    std::shared_ptr<TextureLoaderManager> textureManager;
    int m_drawVertexCount = 0;  // vertices in vertexBuffer
    bool m_normalsPacked = false;  // normalBuffer holds packed normals, one word a corner
    // GL entry points are resolved on first use, so objects can be built
    // while no context is current (a load before the view was shown).
    bool m_functionsReady = false;
};
