#pragma once

#include <QString>

#include <initializer_list>

// Model rules ask whether the printer's model code contains one of a few
// codes (case-sensitive), so a rule also matches every longer code.
inline bool modelCodeContainsAny(const QString &modelCode, std::initializer_list<const char *> codes)
{
    for (const char *code : codes)
        if (modelCode.contains(QLatin1String(code)))
            return true;
    return false;
}
