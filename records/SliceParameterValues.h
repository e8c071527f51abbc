#pragma once

#include "records/SettingPresetTexts.h"

#include <QString>

#include <array>

// The panel values gathered for one slice while the slice-parameter file is
// written, by position; which value each position holds is up to the writer.
struct SliceParameterValues
{
    static constexpr int textCount = 60;
    static constexpr int firstPresetPosition = 25; // "1", "30", "8", "60" at 25 to 28

    std::array<QString, textCount> texts;

    SliceParameterValues() { writeSettingPresetTexts(&texts[firstPresetPosition]); }
};
