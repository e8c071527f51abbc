#include "scene/gl/ObjectShader.h"

#include "scene/GeometryFunctions.h"
#include "scene/PackedNormal.h"
#include "scene/gl/DrawBacklogLimit.h"
#include "scene/gl/FrameSlice.h"
#include "scene/gl/TextureLoaderManager.h"

#include <QDebug>
#include <QOpenGLShaderProgram>
#include <atomic>
#include <climits>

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
    plainModel = source.plainModel;
    ensureVertexColors();
    updateBoundingBox();
}

ObjectShader::ObjectShader(const ObjectShader &other)
    : Shape(other),
      QOpenGLFunctions(other),
      m_parts(other.m_parts),
      colorBuffer(other.colorBuffer),
      texCoordBuffer(other.texCoordBuffer),
      textureManager(other.textureManager),
      m_drawVertexCount(other.m_drawVertexCount),
      m_normalsPacked(other.m_normalsPacked),
      m_partsFilled(other.m_partsFilled),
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

void ObjectShader::releaseBuffers()
{
    m_parts.clear();
    m_partsFilled = 0;
    colorBuffer.reset();
    texCoordBuffer.reset();
}

template <typename T>
void ObjectShader::uploadInto(BufferPtr &slot, const std::vector<T> &data)
{
    if (!data.empty())
        slot = makeBuffer(data.data(), int(data.size() * sizeof(T)));
}

// An indexed mesh (or a flat one of broken triangles) is drawn from one
// part, its lists expanded to corners.
void ObjectShader::uploadVertices()
{
    if (!m_parts.empty())
        return;
    const bool flat = mesh.indexedMode() == 0;
    const std::vector<QVector3D> expanded = flat ? std::vector<QVector3D>() : vertices();
    const std::vector<QVector3D> &v = flat ? mesh.flatVertices() : expanded;
    Part whole;
    whole.corners = m_drawVertexCount = int(v.size());
    uploadInto(whole.vertices, v);
    if (whole.vertices)
        m_parts.push_back(whole);
    m_partsFilled = m_parts.size();
}

void ObjectShader::uploadNormals()
{
    // The parts of a flat mesh of whole triangles get their normals as they
    // are made.
    if (canFillInParts() || m_parts.size() != 1 || m_parts.front().normals)
        return;
    m_normalsPacked = false;
    uploadInto(m_parts.front().normals, mesh.indexedMode() != 0 ? normals() : mesh.flatNormals());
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
    if (m_parts.empty() && canFillInParts()) {
        planParts();
    } else {
        uploadVertices();
        uploadNormals();
    }
    uploadColors();
    uploadTexCoords();
    // A paint with a time budget makes the rest of the parts as it draws.
    if (!FrameSlice::current())
        fillParts(nullptr);
}

// A flat mesh of whole triangles: its corners and normals are written
// straight from its lists, any part at a time.
bool ObjectShader::canFillInParts() const
{
    const std::size_t corners = mesh.positionCount();
    return mesh.indexedMode() == 0 && corners > 0 && corners % 3 == 0 && corners <= std::size_t(INT_MAX);
}

void ObjectShader::planParts()
{
    // About 10 ms of normals and 12 MB of corners on a software
    // rasteriser's machine.
    constexpr int kPartCorners = 3 * 256 * 1024;
    const int corners = int(mesh.positionCount());
    m_normalsPacked = voz::packedNormalsSupported();
    m_drawVertexCount = corners;
    m_parts.clear();
    for (int first = 0; first < corners; first += kPartCorners) {
        Part part;
        part.firstCorner = first;
        part.corners = qMin(kPartCorners, corners - first);
        m_parts.push_back(part);
    }
    m_partsFilled = 0;
}

// Makes the buffers of the next planned parts, until all are made or the
// slice's time is spent. True when all are made.
bool ObjectShader::fillParts(FrameSlice *slice)
{
    std::vector<quint32> packedScratch;
    std::vector<QVector3D> normalScratch;
    while (m_partsFilled < m_parts.size() && !(slice && slice->spent())) {
        Part &part = m_parts[m_partsFilled++];
        const std::size_t firstTriangle = std::size_t(part.firstCorner / 3);
        const std::size_t triangles = std::size_t(part.corners / 3);
        part.vertices = makeBuffer(mesh.flatVertices().data() + part.firstCorner,
                                   int(std::size_t(part.corners) * sizeof(QVector3D)));
        if (m_normalsPacked) {
            packedScratch.resize(std::size_t(part.corners));
            mesh.writePackedCornerNormals(packedScratch.data(), firstTriangle, triangles);
            uploadInto(part.normals, packedScratch);
        } else {
            normalScratch.resize(std::size_t(part.corners));
            mesh.writeCornerNormals(normalScratch.data(), firstTriangle, triangles);
            uploadInto(part.normals, normalScratch);
        }
        if (slice)
            slice->drawn();
    }
    return m_partsFilled >= m_parts.size();
}

bool ObjectShader::hasVertexBuffers() const
{
    return !m_parts.empty() && m_parts.front().corners > 0
        && (m_partsFilled == 0 || (m_parts.front().vertices && m_parts.front().vertices->isCreated()));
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
    if (!hasVertexBuffers()) {
        if (mesh.positionCount() == 0)
            return;
        releaseBuffers();
        uploadAll();
        loadTextures();
        if (!hasVertexBuffers())
            return;
    }
    // Objects are built before any context is current, so their textures
    // are made on the first draw.
    if (!textureManager)
        loadTextures();
    // Parts still to be made are drawn by a later paint: every batch of
    // this mesh is then left to it, as the slice's time is spent.
    FrameSlice *const slice = FrameSlice::current();
    fillParts(slice);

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

    const int locations[4] = {vertexLoc, normalLoc, colorLoc, texLoc};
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
    const auto drawTriangles = [&](int first, int count) {
        const int step = int(qMin<qint64>(3 * backlog.batch(), 3 * (qint64(1) << 24)));
        const int end = first + count;
        for (std::size_t p = 0; p < m_parts.size(); ++p) {
            const Part &part = m_parts[p];
            const int from = qMax(first, part.firstCorner), to = qMin(end, part.firstCorner + part.corners);
            if (from >= to)
                continue;
            const bool made = p < m_partsFilled && part.vertices && part.vertices->isCreated();
            bool bound = false;
            for (int at = from; at < to; at += step) {
                const int n = qMin(step, to - at);
                if (slice && !slice->admit(n / 3))
                    continue;
                if (!made)
                    continue;
                if (!bound) {
                    bindPart(program, p, locations);
                    bound = true;
                }
                glDrawArrays(GL_TRIANGLES, at - part.firstCorner, n);
                backlog.drawn(n / 3);
                if (slice)
                    slice->drawn();
            }
        }
    };
    if (texCoordBuffer) {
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

// Points the attributes at one part's corners and normals, and at its
// corners in the whole mesh's colour and texture lists.
void ObjectShader::bindPart(QOpenGLShaderProgram *program, std::size_t part, const int locations[4])
{
    const Part &p = m_parts[part];
    const int vertexLoc = locations[0], normalLoc = locations[1], colorLoc = locations[2], texLoc = locations[3];
    const struct { BufferPtr buffer; int loc; int size; int offset; } attributes[] = {
        {p.vertices, vertexLoc, 3, 0},
        {p.normals, normalLoc, 3, 0},
        {colorBuffer, colorLoc, 4, p.firstCorner * 4 * int(sizeof(float))},
        {texCoordBuffer, texLoc, 2, p.firstCorner * 2 * int(sizeof(float))}};
    for (const auto &a : attributes) {
        if (!a.buffer || !a.buffer->isCreated() || a.loc == -1)
            continue;
        a.buffer->bind();
        program->enableAttributeArray(a.loc);
        if (a.loc == normalLoc && m_normalsPacked)
            glVertexAttribPointer(GLuint(a.loc), 4, GL_INT_2_10_10_10_REV, GL_TRUE, 0, nullptr);
        else
            program->setAttributeBuffer(a.loc, GL_FLOAT, a.offset, a.size, a.size * int(sizeof(float)));
        a.buffer->release();
    }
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
