#pragma once

#include "EngineLine.h"
#include "MeshFile.h"

#include <QByteArray>
#include <QStringList>

// Builds the engine's G-code from the command-line slicer's: the settings
// header the system's readers expect (model, machine, layers, filament,
// size, time, the engine options), the options that had no counterpart,
// the engine's start and end texts, and the structure markers of the
// preview around each perimeter, infill, skirt and support section.
class GcodeAssembler
{
public:
    // twoNozzles: the slice prints with both nozzles, or with the second.
    static QByteArray assemble(const QByteArray &slicerGcode, const EngineLine &line,
                               const QStringList &unmapped, const MeshBounds &bounds, bool twoNozzles = false);

    // Seconds of a time text such as "1d 2h 3m 4s"; 0 when none.
    static int seconds(const QString &text);
};
