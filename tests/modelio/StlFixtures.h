/*
 * Puts together binary and ASCII STL bytes in memory and writes them to disk, so a test can feed a
 * reader files that are right or wrong on purpose.
 */
#pragma once
// Builders of STL file contents for the reader and loader tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <array>
#include <vector>

using Tri = std::array<float, 12>;  // normal, then three corners

// A declared count of zero or more replaces the real one, so a file can claim more triangles than
// it holds.
inline QByteArray binaryStl(const std::vector<Tri> &tris, const QByteArray &header = "test",
                            qint32 declared = -1)
{
    // Cut or zero-filled to exactly 80 bytes, because the count must start at offset 80.
    QByteArray out = header.left(80);
    out.append(QByteArray(80 - out.size(), '\0'));
    char count[4];
    qToLittleEndian<qint32>(declared >= 0 ? declared : qint32(tris.size()), count);
    out.append(count, 4);
    for (const Tri &t : tris) {
        for (float f : t) {
            char b[4];
            qToLittleEndian<float>(f, b);
            out.append(b, 4);
        }
        // The attribute count ends the 50-byte record: 12 x 4 + 2.
        out.append(2, '\0');
    }
    return out;
}

inline QByteArray asciiFacet(const char *normal, const char *v1, const char *v2, const char *v3)
{
    return QByteArray("facet normal ") + normal + "\n  outer loop\n    vertex " + v1 + "\n    vertex " + v2
        + "\n    vertex " + v3 + "\n  endloop\nendfacet\n";
}

inline QString writeFile(const QString &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir + "/" + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}
