/*
 * Chooses support density, raft gap and bridge detection for the two nozzles from material, model
 * code and the layer height shown on the page. No state is kept, so each call depends on its
 * arguments alone. Both raft-gap functions give 0 for the materials that raftSitsOnFilament names
 * and otherwise lean on raftGapForLayerText; nozzle 1 adds model and basic-page cases in front of
 * it.
 */
#include "slicing/core/MaterialDefaults.h"
#include "slicing/core/ModelCodeRules.h"

#include <cmath>

namespace {

bool isOneOf(const QString &text, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (text == QLatin1String(name))
            return true;
    return false;
}

bool raftSitsOnFilament(const QString &material)
{
    return isOneOf(material, {"Flexible", "Water_Soluble"});
}

} // namespace

double raftGapForLayerText(const QString &layerText)
{
    const QString text = layerText.trimmed();
    // String order, as the layer heights are shown with two decimals.
    if (text >= QLatin1String("0.02") && text < QLatin1String("0.3"))
        return 0.25;
    // "0.15" lies inside the range and gives 0.25; "0.30" sorts after "0.3" and ends here, as does
    // an empty text.
    return 0.3;
}

SupportDensityDefaults nozzle1SupportDefaults(const QString &material, const QString &modelCode,
                                              bool dynamicResolution)
{
    SupportDensityDefaults d;
    if (isOneOf(material, {"ABS", "Flexible", "Other Material"})) {
        d.level = 2;
        d.density = 20;
        d.smallDensity = 20;
    } else if (material == QLatin1String("Water_Soluble")) {
        d.density = 15;
        d.smallDensity = 15;
        d.honeyCombSupport = modelCodeContainsAny(modelCode, {"de1ZE1Z0", "vo1VE7D0"});
    } else {
        const bool finePla = modelCode.contains(QLatin1String("ts1MW0C0")) && dynamicResolution
                             && isOneOf(material, {"PLA", "Anti-Bact", "Tough PLA", "Color Inkjet PLA"});
        // smallDensity keeps its -1 in this branch. PLA on ts1MW0C0 gets 20 with dynamic
        // resolution and 15 without it.
        d.density = finePla ? 20 : 15;
    }
    return d;
}

double nozzle1RaftGap(const QString &material, const QString &modelCode, bool basicMode,
                      const QString &advancedLayerText, const QString &basicLayerText)
{
    if (raftSitsOnFilament(material))
        return 0;
    // These models use the advanced text even on the basic page, so this test has to stand before
    // the basicMode one.
    if (modelCodeContainsAny(modelCode, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0",
                                "ts1JPWA0", "zu1DA3V0"}))
        return raftGapForLayerText(advancedLayerText);
    if (basicMode) {
        // The text and the literals parse to the same nearest double, so the exact comparison
        // works for "0.1" and "0.2". Text that is no number reads as 0 and gives 0.3.
        const double layer = std::fabs(basicLayerText.toDouble());
        return (layer == 0.1 || layer == 0.2) ? 0.25 : 0.3;
    }
    return raftGapForLayerText(advancedLayerText);
}

bool nozzle1BridgeDetect(const QString &printerType, const QString &modelCode)
{
    return printerType.contains(QLatin1String("Commercial")) || modelCode.startsWith(QLatin1String("ts1FPEA0"));
}

SupportDensityDefaults nozzle2SupportDefaults(const QString &material)
{
    SupportDensityDefaults d;
    if (isOneOf(material, {"ABS", "Flexible", "Other Material"})) {
        d.level = 2;
        d.density = 20;
    } else if (material == QLatin1String("Water_Soluble")) {
        d.level = 1;
        d.density = 17;
    }
    return d;
}

double nozzle2RaftGap(const QString &material, const QString &advancedLayerText)
{
    return raftSitsOnFilament(material) ? 0 : raftGapForLayerText(advancedLayerText);
}
