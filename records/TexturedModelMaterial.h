#pragma once

#include <QImage>
#include <QString>
#include <QVector4D>

// The material of one run of faces of a textured model: a texture picture, a
// plain colour, or neither. A plain value; the image is shared by QImage's own
// copy-on-write.
struct TexturedModelMaterial
{
    QString name = QStringLiteral("None");
    bool hasTexture = false;              // drawn with the texture picture
    QString path = QStringLiteral("None"); // the texture's file name as the source file names it
    QImage image;                         // the texture picture; null when there is none
    bool hasColor = false;                // color is the material's own colour
    QVector4D color{1, 1, 1, 1};          // red, green, blue, alpha as fractions 0 to 1
};
