/*
 * Turns combo indexes into parameter texts and adjusts them by printer model and material. fill()
 * is the entry point: it stores the directly indexed choices, applies a speed row from one of two
 * preset tables, and then derives retraction, extrusion multiplier and top thickness. That last
 * step reads layer height and infill density back from the record, so they must be written before
 * it. Values for which no rule applies keep what the record held on entry. Because the rules
 * compare number texts rather than numbers, "0.2" and "0.20" are different to them.
 */
#include "slicing/core/BasicSlicePresets.h"

#include "slicing/core/ModelCodeRules.h"

#include <QStringList>

namespace BasicSlicePresets {

namespace {

using V = SliceParameterValues;

QString pick(int index, std::initializer_list<const char *> values)
{
    // An index outside the list, including the unset -1, gives an empty text. fill() stores that
    // too, replacing the earlier value.
    if (index < 0 || index >= int(values.size()))
        return QString();
    return QLatin1String(values.begin()[index]);
}

bool isJr10Family(const QString &model)
{
    // Upper-casing the model first makes this test ignore case, unlike the contains() tests on
    // other model codes here.
    return model.toUpper().contains(QLatin1String("VOREVOZJR10"));
}

bool isPresetModel(const QString &model)
{
    return isJr10Family(model)
        || modelCodeContainsAny(model, {"ts1MW0A0", "ts1MX0A0", "VorevozJR20W", "ro1RE0R0", "ts1MW0C0", "do1VE0D0"});
}

bool usesMaterialPresets(const Choices &c)
{
    static const QStringList first{"PLA", "PETG", "Anti-Bact", "Tough PLA", "VUR Carbon Fiber",
                                   "Premium Metallic PLA", "Color Inkjet PLA", "Flexible", "Water_Soluble"};
    static const QStringList second{"PLA", "Flexible", "Water_Soluble"};
    // Either nozzle can qualify: an unlisted first material still selects the material table when
    // the second is "PLA". Preset models are kept out whatever their materials.
    return !isPresetModel(c.modelCode) && (first.contains(c.material) || second.contains(c.material2));
}

// One speed row: per speed index "perimeter/infill/shell[/small radius]",
// nullptr where the index has no cell.
struct SpeedRow
{
    const char *cells[4];
    const char *travel;
};

void applySpeedRow(const SpeedRow &row, int index, V &values)
{
    // Without a cell for this index nothing is written, travel speed included, so the record's
    // earlier speeds stay in force.
    if (index < 0 || index > 3 || !row.cells[index])
        return;
    const QStringList parts = QString::fromLatin1(row.cells[index]).split(QLatin1Char('/'));
    values[V::PerimeterSpeed] = parts.value(0);
    values[V::InfillSpeed] = parts.value(1);
    values[V::ShellSpeed] = parts.value(2);
    // A three-part cell leaves the small-radius speed alone. For instance "30/45/30" sets
    // perimeter 30, infill 45 and shell 30, while "30/45/40/20" also sets small radius 20.
    if (parts.size() > 3)
        values[V::SmallRadiusSpeed] = parts.value(3);
    if (row.travel)
        values[V::TravelSpeed] = QLatin1String(row.travel);
}

// Picks by model first, then by material, with plain rows as the fallback. None of these rows has
// a fourth cell, so speed index 3 changes nothing here.
SpeedRow materialPresetRow(const Choices &c)
{
    const QString &m = c.material;
    const bool carbon = m == QLatin1String("VUR Carbon Fiber");
    const bool metallic = m == QLatin1String("Premium Metallic PLA");
    const QString &model = c.modelCode;
    const bool colourStart = model.startsWith(QLatin1String("ts1CP0A0")) || model.startsWith(QLatin1String("ts1CPSA0"))
        || model.startsWith(QLatin1String("ts1JCXA0")) || model.startsWith(QLatin1String("vo1VE7D0"));
    // These models must match at the start of the code, whereas the next model test accepts its
    // text anywhere in it.
    if (colourStart) {
        if (carbon)
            return {{"30/35/30/10", "30/45/40/20", "60/65/60/30", nullptr}, nullptr};
        if (metallic)
            return {{"20/30/30/10", "30/40/40/20", "50/60/50/30", nullptr}, nullptr};
        return {{"30/30/30/10", "40/40/40/20", "60/60/60/30", nullptr}, nullptr};
    }
    if (model.contains(QLatin1String("ts1MWCA0"))) {
        if (carbon)
            return {{"20/35/20/20", "30/45/30/30", "50/65/50/40", nullptr}, "120"};
        if (metallic)
            return {{"20/30/30/20", "30/40/40/30", "50/60/50/40", nullptr}, "120"};
        return {{"30/30/20/10", "40/30/30/20", "60/60/40/30", nullptr}, "100"};
    }
    return {{"30/30/30", "30/45/30", "30/60/30", nullptr}, nullptr};
}

// Picks a row from the catalogue's speed flags, then the model, then the material. The order
// matters, since the first match returns.
SpeedRow cataloguePresetRow(const Choices &c)
{
    const QString &m = c.material;
    const QString &model = c.modelCode;
    const bool petg = m == QLatin1String("PETG");
    const bool carbonOrMetallic = m == QLatin1String("VUR Carbon Fiber") || m == QLatin1String("Premium Metallic PLA");
    // With both flags set, one row serves all models and materials. perimeterSpeedAdd without
    // printSpeedAdvanced has no effect here and falls through to the rows at the end.
    if (c.printSpeedAdvanced && c.perimeterSpeedAdd)
        return {{"30/30/20", "60/70/30", "80/80/60", "100/100/60"}, nullptr};
    if (c.printSpeedAdvanced) {
        if (modelCodeContainsAny(model, {"ts1MW0A0", "ts1MX0A0"})) {
            if (petg)
                return {{"10/15/10", "15/30/15", "20/35/20", "20/40/25"}, "60"};
            if (carbonOrMetallic)
                return {{"10/10/10", "15/15/15", "30/30/30", "50/50/50"}, "60"};
            return {{"10/15/10", "15/35/15", "30/40/30", "50/50/30"}, "100"};
        }
        if (model.contains(QLatin1String("ts1MW0C0"))) {
            if (petg)
                return {{"20/30/20", "30/60/30", "40/70/40", "40/80/50"}, "120"};
            if (carbonOrMetallic)
                return {{"20/20/20", "30/30/30", "60/60/60", "100/100/100"}, "120"};
            return {{"20/30/20", "30/70/30", "60/80/60", "100/100/60"}, "120"};
        }
        if (isJr10Family(model)) {
            if (petg)
                return {{"10/15/10", "15/30/15", "20/35/20", "20/40/20"}, "50"};
            return {{"10/15/10", "15/35/15", "30/40/30", "50/50/40"}, "100"};
        }
        return {{"10/15/10", "15/35/15", "30/40/30", "50/50/40"}, nullptr};
    }
    if (modelCodeContainsAny(model, {"ro1RE0R0", "do1VE0D0"})) {
        if (petg)
            return {{"10/20/10", "15/20/15", "15/25/15", nullptr}, nullptr};
        return {{"10/20/15", "15/20/15", "15/25/15", nullptr}, nullptr};
    }
    return {{"15/30/30", "15/45/30", "15/60/30", nullptr}, nullptr};
}

void fillRetractionAndTop(const Choices &c, V &values)
{
    const QString &model = c.modelCode;
    const QString layer = values[V::LayerHeight];
    const QString &nozzle = c.nozzleDiameter;
    const bool colour = isColourModel(model);

    if (isPresetModel(model)) {
        QString &em = values[V::ExtrusionMultiplier];
        // Preset models start from 1 so that a multiplier left in the record cannot carry over;
        // the nozzle and layer pairs below then refine it. Nozzle 0.4 with layer 0.1 ends at 0.96,
        // and nozzle 0.4 with layer 0.2 stays at 1.
        em = QStringLiteral("1");
        if (nozzle == QLatin1String("0.4")) {
            if (layer == QLatin1String("0.1"))
                em = QStringLiteral("0.96");
            else if (layer == QLatin1String("0.4"))
                em = QStringLiteral("1.1");
        } else if (nozzle == QLatin1String("0.3")) {
            if (layer == QLatin1String("0.1") || layer == QLatin1String("0.2"))
                em = QStringLiteral("1.05");
            else if (layer == QLatin1String("0.3"))
                em = QStringLiteral("1.1");
        }
        // These fixed retraction values hold unless the model also meets the panel retraction test
        // at the end, which would overwrite them.
        if (model.contains(QLatin1String("VorevozJR20W"))) {
            values[V::RetractLength] = QStringLiteral("4");
            if (nozzle == QLatin1String("0.4"))
                values[V::RetractSpeed] = c.perimeterSpeedAdd ? QStringLiteral("30") : QStringLiteral("15");
            else if (nozzle == QLatin1String("0.3"))
                values[V::RetractSpeed] = c.perimeterSpeedAdd ? QStringLiteral("120") : QStringLiteral("60");
            else
                values[V::RetractSpeed] = QStringLiteral("15");
        }
    }

    if (colour) {
        QString &em = values[V::ExtrusionMultiplier];
        if (layer == QLatin1String("0.1"))
            em = QStringLiteral("0.96");
        else if (layer == QLatin1String("0.2") || layer == QLatin1String("0.3"))
            em = QStringLiteral("1");
        // Carbon fiber comes after the layer rules so that its 0.8 replaces whatever they chose.
        if (c.material == QLatin1String("VUR Carbon Fiber"))
            em = QStringLiteral("0.8");
    }

    QString &top = values[V::TopThickness];
    // Compares with the text "0" that pick() yields for index 0. An unset index yields an empty
    // text instead and takes the branches for filled prints.
    if (values[V::InfillDensity] == QLatin1String("0")) {
        if (layer == QLatin1String("0.1"))
            top = QStringLiteral("15");
        else if (layer == QLatin1String("0.2"))
            top = QStringLiteral("10");
        else if (layer == QLatin1String("0.3"))
            top = QStringLiteral("7");
        else if (layer == QLatin1String("0.4"))
            top = QStringLiteral("5");
        // Hollow mode overrides the layer-based number, and only when infill is zero.
        if (c.shellMode)
            top = QStringLiteral("0");
    } else if (layer == QLatin1String("0.3")
               && modelCodeContainsAny(model, {"ts1CP0A0", "ts1CPSA0", "ro1RE0R0", "do1VE0D0", "ts1MWCA0",
                                               "ts1JCXA0", "vo1VE7D0"})) {
        // Other models at layer 0.3 match none of the remaining branches and keep their earlier
        // top thickness, as does layer 0.4 with infill.
        top = QStringLiteral("3");
    } else if (layer == QLatin1String("0.2")) {
        top = QStringLiteral("5");
    } else if (layer == QLatin1String("0.1")) {
        top = QStringLiteral("6");
    }

    const bool halving = isJr10Family(model) || modelCodeContainsAny(model, {"ts1MW0A0", "ts1MX0A0"});
    // Models in this set take retraction and temperature from the panel, replacing what was stored
    // above.
    const bool panelRetraction =
        halving || colour || modelCodeContainsAny(model, {"ts1MW0C0", "ro1RE0R0", "do1VE0D0"});
    if (panelRetraction) {
        values[V::RetractLength] = c.panelRetractLength;
        values[V::TemperatureFineTune] = c.panelTemperatureAdjust;
        // Halving uses whole numbers, so a panel text of 45 becomes 22. A text that is not an
        // integer counts as 0.
        values[V::RetractSpeed] = halving ? QString::number(c.panelRetractSpeed.toInt() / 2) : c.panelRetractSpeed;
    }
}

} // namespace

void fill(const Choices &c, SliceParameterValues &values)
{
    values[V::SupportDensity] = pick(c.supportDensityIndex, {"0.15", "0.17", "0.2"});
    values[V::InfillDensity] =
        pick(c.infillDensityIndex, {"0", "0.05", "0.1", "0.15", "0.20", "0.25", "0.3", "0.5", "0.9"});
    values[V::ShellCount] = pick(c.shellsIndex, {"1", "2", "3"});
    // The last entry for this model is deliberately blank; index 3 stores an empty height, which
    // then matches none of the layer rules.
    if (c.modelCode.contains(QLatin1String("VorevozJR20W")))
        values[V::LayerHeight] = pick(c.layerHeightIndex, {"0.2", "0.3", "0.4", ""});
    else if (c.modelCode.contains(QLatin1String("VozovezA10")))
        values[V::LayerHeight] = pick(c.layerHeightIndex, {"0.15", "0.25", "0.36", "0.4"});
    else
        values[V::LayerHeight] = pick(c.layerHeightIndex, {"0.1", "0.2", "0.3", "0.4"});

    applySpeedRow(usesMaterialPresets(c) ? materialPresetRow(c) : cataloguePresetRow(c), c.speedIndex, values);
    // Has to come last, because it reads the layer height and infill density stored above.
    fillRetractionAndTop(c, values);
}

QString bridgeSpeed(const QString &modelCode)
{
    // Everything but this model and the colour models gets the slower 10.
    if (modelCode.contains(QLatin1String("ts1MW0C0")) || isColourModel(modelCode))
        return QStringLiteral("20");
    return QStringLiteral("10");
}

QString bottomLayerSpeed(const QString &modelCode, bool colorInkjet)
{
    // Tested before the colour check, so this model gets 30 regardless of what that check would
    // say. The ink flag matters solely for ts1MWCA0 within the colour branch, where it raises 10
    // to 20.
    if (modelCode.contains(QLatin1String("ts1MW0C0")))
        return QStringLiteral("30");
    if (isColourModel(modelCode))
        return modelCode.contains(QLatin1String("ts1MWCA0")) && colorInkjet ? QStringLiteral("20") : QStringLiteral("10");
    if (modelCodeContainsAny(modelCode, {"do1VE0D0", "ro1RE0R0"}))
        return QStringLiteral("10");
    return QStringLiteral("5");
}

} // namespace BasicSlicePresets
