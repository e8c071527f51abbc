#pragma once

#include "scene/ModelVUR3D.h"
#include "scene/TextureMaterial.h"

#include <QColor>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>

#include <array>
#include <vector>

// One object on the build plate, flattened into a triangle soup: what the
// open flow hands the loader, and what the processing engines and the model
// writers take. Created on the heap, one per object, and held in lists of
// pointers whose owner deletes them. Moving takes the arrays over and leaves
// the source's arrays empty.
struct TexturedShapeData
{
    std::vector<QVector3D> positions;  // three per triangle, triangle after triangle
    // One per position. Empty in the records of an opened model file: the
    // view computes a loaded model's normals from its corners.
    std::vector<QVector3D> normals;
    std::vector<QVector4D> colors;     // one per position, red, green, blue, alpha as fractions 0..1
    // A mesh whose corners all have one colour may keep that colour here and
    // leave colors empty: a large one-colour model then holds no list of
    // millions of equal entries.
    bool singleColor = false;
    QVector4D cornerColor;
    // (0, 1, 2), (3, 4, 5), ...; not read by the loader. Empty in the
    // records of an opened model file: the triangles are the corners in
    // threes.
    std::vector<std::array<int, 3>> triangleIndices;
    std::vector<QVector2D> texCoords;  // one per position
    std::vector<TextureMaterial> materials;
    std::vector<FaceRange> faceRanges; // first face, last face, material index or -1
    QVector3D offset;                  // the object's translation; not read by the loader
    QColor color;                      // display colour; invalid until set
    QString text;                      // the object's name
    int objectIndex = 0;               // the object's id

    // The colour of corner i, whichever way the colours are kept.
    QVector4D colorOfCorner(std::size_t i) const { return singleColor ? cornerColor : colors.at(i); }

    // Fills triangleIndices from the position count: triangle i is
    // (3i, 3i + 1, 3i + 2). A trailing partial triangle is left out.
    void indexTrianglesInOrder()
    {
        const int count = int(positions.size() / 3);
        triangleIndices.resize(std::size_t(count));
        for (int i = 0; i < count; ++i)
            triangleIndices[std::size_t(i)] = {{3 * i, 3 * i + 1, 3 * i + 2}};
    }
};

// Whether any of the record's materials carries a texture.
inline bool hasTexture(const TexturedShapeData &record)
{
    for (const TextureMaterial &material : record.materials)
        if (material.hasTexture)
            return true;
    return false;
}
