#pragma once
// VRML97 scenes for the import tests, written as text.
#include <QByteArray>
#include <QVector3D>

namespace vrml {

inline QByteArray triple(const QVector3D &v)
{
    return QByteArray::number(double(v.x())) + ' ' + QByteArray::number(double(v.y())) + ' '
           + QByteArray::number(double(v.z()));
}

inline QByteArray scene(const QByteArray &body)
{
    return "#VRML V2.0 utf8\n" + body;
}

// A cube of edge `size` centred on `centre`, in its Material's diffuse colour.
inline QByteArray colouredBox(const QVector3D &centre, float size, const QVector3D &colour)
{
    const QByteArray edge = QByteArray::number(double(size));
    return "Transform { translation " + triple(centre) + " children Shape {\n"
           "  appearance Appearance { material Material { diffuseColor " + triple(colour) + " } }\n"
           "  geometry Box { size " + edge + ' ' + edge + ' ' + edge + " } } }\n";
}

// A square face from (x, y) to (x + size, y + size) at height z, facing up,
// showing the image `url` whole: texture coordinates (0, 0) at its first
// corner, (1, 1) at the opposite one. Without a Material it is unlit white.
inline QByteArray texturedSquare(float x, float y, float z, float size, const QByteArray &url)
{
    const QVector3D a(x, y, z), b(x + size, y, z), c(x + size, y + size, z), d(x, y + size, z);
    return "Shape {\n"
           "  appearance Appearance { texture ImageTexture { url \"" + url + "\" } }\n"
           "  geometry IndexedFaceSet {\n"
           "    coord Coordinate { point [ " + triple(a) + ", " + triple(b) + ", " + triple(c) + ", " + triple(d)
           + " ] }\n"
           "    coordIndex [ 0 1 2 3 -1 ]\n"
           "    texCoord TextureCoordinate { point [ 0 0, 1 0, 1 1, 0 1 ] } } }\n";
}

} // namespace vrml
