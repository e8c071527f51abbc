#pragma once

#include "preview/gcode/GCodeStripModelParser.h"
#include "preview/TubeBuffer.h"
#include "preview/gcode/GcodeRenderData.h"

#include "preview/SliceEnd.h"

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>
#include <QVector3D>
#include <QVector>

#include <memory>
#include <vector>

class QOpenGLShaderProgram;
class ShaderHandler;

// Interleaved vertex of the plain drawables, 48 bytes: the layout of their
// vertex buffer.
struct PreviewVertex
{
    QVector3D position;
    QVector3D color;
    QVector3D start;   // x above 65535: a solid line
    QVector3D normal;  // (0, 0, 0) on lines
};
static_assert(sizeof(PreviewVertex) == 48, "PreviewVertex is four packed float triples");

// Base of everything the toolpath preview draws above its plate. Geometry is
// built lazily: setters only mark the drawable dirty, and the preview widget
// rebuilds it inside its next paint with its context current. A drawable
// either draws plain vertex lists with the quad program, or (render mode) the
// tubes of its render data's meshes, held in GL buffers, with the strip-mesh
// program.
class ShaderDrawable : protected QOpenGLFunctions
{
public:
    ShaderDrawable();
    virtual ~ShaderDrawable();

    ShaderDrawable(const ShaderDrawable &) = delete;
    ShaderDrawable &operator=(const ShaderDrawable &) = delete;

    virtual QVector3D boundsSize() { return QVector3D(0, 0, 0); }
    virtual QVector3D boundsMin() { return QVector3D(0, 0, 0); }
    virtual QVector3D boundsMax() { return QVector3D(0, 0, 0); }
    virtual int vertexCount();
    // Rebuilds the drawable's data; true when the vertex lists changed.
    virtual bool updateData() = 0;
    // Moves what updateData left for GL into buffers; the preview's context
    // is current.
    virtual void uploadPendingTubes() {}
    // The same a slice at a time: makes tubes of about `points` strip points
    // (all when negative), fewer once `end` is reached; true when none is
    // left to make.
    virtual bool makeMoreTubes(qint64 points, const SliceEnd &end = SliceEnd())
    {
        Q_UNUSED(points);
        Q_UNUSED(end);
        uploadPendingTubes();
        return true;
    }
    // Tubes are still to be made.
    virtual bool tubesInProgress() const { return false; }

    void uploadGeometry(QOpenGLShaderProgram *program);
    void refreshRenderData();
    void draw(QOpenGLShaderProgram *program, QMatrix4x4 projection, QMatrix4x4 modelView);
    void draw(ShaderHandler *handler, const QMatrix4x4 &projection, const QMatrix4x4 &modelView);
    // The tubes a part at a time, for a picture drawn over several frames.
    // A step is one part of a layer list: per nozzle, mesh and layer (lowest
    // first), each shown type and each part, the top layer's highlight
    // before its colour. Draws
    // the steps from `firstStep` on until `budget` triangles are drawn
    // (none when negative), the slice has reached its end with something
    // drawn,
    // or a layer whose tubes are not made yet comes;
    // returns the step to go on from. `complete` tells whether every step
    // is drawn.
    int drawSteps(ShaderHandler *handler, const QMatrix4x4 &projection, const QMatrix4x4 &modelView, int firstStep,
                  qint64 &budget, bool &complete,
                  const SliceEnd &end = SliceEnd());
    // What the render drawing shows, for telling one picture from another:
    // layer range, switches, colours and meshes.
    quint64 renderSignature() const;

    bool isDirty() const { return dirty; }
    void markDirty() { dirty = true; }
    void setLineWidth(double width) { lineWidth = width; }
    double getLineWidth() const { return lineWidth; }

    const QVector<PreviewVertex> &quads() const { return quadVertices; }
    const QVector<PreviewVertex> &points() const { return pointVertices; }
    const QVector<PreviewVertex> &lines() const { return lineVertices; }
    // Tests: whether a vertex buffer was ever created for this drawable.
    bool hasVertexBuffer() const { return vertexBuffer.isCreated(); }
    const std::vector<std::unique_ptr<TubeBuffer>> &tubes() const { return tubeBuffers; }
    // The preview's context is about to go: the tubes' vertices are copied
    // out of it, to be uploaded into the next one.
    void keepTubesForNextContext();

protected:
    static PreviewVertex vertex(const QVector3D &position, const QVector3D &color);

    double lineWidth = 1.0;
    double pointSize = 6.0;
    QVector<PreviewVertex> quadVertices;
    QVector<PreviewVertex> pointVertices;
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};
    QVector<PreviewVertex> lineVertices;
    GCodeStripModelParser stripParser;
    // The GL side of the render data's meshes, one per mesh.
    std::vector<std::unique_ptr<TubeBuffer>> tubeBuffers;

public:
    GcodeRenderData renderData;
    bool renderMode = false;

protected:
    QOpenGLVertexArrayObject vertexArray;

public:
    bool dirty = true;
    bool visible = true;
};
