#pragma once
// Small records of AMF documents shared by both AMF readers and the writer.
#include <QByteArray>
#include <QString>
#include <QVector2D>
#include <QVector4D>
#include <array>
#include <vector>

// One "texture" element: one 8-bit channel of an image, as base64 text.
struct AmfTexture
{
    int id = -1;
    int width = 0;
    int height = 0;
    QString type;
    QByteArray data;  // the element's base64 text as stored, not decoded
};

// Channel texture ids of one "texmap"; -1 names no texture.
struct AmfTexMap
{
    int red = -1;
    int green = -1;
    int blue = -1;
    int alpha = -1;
    bool operator==(const AmfTexMap &o) const
    {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
    bool operator!=(const AmfTexMap &o) const { return !(*this == o); }
};

// The loader front's reader calls the same quadruple a texmap record.
using TexmapRecord = AmfTexMap;

struct AmfColor
{
    float red = 0, green = 0, blue = 0, alpha = 1;
    bool alphaGiven = false;
    QVector4D toVector() const { return QVector4D(red, green, blue, alpha); }
};

struct AmfTexMapEntry
{
    AmfTexMap map;
    std::array<QVector2D, 3> coords{};
};

struct AmfGroupParent
{
    int id = 0;
    std::vector<unsigned> members;
};

struct AmfGroupLayer
{
    int id = 0;
    std::vector<AmfGroupParent> parents;
};
