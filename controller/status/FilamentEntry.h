#pragma once

#include <QString>

// One filament spool as the printer reports it.
struct FilamentEntry
{
    int Index = 1;                  // position in the list, from 1
    int RemainingLength = 0;
    int TotalFilamentLength = 0;
    QString SerialNumber = QStringLiteral("XXX");
    QString FilamentMaterial;
    int FilamentWeight = 0;
    QString FilamentName;
    double FilamentPrice = 0;
};
