/*
 * Keeps a static colour table and the flag that decides whether look-ups read it.
 * setGcodeTypeColor writes both and gcodeTypeColor reads them, falling back to
 * defaultGcodeTypeColor while the flag is off. Index pairs out of range yield transparent black.
 */
#include "preview/gcode/GcodeTypeColors.h"

#include "preview/gcode/GcodeTypes.h"

namespace {

QVector4D colorTable[NOZZLE_TYPE_NUM][GCODE_TYPE_NUM];
bool useColorTable = false;

bool validEntry(int nozzle, int type)
{
    return nozzle >= 0 && nozzle < NOZZLE_TYPE_NUM && type >= 0 && type < GCODE_TYPE_NUM;
}

} // namespace

void setGcodeTypeColor(int nozzle, int type, const QColor &colour, bool useTable)
{
    // Set before the index check, so a call with an invalid pair still switches the table on or
    // off.
    useColorTable = useTable;
    if (!validEntry(nozzle, type))
        return;
    // Scales 0-255 to 0-1, so 51 becomes 0.2; the colour's own alpha is ignored.
    colorTable[nozzle][type] = QVector4D(colour.red() / 255.0f, colour.green() / 255.0f, colour.blue() / 255.0f, 1.0f);
}

QVector4D gcodeTypeColor(int nozzle, int type)
{
    if (!useColorTable)
        return defaultGcodeTypeColor(nozzle, type);
    // An entry never set is still all zeros, hence transparent.
    return validEntry(nozzle, type) ? colorTable[nozzle][type] : QVector4D(0, 0, 0, 0);
}

QVector4D defaultGcodeTypeColor(int nozzle, int type)
{
    if (!validEntry(nozzle, type))
        return QVector4D(0, 0, 0, 0);
    if (nozzle == Nozzle_0)
        return QVector4D(0.0f, 0.0f, 1.0f, 1.0f);
    return QVector4D(57 / 255.0f, 112 / 255.0f, 48 / 255.0f, 1.0f);
}

QVector4D highlightColor()
{
    return QVector4D(0.8f, 0.8f, 0.0f, 1.0f);
}

const char *nozzleName(int nozzle)
{
    switch (nozzle) {
    case Nozzle_0:
        return "Nozzle_0";
    case Nozzle_1:
        return "Nozzle_1";
    case NOZZLE_TYPE_NUM:
        return "NOZZLE_TYPE_NUM is amount of nozzle type, not a type";
    default:
        return "";
    }
}
