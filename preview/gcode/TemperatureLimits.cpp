/*
 * Finds a printer's temperature limits by substring match in a fixed table, with the struct's
 * defaults as fallback.
 */
#include "preview/gcode/TemperatureLimits.h"

#include <QStringList>

namespace {

struct LimitRow
{
    bool byModelList;  // tested against the reported codes, not the model code
    QStringList codes;
    TemperatureLimits limits;
};

// Case-sensitive, and finds a code anywhere in a ';'-separated list.
bool containsAny(const QString &text, const QStringList &codes)
{
    for (const QString &code : codes)
        if (text.contains(code))
            return true;
    return false;
}

} // namespace

TemperatureLimits lookUpTemperatureLimits(const QString &modelCode, const QString &printerModels)
{
    static const LimitRow rows[] = {
        {false, {"ts1JP0A0", "ts1JPWA0", "ts1JSOA0"}, {190, 230, 0, 0}},
        {false, {"ts2JW0B0"}, {190, 250, 0, 0}},
        {false, {"ts1JPXA0", "ts1JPXC0"}, {170, 260, 41, 80}},
        {false, {"ts1FPEA0"}, {190, 260, 10, 110}},
        {true, {"ts1JPXB0", "ts1JPXD0"}, {170, 260, 0, 0}},
        {true, {"ts1SW0A0", "ts1SW0B0"}, {170, 260, 41, 90}},
    };
    // The first match wins: a model code containing "ts1JPXA0" gives bed 41 to 80, even if the
    // list also holds "ts1JPXB0".
    for (const LimitRow &row : rows)
        if (containsAny(row.byModelList ? printerModels : modelCode, row.codes))
            return row.limits;
    return TemperatureLimits();
}
