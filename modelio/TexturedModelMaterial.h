#pragma once
// Material of a model record that the OBJ, PLY and STL readers and writers
// exchange: a texture image, a plain colour, or neither.
#include <QImage>
#include <QString>
#include <QVector4D>

struct TexturedModelMaterial
{
    struct Texture
    {
        bool hasTexture = false;
        QString path = QStringLiteral("None");  // texture file name as the source named it
        QImage image;
    };

    QString name = QStringLiteral("None");
    Texture texture;
    bool hasColor = false;
    QVector4D color{1, 1, 1, 1};  // RGBA fractions
};
