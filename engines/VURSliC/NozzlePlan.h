#pragma once

#include "EngineLine.h"

#include <QStringList>
#include <QVector>

// Which nozzle prints each object of a slice. The host names them in the
// line's material-id list, one entry per object in mesh order ("0" the
// first nozzle, any other number the second); a trailing comma or a list
// shorter than the objects leaves the rest on the first nozzle.
struct NozzlePlan
{
    QVector<int> extruders;   // 1 or 2, one per sliced object

    // The entries of the line's material-id list, empty ones left out.
    static QStringList materialIds(const EngineLine &line);
    static NozzlePlan fromLine(const EngineLine &line, int objectCount);
    // Every object on the first nozzle: the one-nozzle slice.
    static NozzlePlan oneNozzle(int objectCount);

    bool usesSecondNozzle() const { return extruders.contains(2); }
};
