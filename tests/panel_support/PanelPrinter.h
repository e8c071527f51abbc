#pragma once
// Puts any catalogue entry, visible to users or not, in place as the
// selected printer, and objects on the plate, for panel tests.

#include <QPointF>
#include <QString>
#include <QVector3D>

class RedEzuzaru;
class Shape;

// Selects the first catalogue entry whose model code begins with `code`
// (all entries of the built-in catalogue); false when none does.
bool selectCataloguePrinter(const QString &code);

// Removes every object from the plate.
void clearPlate(RedEzuzaru &window);

// Adds a box of the given size standing on the plate, centred at `at`
// (plate millimetres), for the given nozzle (0 or 1).
Shape *placeBox(RedEzuzaru &window, const QVector3D &size, const QPointF &at, int nozzle = 0);

// The colour switch as the user sets it: a click when it shows the other
// state. True when colour printing is then as asked.
bool setColourSwitch(RedEzuzaru &window, bool on);
