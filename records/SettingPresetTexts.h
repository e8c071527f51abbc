#pragma once

#include <QString>

// Setting values kept as texts start empty, except one run of four
// consecutive texts: the basic retraction length "1", the basic retraction
// speed "30" and the two values after them, "8" and "60". Stored-profile
// values and the values gathered for a slice share these starts.
constexpr int settingPresetTextCount = 4;

inline void writeSettingPresetTexts(QString *first)
{
    first[0] = QStringLiteral("1");
    first[1] = QStringLiteral("30");
    first[2] = QStringLiteral("8");
    first[3] = QStringLiteral("60");
}
