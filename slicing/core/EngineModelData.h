#pragma once

// Plate objects flattened for the slicing engine and the mesh tools: one
// TexturedShapeData record per mesh, a plain triangle list in plate
// coordinates that refers back to nothing, and the per-mesh runs of the
// model-tool converters.

#include "records/TexturedShapeData.h"

#include <QMatrix4x4>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <vector>

class ModelVUR3D;
class Shape;

namespace EngineModelData {

// A plate of more triangles takes a noticeable moment to flatten into the
// engines' records: PREPARE shows its press first and flattens the plate
// beside the window.
constexpr int kLongFlatteningTriangles = 200000;

// One mesh the engines get: a leaf shape of the plate, the plate object
// whose nozzle and settings it prints with, and the frame the leaf is
// placed in. A user group's members print with the group's nozzle, placed
// in the group's frame; the members of a multiple selection are plate
// objects of their own.
struct PlateMesh
{
    Shape *leaf;
    Shape *owner;
    QMatrix4x4 frame;
};

// The meshes of the plate's expanded objects, in the order the engines get
// them. Every per-mesh list the engines read (meshes, nozzles, per-object
// settings) is built from this one list, so entry i always belongs to mesh
// i. A leaf without a whole triangle is left out: no engine slices it.
std::vector<PlateMesh> plateMeshes(const std::vector<Shape *> &expandedObjects);

// The object's triangle corners in its own coordinates, three per
// triangle: a group's members where they lie in it. For tools that hand
// their results back in the object's coordinates.
std::vector<QVector3D> cornersInOwnFrame(Shape *object);

// A new record from the object; the name only where the consumer shows it.
// `frame` places a group's member where the plate shows it.
TexturedShapeData *buildRecord(Shape *shape, bool withName, const QMatrix4x4 &frame = QMatrix4x4());

// What a record is made of, taken from the object on the window's thread:
// its placement and looks as they are now, and its mesh, which a worker may
// then read while the plate holds still (nothing edits a mesh while PREPARE
// runs).
struct RecordSource
{
    const ModelVUR3D *mesh = nullptr;
    QMatrix4x4 placement;  // the frame times the object's own matrix
    QColor color;
    int objectIndex = 0;
    QVector3D offset;
    QString name;  // empty when the consumer does not show it
    // Taken with the placement: the window may change a mesh's colours (a
    // printer's new spool) while a worker builds the record.
    std::vector<QVector4D> colors;
    // A mesh of one corner colour, taken once (see TexturedShapeData). The
    // record keeps it once when the consumer reads the colours through
    // colorOfCorner; otherwise the worker spreads it over every corner, which
    // for millions of corners takes too long for the window's thread.
    bool singleColor = false;
    bool singleColorKept = false;
    QVector4D cornerColor;
};
// oneColourKept: a mesh of one corner colour keeps it once in the record,
// which spares millions of equal entries.
RecordSource recordSource(const Shape *shape, bool withName, const QMatrix4x4 &frame = QMatrix4x4(),
                          bool oneColourKept = false);
// The record of a source, on any thread. Null once `stop` is raised (looked
// at between the record's lists).
TexturedShapeData *buildRecord(RecordSource source, const std::atomic<bool> *stop = nullptr);

// The records' whole triangles as one list of corner coordinates, nine
// floats a triangle, in record order; gives the triangle count.
int fillTriangleBuffer(const QVector<TexturedShapeData *> &records, std::vector<float> &buffer);

bool hasTexturedMaterial(const TexturedShapeData &record);

// The smart-infill density of a basic-page level: index 1 to 8 give 5, 10,
// 15, 20, 25, 30, 50 and 90 percent, any other index 0.
int smartInfillPercent(int levelIndex);
// Basic page: the level's percent; advanced page: the spin box's number
// (0 when it is not one).
double smartInfillDensity(bool basicMode, int levelIndex, const QString &spinText);

// Takes a one-record list, the mesh count, the mesh's number from 1 and the
// plate object the mesh prints with; -1 stops the run.
using Converter = std::function<int(QVector<TexturedShapeData *> records, int count, int number, Shape *owner)>;

// Hands every mesh to the converter in turn, each as a fresh record that is
// released once the converter returns. Stops at the first -1 and returns it;
// 0 when every mesh went through. beforeEach, when set, runs first for each
// mesh with its owner. textured is raised when a record has a textured
// material.
int runToolConverter(const std::vector<PlateMesh> &meshes, const Converter &converter,
                     const std::function<void(Shape *owner)> &beforeEach, bool &textured);

} // namespace EngineModelData
