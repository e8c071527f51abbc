#pragma once

#include <QString>

// Serial numbers and capacities of a colour printer's ink cartridges.
struct InkCartridgeEntry
{
    int InkNumber = 4;
    QString SerialnumberC = QStringLiteral("XXX");
    QString SerialnumberM = QStringLiteral("XXX");
    QString SerialnumberY = QStringLiteral("XXX");
    QString SerialnumberK = QStringLiteral("XXX");
    QString Serialnumber = QStringLiteral("XXX");   // a set reported as one
    double TotalInkCapacityC = 0;
    double TotalInkCapacityM = 0;
    double TotalInkCapacityY = 0;
    double TotalInkCapacityK = 0;
    double TotalInkCapacity = 0;
};
