/*
 * Builds Calibri fonts; the overload with a weight starts from the one without.
 */
#include "app/CalibriFont.h"

#include <QString>

QFont calibri(int points)
{
    QFont font(QStringLiteral("Calibri"));
    if (points > 0)
        font.setPointSize(points);
    return font;
}

QFont calibri(int points, bool bold)
{
    QFont font = calibri(points);
    font.setBold(bold);
    return font;
}
