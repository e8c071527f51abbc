/*
 * Formats a print time and an infill expansion as text, working only from the numbers passed in.
 */
#include "records/PrintFileInfo.h"

#include <QtGlobal>

#include <cmath>

QString PrintFileInfo::formatPrintTime(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    // For 3725 seconds this gives 1 hour, then 125 / 60 = 2 minutes, and a rest of 5.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    const qint64 rest = seconds % 60;
    const QString hourPart = hours > 0 ? QString::number(hours) + QLatin1String("h:")
                                       : QStringLiteral("00h:");
    const QString minutePart = minutes > 0 ? QString::number(minutes) + QLatin1String("m:")
                                           : QStringLiteral("00m:");
    return hourPart + minutePart + QString::number(rest) + QLatin1Char('s');
}

QString PrintFileInfo::infillExpansionPercent(double infillExpand, double nozzleDiameter)
{
    // The negated test also turns away a diameter that is not a number, which a plain "<= 0" would
    // let through.
    if (!(nozzleDiameter > 0))
        return QString();

    // The panels show whole, rounded figures for the usual expansion on the
    // usual nozzles rather than 33.3333 and 16.6667.
    struct Rounded { double diameter; const char *percent; };
    static const Rounded roundedFigures[] = {
        {0.3, "33"}, {0.4, "25"}, {0.6, "17"}, {0.8, "13"},
    };
    // Values such as 0.1 have no exact binary form, so they are compared with a small tolerance.
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    if (near(infillExpand, 0.1)) {
        for (const Rounded &figure : roundedFigures) {
            if (near(nozzleDiameter, figure.diameter))
                return QString::fromLatin1(figure.percent);
        }
    }
    // An expansion of 0.2 on a 0.4 nozzle gives "50".
    return QString::number(infillExpand / nozzleDiameter * 100, 'g', 6);
}
