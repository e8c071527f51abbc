#include "scene/gl/ObjectShader.h"

#include "scene/GeometryFunctions.h"
#include "scene/PackedNormal.h"
#include "scene/gl/DrawBacklogLimit.h"
#include "scene/gl/FrameSlice.h"
#include "scene/gl/TextureLoaderManager.h"

#include <QDebug>
#include <QOpenGLShaderProgram>
#include <atomic>

namespace {

std::atomic<int> g_liveBuffers{0};

// Deletes the GL buffer with its last sharer. The context must be current,
// as it is for every draw and for the view's teardown.
struct BufferDeleter
{
    void operator()(QOpenGLBuffer *b) const
    {
        if (b->isCreated())
            --g_liveBuffers;
        b->destroy();
        delete b;
    }
};

} // namespace

int ObjectShader::liveBufferCount()
{
    return g_liveBuffers.load();
}

ObjectShader::ObjectShader() = default;

ObjectShader::ObjectShader(const Shape &source)
{
    m_shapeType = source.shapeType();
    setVertices(source.vertices());
    // A flat mesh's normals as stored: none stored stays none.
    const ModelVUR3D &from = source.modelDataRef();
    setNormals(from.indexedMode() == 0 ? from.flatNormals() : from.normals());
    setVertexColors(source.vertexColors());
    takePlacementFrom(source);
}

ObjectShader::ObjectShader(Shape &&source)
{
    m_shapeType = source.shapeType();
    ModelVUR3D &from = source.modelDataRef();
    // The source counted its distinct vertices already.
    m_vertexCount = source.knownVertexCount();
    m_faceCount = source.faceCount();
    m_verticesDirty = m_normalsDirty = m_colorsDirty = true;
    mesh.setVertices(from.takeVertices());
    mesh.setNormals(from.takeNormals());
    if (from.hasCornerColor())
        mesh.setCornerColor(from.cornerColor());
    else
        mesh.setColors(from.takeColors());
    takePlacementFrom(source);
}

void ObjectShader::takePlacementFrom(const Shape &source)
{
    setDisplayColor(source.color());
    m_localMin = source.localMin();
    m_localMax = source.localMax();
    m_bounds.setMinMax(m_localMin, m_localMax);
    m_suppressed = source.isSuppressed();
    m_objectIndex = source.objectIndex();
    m_position = source.position();
    m_parentMatrix = source.parentMatrix();
    m_bakedTransform = source.bakedTransform();
    setPlacementMatrix(source.placementMatrix());
    m_importFormat = source.importFormat();
    ensureVertexColors();
    updateBoundingBox();
}

ObjectShader::ObjectShader(const ObjectShader &other)
    : Shape(other),
      QOpenGLFunctions(other),
      vertexBuffer(other.vertexBuffer),
      normalBuffer(other.normalBuffer),
      colorBuffer(other.colorBuffer),
      texCoordBuffer(other.texCoordBuffer),
      textureManager(other.textureManager),
      m_drawVertexCount(other.m_drawVertexCount),
      m_normalsPacked(other.m_normalsPacked),
      m_functionsReady(other.m_functionsReady)
{
}

ObjectShader::~ObjectShader()
{
    releaseBuffers();
    textureManager.reset();
}

ObjectShader::BufferPtr ObjectShader::makeBuffer(const void *data, int bytes)
{
    BufferPtr buffer(new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer), BufferDeleter());
    if (!buffer->create())
        return buffer;
    ++g_liveBuffers;
    buffer->bind();
    buffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
    buffer->allocate(data, bytes);
    buffer->release();
    return buffer;
}

// A buffer of the given size written in place by fill: no list as large as
// the buffer is built beside it. Where the buffer cannot be mapped, fill
// writes a temporary that is then uploaded.
ObjectShader::BufferPtr ObjectShader::makeFilledBuffer(int bytes, const std::function<void(void *)> &fill)
{
    BufferPtr buffer = makeBuffer(nullptr, bytes);
    if (!buffer->isCreated())
        return buffer;
    buffer->bind();
    if (void *mapped = buffer->map(QOpenGLBuffer::WriteOnly)) {
        fill(mapped);
        buffer->unmap();
    } else {
        std::vector<char> scratch(static_cast<std::size_t>(bytes));
        fill(scratch.data());
        buffer->write(0, scratch.data(), bytes);
    }
    buffer->release();
    return buffer;
}

void ObjectShader::releaseBuffers()
{
    vertexBuffer.reset();
    normalBuffer.reset();
    colorBuffer.reset();
    texCoordBuffer.reset();
}

template <typename T>
void ObjectShader::uploadInto(BufferPtr &slot, const std::vector<T> &data)
{
    if (!data.empty())
        slot = makeBuffer(data.data(), int(data.size() * sizeof(T)));
}

void ObjectShader::uploadVertices()
{
    if (vertexBuffer)
        return;
    // A flat mesh uploads its stored lists; an indexed one is expanded first.
    const bool flat = mesh.indexedMode() == 0;
    const std::vector<QVector3D> expanded = flat ? std::vector<QVector3D>() : vertices();
    const std::vector<QVector3D> &v = flat ? mesh.flatVertices() : expanded;
    m_drawVertexCount = int(v.size());
    uploadInto(vertexBuffer, v);
}

void ObjectShader::uploadNormals()
{
    if (normalBuffer)
        return;
    m_normalsPacked = false;
    if (mesh.indexedMode() != 0) {
        uploadInto(normalBuffer, normals());
        return;
    }
    // A flat mesh's normals (stored or its triangles' own) go straight into
    // the buffer, packed where the context reads packed normals.
    const std::size_t corners = mesh.positionCount();
    if (corners > 0 && corners % 3 == 0 && voz::packedNormalsSupported()) {
        normalBuffer = makeFilledBuffer(int(corners * sizeof(quint32)), [this](void *out) {
            mesh.writePackedCornerNormals(static_cast<quint32 *>(out));
        });
        m_normalsPacked = true;
    } else if (corners > 0 && corners % 3 == 0) {
        normalBuffer = makeFilledBuffer(int(corners * sizeof(QVector3D)),
                                        [this](void *out) { mesh.writeCornerNormals(static_cast<QVector3D *>(out)); });
    } else {
        uploadInto(normalBuffer, mesh.flatNormals());
    }
}

void ObjectShader::uploadColors()
{
    if (colorBuffer)
        return;
    // A mesh in one corner colour has no list to upload: its draw gives the
    // colour as the attribute's constant value.
    if (mesh.indexedMode() == 0)
        uploadInto(colorBuffer, mesh.flatColors());
    else
        uploadInto(colorBuffer, vertexColors());
}

void ObjectShader::uploadTexCoords()
{
    if (!mesh.hasContentFlags(ContentTexture))
        return;
    texCoordBuffer.reset();
    uploadInto(texCoordBuffer, mesh.texCoords());
}

void ObjectShader::uploadAll()
{
    uploadVertices();
    uploadNormals();
    uploadColors();
    uploadTexCoords();
}

void ObjectShader::ensureFunctions()
{
    if (!m_functionsReady) {
        initializeOpenGLFunctions();
        m_functionsReady = true;
    }
}

void ObjectShader::rebuildBuffers()
{
    ensureFunctions();
    uploadAll();
    loadTextures();
}

void ObjectShader::createBuffers()
{
    releaseBuffers();
    rebuildBuffers();
}

void ObjectShader::loadTextures()
{
    std::vector<FaceRange> ranges = mesh.faceRanges();
    bool anyValue = false;
    for (const FaceRange &r : ranges)
        anyValue = anyValue || r.value != -1;
    std::vector<TextureMaterial> materials = mesh.materials();
    if (!anyValue || materials.empty())
        return;
    if (!textureManager)
        textureManager = std::make_shared<TextureLoaderManager>();
    bool changed = false;
    for (const FaceRange &r : ranges) {
        if (r.value < 0 || r.value >= int(materials.size()))
            continue;
        TextureMaterial &material = materials[std::size_t(r.value)];
        const QString key = QString::number(r.value);
        if (!textureManager->contains(key)) {
            qDebug() << material.texture.image() << material.texture.name();
            if (!textureManager->loadFromImage(material.texture.image(), key)
                && !textureManager->loadFromFile(material.texture.name(), key))
                continue;
        }
        const unsigned id = textureManager->textureId(key);
        if (id != 0) {
            material.texture.id = int(id);
            changed = true;
            qDebug() << key;
        }
    }
    if (changed)
        mesh.setMaterials(materials);
}

void ObjectShader::refreshBuffers()
{
    if (m_verticesDirty || m_normalsDirty) {
        m_verticesDirty = m_normalsDirty = m_colorsDirty = m_texCoordsDirty = false;
        releaseBuffers();
        uploadAll();
        return;
    }
    if (m_colorsDirty) {
        m_colorsDirty = false;
        colorBuffer.reset();
        uploadColors();
    }
    if (m_texCoordsDirty) {
        m_texCoordsDirty = false;
        texCoordBuffer.reset();
        uploadTexCoords();
    }
}

void ObjectShader::draw(QOpenGLShaderProgram *program)
{
    drawMesh(program, modelMatrix());
}

void ObjectShader::drawWithMatrix(QOpenGLShaderProgram *program, const QMatrix4x4 &matrix)
{
    drawMesh(program, matrix * modelMatrix());
}

void ObjectShader::drawMesh(QOpenGLShaderProgram *program, const QMatrix4x4 &model)
{
    ensureFunctions();
    refreshBuffers();
    if (!vertexBuffer && !normalBuffer) {
        if (mesh.positionCount() == 0)
            return;
        releaseBuffers();
        uploadAll();
        loadTextures();
    }
    if (!vertexBuffer || !vertexBuffer->isCreated()) {
        if (mesh.positionCount() == 0)
            return;
        uploadAll();
        loadTextures();
        if (!vertexBuffer || !vertexBuffer->isCreated())
            return;
    }
    // Objects are built before any context is current, so their textures
    // are made on the first draw.
    if (!textureManager)
        loadTextures();

    const QVector4D plate = planeFromPoints(QVector3D(-1, -1, 0), QVector3D(1, -1, 0), QVector3D(1, 1, 0));
    const QMatrix4x4 shadow = shadowProjectionMatrix(plate, QVector4D(0, 0, 1000, 0));
    const QMatrix3x3 normalMatrix = (m_viewMatrix * model).normalMatrix();

    const int vertexLoc = program->attributeLocation("qt_Vertex");
    const int normalLoc = program->attributeLocation("qt_Normal");
    const int colorLoc = program->attributeLocation("qt_Color");
    const int texLoc = program->attributeLocation("qt_MultiTexCoord0");
    const bool texturing = mesh.hasContentFlags(ContentTexture) && !m_xray && !m_useSingleColor;

    program->setUniformValue("qt_ModelMatrix", model);
    program->setUniformValue("normalMatrix", normalMatrix);
    program->setUniformValue("initialColor", m_color);
    program->setUniformValue("enableLight", m_lightEnabled);
    program->setUniformValue("invertNormal", false);
    program->setUniformValue("usedSingleColor", m_useSingleColor);
    program->setUniformValue("useStrengthColor", false);
    program->setUniformValue("qt_shadowProjectionMatrix", shadow);
    program->setUniformValue("enableTexture", texturing);

    const struct { BufferPtr buffer; int loc; int size; } attributes[] = {
        {vertexBuffer, vertexLoc, 3}, {normalBuffer, normalLoc, 3}, {colorBuffer, colorLoc, 4}};
    for (const auto &a : attributes) {
        if (!a.buffer || !a.buffer->isCreated() || a.loc == -1)
            continue;
        a.buffer->bind();
        program->enableAttributeArray(a.loc);
        if (a.loc == normalLoc && m_normalsPacked)
            glVertexAttribPointer(GLuint(a.loc), 4, GL_INT_2_10_10_10_REV, GL_TRUE, 0, nullptr);
        else
            program->setAttributeBuffer(a.loc, GL_FLOAT, 0, a.size, a.size * int(sizeof(float)));
        a.buffer->release();
    }
    if (colorLoc != -1 && !colorBuffer && mesh.hasCornerColor())
        program->setAttributeValue(colorLoc, mesh.cornerColor());

    const int vertexTotal = m_drawVertexCount;
    // A mesh of a million triangles is handed over in batches with fences
    // between them, so a software rasteriser never bins it whole.
    // A model's batches are an eighth of a toolpath's: a software
    // rasteriser keeps the queued triangles of a model binned at the size
    // of the whole view, so smaller batches hold tens of megabytes less
    // while a large model is drawn, and draw it no slower.
    DrawBacklogLimit backlog(qMax<qint64>(1, DrawBacklogLimit::defaultBatch() / 8));
    // A frame drawn over several paints draws only its share of batches.
    FrameSlice *const slice = FrameSlice::current();
    const auto drawTriangles = [this, &backlog, slice](int first, int count) {
        const int step = int(qMin<qint64>(3 * backlog.batch(), 3 * (qint64(1) << 24)));
        for (int at = first, end = first + count; at < end; at += step) {
            const int n = qMin(step, end - at);
            if (slice && !slice->admit(n / 3))
                continue;
            glDrawArrays(GL_TRIANGLES, at, n);
            backlog.drawn(n / 3);
            if (slice)
                slice->drawn();
        }
    };
    if (texCoordBuffer) {
        if (texCoordBuffer->isCreated() && texLoc != -1) {
            texCoordBuffer->bind();
            program->enableAttributeArray(texLoc);
            program->setAttributeBuffer(texLoc, GL_FLOAT, 0, 2, 8);
            texCoordBuffer->release();
        }
        glEnable(GL_TEXTURE_2D);
        for (const FaceRange &r : mesh.faceRanges()) {
            const TextureMaterial *material = mesh.material(r.value);
            bool textured = false;
            if (material) {
                if (material->texture.id <= 0 || material->hasColor) {
                    glDisable(GL_TEXTURE_2D);
                } else {
                    glEnable(GL_TEXTURE_2D);
                    glBindTexture(GL_TEXTURE_2D, GLuint(material->texture.id));
                    textured = true;
                }
            }
            program->setUniformValue("enableTexture", textured && texturing);
            const int first = 3 * r.firstFace;
            const int count = 3 * (r.lastFace - r.firstFace + 1);
            if (first >= 0 && count > 0 && first + count <= vertexTotal)
                drawTriangles(first, count);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    } else {
        drawTriangles(0, vertexTotal);
    }

    for (int loc : {vertexLoc, normalLoc, colorLoc, texLoc})
        if (loc != -1)
            program->disableAttributeArray(loc);
}

void ObjectShader::flipWinding()
{
    if (mesh.indexedMode() == 0) {
        mesh.flipWinding();
        recomputeNormals();
    } else if (mesh.indexedMode() == 1) {
        mesh.flipFaceWinding();
    } else {
        return;
    }
    m_verticesDirty = true;
}
