#pragma once
// VRML97 scenes for the import tests, written as text, and a look at the
// reader programs still running.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QVector3D>

#include <cmath>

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

// The scene of the issue: a box, and an Inline naming `url` (a device, a
// FIFO, a socket...). 81 bytes for /dev/zero.
inline QByteArray boxInlining(const QByteArray &url)
{
    return scene("Shape { geometry Box { size 2 2 2 } }\nInline { url \"" + url + "\" }\n");
}

// An Extrusion of a closed cross-section of `section` points swept along a
// spine of `spine` points: 2 (section - 1) (spine - 1) triangles from a few
// bytes a point.
inline QByteArray extrusion(int section, int spine)
{
    QByteArray cross, path;
    for (int i = 0; i < section; ++i)
        cross += QByteArray::number(std::cos(2 * M_PI * i / (section - 1)), 'f', 3) + ' '
                 + QByteArray::number(std::sin(2 * M_PI * i / (section - 1)), 'f', 3) + ", ";
    for (int i = 0; i < spine; ++i)
        path += "0 " + QByteArray::number(i * 0.01, 'f', 2) + " 0, ";
    return scene("Shape { geometry Extrusion { crossSection [ " + cross + "] spine [ " + path + "] } }\n");
}

// A Text node of `letters` letters.
inline QByteArray longText(int letters)
{
    return scene("Shape { geometry Text { string [ \"" + QByteArray(letters, 'W') + "\" ] } }\n");
}

// `levels` grouping nodes, each holding the one before twice: 2^levels
// instances of `first`, the innermost node, from a line a level. `group`
// opens each grouping node, up to its children.
inline QByteArray doubling(int levels, const QByteArray &first, const QByteArray &group = "Group {")
{
    QByteArray text = "DEF N0 " + first + "\n";
    for (int i = 1; i <= levels; ++i)
        text += "DEF N" + QByteArray::number(i) + ' ' + group + " children [ USE N" + QByteArray::number(i - 1)
                + " USE N" + QByteArray::number(i - 1) + " ] }\n";
    return scene(text);
}

// A scene within every limit that keeps the reader busy for a long while
// (twenty seconds on a fast machine) without making a triangle: 2^23
// transforms to visit (each level's node stands in the scene once more).
inline QByteArray busyScene()
{
    return doubling(21, "Transform { rotation 0 1 0 0.1 }", "Transform { rotation 1 0 0 0.1 scale 1 1.01 1");
}

// A scene of `inlines` Inline nodes of the file `stem``level`.wrl.
inline QByteArray inliningLevel(const QString &stem, int level, int inlines)
{
    QByteArray text;
    for (int i = 0; i < inlines; ++i)
        text += "Inline { url \"" + QFile::encodeName(stem) + QByteArray::number(level) + ".wrl\" }\n";
    return scene(text);
}

// Writes `files` scene files into `folder`, named `stem`1.wrl, `stem`2.wrl
// ...: each holds `inlines` Inline nodes of the next, the last a box.
// Returns the scene that inlines the first `inlines` times. Twenty a file
// over seven files are 20^7 boxes from 4 KB.
inline QByteArray inlineLevels(const QString &folder, const QString &stem, int files, int inlines)
{
    for (int k = 1; k <= files; ++k) {
        QFile file(QDir(folder).filePath(stem + QString::number(k) + QStringLiteral(".wrl")));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(k == files ? scene("Shape { geometry Box { size 2 2 2 } }\n") : inliningLevel(stem, k + 1, inlines));
    }
    return inliningLevel(stem, 1, inlines);
}

// The reader programs running on a file in `folder` (their command line
// names it).
inline int readersIn(const QString &folder)
{
    int count = 0;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile commandLine(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        const QByteArray words = commandLine.readAll();
        count += words.contains("VEZAdav_64_vrmlread") && words.contains(QFile::encodeName(folder));
    }
    return count;
}

// What the file at `path` holds now (the test hook that holds a VRML run
// says there where the run is); empty when there is no such file.
inline QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vrml
