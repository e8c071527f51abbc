#pragma once

// The defaults a material, a speed preset or a quality level brings to the
// slicing panel, as a list of widget writes that the window applies in
// order. No widgets here: the tables are data (material_defaults.txt) and
// the rules around them plain functions, so they can be checked directly.

#include "records/ModelCodeTests.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>
#include <optional>

// A whole-text comparison with a few names (materials, nozzle types).
inline bool textIsOneOf(const QString &text, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (text == QLatin1String(name))
            return true;
    return false;
}

namespace paneldefaults {

enum class WriteKind {
    Value,        // spin box value (number)
    Minimum,
    Maximum,
    ToolTip,      // plain tool tip text
    ToolTipTable, // tool tip built from a translated text (value[0]) and a suffix (value[1])
    Items,        // combo refilled with the texts
    Index,        // combo index
    Text,         // combo current text
    Enabled,
    Checked,      // check box or radio button
    Shown,
    SwitchOn,     // an option switch forced on: widget "chamber", "brim", "raft", "avoidCrossing"
    SwitchOff,
};

struct PanelWrite
{
    QString widget;
    WriteKind kind;
    QVariant value;
    bool operator==(const PanelWrite &o) const { return widget == o.widget && kind == o.kind && value == o.value; }
};
using PanelWrites = QVector<PanelWrite>;

// The writes of one table for a printer (or, for the nozzle-2 tables, a
// material, compared whole): switches and material combos first, then
// ranges, then the other rows in table order. Empty when nothing applies.
PanelWrites tableWrites(const QString &table, const QString &key, bool exactKey = false);
QStringList tableNames();

// What the nozzle-1 material step reads besides the material.
struct MaterialContext
{
    QString material;        // the newly chosen text
    QString modelCode;
    bool basicMode = true;
    QString nozzleType;      // current text of the nozzle-1 type combo
    QString diameter;        // current text of the nozzle-1 diameter combo
    bool fullColor = false;
    double layerHeight = 0.2; // current advanced layer height
};

// The material branch that a nozzle-1 material text takes ("ABS", "PLA
// family", "PETG", ... "Metal 316L"); empty when no branch takes it.
QString nozzle1Branch(const QString &material);
// The writes of the material step of nozzle 1.
PanelWrites nozzle1MaterialWrites(const MaterialContext &c);

// The writes of the material step of nozzle 2; bedTemperature is the
// current bed temperature, supportExtruder the support extruder's index.
PanelWrites nozzle2MaterialWrites(const QString &material, const QString &modelCode, double layerHeight,
                                  int bedTemperature, int supportExtruder);

// Speeds of a speed preset (0 slow, 1 normal, 2 fast): outer shell, normal
// shells, small-radius shells, infill, top surface, solid infill and, on
// ts1FPEA0 models, supports. None when the preset changes nothing.
std::optional<QVector<int>> nozzle1Speeds(const QString &modelCode, const QString &material, int nozzleTypeIndex,
                                          int preset);
std::optional<QVector<int>> nozzle2Speeds(const QString &modelCode, const QString &material, int nozzleTypeIndex,
                                          int preset);

// Quality-level values of the basic form (levels 0 Low .. 3 Shell).
struct QualityContext
{
    int level = 1;
    QString modelCode;
    bool basicMode = true;
    QString material1, material2, generalMaterial;
    int nozzleTypeIndex = 0;
    QString nozzleType;
    QString diameter;
};
bool inBasicQualityGroup(const QString &modelCode);
// Layer-height index of the basic form for the level, before the material rows.
int qualityLayerIndex(const QualityContext &c);
// Speed-preset index of both speed combos.
int qualitySpeedIndex(const QualityContext &c);
struct GeneralRetraction
{
    double length = 5.0;
    int speed = 30;
    int layerIndex = -1;    // -1 leaves the layer index of the level
    double raftGap = -1;    // -1 leaves the raft gap
};
GeneralRetraction qualityGeneralRetraction(const QualityContext &c);
struct TwoNozzleRetraction
{
    int speed1 = -1, speed2 = -1;          // -1: not written
    double length1 = -1, length2 = -1;
    int bridgeSpeed = -1;
};
TwoNozzleRetraction qualityTwoNozzleRetraction(const QualityContext &c);

// Colour-inkjet line-width triple for a layer height.
QString colourInkjetTriple(const QString &modelCode, double layerHeight, int slicePass);

} // namespace paneldefaults
