#pragma once
// A cube file to open, and what a G-code prints, for tests that check where a
// slice puts an object on the machine's bed.

#include <QFile>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>
#include <QVector3D>

// A 20 mm cube with a corner at the origin of its file.
inline QString writeCube20(const QString &folder)
{
    const QString path = folder + QStringLiteral("/cube20.stl");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream out(&file);
    out << "solid cube20\n";
    const int quads[6][4][3] = {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                                {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},
                                {{1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {1, 1, 1}}, {{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}}};
    for (const auto &q : quads)
        for (const int t : {0, 1}) {
            out << "facet normal 0 0 0\nouter loop\n";
            for (const int k : {0, 1 + t, 2 + t})
                out << "vertex " << q[k][0] * 20 << ' ' << q[k][1] * 20 << ' ' << q[k][2] * 20 << '\n';
            out << "endloop\nendfacet\n";
        }
    out << "endsolid cube20\n";
    return path;
}

// One AMF file of 20 mm cubes, one object each, their lowest corners at
// `corners`: a multi-object file the open command puts on the plate as a group.
inline QString writeCubesAmf(const QString &folder, const QVector<QVector3D> &corners)
{
    const QString path = folder + QStringLiteral("/cubes.amf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QTextStream out(&file);
    out << "<?xml version=\"1.0\"?>\n<amf unit=\"millimeter\">\n";
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (int object = 0; object < corners.size(); ++object) {
        const QVector3D c = corners[object];
        out << "<object id=\"" << object << "\"><mesh><vertices>\n";
        for (int i = 0; i < 8; ++i)
            out << "<vertex><coordinates><x>" << c.x() + (i & 1 ? 20 : 0) << "</x><y>" << c.y() + (i & 2 ? 20 : 0)
                << "</y><z>" << c.z() + (i & 4 ? 20 : 0) << "</z></coordinates></vertex>\n";
        out << "</vertices><volume>\n";
        for (const auto &f : faces)
            out << "<triangle><v1>" << f[0] << "</v1><v2>" << f[1] << "</v2><v3>" << f[2] << "</v3></triangle>\n";
        out << "</volume></mesh></object>\n";
    }
    out << "</amf>\n";
    return path;
}

// Extrusions of a G-code in machine coordinates, split into the object's own
// and everything else (skirt, brim, raft and supports). The objects' own are
// also boxed per tool word ("T0", "T1"; T0 until the first one), and each
// of their points keeps its tool and its ";TYPE:".
struct Extrusions
{
    QVector<QPointF> object;
    QVector<int> objectTools;
    QStringList objectTypes;
    QRectF all;
    QMap<int, QRectF> objectByTool;
};

inline Extrusions extrusionsOf(const QStringList &gcode)
{
    Extrusions out;
    double x = 0, y = 0, e = 0;
    bool relative = false, objectPart = false;
    int tool = 0;
    QString type;
    static const QRegularExpression word(QStringLiteral("([XYE])(-?[\\d.]+)"));
    static const QRegularExpression toolChangeLine(QStringLiteral("^T(\\d+)\\s*$"));
    for (const QString &line : gcode) {
        const QRegularExpressionMatch toolMatch = toolChangeLine.match(line);
        if (toolMatch.hasMatch()) {
            tool = toolMatch.captured(1).toInt();
            continue;
        }
        if (line.startsWith(QLatin1String(";TYPE:"))) {
            type = line.mid(6);
            objectPart = !type.startsWith(QLatin1String("Skirt")) && !type.startsWith(QLatin1String("Brim"))
                && !type.startsWith(QLatin1String("Support")) && !type.startsWith(QLatin1String("Wipe"))
                && !type.startsWith(QLatin1String("Custom"));
        } else if (line.startsWith(QLatin1String("M83"))) {
            relative = true;
        } else if (line.startsWith(QLatin1String("M82"))) {
            relative = false;
        } else if (line.startsWith(QLatin1String("G92"))) {
            e = 0;
        }
        if (!line.startsWith(QLatin1String("G1 ")))
            continue;
        bool moved = false, extruded = false;
        for (auto it = word.globalMatch(line.section(QLatin1Char(';'), 0, 0)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double v = m.captured(2).toDouble();
            if (m.captured(1) == QLatin1String("X"))
                x = v, moved = true;
            else if (m.captured(1) == QLatin1String("Y"))
                y = v, moved = true;
            else {
                extruded = relative ? v > 0 : v > e;
                e = relative ? e : v;
            }
        }
        if (!moved || !extruded)
            continue;
        out.all |= QRectF(QPointF(x, y), QSizeF(1e-6, 1e-6));
        if (objectPart) {
            out.object << QPointF(x, y);
            out.objectTools << tool;
            out.objectTypes << type;
            out.objectByTool[tool] |= QRectF(QPointF(x, y), QSizeF(1e-6, 1e-6));
        }
    }
    return out;
}
