// Nozzle-temperature tables of the slicing settings.

#include "app/RedEzuzaru.h"
#include "slicing/core/SlicingLookups.h"

// Fills nozzleTempTable for the given type; preheating times are looked up there, so they follow
// the type loaded last.
void RedEzuzaru::loadNozzleTemp(int type)
{
    SlicingLookups::loadNozzleTable(type, nozzleTempTable);
}

QVector<int> RedEzuzaru::getPreheatingTime(int decreaseTemp, int increaseTemp, int finalTemp)
{
    return SlicingLookups::preheatingTimes(nozzleTempTable, decreaseTemp, increaseTemp, finalTemp);
}
