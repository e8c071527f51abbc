#pragma once

#include <QString>
#include <QStringList>

// What the G-code header of a sliced or opened print file says, one text per
// header value ("; key = value" lines and a few start commands). The header
// reader fills it; the print-information update, the toolpath preview and the
// print-information panels read it. A plain value: copies are field by field.
// Per-nozzle values keep the header's comma-separated list as written.
struct PrintFileInfo
{
    // Flags the print-information update copies in, plus the chamber heating
    // that the header reader detects.
    struct ModeFlags
    {
        bool dualNozzleMode = false; // copied in by the print-information update
        bool basicMode = false;      // the main window's basic mode at the time of the update
        bool chamberHeating = false; // "M103 S70" or "M103 S60" in a file for "zu1DA3V000"
    };

    // State of the fans as the start commands set it.
    struct FanFlags
    {
        bool fanP3On = false; // "M106 P3 S0" / "M106 P3 S1"
        bool fanP1On = false; // "M106 P1 S0" / "M106 P1 S1"; also "; layer_gcode = M106 P5 S" on "ts1FPEA000"
        int fanP5Mode = 0;    // 2 after "; layer_gcode = M106 P5 S", 1 after "M192 S"
    };

    QString variableLayerHeightDynamic;        // "; variable_layer_height_dynamic ="
    QString layerHeight;                       // "; layer_height"
    QString fillDensity;                       // "fill_density"
    QString supportDensity;                    // "support_density"
    QString shells;                            // "shells"
    QString speed;                             // "speed ="
    QString raftLayers;                        // "raft_layers"
    QString supportMaterial;                   // "support_material ="
    QString supportMaterialExtruder;           // "support_material_extruder"
    QString brimWidth;                         // "brim_width"
    QString nozzleDiameter;                    // "nozzle_diameter", first of its values
    QString nozzleType;                        // "nozzle_type"
    QString colorChangeColumn;                 // "color_change_column"
    QString spareText1;                        // not read from the header
    QString speedLimitOpen;                    // "speed_limit_open"
    QString nozzleTemperature;                 // "; temperature " or the "M104 S" command
    QString spareText2;                        // not read from the header
    QString nozzleWaitTemperatureFirst;        // "M109 S" ending in "T0" or naming no nozzle
    QString nozzleWaitTemperatureSecond;       // "M109 S" ending in "T1"
    QString bedTemperature;                    // "bed_temperature"
    QString bedWaitTemperature;                // the "M190 S" command
    QString bridgeSpeed;                       // "bridge_speed"
    QString travelSpeed;                       // "travel_speed"
    QString retractSpeed;                      // "retract_speed"
    QString unretractSpeed;                    // "unretract_speed"
    QString firstLayerSpeed;                   // "first_layer_speed"
    QString retractLength;                     // "retract_length"
    QString retractBeforeTravel;               // "retract_before_travel"
    QString retractLift;                       // "retract_lift"
    QString travelWithZAxisRising;             // "travel_with_z_axis_rising"
    QString retractRestartExtra;               // "retract_restart_extra"
    QString retractLayerChange;                // "retract_layer_change"
    QString onlyRetractWhenCrossingPerimeters; // "only_retract_when_crossing_perimeters"
    QString fillPattern;                       // "fill_pattern" (also "infill_type")
    QString topSolidInfillSpeed;               // "top_solid_infill_speed"
    QString solidInfillSpeed;                  // "solid_infill_speed"
    QString perimeterSpeed;                    // "perimeter_speed"
    QString externalPerimeterSpeed;            // "external_perimeter_speed"
    QString smallPerimeterSpeed;               // "small_perimeter_speed"
    QString topSolidLayers;                    // "top_solid_layers"
    QString bottomSolidLayers;                 // "bottom_solid_layers"
    QString extrusionMultiplierPerimeter;      // "extrusion_multiplier_perimeter"
    QString extrusionMultiplierInfill;         // "extrusion_multiplier_infill"
    QString extrusionMultiplierTopInfill;      // "extrusion_multiplier_top_infill"
    QString extrusionMultiplierSolidInfill;    // "extrusion_multiplier_solid_infill"
    QString pixelsC;                           // "pixels_C"
    QString pixelsM;                           // "pixels_M"
    QString pixelsY;                           // "pixels_Y"
    QString pixelsK;                           // "pixels_K"
    QString printTimeSeconds;                  // "print_time" (also ";TIME:" and ";PRINT.TIME:")
    QString dimensionX;                        // "; dimension =", first value, two decimals
    QString dimensionY;                        // "; dimension =", second value
    QString dimensionZ;                        // "; dimension =", third value
    bool dimensionsInInches = false;           // set together with the dimensions
    QString fineTuneTemperature;               // the "M193 T0 S" command
    QString supportMaterialThreshold;          // "support_material_threshold"
    QString supportMaterialInterfaceLayers;    // "support_material_interface_layers"
    QString supportMaterialExpand;             // "support_material_expand"
    QString materialId;                        // "materialid"
    QString firstLayerHeight;                  // "first_layer_height"
    QString supportMaterialPattern;            // "support_material_pattern ="
    QString supportMaterialSpeed;              // "support_material_speed"
    QString raftPattern;                       // "raft_pattern"
    QString raftShape;                         // "raft_shape"
    QString raftGap;                           // "raft_gap"
    QString ironing;                           // "ironing"
    QString ironingSpeed;                      // "ironing_speed"
    QString topInfillExtrusionWidth;           // "top_infill_extrusion_width"
    QString inkType;                           // "ink_type"
    QString resolution;                        // "resolution"
    QString avoidCrossingPerimeters;           // "avoid_crossing_perimeters"
    QString bridgeDetect;                      // "bridge_detect"
    QString bridgeFlowRatio;                   // "bridge_flow_ratio"
    QString extrusionMultiplierGapFill;        // "extrusion_multiplier_gapfill"
    QString preheatingTime;                    // "preheating_time", reduced to "0" or "1"
    bool allPrinters = false;                  // set by the print-information update
    QString previewImagePath;                  // model preview picture, set by the print-information update
    QString filamentId1;                       // set by the print-information update
    QString filamentId2;                       // set by the print-information update
    QString machine;                           // "machine", the model code the file was sliced for
    ModeFlags modeFlags;
    QString fileName;                          // the print file's name; not in the header
    QString fileFormat;                        // the print file's extension; not in the header
    QString callFromApp;                       // "Call_From_APP"
    FanFlags fanFlags;
    QString controlMode;                       // "control_mode"
    QString facets;                            // "facets"
    int spareNumber = 0;                       // never written
    QString printTimeText;                     // printTimeSeconds as formatPrintTime gives it
    QString spareText3;                        // not read from the header
    QString bedTemperatureChangeLayer;         // "; bed_temperature_change_layer" (also "BedTemeratureChangeLayer")
    QString raftDensity;                       // "raft_density"
    QString supportMaterialBottomSolid;        // "support_material_bottom_solid"
    QString extrusionMultiplierSupport;        // "extrusion_multiplier_support"
    QString extrusionMultiplierRaft;           // "extrusion_multiplier_raft"
    QString supportMaterialAngle;              // "support_material_angle"
    QString supportMaterialNoSpacingBelowArea; // "support_material_no_spacing_below_area"
    QString inset;                             // "; inset"
    QString insetHole;                         // "inset_hole"
    QStringList changeNozzleByLayers;          // "ChangeNozzleByLayers", split at ","
    QStringList cleaningNozzleWall;            // "CleaningNozzleWall", split at ","
    QString nozzleUse;                         // "nozzle_use"
    QString seamCornerPreference;              // "Seam_Corner_Preference"
    QString infillExpandPercent;               // infillExpand as infillExpansionPercent gives it
    QString infillExpand;                      // "infill_expand"
    QString topFillExtrusionWidth;             // "top_fill_extrusion_width"
    QString infillExtrusionWidth;              // "; infill_extrusion_width"
    QString perimeterExtrusionWidth;           // "; perimeter_extrusion_width"
    QString firstLayerExtrusionWidth;          // "first_layer_extrusion_width"
    QString layerGcodeId;                      // "; layer_gcode_id"
    QString layerGcodeHeight;                  // "; layer_gcode_height"
    QString coolingFanSpeed;                   // "; cooling_fan_speed"
    QString adjustInkjetCapacityC;             // "Adjust_inkjet_capacity_C"
    QString adjustInkjetCapacityM;             // "Adjust_inkjet_capacity_M"
    QString adjustInkjetCapacityY;             // "Adjust_inkjet_capacity_Y"
    QString adjustInkjetCapacityK;             // "Adjust_inkjet_capacity_K"
    QString insetDistanceOfColorInkjet;        // "Inset_distance_of_color_inkjet"
    QString colorInkjetThickness;              // "Color_inkjet_thickness"
    QString multiColorSkirtWall;               // "multi_color_skirt_wall"
    QString resizeCleaningWall;                // "Resize_cleaning_wall"
    QString raftExpand;                        // "raft_expand", first of its values
    bool g29Leveling = false;                  // a "G29" line in a file for "ts1FPEA000"
    QString adjustJunction;                    // "adjust_junction", first of its values

    // A print time in seconds as the panels show it: "1h:2m:5s", with "00h:"
    // and "00m:" standing in for a zero hour or minute part ("00h:00m:59s").
    // Negative times count as zero.
    static QString formatPrintTime(qint64 seconds);

    // The infill expansion in percent of the nozzle diameter. For an expansion
    // of 0.1 the common nozzles have fixed, rounded figures ("33", "25", "17",
    // "13" for 0.3, 0.4, 0.6, 0.8 mm); any other pair is computed, written with
    // up to six significant digits. Empty when the diameter is not positive.
    static QString infillExpansionPercent(double infillExpand, double nozzleDiameter);
};
