#pragma once

#include "records/SettingPresetTexts.h"

#include <QString>

#include <array>

// The panel values gathered for one slice while the slice-parameter file is
// written. Every text starts empty except the basic retraction length "1" and
// the basic retraction speed "30" (and the two texts after them); the record
// lives for one writer call.
struct SliceParameterValues
{
    static constexpr int textCount = 60;
    static constexpr int firstPresetPosition = 25; // "1", "30", "8", "60" at 25 to 28

    enum Position {
        InfillDensity = 0,
        ShellCount,
        LayerHeight,
        SupportDensity,
        PerimeterSpeed,
        InfillSpeed,
        ShellSpeed,
        SmallRadiusSpeed,
        TravelSpeed,
        ExtrusionMultiplier,
        TopThickness,
        TemperatureFineTune,
        PrintCenter,
        BedSize,
        ThinWalls,
        CleaningWallWidth,
        LayerChange,
        InkType,
        InkjetCleaningLayers,
        Shrink,
        ColorPrinting,
        DotsPerLine,
        RetractLength = firstPresetPosition,
        RetractSpeed,
    };

    std::array<QString, textCount> texts;

    SliceParameterValues() { writeSettingPresetTexts(&texts[firstPresetPosition]); }

    QString &operator[](Position p) { return texts[std::size_t(p)]; }
    const QString &operator[](Position p) const { return texts[std::size_t(p)]; }
};
