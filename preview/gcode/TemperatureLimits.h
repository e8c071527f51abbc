#pragma once

#include <QString>

// Nozzle and bed temperature limits of a printer model, in degrees Celsius.
// Bed limits of 0 and 0 mean the printer has no heated bed.
struct TemperatureLimits
{
    int nozzleMin = 170;
    int nozzleMax = 240;
    int bedMin = 41;
    int bedMax = 90;

    bool hasHeatedBed() const { return bedMin != 0 || bedMax != 0; }
};

// The limits of a printer, from its model code and the list of every code it
// reports (each followed by ';'). Shared by the G-code import and its notice.
TemperatureLimits lookUpTemperatureLimits(const QString &modelCode, const QString &printerModels);
