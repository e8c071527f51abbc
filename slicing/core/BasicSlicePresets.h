#pragma once

// The basic settings page's combo choices turned into the numbers the
// slice-parameter file carries, by printer model, the two materials and the
// printer catalogue's speed flags.

#include "records/SliceParameterValues.h"

#include <QString>

namespace BasicSlicePresets {

struct Choices
{
    QString modelCode;
    QString material;       // nozzle 1
    QString material2;      // nozzle 2
    QString nozzleDiameter; // nozzle 1, as the combo shows it
    bool printSpeedAdvanced = false;
    bool perimeterSpeedAdd = false;
    bool colorInkjet = false;
    bool shellMode = false; // the hollow preset is in force
    int supportDensityIndex = -1;
    int infillDensityIndex = -1;
    int shellsIndex = -1;
    int layerHeightIndex = -1;
    int speedIndex = -1;
    QString panelRetractLength;     // texts of the general retraction fields
    QString panelRetractSpeed;
    QString panelTemperatureAdjust;
};

// Support density, infill density, shell count, layer height and the speed
// set, then retraction, extrusion multiplier, top thickness and the
// temperature fine tune, into the scratch record.
void fill(const Choices &choices, SliceParameterValues &values);

// Bridge and first-layer speeds of the basic page.
QString bridgeSpeed(const QString &modelCode);
QString bottomLayerSpeed(const QString &modelCode, bool colorInkjet);

} // namespace BasicSlicePresets
