// The settings panel's two forms: "Recommended" (basic, a few presets) and
// "Custom" (advanced, the category pages with their number fields).

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "slicing/SpinValues.h"
#include "slicing/SwitchStyles.h"
#include "slicing/core/ModelCodeRules.h"

namespace {

// Rows use this sentinel only for bridge2, retract, retractSpeed and prime, the four values that
// go through writeKept. The other columns are passed straight to setValue, so a kKeep there would
// be written to the form as a real -1.
constexpr double kKeep = -1; // the form leaves the field as it is

// Values the advanced form writes for one model group and material.
struct AdvancedRow
{
    // Rows are positional brace lists, so this order is a contract with each table below. Nearly
    // all columns are doubles, so a swapped or inserted member would still compile and silently
    // shift values. In the first Metallic row, 0.2 is layer, 0.35 first, 5 and 5 top and bottom,
    // 10 bottomSpeed, 20 bridge, 60 travel, 4.0 retract and 200 temperature.
    double layer, first, top, bottom, shell, outer, small, infill, topInfill, solid, bottomSpeed, bridge, bridge2,
        travel, retract, retractSpeed, prime, temperature;
    bool autoSpeed;
};

enum class MaterialGroup { Abs, PlaFamily, Metallic, CarbonFiber, Petg, Nylon, Other };

// Matches case-sensitive substrings, and the first hit wins. The general PLA test comes before the
// exact names, so "Premium Metallic PLA" has to be singled out inside that branch or it would
// count as ordinary PLA.
MaterialGroup materialGroup(const QString &m)
{
    if (m.contains(QLatin1String("ABS")))
        return MaterialGroup::Abs;
    if (m.contains(QLatin1String("PLA")) || m.contains(QLatin1String("Anti-Bact"))
        || m.contains(QLatin1String("VUR Carbon Fiber"))) {
        if (m == QLatin1String("Premium Metallic PLA"))
            return MaterialGroup::Metallic;
        if (m == QLatin1String("VUR Carbon Fiber"))
            return MaterialGroup::CarbonFiber;
        // Any other name containing "PLA", such as "Tough PLA" or "Color Inkjet PLA", ends here,
        // as does "Anti-Bact".
        return MaterialGroup::PlaFamily;
    }
    if (m.contains(QLatin1String("PETG")))
        return MaterialGroup::Petg;
    if (m.contains(QLatin1String("Nylon")))
        return MaterialGroup::Nylon;
    return MaterialGroup::Other;
}

// Rows of the PLA family, Premium Metallic PLA, Carbon Fiber and PETG, per model group.
AdvancedRow plaFamilyRow(const QString &code, MaterialGroup g)
{
    using G = MaterialGroup;
    // Each model block returns for every material, so the first matching block decides the row and
    // later ones are not reached.
    if (modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0"})) {
        switch (g) {
        case G::Metallic: return {0.2, 0.35, 5, 5, 30, 30, 20, 40, 40, 40, 10, 20, kKeep, 60, 4.0, 30, 30, 200, false};
        case G::CarbonFiber: return {0.2, 0.35, 5, 5, 30, 30, 20, 45, 45, 45, 10, 20, kKeep, 60, 6.0, 20, 20, 215, false};
        case G::Petg: return {0.2, 0.35, 5, 3, 40, 40, 20, 40, 40, 40, 10, 20, 20, 60, 4.0, 25, 25, 220, true};
        // The default rows serve the ordinary PLA family. The caller passes only the four tableA
        // groups, so ABS, Nylon and Other do not land here.
        default: return {0.2, 0.35, 5, 5, 40, 40, 20, 40, 40, 40, 10, 20, kKeep, 60, 6.0, 30, 30, 210, false};
        }
    }
    if (code.contains(QLatin1String("ts1MWCA0"))) {
        switch (g) {
        case G::Metallic: return {0.2, 0.35, 5, 5, 30, 30, 20, 40, 40, 40, 10, 20, kKeep, 120, 5.5, 60, 60, 200, false};
        case G::CarbonFiber: return {0.2, 0.35, 5, 5, 30, 30, 20, 45, 45, 45, 10, 20, kKeep, 120, 6.0, 30, 30, 215, false};
        // Unlike the other rows of this block, PETG carries a real bridge2 value (20), so the
        // second bridge speed field is overwritten instead of kept.
        case G::Petg: return {0.2, 0.35, 5, 5, 40, 40, 20, 40, 40, 40, 10, 20, 20, 60, 4.0, 25, 25, 220, true};
        default: return {0.2, 0.35, 5, 5, 40, 40, 20, 30, 30, 30, 10, 20, kKeep, 100, 5.5, 30, 30, 210, false};
        }
    }
    if (code.contains(QLatin1String("ts1JCXA0"))) {
        switch (g) {
        case G::Metallic: return {0.2, 0.3, 5, 5, 15, 15, 15, 30, 30, 30, 10, 20, kKeep, 60, 7.0, 15, 15, 200, true};
        case G::CarbonFiber: return {0.2, 0.3, 5, 5, 15, 15, 15, 40, 30, 30, 10, 20, kKeep, 60, 8.0, 20, 20, 215, true};
        case G::Petg: return {0.2, 0.3, 5, 5, 15, 15, 15, 40, 40, 40, 10, 20, 20, 60, 4.0, 15, 15, 220, true};
        default: return {0.2, 0.3, 5, 5, 15, 15, 15, 40, 40, 40, 10, 20, kKeep, 60, 6.0, 15, 15, 210, true};
        }
    }
    // These models distinguish only PETG; Metallic and Carbon Fiber share the ordinary PLA row.
    if (modelCodeContainsAny(code, {"ro1RE0R0", "do1VE0D0"})) {
        if (g == G::Petg)
            return {0.2, 0.35, 5, 3, 15, 15, 15, 20, 20, 20, 10, 10, kKeep, 60, 4.0, 50, 50, 220, true};
        return {0.2, 0.35, 5, 3, 15, 15, 15, 20, 20, 20, 10, 10, kKeep, 60, 4.5, 30, 30, 210, false};
    }
    if (modelCodeContainsAny(code, {"ts1MX0A0", "ts1MW0A0", "ts1MW0C0"})) {
        switch (g) {
        case G::Metallic: return {0.3, 0.35, 3, 3, 30, 30, 20, 30, 30, 30, 10, 20, kKeep, 120, 5.0, 30, 30, 200, true};
        case G::CarbonFiber: return {0.3, 0.35, 3, 3, 30, 30, 20, 30, 30, 30, 10, 20, kKeep, 120, 6.0, 30, 30, 215, true};
        case G::Petg: return {0.3, 0.35, 3, 3, 30, 30, 20, 60, 60, 60, 10, 20, kKeep, 120, 4.0, 50, 50, 220, true};
        default: return {0.3, 0.35, 3, 3, 30, 30, 20, 70, 70, 70, 10, 20, kKeep, 120, 4.0, 30, 30, 210, true};
        }
    }
    if (code.contains(QLatin1String("VorevozJR10"))) {
        if (g == G::Petg)
            return {0.3, 0.35, 3, 3, 15, 15, 10, 30, 30, 30, 5, 10, kKeep, 50, 4.0, 50, 50, 220, true};
        return {0.3, 0.35, 3, 3, 15, 15, 10, 35, 35, 35, 5, 10, kKeep, 100, 4.0, 30, 30, 210, true};
    }
    // PETG on any model not matched above, BW-300 included, stops here, which is why this test
    // precedes the BW-300 one. All three retraction values are kKeep, so the form's current
    // retraction stays.
    if (g == G::Petg)
        return {0.2, 0.35, 5, 3, 30, 30, 30, 30, 30, 30, 10, 20, kKeep, 100, kKeep, kKeep, kKeep, 220, true};
    if (code.contains(QLatin1String("BW-300")))
        return {0.2, 0.35, 3, 3, 15, 15, 10, 35, 35, 35, 5, 10, kKeep, 100, 4.0, 30, 30, 210, true};
    // Last resort for PLA, Metallic and Carbon Fiber on a model that no block recognises.
    return {0.3, 0.35, 3, 3, 30, 30, 5, 45, 45, 45, 10, 30, kKeep, 45, 1.0, 30, 30, 210, true};
}

// Rows of ABS, Nylon and every other material.
AdvancedRow otherMaterialRow(const QString &code, MaterialGroup g)
{
    // These two models differ from the rest in just a few columns, so the rows below are patched
    // with conditionals instead of being repeated per model.
    const bool mwca = code.contains(QLatin1String("ts1MWCA0"));
    const bool jcxa = code.contains(QLatin1String("ts1JCXA0"));
    if (g == MaterialGroup::Abs) {
        if (jcxa)
            return {0.3, 0.3, 3, 5, 15, 15, 15, 40, 40, 40, 10, 20, kKeep, 60, 6.0, 15, 15, 210, true};
        // The ts1JCXA0 case has already returned. Top and bottom are both 5 on ts1MWCA0 and 3 on
        // every other model.
        return {0.3, 0.35, mwca ? 5.0 : 3.0, mwca ? 5.0 : 3.0, 15, 15, 15, 45, 45, 45, 5, 10, kKeep, 45, 1.0, 30, 30, 210,
                true};
    }
    // Nylon keeps the form's retraction and second bridge speed. Only the first-layer height and
    // the bottom count depend on the model: ts1JCXA0 gives 0.3 and 5, ts1MWCA0 gives 0.35 and 5,
    // others 0.35 and 3.
    if (g == MaterialGroup::Nylon)
        return {0.2, jcxa ? 0.3 : 0.35, 5, (mwca || jcxa) ? 5.0 : 3.0, 30, 30, 30, 30, 30, 30, 10, 20, kKeep, 100, kKeep,
                kKeep, kKeep, 255, true};
    return {0.3, jcxa ? 0.3 : 0.35, 5, 5, 30, 30, 15, 45, 45, 45, 10, jcxa ? 20.0 : 30.0, 30, 45, 1.0, 30, 30, 210,
            true};
}

// Exact comparison of doubles works here because kKeep is copied into rows as a constant and never
// computed.
void writeKept(QWidget *field, double value)
{
    using namespace panelvalues;
    if (value != kKeep)
        setValue(field, value);
}

bool colourInkjetActive(const QString &code, bool fullColour)
{
    // Both conditions are needed: the full-colour flag alone has no effect on a model outside this
    // list.
    return fullColour && modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"});
}

} // namespace

void RedEzuzaru::on_AdvancedMode_clicked()
{
    using namespace panelvalues;
    const QString code = currentModelCode();
    for (QWidget *w : {static_cast<QWidget *>(lbl_Quality), static_cast<QWidget *>(cbb_quality),
                       static_cast<QWidget *>(lbl_PrintType), static_cast<QWidget *>(cbb_PrintType1),
                       static_cast<QWidget *>(cbb_PrintType2), static_cast<QWidget *>(btn_Reinforcement)})
        w->hide();
    for (QWidget *w : {btn_Speed, btn_Retraction, btn_ExtrusionRatio, btn_Others})
        w->show();
    // Set before the early return below, so the colour page's button is right for both kinds of
    // model.
    btn_ColorPrinting->setVisible(colourInkjetActive(code, fullColorEnabled));
    // Advanced-family models take their values from initialDefault and skip the tables.
    // on_BasicMode_clicked applies the same test the other way round.
    if (isAdvancedFamilyModel(code)) {
        initialDefault();
        return;
    }

    setRange({lne_Nozzle1, lne_Nozzle1_FirstLayer}, QStringLiteral("190~240 °C"), 190, 240);
    // Baseline values. The chosen row later replaces many of them, but the normal shell thickness,
    // infill density, restart, threshold and Z-axis values have no column in AdvancedRow, so what
    // is set here stands.
    setValue(lne_LayerHeight, 0.2);
    setValue(lne_ShellThicknessNormal, 2);
    setValue(lne_ShellThicknessTopSurface, 5);
    setValue(lne_ShellThicknessBottomSurface, 3);
    setValue(lne_FirstLayerHeight, 0.35);
    setValue(lne_InfillDensity, 10);
    setValue({lne_ShellNormal, lne_ShellOuter, lne_ShellSmallRadius, lne_InfillNormal, lne_InfillTopSurface,
              lne_SolidInfill},
             30);
    // Several rows write a bottom layer speed of 5, so the minimum must reach that low. The
    // tooltip repeats the limit as text and has to change with it.
    setMinimum(lne_BottomLayerSpeed, 5);
    lne_BottomLayerSpeed->setToolTip(QStringLiteral("5~250"));
    setValue(lne_BottomLayerSpeed, 10);
    setValue(lne_BridgePrintingSpeed, 20);
    setValue(lne_NonPrintingmovementSpeed, 100);
    setValue(lne_RestartComp, 0);
    setValue(lne_ActivateThrehold, 2);
    setValue(lne_ZAxis_Movement, 0);
    chk_TriggeredIfZAxis->setChecked(true);
    chk_TriggeredShells->setChecked(true);
    chk_AutoSpeed->setChecked(true);
    chk_AutoSpeed_2->setChecked(true);

    const MaterialGroup group = materialGroup(cbb_materialProfile1->currentText());
    // True for exactly the groups plaFamilyRow has rows for. It is used again below to limit the
    // nozzle and dynamic-resolution adjustments to those materials.
    const bool tableA = group == MaterialGroup::PlaFamily || group == MaterialGroup::Metallic
        || group == MaterialGroup::CarbonFiber || group == MaterialGroup::Petg;
    // The row is a local copy, so the adjustments that follow change neither the tables nor the
    // form until the setValue calls further down.
    AdvancedRow row = tableA ? plaFamilyRow(code, group) : otherMaterialRow(code, group);

    // Copper-only PETG retraction speeds, and the stainless nozzle's shorter retraction.
    if (modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0"})) {
        // The PETG rows of these models hold 25 for both retraction speeds. That survives only
        // when the nozzle name contains "Copper"; any other nozzle raises both to 50.
        const QString nozzle = cbb_nozzleType->currentText();
        if (group == MaterialGroup::Petg && !nozzle.contains(QLatin1String("Copper")))
            row.retractSpeed = row.prime = 50;
        // Lowers the 6.0 of the ts1CPSA0 PLA row to 5.0. Metallic and Carbon Fiber are separate
        // groups and keep their own lengths.
        if (code.contains(QLatin1String("ts1CPSA0")) && group == MaterialGroup::PlaFamily
            && nozzle.contains(QLatin1String("Stainless Steel")))
            row.retract = 5.0;
    }
    // The diameter is compared as text, so the combo item must read exactly "0.3".
    if (cbb_nozzelDiameter->currentText() == QLatin1String("0.3") && tableA) {
        if (modelCodeContainsAny(code, {"ro1RE0R0", "do1VE0D0"})) {
            row.first = 0.3;
            // Replaces the row's 220 for PETG with 235, and 210 for the other tableA materials
            // with 220.
            row.temperature = group == MaterialGroup::Petg ? 235 : 220;
        } else if (modelCodeContainsAny(code, {"VorevozJR10", "BW-300"}) && group != MaterialGroup::Petg) {
            // For both models the PLA row goes from 4.0 length at speed 30 to 8.0 at 120, the same
            // pair applyBasicLayerAndRetraction uses for a 0.3 nozzle.
            row.first = 0.3;
            row.retract = 8.0;
            row.retractSpeed = row.prime = 120;
        }
    }
    if (code.contains(QLatin1String("ts1MWCA0")) && fullColorEnabled
        && cbb_materialProfile1->currentText() == QLatin1String("Color Inkjet PLA"))
        row.bottomSpeed = 20;

    // The row is final from here on. Later blocks write to the fields directly, so they must stay
    // after these calls or the row would overwrite them.
    setValue(lne_LayerHeight, row.layer);
    setValue(lne_FirstLayerHeight, row.first);
    setValue(lne_ShellThicknessTopSurface, row.top);
    setValue(lne_ShellThicknessBottomSurface, row.bottom);
    setValue(lne_ShellNormal, row.shell);
    setValue(lne_ShellOuter, row.outer);
    setValue(lne_ShellSmallRadius, row.small);
    setValue(lne_InfillNormal, row.infill);
    setValue(lne_InfillTopSurface, row.topInfill);
    setValue(lne_SolidInfill, row.solid);
    setValue(lne_BottomLayerSpeed, row.bottomSpeed);
    setValue(lne_BridgePrintingSpeed, row.bridge);
    writeKept(lne_BridgePrintingSpeed_2, row.bridge2);
    setValue(lne_NonPrintingmovementSpeed, row.travel);
    writeKept(lne_RetractLength, row.retract);
    writeKept(lne_RetractSpeed, row.retractSpeed);
    writeKept(lne_RetractPrimeSpeed, row.prime);
    setValue({lne_Nozzle1, lne_Nozzle1_FirstLayer}, row.temperature);
    chk_AutoSpeed->setChecked(row.autoSpeed);

    if (modelCodeContainsAny(code, {"ts1MX0A0", "ts1MW0A0", "ts1MW0C0"}) && tableA && group != MaterialGroup::Petg) {
        const QString m = cbb_materialProfile1->currentText();
        // Dynamic values need the ts1MW0C0 model, the ticked box and one of four exact material
        // names. Metallic and Carbon Fiber therefore take the else branch even with the box
        // ticked.
        const bool dynamicPla = code.contains(QLatin1String("ts1MW0C0")) && chk_DynamicResolution->isChecked()
            && (m == QLatin1String("PLA") || m == QLatin1String("Anti-Bact") || m == QLatin1String("Tough PLA")
                || m == QLatin1String("Color Inkjet PLA"));
        if (dynamicPla) {
            // Replaces part of the row just written: temperature 210 becomes 200, top and bottom 3
            // become 8, and travel 120 becomes 80. Normal infill is not touched and stays at 70.
            setValue({lne_Nozzle1, lne_Nozzle1_FirstLayer}, 200);
            setValue({lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface}, 8);
            chk_adjust_junction->setChecked(true);
            setValue({lne_ShellNormal, lne_ShellOuter, lne_InfillTopSurface}, 20);
            setValue(lne_SolidInfill, 30);
            setValue(lne_NonPrintingmovementSpeed, 80);
            setValue(lne_ShellSmallRadius, 10);
            setValue(lne_SupportDensity, 20);
            setValue(lne_SupportsOverhangthreshold, 65);
            // Undoes the tick set with the baseline values above.
            chk_TriggeredShells->setChecked(false);
        } else {
            // Resets the junction and support settings that the dynamic branch changes. They are
            // not part of AdvancedRow, so without this they would linger after dynamic resolution
            // is switched off.
            chk_adjust_junction->setChecked(false);
            setValue(lne_SupportDensity, 15);
            setValue(lne_SupportsOverhangthreshold, 45);
        }
    }

    if (code.contains(QLatin1String("ts1JCXA0"))) {
        if (!basicMode) {
            // The ts1JCXA0 rows already hold this height, as well as the bridge speed, bottom
            // layer speed and bottom thickness written below. Editing only the row would therefore
            // have no visible effect here while basicMode is false.
            setValue(lne_FirstLayerHeight, 0.3);
            setValue(lne_BridgePrintingSpeed, 20);
            setValue(lne_BottomLayerSpeed, 10);
            setValue(lne_RaftGapValue, 0.35);
            if (cbb_materialProfile1->currentText() == QLatin1String("Premium Metallic PLA"))
                cbb_SupportType->setCurrentIndex(2);
            setValue(lne_bridgeExtrusionRatio, 90);
            // The check box, the switch's look and the ratio field's enabled state describe one
            // setting and are changed together.
            chk_bridgeDetect->setChecked(false);
            btn_bridgeDetect->setStyleSheet(switchstyle::sheet(switchstyle::Kind::YellowTips, false));
            lne_bridgeExtrusionRatio->setEnabled(false);
            setValue(lne_ShellThicknessBottomSurface, 5);
        }
        // Outside the basicMode test, so it applies to ts1JCXA0 in either mode. The flag and the
        // button style must agree.
        autoSpeedingEnabled = false;
        btn_AutoSpeeding->setStyleSheet(switchstyle::sheet(switchstyle::Kind::YellowTips, false));
    }
}

// The two-module printer's basic form narrows the layer heights; any other
// model gets the full list back, less 0.4 mm while colour inkjet limits it.
void RedEzuzaru::restoreLayerHeightItems(const QString &code)
{
    using namespace panelvalues;
    if (code.startsWith(QLatin1String("zu1DA3V0")))
        return;
    // A list of three or more items starting with "0.1" is taken as already restored, which avoids
    // a rebuild and so keeps the user's selection. Only a missing "0.4" is appended.
    if (cbb_LayerHeight->count() >= 3 && cbb_LayerHeight->itemText(0) == QLatin1String("0.1")) {
        if (cbb_LayerHeight->count() == 3 && !colourInkjetActive(code, fullColorEnabled))
            cbb_LayerHeight->addItem(QStringLiteral("0.4"));
        return;
    }
    // Reached when the list was narrowed, for example to "0.2" and "0.3", which fails the count
    // test.
    QStringList heights = {"0.1", "0.2", "0.3", "0.4"};
    if (colourInkjetActive(code, fullColorEnabled))
        heights.removeLast();
    setItems(cbb_LayerHeight, heights, 1);
}

void RedEzuzaru::on_BasicMode_clicked()
{
    using namespace panelvalues;
    const QString code = currentModelCode();
    lbl_Quality->show();
    cbb_quality->show();
    for (QWidget *w : {btn_Speed, btn_Retraction, btn_ExtrusionRatio, btn_Reinforcement, btn_Others, btn_ColorPrinting})
        w->hide();

    // With colour inkjet on, the print-type combos keep their items.
    const bool colourItems = colourInkjetActive(code, fullColorEnabled);
    fillQualityItems(cbb_quality, colourItems);
    if (!colourItems) {
        fillQualityItems(cbb_PrintType1, false);
        fillQualityItems(cbb_PrintType2, false);
    }
    // Comes after the refill, so the preset refers to the new items.
    cbb_quality->setCurrentIndex(1);
    if (!isAdvancedFamilyModel(code)) {
        initialDefault();
        return;
    }

    cbb_InfillType->setCurrentIndex(0);
    cbb_InfillDensity->setCurrentIndex(2);
    cbb_InfillDensity_2->setCurrentIndex(2);
    cbb_Shells->setCurrentIndex(1);
    cbb_LayerHeight->setCurrentIndex(1);
    // The two lists pass different indexes, 0 and 1, but both point at "0.2".
    if (code.startsWith(QLatin1String("zu1DA3V0"))) {
        if (cbb_nozzleType->currentIndex() == 0)
            setItems(cbb_LayerHeight, {"0.2", "0.3"}, 0);
        else
            setItems(cbb_LayerHeight, {"0.1", "0.2", "0.3"}, 1);
    } else if (code.startsWith(QLatin1String("ts1FPEA0"))) {
        // Chosen by text, so it does not depend on where "0.2" sits in the list.
        cbb_LayerHeight->setCurrentText(QStringLiteral("0.2"));
    }
    const QStringList speeds = {tr("SPEED_SLOW"), tr("SPEED_NORMAL"), tr("SPEED_FAST")};
    setItems(cbb_Speed, speeds, 1);
    setItems(cbb_Speed_2, speeds, 1);

    // Has to run last: for some models it moves the layer height on from the index 1 set above.
    applyBasicLayerAndRetraction(code);
}

// The layer-height preset and general retraction of the basic form, by model and material.
void RedEzuzaru::applyBasicLayerAndRetraction(const QString &code)
{
    using namespace panelvalues;
    const QString m = cbb_materialGeneral->currentText();
    // These are exact names, unlike the substring test in materialGroup, and "Other Material" is
    // treated as PLA here.
    const bool plaGroup = m == QLatin1String("PLA") || m == QLatin1String("Color Inkjet PLA")
        || m == QLatin1String("Tough PLA") || m == QLatin1String("Anti-Bact") || m == QLatin1String("Other Material");
    const bool fine = cbb_nozzelDiameter->currentText() == QLatin1String("0.3");
    // Each argument is skipped on its own when negative, so write(-1, -1, 50) changes only the
    // speed.
    auto write = [this](int layerIndex, double length, double speed) {
        if (layerIndex >= 0)
            cbb_LayerHeight->setCurrentIndex(layerIndex);
        if (length >= 0)
            setValue(lne_RetractLength_general, length);
        if (speed >= 0)
            setValue(lne_RetractSpeed_general, speed);
    };
    const bool abs = m == QLatin1String("ABS"), petg = m == QLatin1String("PETG"),
               flexible = m == QLatin1String("Flexible"), carbon = m == QLatin1String("VUR Carbon Fiber"),
               metallic = m == QLatin1String("Premium Metallic PLA");

    // Index 2 is "0.3" in the list restoreLayerHeightItems builds. A material without a branch,
    // such as Flexible here, leaves all three fields as they were.
    if (modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10"})) {
        if (abs)
            write(2, 6.0, 40);
        else if (plaGroup)
            write(2, fine ? 8.0 : 4.0, fine ? 120 : 30);
        else if (petg)
            write(2, 5.5, 25);
    } else if (code.contains(QLatin1String("ts1JP0A0"))) {
        // PLA and PETG move the layer height to index 2, while Carbon Fiber and Metallic pass -1
        // and keep the current one.
        if (plaGroup)
            write(2, fine ? 8.0 : 4.0, fine ? 120 : 30);
        else if (petg)
            write(2, 4.0, 25);
        else if (carbon)
            write(-1, 8.0, 50);
        else if (metallic)
            write(-1, 4.0, 40);
    } else if (code.contains(QLatin1String("ts1SW0A0"))) {
        if (abs)
            write(-1, 5.0, 40);
        else if (plaGroup)
            write(-1, 5.5, 80);
        else if (petg)
            write(-1, 4.0, 25);
        else if (flexible)
            write(-1, 6.0, 40);
        else if (carbon)
            write(-1, 6.0, 20);
        else if (metallic)
            write(-1, 6.0, 30);
    } else if (code.contains(QLatin1String("ts1JPWA0"))) {
        // PETG changes the speed but keeps the length, and the PLA group has no branch, so its
        // retraction stays as it was.
        if (petg)
            write(-1, -1, 50);
        else if (carbon)
            write(-1, 8.0, 50);
        else if (metallic)
            write(-1, 4.0, 40);
    } else if (code.contains(QLatin1String("ts1JA0A0"))) {
        if (plaGroup)
            write(-1, 4.5, 30);
        else if (petg)
            write(-1, 4.0, 25);
        else if (carbon)
            write(-1, 6.0, 30);
        else if (metallic)
            write(-1, 5.0, 30);
    } else if (code.contains(QLatin1String("ts1MX0B0"))) {
        // Differs from ts1JA0A0 only in the PLA length, 4.0 against 4.5, and the PETG speed, 50
        // against 25. Models matching no branch keep their present values.
        if (plaGroup)
            write(-1, 4.0, 30);
        else if (petg)
            write(-1, 4.0, 50);
        else if (carbon)
            write(-1, 6.0, 30);
        else if (metallic)
            write(-1, 5.0, 30);
    }
}
