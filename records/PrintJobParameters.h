#pragma once

#include <QString>
#include <QStringList>

// The parameters of one print job, in typed form. The print-information update
// fills the process-wide instance from the loaded print file; the print worker
// passes a copy by value to the printer-control library, which compiles this
// same header: field order and types are that interface and must not change.
//
// "First" and "Second" fields hold the value of nozzle 1 and nozzle 2 (the
// first and second comma-separated entries of the header value). Where the
// file leaves a value out the update stores a marker, mostly 999 (-999 for
// the unretract speeds).
// Texts written as flags are "Y" or "N".
struct PrintJobParameters
{
    QString materialFirst;                      // material field before the first comma
    QString materialSecond;                     // material field after that comma
    QString machine;                            // "machine", the model code the file was sliced for
    QString printerName;                        // the current printer's name; replaced by the library
    QString userEmail;                          // filled by the library: the logged-in account
    QStringList reservedList1;                  // not written
    double nozzleDiameter = 0;                  // nozzle-diameter field of the panel
    QString fileVersion;                        // "Call_From_APP" as the panel shows it
    QString fileName;                           // file-name field of the panel
    QString fileFormat;                         // the print file's extension
    QString dimensionX;                         // dimension fields of the panel
    QString dimensionY;
    QString dimensionZ;
    QString testEnvironment;                    // "Y" when the test-environment marker file exists
    QString fileAttribute;                      // emptied when the loaded print file is cleared
    QString programVersion;                     // "VOZazaro V2.1.2 " (ends with a blank)
    QString printTime;                          // print-time field of the panel
    double remainingFilamentFirst = 0;          // filled by the library
    double remainingFilamentSecond = 0;         // filled by the library
    QStringList reservedList2;                  // not written
    QString reservedText1;                      // not written
    QString printerSerialNumber;                // filled by the library
    int nozzleType = 0;                         // "nozzle_type"
    QString reservedText2;                      // not written
    QString reservedText3;                      // not written
    int inkType = 0;                            // "ink_type"
    int nozzleTemperatureFirst = 0;             // "; temperature " or "M104 S"
    int firstLayerNozzleTemperatureFirst = 0;   // "M109 S"
    int bedTemperature = 0;                     // "bed_temperature"
    int firstLayerBedTemperature = 0;           // "M190 S"
    QString temperatureNote;                    // always "null"
    int fineTuneTemperature = 0;                // "M193 T0 S"
    int infillPatternFirst = 0;                 // "fill_pattern"
    int topSolidLayersFirst = 0;                // "top_solid_layers"
    int bottomSolidLayersFirst = 0;             // "bottom_solid_layers"
    double layerHeight = 0;                     // "; layer_height"
    int shellsFirst = 0;                        // "shells"
    double fillDensityFirst = 0;                // "fill_density"
    QString ironing;                            // "ironing" flag
    int ironingSpeed = 0;                       // "ironing_speed"
    int ironingLineWidth = 0;                   // "top_infill_extrusion_width" without "%"
    double firstLayerHeight = 0;                // "first_layer_height"
    int advancedMode = 0;                       // 1 when the window is not in basic mode
    double resolution = 0;                      // "resolution"
    QString avoidCrossingPerimeters;            // "avoid_crossing_perimeters" flag
    QString bridgeDetect;                       // "bridge_detect" flag
    // Speeds: twice the header's figure when the file's printer model code
    // contains "ts1MW0A0" or "ts1MX0A0".
    int topSolidInfillSpeedFirst = 0;           // "top_solid_infill_speed"
    int solidInfillSpeedFirst = 0;              // "solid_infill_speed"
    int perimeterSpeedFirst = 0;                // "perimeter_speed"
    int printSpeedFirst = 0;                    // "speed ="
    int externalPerimeterSpeedFirst = 0;        // "external_perimeter_speed"
    int smallPerimeterSpeedFirst = 0;           // "small_perimeter_speed"
    int bridgeSpeed = 0;                        // "bridge_speed"
    int travelSpeed = 0;                        // "travel_speed"
    int retractSpeedFirst = 0;                  // "retract_speed"
    int unretractSpeedFirst = 0;                // "unretract_speed"
    int firstLayerSpeed = 0;                    // "first_layer_speed"
    QString speedLimitOpen;                     // "speed_limit_open" is "1"
    QString raft;                               // "raft_layers" flag
    double brimWidth = 0;                       // "brim_width"
    double supportDensity = 0;                  // "support_density"
    QString support;                            // "support_material =" flag
    int supportMaterialThreshold = 0;           // "support_material_threshold"
    int supportMaterialInterfaceLayers = 0;     // "support_material_interface_layers"
    int supportMaterialExpand = 0;              // "support_material_expand"
    QString supportMaterialPattern;             // "support_material_pattern ="
    QString raftPattern;                        // "raft_pattern"
    double raftGap = 0;                         // "raft_gap"
    double retractLengthFirst = 0;              // "retract_length"
    int retractBeforeTravel = 0;                // "retract_before_travel"
    double retractLift = 0;                     // "retract_lift"
    double retractRestartExtraFirst = 0;        // "retract_restart_extra"
    QString retractLayerChange;                 // "retract_layer_change" flag
    QString onlyRetractWhenCrossingPerimeters;  // "only_retract_when_crossing_perimeters" flag
    double extrusionMultiplierPerimeterFirst = 0; // "extrusion_multiplier_perimeter"
    double extrusionMultiplierInfillFirst = 0;  // "extrusion_multiplier_infill"
    int nozzleTemperatureSecond = 0;            // "; temperature " or "M104 S"
    int firstLayerNozzleTemperatureSecond = 0;  // "M109 S" with "T1"
    int shellsSecond = 0;                       // "shells"
    int topSolidLayersSecond = 0;               // "top_solid_layers"
    int bottomSolidLayersSecond = 0;            // "bottom_solid_layers"
    double fillDensitySecond = 0;               // "fill_density"
    int infillPatternSecond = 0;                // "fill_pattern"
    int externalPerimeterSpeedSecond = 0;       // "external_perimeter_speed"
    int smallPerimeterSpeedSecond = 0;          // "small_perimeter_speed"
    int perimeterSpeedSecond = 0;               // "perimeter_speed"
    int printSpeedSecond = 0;                   // "speed ="
    int topSolidInfillSpeedSecond = 0;          // "top_solid_infill_speed"
    int solidInfillSpeedSecond = 0;             // "solid_infill_speed"
    int retractSpeedSecond = 0;                 // "retract_speed"
    double retractLengthSecond = 0;             // "retract_length"
    int unretractSpeedSecond = 0;               // "unretract_speed"
    double retractRestartExtraSecond = 0;       // "retract_restart_extra"
    double extrusionMultiplierPerimeterSecond = 0; // "extrusion_multiplier_perimeter"
    double extrusionMultiplierInfillSecond = 0; // "extrusion_multiplier_infill"
    QString chamberHeating;                     // "Y" when the file heats the chamber, else "N/A"
    double bridgeFlowRatio = 0;                 // "bridge_flow_ratio"
    double gapFillExtrusionPercentFirst = 0;    // "extrusion_multiplier_gapfill" times 100
    int bedTemperatureChangeLayer = 0;          // "; bed_temperature_change_layer"
    double gapFillExtrusionPercentSecond = 0;   // "extrusion_multiplier_gapfill" times 100
    double raftDensity = 0;                     // "raft_density"
    QString supportBottomSolid;                 // "support_material_bottom_solid": "Yes" or "No"
    double supportExtrusionPercent = 0;         // "extrusion_multiplier_support" times 100
    double raftExtrusionPercent = 0;            // "extrusion_multiplier_raft" times 100
    int supportMaterialAngle = 0;               // "support_material_angle"
    double inset = 0;                           // "; inset"
    int supportMaterialExtruder = 0;            // "support_material_extruder": 1, 2, or 3 for both
    QString reinforcement;                      // always "999"
    QString cleaningNozzleWall;                 // "CleaningNozzleWall": first two entries joined by ","
    int reservedNumber = 0;                     // not written
    QString seamCornerPreference;               // "Seam_Corner_Preference"
};
