#pragma once
// Per-object textured-model record that the main window builds from what the
// model-file worker read and hands to the loader front (the caller keeps the
// records).
#include "scene/ModelVUR3D.h"
#include "scene/TextureMaterial.h"

#include <QColor>
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <array>
#include <vector>

struct RODIzezIzavozirIzivo
{
    std::vector<QVector3D> positions;  // three per triangle
    std::vector<QVector3D> normals;    // one per position
    std::vector<QVector4D> colors;     // one per position, fractions 0..1
    std::vector<std::array<int, 3>> triangleIndices;  // not read by the loader front
    std::vector<QVector2D> texCoords;
    std::vector<TextureMaterial> materials;
    std::vector<FaceRange> faceRanges;  // first face, last face, material index or -1
    QVector3D offset;                    // not read by the loader front
    QColor color;
    QString text;  // becomes the mesh's name
    int objectIndex = 0;
};
