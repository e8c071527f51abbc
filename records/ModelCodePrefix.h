#pragma once

#include <QString>

#include <initializer_list>

// Prefix test of a printer model code, for the rules that name its start
// ("ts1MW0A0" and its variants).
inline bool modelCodeStartsWithAny(const QString &modelCode, std::initializer_list<const char *> codes)
{
    for (const char *code : codes)
        if (modelCode.startsWith(QLatin1String(code)))
            return true;
    return false;
}
