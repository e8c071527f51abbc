#pragma once
// Where a G-code extrudes with each tool: the box of every extruding move of
// the objects themselves (skirt, brim, supports and wipes left out), per
// tool word ("T0", "T1"; T0 until the first one).

#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

namespace tool_extrusions {

inline QMap<int, QRectF> objectBoxes(const QStringList &gcode)
{
    QMap<int, QRectF> boxes;
    int tool = 0;
    double x = 0, y = 0, e = 0;
    bool relative = false, objectPart = false;
    static const QRegularExpression word(QStringLiteral("([XYE])(-?[\\d.]+)"));
    static const QRegularExpression toolWord(QStringLiteral("^T(\\d+)\\s*$"));
    for (const QString &line : gcode) {
        const QRegularExpressionMatch toolMatch = toolWord.match(line);
        if (toolMatch.hasMatch()) {
            tool = toolMatch.captured(1).toInt();
            continue;
        }
        if (line.startsWith(QLatin1String(";TYPE:"))) {
            const QString type = line.mid(6);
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
        if (moved && extruded && objectPart)
            boxes[tool] |= QRectF(QPointF(x, y), QSizeF(1e-6, 1e-6));
    }
    return boxes;
}

} // namespace tool_extrusions
