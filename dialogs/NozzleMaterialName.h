#pragma once

#include <QString>

// The material of a nozzle, untranslated, from its type code in decimal:
// "Copper", "Stainless Steel", "Hardened Steel" or "Hardened Steel High Temp.".
QString nozzleMaterialName(const QString &code);
