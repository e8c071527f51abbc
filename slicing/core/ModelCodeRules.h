#pragma once

#include "records/ModelCodeTests.h"

#include <utility>

// Model rules ask whether the printer's model code contains one of a few
// codes (case-sensitive), so a rule also matches every longer code.
inline bool modelCodeContainsAny(const QString &modelCode, std::initializer_list<const char *> codes)
{
    return modelcodes::containsAny(modelCode, codes);
}

// The full-colour printers.
inline bool isColourModel(const QString &modelCode)
{
    return modelCodeContainsAny(modelCode, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"});
}

// The printers with two nozzles.
inline bool isTwoNozzleModel(const QString &modelCode)
{
    return modelCodeContainsAny(modelCode, {"zu1DA3V0", "vo1VE7D0", "de1ZE1Z0"});
}

// Older model codes keep their settings under the group of the code that
// replaced them; any other code is its own group.
inline QString settingsGroupForModel(const QString &code)
{
    static const std::pair<const char *, const char *> renames[] = {
        {"VorevozJR10S", "ts1JS0A000"}, {"VorevozJR10W", "ts1JW0A000"}, {"VorevozJR10", "ts1J00A000"},
        {"VorevozF11", "tsF110B000"},   {"VorevozF20", "tsF200B000"},   {"VozovezA10", "tsF100B000"}};
    for (const auto &rename : renames)
        if (code == QLatin1String(rename.first))
            return QLatin1String(rename.second);
    return code;
}
