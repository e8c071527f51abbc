/*
 * Turns a nozzle type code into a material name by looking it up in two fixed lists, then against
 * one single code.
 */
#include "dialogs/NozzleMaterialName.h"

#include <QStringList>

QString nozzleMaterialName(const QString &code)
{
    // The match is on exact text: "5" is hardened, while "05" reaches the last return.
    static const QStringList stainless {"4", "52", "86", "170"};
    static const QStringList hardened {"5", "6", "53", "54", "79", "154", "155", "156", "157", "171", "8675",
                                       "8872", "8874", "8890"};
    if (stainless.contains(code))
        return QStringLiteral("Stainless Steel");
    if (hardened.contains(code))
        return QStringLiteral("Hardened Steel");
    if (code == QLatin1String("8876"))
        return QStringLiteral("Hardened Steel High Temp.");
    return QStringLiteral("Copper");   // the copper codes and every other text
}
