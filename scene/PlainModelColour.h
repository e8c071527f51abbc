#pragma once

#include <QColor>

// The grey a model without colours of its own is shown in, until it takes
// its extruder's colour.
inline QColor plainModelColour()
{
    return QColor(182, 182, 182);
}
