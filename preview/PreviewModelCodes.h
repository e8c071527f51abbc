#pragma once

#include <QString>

// The two dual-head models whose printing mode 4 shows one G-code, and one
// drawer, per nozzle.
inline bool isDualHeadModel(const QString &code)
{
    return code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"));
}
