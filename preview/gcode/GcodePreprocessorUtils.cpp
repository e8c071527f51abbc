/*
 * Turns the words of a G-code line into numbers and positions, and arcs into runs of short chords.
 * The QStringList forms convert through toWords and hand over to the GcodeWords forms, so both
 * give the same results. A missing word travels as NaN: applyAxisValues keeps the old coordinate
 * for it, and a NaN arc centre ends in an empty chord list. For an arc, arcCenterFromWords finds
 * the centre, expandArc turns the points into XY and picks the sweep and chord count, and
 * arcPointsFromAngles computes the points and turns them back.
 */
#include "preview/gcode/GcodePreprocessorUtils.h"

#include "preview/gcode/CommentRemoval.h"
#include "preview/gcode/PointSegment.h"

#include <QDebug>
#include <QMatrix4x4>

#include <cmath>
#include <limits>

namespace {

// Marks an absent word, because 0 is a valid coordinate. Test it with std::isnan: NaN compares
// unequal even to itself.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The last X/Y/Z (or I/J/K) word of a line, NaN when absent.
void lastAxisValues(const GcodeWords &words, char a, char b, char c, double *va, double *vb, double *vc)
{
    *va = *vb = *vc = kNaN;
    for (const GcodeWord &w : words) {
        char letter = w.letter();
        if (letter == a)
            *va = w.number();
        else if (letter == b)
            *vb = w.number();
        else if (letter == c)
            *vc = w.number();
    }
}

// The last match wins, so "R5 R7" gives 7; positiveWordValue instead takes the first match above
// zero.
double lastValue(const GcodeWords &words, char letter)
{
    double value = kNaN;
    for (const GcodeWord &w : words)
        if (w.letter() == letter)
            value = w.number();
    return value;
}

char upperLatin1(QChar letter)
{
    // A character outside Latin-1 becomes 0 here.
    return letter.toUpper().toLatin1();
}

} // namespace

void GcodePreprocessorUtils::toWords(const QStringList &words, GcodeWords &out)
{
    out.clear();
    for (const QString &word : words) {
        QByteArray bytes = word.toLatin1();
        out.appendWord(bytes.constData(), bytes.size());
    }
}

QString GcodePreprocessorUtils::stripComments(const QString &line)
{
    QString out;
    out.reserve(line.size());
    // Parentheses go first, so a semicolon inside a dropped comment cannot cut off the words after
    // it.
    removeParenComments(line.constData(), line.constData() + line.size(),
                        [&out](const QChar *from, const QChar *to) { out.append(from, int(to - from)); });
    const int semicolon = out.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        out.truncate(semicolon);
    return out.trimmed();
}

QStringList GcodePreprocessorUtils::splitWords(const QString &line)
{
    QByteArray bytes = line.toLatin1();
    GcodeWords words;
    words.splitStripped(bytes.constData(), bytes.constData() + bytes.size());
    QStringList result;
    result.reserve(words.count());
    for (const GcodeWord &w : words)
        result.append(QString::fromLatin1(w.text, w.size));
    return result;
}

QStringList GcodePreprocessorUtils::collectCodes(const QStringList &words, QChar letter)
{
    QStringList codes;
    QChar upper = letter.toUpper();
    // Duplicates stay, in line order: G1 and G90 give "1" and "90". The empty test must precede
    // at(0).
    for (const QString &word : words)
        if (!word.isEmpty() && word.at(0).toUpper() == upper)
            codes.append(word.mid(1));
    return codes;
}

double GcodePreprocessorUtils::positiveWordValue(const GcodeWords &words, char letter)
{
    for (const GcodeWord &w : words) {
        if (w.size > 0 && w.letter() == letter) {
            double value = w.number();
            // Zero, negative and NaN values all fail this test and the search goes on, so F0
            // followed by F1500 gives 1500.
            if (value > 0)
                return value;
        }
    }
    return kNaN;
}

double GcodePreprocessorUtils::positiveWordValue(const QStringList &words, QChar letter)
{
    GcodeWords list;
    toWords(words, list);
    return positiveWordValue(list, upperLatin1(letter));
}

QVector3D GcodePreprocessorUtils::applyAxisWords(const GcodeWords &words, const QVector3D &start, bool absolute)
{
    double x, y, z;
    lastAxisValues(words, 'X', 'Y', 'Z', &x, &y, &z);
    return applyAxisValues(start, x, y, z, absolute);
}

QVector3D GcodePreprocessorUtils::applyAxisWords(const QStringList &words, const QVector3D &start, bool absolute)
{
    GcodeWords list;
    toWords(words, list);
    return applyAxisWords(list, start, absolute);
}

// From start (1, 2, 3) with x = 5, y = NaN and z = 1, absolute mode gives (5, 2, 1) and relative
// mode (6, 2, 4).
QVector3D GcodePreprocessorUtils::applyAxisValues(const QVector3D &start, double x, double y, double z, bool absolute)
{
    QVector3D result = start;
    if (absolute) {
        if (!std::isnan(x))
            result.setX(static_cast<float>(x));
        if (!std::isnan(y))
            result.setY(static_cast<float>(y));
        if (!std::isnan(z))
            result.setZ(static_cast<float>(z));
    } else {
        if (!std::isnan(x))
            result.setX(static_cast<float>(result.x() + x));
        if (!std::isnan(y))
            result.setY(static_cast<float>(result.y() + y));
        if (!std::isnan(z))
            result.setZ(static_cast<float>(result.z() + z));
    }
    return result;
}

QVector3D GcodePreprocessorUtils::arcCenterFromWords(const GcodeWords &words, const QVector3D &start,
                                                     const QVector3D &end, bool absoluteIjk, bool clockwise)
{
    double i, j, k;
    lastAxisValues(words, 'I', 'J', 'K', &i, &j, &k);
    // One of I, J or K is enough to ignore R; the offsets that are missing then keep the start's
    // coordinate.
    if (std::isnan(i) && std::isnan(j) && std::isnan(k))
        return centerFromRadius(start, end, lastValue(words, 'R'), absoluteIjk, clockwise);
    return applyAxisValues(start, i, j, k, absoluteIjk);
}

QVector3D GcodePreprocessorUtils::arcCenterFromWords(const QStringList &words, const QVector3D &start,
                                                     const QVector3D &end, bool absoluteIjk, bool clockwise)
{
    GcodeWords list;
    toWords(words, list);
    return arcCenterFromWords(list, start, end, absoluteIjk, clockwise);
}

// Steps from the middle of the chord, at right angles to it, to the centre. From (0, 0) to (10,
// 10) with radius 10, h is sqrt(400 - 200) / 14.14 = 1, so the counter-clockwise centre is (0, 10)
// and the clockwise one (10, 0).
QVector3D GcodePreprocessorUtils::centerFromRadius(const QVector3D &start, const QVector3D &end, double radius,
                                                   bool absoluteIjk, bool clockwise)
{
    double dx = end.x() - start.x();
    double dy = end.y() - start.y();
    double h = 4.0 * radius * radius - dx * dx - dy * dy;
    // The chord is longer than the diameter, so no circle fits. The root below becomes NaN and so
    // does the centre, for which expandArc returns no points.
    if (h < 0)
        qDebug() << "Error computing arc radius.";
    h = std::sqrt(h) / std::hypot(dx, dy);
    if (clockwise)
        h = -h;
    // A negative radius picks the centre on the other side of the chord, which gives the longer of
    // the two arcs.
    if (radius < 0)
        h = -h;
    double offsetX = 0.5 * (dx - h * dy);
    double offsetY = 0.5 * (dy + h * dx);
    if (absoluteIjk)
        return QVector3D(static_cast<float>(offsetX), static_cast<float>(offsetY), 0.0f);
    return QVector3D(static_cast<float>(start.x() + offsetX), static_cast<float>(start.y() + offsetY), 0.0f);
}

// Angle counter-clockwise from +X, in radians and not negative. atan only covers half a turn, so
// the signs of dx and dy choose the quadrant: (-1, 1) around the origin gives pi - pi/4 = 3pi/4.
double GcodePreprocessorUtils::angleAround(const QVector3D &center, const QVector3D &point)
{
    double dx = point.x() - center.x();
    double dy = point.y() - center.y();
    // Handled apart to avoid dividing by zero; a point on the centre itself gets 3pi/2.
    if (dx == 0.0)
        return dy > 0 ? M_PI / 2 : 3 * M_PI / 2;
    double a = std::atan(dy / dx);
    if (dx > 0 && dy >= 0)
        return a;
    if (dx < 0 && dy >= 0)
        return M_PI - std::fabs(a);
    if (dx < 0 && dy < 0)
        return M_PI + std::fabs(a);
    return 2 * M_PI - std::fabs(a);
}

// ZX maps (x, y, z) to (x, -z, y); a plane that is neither XY nor ZX maps it to (-z, y, x).
// rotateOutOfPlane must stay the exact inverse, or arcs would leave their end points.
QVector3D GcodePreprocessorUtils::rotateIntoPlane(int plane, const QVector3D &v)
{
    if (plane == XY)
        return v;
    QMatrix4x4 m;
    if (plane == ZX)
        m.rotate(90, 1, 0, 0);
    else
        m.rotate(-90, 0, 1, 0);
    return m.map(v);
}

QVector3D GcodePreprocessorUtils::rotateOutOfPlane(int plane, const QVector3D &v)
{
    if (plane == XY)
        return v;
    QMatrix4x4 m;
    if (plane == ZX)
        m.rotate(-90, 1, 0, 0);
    else
        m.rotate(90, 0, 1, 0);
    return m.map(v);
}

QVector<QVector3D> GcodePreprocessorUtils::expandArc(int plane, QVector3D start, QVector3D end, QVector3D center,
                                                     bool clockwise, double radius, double minArcLength,
                                                     double precision, bool degreeMode)
{
    start = rotateIntoPlane(plane, start);
    end = rotateIntoPlane(plane, end);
    center = rotateIntoPlane(plane, center);
    // A NaN in one coordinate makes the length NaN, so a single test covers all three.
    if (std::isnan(center.length()))
        return {};
    if (radius == 0.0)
        radius = std::hypot(double(start.x()) - center.x(), double(start.y()) - center.y());

    double startAngle = angleAround(center, start);
    double endAngle = angleAround(center, end);
    double sweep;
    // Equal angles mean a full circle, as when an arc ends where it starts.
    if (startAngle == endAngle) {
        sweep = 2 * M_PI;
    } else {
        // Clockwise from pi/2 to 0 thus gives 2pi - 2pi + pi/2 = pi/2, a quarter turn.
        if (endAngle == 0.0)
            endAngle = 2 * M_PI;
        if (clockwise)
            sweep = endAngle > startAngle ? 2 * M_PI - endAngle + startAngle : std::fabs(endAngle - startAngle);
        else
            sweep = startAngle > endAngle ? 2 * M_PI - startAngle + endAngle : std::fabs(endAngle - startAngle);
    }

    double count;
    if (degreeMode && precision > 0) {
        // Precision is degrees per chord here: a quarter turn at 4 degrees gives 22.5, cut to 22
        // by the cast below.
        count = std::max(1.0, sweep / (precision * M_PI / 180));
    } else {
        if (precision <= 0 && minArcLength > 0)
            precision = minArcLength;
        // Precision is a chord's length along the arc here: a quarter turn of radius 10 is 15.71
        // long, so 0.5 gives 32 chords.
        count = std::ceil(sweep * radius / precision);
    }
    // A NaN or absurd count (bad radius, zero precision) would ask for more
    // points than memory holds; such arcs draw as their end point.
    if (!(count >= 1.0) || count > 1.0e6)
        count = 1.0;
    return arcPointsFromAngles(plane, start, end, center, clockwise, radius, startAngle, sweep,
                               static_cast<int>(count));
}

// Expects points already turned into XY and returns them turned back, without the start. A
// pointCount of 1 gives just the end.
QVector<QVector3D> GcodePreprocessorUtils::arcPointsFromAngles(int plane, const QVector3D &start,
                                                               const QVector3D &end, const QVector3D &center,
                                                               bool clockwise, double radius, double startAngle,
                                                               double sweep, int pointCount)
{
    if (radius == 0.0)
        radius = std::hypot(double(start.x()) - center.x(), double(start.y()) - center.y());
    QVector<QVector3D> points;
    points.reserve(std::max(pointCount, 1));
    QVector3D running(end.x(), end.y(), start.z());
    // Height rises evenly, which makes a helix: from 0 to 1 in four points, z is 0.25, 0.5, 0.75
    // and then the end's own 1.
    float zStep = (end.z() - start.z()) / pointCount;
    for (int i = 1; i < pointCount; ++i) {
        double angle = clockwise ? startAngle - i * sweep / pointCount : startAngle + i * sweep / pointCount;
        if (angle >= 2 * M_PI)
            angle -= 2 * M_PI;
        running.setX(static_cast<float>(center.x() + std::cos(angle) * radius));
        running.setY(static_cast<float>(center.y() + std::sin(angle) * radius));
        running.setZ(running.z() + zStep);
        points.append(rotateOutOfPlane(plane, running));
    }
    // The given end is used rather than a computed one, so rounding in the steps leaves no gap
    // before the next move.
    points.append(rotateOutOfPlane(plane, end));
    return points;
}
