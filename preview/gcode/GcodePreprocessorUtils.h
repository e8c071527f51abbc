#pragma once

#include "preview/gcode/GcodeWords.h"

#include <QString>
#include <QStringList>
#include <QVector3D>
#include <QVector>

// Stateless text and geometry functions of the G-code reader. The QString
// forms serve callers that hold lines as text; the GcodeWords forms are what
// the parser uses per line, without building strings.
class GcodePreprocessorUtils
{
public:
    GcodePreprocessorUtils() = delete;

    static QString stripComments(const QString &line);
    static QStringList splitWords(const QString &line);
    static QStringList collectCodes(const QStringList &words, QChar letter);

    static double positiveWordValue(const QStringList &words, QChar letter);
    static double positiveWordValue(const GcodeWords &words, char letter);

    static QVector3D applyAxisWords(const QStringList &words, const QVector3D &start, bool absolute);
    static QVector3D applyAxisWords(const GcodeWords &words, const QVector3D &start, bool absolute);
    static QVector3D applyAxisValues(const QVector3D &start, double x, double y, double z, bool absolute);

    static QVector3D arcCenterFromWords(const QStringList &words, const QVector3D &start,
                                        const QVector3D &end, bool absoluteIjk, bool clockwise);
    static QVector3D arcCenterFromWords(const GcodeWords &words, const QVector3D &start,
                                        const QVector3D &end, bool absoluteIjk, bool clockwise);
    static QVector3D centerFromRadius(const QVector3D &start, const QVector3D &end, double radius,
                                      bool absoluteIjk, bool clockwise);

    static double angleAround(const QVector3D &center, const QVector3D &point);

    static QVector<QVector3D> expandArc(int plane, QVector3D start, QVector3D end, QVector3D center,
                                        bool clockwise, double radius, double minArcLength,
                                        double precision, bool degreeMode);
    static QVector<QVector3D> arcPointsFromAngles(int plane, const QVector3D &start, const QVector3D &end,
                                                  const QVector3D &center, bool clockwise, double radius,
                                                  double startAngle, double sweep, int pointCount);

    // Turns a point of the given arc plane into the XY plane (and back).
    static QVector3D rotateIntoPlane(int plane, const QVector3D &v);
    static QVector3D rotateOutOfPlane(int plane, const QVector3D &v);

    // The words of a QStringList as the parser's word list (Latin-1).
    static void toWords(const QStringList &words, GcodeWords &out);
};
