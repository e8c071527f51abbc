#pragma once

#include <QColor>
#include <QVector4D>

// Process-wide colours of the preview's tubes, two nozzles by five G-code
// types. Until the table is switched on, look-ups answer with the built-in
// colour of each nozzle. GUI thread only.
void setGcodeTypeColor(int nozzle, int type, const QColor &colour, bool useTable);
QVector4D gcodeTypeColor(int nozzle, int type);
QVector4D defaultGcodeTypeColor(int nozzle, int type);
QVector4D highlightColor();
// Static text naming a nozzle slot; never freed by the caller.
const char *nozzleName(int nozzle);
