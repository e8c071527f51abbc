#pragma once

#include "EngineLine.h"
#include "NozzlePlan.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The engine options translated into a PrusaSlicer configuration (ini text).
// Options without a counterpart, and values the counterpart cannot take,
// are collected so the G-code can list them instead of losing them.
// A slice that uses the second nozzle gets the slicer's per-extruder
// settings for both nozzles, the tool change, and the settings the host
// gives per object (or per nozzle) for each object of the plan.
struct PrusaConfig
{
    QString ini;
    QStringList unmapped;   // "--name value" of every option not carried over
    // Two-nozzle slices only: slicer setting and value, per object of the plan.
    QVector<QVector<QPair<QString, QString>>> objectSettings;

    static PrusaConfig fromLine(const EngineLine &line, const NozzlePlan &plan = NozzlePlan());

    // "X,Y" (or "XxY") of the bed; false when the line gives none.
    static bool bedSize(const EngineLine &line, double &width, double &depth);
    // Where the centre of the host's plate lies on the machine: the print
    // centre the line gives, else the middle of its bed, else the middle of
    // the slicer's own default bed.
    static void printCentre(const EngineLine &line, double &x, double &y);
};
