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

    // "X,Y" (or "XxY") of the bed; zeros when the line gives none.
    static bool bedSize(const EngineLine &line, double &width, double &depth);
};
