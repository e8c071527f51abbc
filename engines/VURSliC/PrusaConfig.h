#pragma once

#include "EngineLine.h"

#include <QString>
#include <QStringList>

// The engine options translated into a PrusaSlicer configuration (ini text).
// Options without a counterpart, and values the counterpart cannot take,
// are collected so the G-code can list them instead of losing them.
struct PrusaConfig
{
    QString ini;
    QStringList unmapped;   // "--name value" of every option not carried over

    static PrusaConfig fromLine(const EngineLine &line);

    // "X,Y" (or "XxY") of the bed; false when the line gives none.
    static bool bedSize(const EngineLine &line, double &width, double &depth);
    // Where the centre of the host's plate lies on the machine: the print
    // centre the line gives, else the middle of its bed, else the middle of
    // the slicer's own default bed.
    static void printCentre(const EngineLine &line, double &x, double &y);
};
