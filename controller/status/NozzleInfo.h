#pragma once

#include <QString>

// One nozzle or tool head as the printer reports it.
struct NozzleInfo
{
    int Index = 1;                  // position in the list, from 1
    QString SerialNumber = QStringLiteral("XXX");
    int Temperature = 20;
    int Temperature2 = 20;
    int NozzleLifeTime = 0;
    double NozzleDiameter = 0.4;    // millimetres
    QString NozzleType;
    bool IsLaserHead = false;
};
