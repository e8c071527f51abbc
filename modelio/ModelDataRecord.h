#pragma once
// One mesh of a model file as it travels between the model-file worker and
// the main window: a flat triangle soup, every per-corner array indexed by
// corner (3t + k), with face ranges that give runs of triangles a material.
#include "TexturedModelMaterial.h"

#include <QList>
#include <QVector>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

struct MaterialFaceRange
{
    int material = -1;  // index into the record's material table, -1 none
    int first = 0;
    int last = -1;      // inclusive; first > last is empty
};

struct ModelDataRecord
{
    int triangleCount = 0;
    QVector<QVector3D> vertices;
    QVector<QVector3D> normals;
    QVector<QVector4D> colors;
    // Set only for a reader asked for it (FileSupport::singleColorRecords):
    // every corner has cornerColor and colors is left empty.
    bool singleColor = false;
    QVector4D cornerColor;
    QVector<QVector2D> texCoords;  // empty or one per corner
    int materialCount = 0;
    QVector<TexturedModelMaterial> materials;
    QVector<MaterialFaceRange> faceRanges;
};

using ModelDataList = QList<ModelDataRecord>;

// The record's face ranges; a record that has none (one made in memory
// rather than read) is all its triangles in one range without material, as
// the readers give it. Writers write the faces these ranges name.
inline QVector<MaterialFaceRange> faceRangesOrWhole(const ModelDataRecord &record)
{
    if (!record.faceRanges.isEmpty())
        return record.faceRanges;
    return {MaterialFaceRange{-1, 0, record.triangleCount - 1}};
}

// Format codes of the model-file worker.
enum FileSupportFileType {
    FILE_STL = 0,
    FILE_OBJ = 1,
    FILE_AMF = 2,
    FILE_PLY = 3,
    FILE_3MF = 4,
    FILE_VRML = 5,
    FILE_STEP = 6,
    FILE_IGES = 7,
    FILE_FAV = 8,
    FILE_NONE = 9,
};

// Unit normal of the triangle (b - a) x (c - a); zero for a degenerate one.
inline QVector3D triangleNormal(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    return QVector3D::crossProduct(b - a, c - a).normalized();
}
