#pragma once

#include "records/ModelCodeTests.h"

// Model rules ask whether the printer's model code contains one of a few
// codes (case-sensitive), so a rule also matches every longer code.
inline bool modelCodeContainsAny(const QString &modelCode, std::initializer_list<const char *> codes)
{
    return modelcodes::containsAny(modelCode, codes);
}
