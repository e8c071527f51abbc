#pragma once

#include "records/TexturedModelMaterial.h"

#include <QColor>
#include <QString>
#include <QVector>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

// One object on the build plate, flattened into a triangle soup for the
// processing engines and the model writers. Created on the heap, one per
// object, and held in lists of pointers whose owner deletes them. Moving takes
// the arrays over and leaves the source's arrays empty.
struct TexturedShapeData
{
    // Corner indices of one triangle into the vertex arrays.
    struct Triangle
    {
        int a = 0;
        int b = 0;
        int c = 0;
    };

    // A run of faces sharing one value (a material index, or -1 for none).
    struct FaceRange
    {
        int firstFace = 0;
        int lastFace = 0;
        int value = 0;
    };

    QVector<QVector3D> vertices;          // three per triangle, triangle after triangle
    QVector<QVector3D> normals;
    QVector<QVector4D> vertexColors;      // red, green, blue, alpha
    QVector<Triangle> triangles;          // (0, 1, 2), (3, 4, 5), ...
    QVector<QVector2D> texCoords;         // one per vertex
    QVector<TexturedModelMaterial> materials;
    QVector<FaceRange> faceRanges;
    QVector3D position;                   // the object's translation
    QColor color;                         // display colour; invalid until set
    QString name;
    int objectId = 0;

    // Fills triangles from the vertex count: the vertices come three per
    // triangle, so triangle i is (3i, 3i + 1, 3i + 2). A trailing partial
    // triangle is left out.
    void indexTrianglesInOrder()
    {
        const int count = vertices.size() / 3;
        triangles.resize(count);
        for (int i = 0; i < count; ++i)
            triangles[i] = {3 * i, 3 * i + 1, 3 * i + 2};
    }
};
