#pragma once
// Small model records and files shared by the model-file tests.
#include "modelio/FileSupport.h"
#include "modelio/ModelDataRecord.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

namespace fixtures {

// n triangles in a strip along x, corner colours from the palette, texture
// coordinates (u, v) derived from the corner.
inline ModelDataRecord strip(int n, bool withTexCoords = false)
{
    ModelDataRecord r;
    r.triangleCount = n;
    for (int t = 0; t < n; ++t) {
        const QVector3D p[3] = {{float(t), 0, 1}, {float(t) + 1, 0, 1}, {float(t), 1, 2}};
        const QVector3D normal = triangleNormal(p[0], p[1], p[2]);
        for (int k = 0; k < 3; ++k) {
            r.vertices.append(p[k]);
            r.normals.append(normal);
            r.colors.append(QVector4D(t % 2 ? 1.f : 0.f, 0.f, 1.f, 1.f));
            if (withTexCoords)
                r.texCoords.append(QVector2D(0.25f * k, 0.125f * (t % 8)));
        }
    }
    r.faceRanges.append({-1, 0, n - 1});
    return r;
}

inline QImage image(Qt::GlobalColor color)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

inline TexturedModelMaterial textured(const QString &path, Qt::GlobalColor color)
{
    TexturedModelMaterial m;
    m.name = path;
    m.texture.hasTexture = true;
    m.texture.path = path;
    m.texture.image = image(color);
    return m;
}

inline TexturedModelMaterial coloured(const QString &name, const QVector4D &color)
{
    TexturedModelMaterial m;
    m.name = name;
    m.hasColor = true;
    m.color = color;
    return m;
}

inline QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Writes the records with the model-file worker; returns the path written.
inline QString writeModel(const QString &path, int type, ModelDataList records)
{
    FileSupport w;
    w.filePath = path;
    w.fileType = type;
    w.mode = 1;
    w.outputModels = &records;
    w.run();
    return w.filePath;
}

// A strip of n triangles raised by lift; for OBJ and PLY the first textured
// with "skin.png", the rest plain.
inline QString writeStripModel(const QString &path, int type, int n, int texturedCount, float lift)
{
    ModelDataRecord r = strip(n, type != FILE_STL);
    for (QVector3D &v : r.vertices)
        v += QVector3D(0, 0, lift);
    if (type != FILE_STL) {
        r.materials << textured("skin.png", Qt::yellow);
        r.materialCount = 1;
        r.faceRanges = {{0, 0, texturedCount - 1}, {-1, texturedCount, n - 1}};
    }
    return writeModel(path, type, {r});
}

}  // namespace fixtures
