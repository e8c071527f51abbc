/*
 * Draws preview geometry along two paths. Plain quads, points and lines are packed into one vertex
 * buffer by uploadGeometry and drawn by the first draw(), which depends on that packing order.
 * G-code tubes live in per-mesh buffers and are drawn by drawSteps, either in one go through the
 * second draw() or in slices, where the returned step number is passed in again to continue.
 * renderData chooses the layers, nozzles and types for the tubes, and renderSignature hashes that
 * choice. The drawing and upload methods need a current OpenGL context.
 */
#include "preview/ShaderDrawable.h"

#include "platform/HeapTrim.h"
#include "scene/gl/DrawBacklogLimit.h"
#include "preview/ShaderHandler.h"
#include "preview/gcode/GcodeTypeColors.h"
#include "preview/gcode/GcodeTypes.h"

#include <QDataStream>
#include <QDebug>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cstddef>
#include <memory>

#ifndef GL_QUADS
// Some OpenGL headers, such as those for OpenGL ES, do not define this constant, which draw()
// needs.
#define GL_QUADS 0x0007
#endif

ShaderDrawable::ShaderDrawable() = default;

ShaderDrawable::~ShaderDrawable()
{
    // The buffers belong to the preview's context; when it is gone they went
    // with it, and destroy() only forgets the names.
    if (vertexArray.isCreated())
        vertexArray.destroy();
    if (vertexBuffer.isCreated())
        vertexBuffer.destroy();
    // The tube buffers refer to meshes by pointer, so they go before the render data that lists
    // those meshes.
    tubeBuffers.clear();
    renderData.clear();
    stripParser.clear();
}

// Covers the tube buffers only; the vertex array and buffer of the plain geometry are not kept.
void ShaderDrawable::keepTubesForNextContext()
{
    for (const std::unique_ptr<TubeBuffer> &tubes : tubeBuffers)
        tubes->keepForNextContext();
}

// Counts what the three lists hold now and does not refresh them, so uploadGeometry calls it after
// updateData.
int ShaderDrawable::vertexCount()
{
    return quadVertices.size() + pointVertices.size() + lineVertices.size();
}

// Fills start and normal with fixed values for callers that have just a position and a colour.
// Both still reach the shader as a_start and a_normal.
PreviewVertex ShaderDrawable::vertex(const QVector3D &position, const QVector3D &color)
{
    return PreviewVertex{position, color, QVector3D(65536, 65536, 65536), QVector3D(0, 0, 0)};
}

void ShaderDrawable::uploadGeometry(QOpenGLShaderProgram *program)
{
    // Creation waits for the first upload because it needs a current context, which a constructor
    // cannot count on.
    if (!vertexArray.isCreated()) {
        initializeOpenGLFunctions();
        vertexArray.create();
        vertexBuffer.create();
    }
    vertexArray.bind();
    vertexBuffer.bind();
    // The buffer is rewritten only when updateData reports a change. The order quads, points,
    // lines must match the offsets in draw().
    if (updateData()) {
        QVector<PreviewVertex> all;
        all.reserve(vertexCount());
        all += quadVertices;
        all += pointVertices;
        all += lineVertices;
        vertexBuffer.allocate(all.constData(), int(all.size() * sizeof(PreviewVertex)));
    }
    struct Attribute
    {
        const char *name;
        int offset;
    };
    for (const Attribute &a : {Attribute{"a_position", int(offsetof(PreviewVertex, position))},
                               Attribute{"a_color", int(offsetof(PreviewVertex, color))},
                               Attribute{"a_start", int(offsetof(PreviewVertex, start))},
                               Attribute{"a_normal", int(offsetof(PreviewVertex, normal))}}) {
        // The location is -1 when the linked program does not use the attribute, which is normal
        // for simpler shaders.
        const int location = program->attributeLocation(a.name);
        if (location < 0)
            continue;
        program->enableAttributeArray(location);
        // The offset counts bytes inside the buffer bound at this moment, so vertexBuffer must
        // still be bound here. The stride is one whole PreviewVertex.
        program->setAttributeBuffer(location, GL_FLOAT, a.offset, 3, int(sizeof(PreviewVertex)));
    }
    vertexArray.release();
    vertexBuffer.release();
    dirty = false;
}

// Ignores the result of updateData because nothing is copied into vertexBuffer here.
void ShaderDrawable::refreshRenderData()
{
    updateData();
    dirty = false;
}

void ShaderDrawable::draw(QOpenGLShaderProgram *program, QMatrix4x4 projection, QMatrix4x4 modelView)
{
    if (!vertexArray.isCreated())
        return;
    program->bind();
    program->setUniformValue("ProjectionMatrix", projection);
    program->setUniformValue("ModelViewMatrix", modelView);
    // The inverse transpose keeps normals perpendicular to their surfaces even when the view
    // scales unevenly.
    program->setUniformValue("NormalMatrix_ModelView", modelView.inverted().transposed());
    program->setUniformValue("point_size", GLfloat(pointSize));
    vertexArray.bind();
    glLineWidth(GLfloat(lineWidth));
    const int nq = quadVertices.size();
    const int np = pointVertices.size();
    const int nl = lineVertices.size();
    // With 8 quad, 3 point and 4 line vertices, quads start at 0, points at 8 and lines at 11. The
    // counts come from the lists, so these must not have changed since the last upload.
    glDrawArrays(GL_QUADS, 0, nq);
    glDrawArrays(GL_LINES, nq + np, nl);
    glDrawArrays(GL_POINTS, nq, np);
    vertexArray.release();
    program->release();
}

void ShaderDrawable::draw(ShaderHandler *handler, const QMatrix4x4 &projection, const QMatrix4x4 &modelView)
{
    if (!renderMode) {
        qDebug().noquote() << "[ ShaderDrawable::draw ] : G-code render mode is not set";
        return;
    }
    initializeOpenGLFunctions();
    // Uploading comes first because drawSteps stops at the first layer that is not ready.
    uploadPendingTubes();
    bool complete = false;
    // A negative budget switches the triangle limit off.
    qint64 unbounded = -1;
    drawSteps(handler, projection, modelView, 0, unbounded, complete);
}

// Walks nozzles, meshes, layers, types and parts in a fixed order and numbers each draw. Steps
// below firstStep are counted but not drawn. A number is valid for the next call only while
// renderData and the meshes stay the same, since either could shift the count.
int ShaderDrawable::drawSteps(ShaderHandler *handler, const QMatrix4x4 &projection, const QMatrix4x4 &modelView,
                              int firstStep, qint64 &budget, bool &complete,
                              const SliceEnd &end)
{
    // An unlinked program or an empty layer range also reports complete, so a caller repeating
    // until then does not loop.
    complete = true;
    if (!renderMode || !handler->isLinked()) {
        // Nothing useful can be drawn; the bind calls below would each log.
        return firstStep;
    }
    initializeOpenGLFunctions();
    const int from = renderData.layerFrom;
    const int to = renderData.layerTo;
    const bool highlight = renderData.highlightTopLayer;
    // An empty or negative range has no list to walk.
    if (from > to || to < 0)
        return firstStep;
    const int positionLocation = handler->attributeLocationOf(A_Position);
    const int normalLocation = handler->attributeLocationOf(A_Normal);
    bool programBound = false;
    int step = 0;
    qint64 drawnTriangles = 0;
    std::unique_ptr<DrawBacklogLimit> backlog;
    for (int nozzle = 0; complete && nozzle < NOZZLE_TYPE_NUM; ++nozzle) {
        const StripMeshData *data = renderData.meshData.value(nozzle, nullptr);
        if (!renderData.nozzleVisible.value(nozzle, false) || !data)
            continue;
        for (const ModelStripMesh *mesh : data->meshes) {
            if (!complete)
                break;
            auto found = std::find_if(tubeBuffers.begin(), tubeBuffers.end(),
                                      [mesh](const std::unique_ptr<TubeBuffer> &t) { return t->mesh() == mesh; });
            if (found == tubeBuffers.end())
                continue;
            TubeBuffer &tubes = **found;
            bool tubesBound = false;
            for (int layer = from; complete && layer <= to; ++layer) {
                // Stops the walk here and does not skip ahead, since later steps would otherwise
                // change their numbers once this layer arrives.
                if (!tubes.layerReady(layer)) {
                    complete = false;
                    break;
                }
                for (int type = 0; type < GCODE_TYPE_NUM; ++type) {
                    if (!renderData.typeVisible.value(type, false))
                        continue;
                    const int parts = tubes.layerParts(type, layer);
                    for (int part = 0; complete && part < parts; ++part) {
                        const qint64 triangles = tubes.partTriangles(type, layer, part);
                        // Empty parts get no step number.
                        if (triangles == 0)
                            continue;
                        // With highlighting on, a part of the top layer takes two steps, first in
                        // the highlight colour and then in its type colour; other parts take one.
                        for (const bool highlighted : {true, false}) {
                            if (highlighted && !(highlight && layer == to))
                                continue;
                            if (step++ < firstStep)
                                continue;
                            // Checked before drawing, so the last part may overshoot: with a
                            // budget of 1000 and parts of 600, two are drawn and the third is
                            // refused at 1200. The deadline counts only after something was drawn,
                            // so a short slice still makes progress.
                            const bool spent = budget >= 0 && drawnTriangles >= budget;
                            if (spent || (drawnTriangles > 0 && end.reached())) {
                                budget = 0;
                                complete = false;
                                // Gives the refused step its number back: after five draws the
                                // sixth raises step to 6, this returns it to 5, and the next call
                                // begins with exactly that one.
                                --step;
                                break;
                            }
                            if (!programBound) {
                                handler->bind();
                                handler->bindUniformValue(projection, U_ProjectionMatrix);
                                handler->bindUniformValue(modelView, U_ViewMatrix);
                                handler->bindUniformValue(modelView.inverted().transposed(), U_ViewNormalMatrix);
                                // A slice with a deadline queues little, so that
                                // the time it looks at is the time drawing took.
                                constexpr qint64 kSliceBatch = 16384;
                                backlog = std::make_unique<DrawBacklogLimit>(
                                    !end.bounded() ? DrawBacklogLimit::defaultBatch()
                                                   : std::min(DrawBacklogLimit::defaultBatch(), kSliceBatch));
                                programBound = true;
                                // A tube is closed around its path, its quads
                                // wound counter-clockwise seen from outside: the
                                // half turned away lies behind the half facing the
                                // eye, and a software rasteriser would fill it for
                                // nothing.
                                glEnable(GL_CULL_FACE);
                                glCullFace(GL_BACK);
                                glFrontFace(GL_CCW);
                            }
                            if (!tubesBound) {
                                if (!tubes.bind(*this, positionLocation, normalLocation))
                                    break;
                                tubesBound = true;
                            }
                            handler->bindUniformValue(highlighted ? highlightColor() : mesh->typeColors.value(type),
                                                      U_ColorDiffuse);
                            tubes.drawPart(*this, type, layer, part, *backlog);
                            drawnTriangles += triangles;
                        }
                    }
                    if (!complete)
                        break;
                }
            }
            if (tubesBound)
                tubes.release();
        }
    }
    // A negative budget stays negative. A positive one is passed back reduced, 5000 less 1200
    // giving 3800, and stops at 0 after an overshoot.
    if (budget > 0)
        budget = std::max<qint64>(0, budget - drawnTriangles);
    if (programBound) {
        backlog.reset();
        // Leave no attribute array enabled for the plain drawables' programs.
        for (int location : {positionLocation, normalLocation})
            if (location >= 0)
                glDisableVertexAttribArray(GLuint(location));
        handler->release();
        glDisable(GL_CULL_FACE);
    }
    return step;
}

// Condenses what selects the tube picture into one number. The matrices are not included, so a
// moved camera has to be noticed separately, and meshes count by address, so a mesh edited in
// place goes unnoticed apart from its type colours.
quint64 ShaderDrawable::renderSignature() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << renderMode << visible << renderData.layerFrom << renderData.layerTo << renderData.highlightTopLayer
        << renderData.nozzleVisible << renderData.typeVisible;
    for (const StripMeshData *data : renderData.meshData) {
        // The address is written even when null, so a nozzle gaining or losing its data changes
        // the result.
        out << quintptr(data);
        if (data)
            for (const ModelStripMesh *mesh : data->meshes)
                out << quintptr(mesh) << mesh->typeColors;
    }
    for (const std::unique_ptr<TubeBuffer> &tubes : tubeBuffers)
        out << quintptr(tubes.get());
    return qHash(bytes);
}
