#pragma once

#include <QString>

// Remaining ink, kept as the printer's texts.
struct InkRemainEntry
{
    int InkNumber = 4;
    QString RemainInkCapacityC = QStringLiteral("0");
    QString RemainInkCapacityM = QStringLiteral("0");
    QString RemainInkCapacityY = QStringLiteral("0");
    QString RemainInkCapacityK = QStringLiteral("0");
};
