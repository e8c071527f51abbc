#pragma once

#include <QString>
#include <QStringList>

// Which materials and nozzle types a printer model offers. Every rule tests
// whether the model code contains a code (case-sensitive), first match wins.

struct MaterialListPlan
{
    enum class Combos {
        ProfileThenGeneral, // the nozzle-1 material combo, then the general one
        GeneralThenProfile, // the general combo first (two-nozzle models)
        ProfileOnly,        // the general combo keeps its items
    };
    enum class Signals {
        Open,        // the combos' change handlers run while they are filled
        FirstItemOnly // only the first item is added with signals on
    };

    Combos combos = Combos::ProfileThenGeneral;
    Signals signalMode = Signals::Open;
    QStringList materials;
    bool firstItemCurrent = false; // each combo is set to its first item after filling
};

// The material list for a model and the current nozzle-type text.
MaterialListPlan materialListFor(const QString &modelCode, const QString &nozzleType);

struct NozzleTypePlan
{
    QStringList types;
    int currentIndex = 0;
    bool enabled = true;
    bool fillSecondNozzle = false; // the nozzle-2 combo gets the same list, index 0
};

NozzleTypePlan nozzleTypeListFor(const QString &modelCode);

// What a nozzle type lists on the two-nozzle printers: the materials of
// nozzle 1 (and of nozzle 2 too, unless the nozzle is hardened steel) and
// how many nozzles can print supports (0: the list stays as it is).
// Empty materials on every other printer.
struct TwoNozzleLists
{
    QStringList materials;
    bool bothNozzles = false;
    int supportExtruders = 0;
};

TwoNozzleLists twoNozzleListsFor(const QString &modelCode, const QString &nozzleType);

// The short label shown for a nozzle type; the current label when none fits.
QString nozzleTypeLabel(const QString &nozzleType, const QString &currentLabel);
