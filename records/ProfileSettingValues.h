#pragma once

#include "records/SettingPresetTexts.h"

#include <QString>

#include <array>

// The values of one stored setting record ("record_" keys of a profile file),
// kept to compare a stored profile with the current one. The texts are
// addressed by position; the typed values each hold one key, read as the
// comment says. "record_IsBasicMode" only decides how the layer height is read
// and is not kept.
struct ProfileSettingValues
{
    static constexpr int textCount = 50;
    enum TextPosition {
        Material = 0,
        ProfileName = 1,
        FirstPreset = 25, // "1", "30", "8", "60" at 25 to 28
    };

    std::array<QString, textCount> texts;

    int nozzleTemperature = 0;             // "record_Nozzle1Temperature"
    int nozzleTemperatureFirstLayer = 0;   // "record_Nozzle1Temperature_FirstLayer"
    int bedTemperature = 0;                // "record_Heated_bed_temperature"
    bool bedHeating = false;               // "record_Heated_bed_temp"
    int bedTemperatureFirstLayer = 0;      // "record_Heated_bed_temperature_FirstLayer"
    int layerHeightIndex = 0;              // "record_LayerHeight" of a basic profile
    double layerHeight = 0;                // "record_LayerHeight" of an advanced profile
    int quality = 0;                       // "record_Quality"
    bool chamber = false;                  // "record_Chamber"
    bool ironing = false;                  // "record_Ironing"
    double firstLayerHeight = 0;           // "record_FirstLayerHeight"
    int ironingSpeed = 0;                  // "record_Ironing_Speed"
    int ironingLineWidth = 0;              // "record_Ironing_WidthLine"
    bool support = false;                  // "record_Support"
    int supportType = 0;                   // "record_SupportType"
    bool raft = false;                     // "record_Raft"
    int raftType = 0;                      // "record_RaftType"
    double raftGap = 0;                    // "record_RaftGap"
    int bridgePrintingSpeed = 0;           // "record_BridgePrintingSpeed"
    bool triggeredIfZAxis = false;         // "record_TriggeredIfZAxis"
    bool triggeredShells = false;          // "record_TriggeredShells"
    int supportExtruder = 0;               // "record_SupportExtruder"
    int supportDensity = 0;                // "record_DensitySupport"
    int overhangThreshold = 0;             // "record_overhangThreshold"
    int supportGap = 0;                    // "record_SupportGap"
    int extendSupports = 0;                // "record_ExtendSupports"
    bool brim = false;                     // "record_Brim"
    int brimWidth = 0;                     // "record_BrimWidth"
    int activateThreshold = 0;             // "record_ActivateThrehold"
    double zAxisMovement = 0;              // "record_ZAxis_Movement"
    bool bridgeDetect = false;             // "record_BridgeDetect"
    int bridgeDetectRatio = 0;             // "record_BridgeDetectRatio"
    bool avoidCrossing = false;            // "record_AvoidCrossing"
    bool preHeating = false;               // "record_PreHeating"
    int nonPrintingMovementSpeed = 0;      // "record_NonPrintingmovementSpeed"
    int bottomLayerSpeed = 0;              // "record_BottomLayerSpeed"
    bool autoSpeed = false;                // "record_Auto_Speed_chk"
    double detailThreshold = 0;            // "record_DetailThreshold"
    int bedTemperatureSpecificLayer = 0;   // "record_Heated_bed_temperature_SpecificLayer", the change layer
    double raftDensity = 0;                // "record_RaftDensity", read as a whole number
    bool supportsBaseEnable = false;       // "record_SupportsBaseEnable"
    double supportExtrusionRatio = 0;      // "record_SupportExtrusionRatio", read as a whole number
    double raftExtrusionRatio = 0;         // "record_RaftExtrusionRatio", read as a whole number
    int supportAngle = 0;                  // "record_SupportAngle"
    double insets = 0;                     // "record_Insets", read as a whole number
    int seamCornerPreference = 1;          // "record_SeamCornerPreference"
    bool cleaningWall = false;             // "record_CleaningWall"

    ProfileSettingValues() { writeSettingPresetTexts(&texts[FirstPreset]); }
};
