// Nozzle-temperature tables of the slicing settings.

#include "app/RedEzuzaru.h"

void RedEzuzaru::loadNozzleTemp(int tableType)
{
    Q_UNUSED(tableType)
}
