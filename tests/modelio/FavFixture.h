#pragma once
// FAV 1.0 documents written by the tests: objects of voxels whose layers are
// in any of the three encodings, with an optional colour map.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <cstdint>

namespace fixtures {

struct FavObject {
    int size[3] = {1, 1, 1};
    double origin[3] = {0, 0, 0};
    double unit[3] = {1, 1, 1};
    QVector<std::uint16_t> values;  // x fastest, then y, then z; 0 empty
    QByteArray compression = "none";
    int bitsPerVoxel = 8;
    // Colour map: empty mode for none. One entry per filled voxel in map
    // order, each as many bytes as the mode has channels.
    QByteArray colourMode;
    QByteArray colourCompression = "none";
    QList<QByteArray> colours;
};

// A layer's bytes in the named encoding: hexadecimal digits, base64, or
// zlib data in base64.
inline QByteArray favEncode(const QByteArray &bytes, const QByteArray &compression)
{
    if (compression == "base64")
        return bytes.toBase64();
    if (compression == "zlib")
        return qCompress(bytes).mid(4).toBase64();  // without Qt's length prefix: a plain zlib stream
    return bytes.toHex();
}

inline QByteArray favVoxelLayer(const FavObject &o, int z)
{
    const int n = o.size[0] * o.size[1];
    QByteArray digits;  // every value as bitsPerVoxel / 4 hexadecimal digits
    for (int i = 0; i < n; ++i)
        digits += QByteArray::number(o.values.value(z * n + i), 16)
                      .rightJustified(o.bitsPerVoxel / 4, '0')
                      .right(o.bitsPerVoxel / 4);
    if (o.compression == "none")
        return digits;
    if (digits.size() % 2)
        digits += '0';  // the unused half of the last byte
    return favEncode(QByteArray::fromHex(digits), o.compression);
}

inline QByteArray favColourLayer(const FavObject &o, int z, int &next)
{
    const int n = o.size[0] * o.size[1];
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        if (o.values.value(z * n + i) != 0)
            bytes += o.colours.value(next++);
    return favEncode(bytes, o.colourCompression);
}

inline QByteArray favDocument(const QList<FavObject> &objects, const QByteArray &version = "1.0")
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fav version=\"" + version
        + "\">\n<metadata><id>test</id><title>test</title><author>test</author><license>CC0</license></metadata>\n"
          "<palette><geometry id=\"1\"><shape>cube</shape><scale><x>1</x><y>1</y><z>1</z></scale></geometry>"
          "<material id=\"1\"><material_name>PLA</material_name></material></palette>\n"
          "<voxel id=\"1\"><geometry_info><id>1</id></geometry_info><material_info><id>1</id><ratio>1.0</ratio>"
          "</material_info></voxel>\n";
    int id = 1;
    for (const FavObject &o : objects) {
        auto triple = [](const char *name, auto x, auto y, auto z) {
            return QByteArray("<") + name + "><x>" + QByteArray::number(x) + "</x><y>" + QByteArray::number(y)
                + "</y><z>" + QByteArray::number(z) + "</z></" + name + ">";
        };
        xml += "<object id=\"" + QByteArray::number(id++) + "\" name=\"part\"><grid>"
            + triple("origin", o.origin[0], o.origin[1], o.origin[2])
            + triple("unit", o.unit[0], o.unit[1], o.unit[2])
            + triple("dimension", o.size[0], o.size[1], o.size[2]) + "</grid>\n<structure><voxel_map compression=\""
            + o.compression + "\" bit_per_voxel=\"" + QByteArray::number(o.bitsPerVoxel) + "\">\n";
        for (int z = 0; z < o.size[2]; ++z)
            xml += "<layer><![CDATA[" + favVoxelLayer(o, z) + "]]></layer>\n";
        xml += "</voxel_map>\n";
        if (!o.colourMode.isEmpty()) {
            xml += "<color_map compression=\"" + o.colourCompression + "\" color_mode=\"" + o.colourMode + "\">\n";
            int next = 0;
            for (int z = 0; z < o.size[2]; ++z)
                xml += "<layer><![CDATA[" + favColourLayer(o, z, next) + "]]></layer>\n";
            xml += "</color_map>\n";
        }
        xml += "</structure></object>\n";
    }
    return xml + "</fav>\n";
}

// A solid block of filled voxels (value 1) of one colour.
inline FavObject favBlock(int x, int y, int z, double unit, const QByteArray &rgb = QByteArray())
{
    FavObject o;
    o.size[0] = x;
    o.size[1] = y;
    o.size[2] = z;
    o.unit[0] = o.unit[1] = o.unit[2] = unit;
    o.values.fill(1, x * y * z);
    if (!rgb.isEmpty()) {
        o.colourMode = "RGB";
        for (int i = 0; i < x * y * z; ++i)
            o.colours << rgb;
    }
    return o;
}

} // namespace fixtures
