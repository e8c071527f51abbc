// Display colours of the one-character filament colour codes.

#include "app/RedEzuzaru.h"
#include "preview/GcodeAdvancedView.h"

// Fills the table that maps filament codes to display colours and answers lookups from it. The
// table must be filled before materialColor is called, or codes come back grey. Keys are compared
// exactly, so a lower-case letter does not match its capital entry.
void RedEzuzaru::initialMaterialColorTable()
{
    static const struct
    {
        const char *code;
        int red, green, blue;
    } entries[] = {
        {"A", 128, 0, 128},   {"B", 0, 0, 255},     {"C", 255, 69, 0},    {"D", 0, 255, 255},
        {"E", 143, 188, 139}, {"F", 255, 255, 0},   {"G", 0, 128, 0},     {"H", 127, 255, 0},
        {"I", 169, 169, 169}, {"J", 255, 215, 0},   {"K", 77, 77, 77},    {"L", 238, 130, 238},
        {"M", 25, 25, 112},   {"N", 128, 0, 128},   {"O", 255, 215, 0},   {"P", 46, 139, 87},
        {"Q", 255, 165, 0},   {"R", 255, 0, 128},   {"S", 250, 128, 114}, {"T", 255, 140, 0},
        {"U", 0, 0, 139},     {"V", 192, 192, 192}, {"W", 255, 255, 255}, {"X", 255, 0, 255},
        {"Y", 255, 255, 0},   {"Z", 255, 255, 255}, {"1", 128, 128, 128}, {"2", 220, 20, 60},
        {"3", 255, 255, 255}, {"4", 34, 139, 34},   {"5", 255, 0, 255},   {"6", 70, 130, 180},
        {"7", 255, 140, 0},   {"8", 255, 250, 240}, {"9", 72, 45, 20},    {"0", 205, 127, 50},
    };
    for (const auto &e : entries)
        materialColorTable.insert(QLatin1String(e.code), QColor(e.red, e.green, e.blue));
}

// Grey for a code the table lacks; the toolpath panel learns whether the
// colour was found.
QColor RedEzuzaru::materialColor(const QString &code)
{
    // Cleared before the lookup so that the early return for a missing code leaves the panel at
    // "not known"; only a hit sets it again.
    widget_AdvancedGcodeView_GL->setMaterialColorKnown(false);
    const QColor colour = materialColorTable.value(code);
    // A missing key yields a default-constructed QColor, which is invalid, so this test tells a
    // miss from a stored colour.
    if (!colour.isValid())
        return QColor(182, 182, 182, 255);
    widget_AdvancedGcodeView_GL->setMaterialColorKnown(true);
    return colour.toRgb();
}
