// The settings panel put into the state of the selected printer model, second
// half: temperature, retraction, bed, shell and speed ranges, the values that
// follow the chosen materials, the professional dual-nozzle block, the panel
// mode, auto placement and the fan widgets.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "printer/PrinterInfo.h"
#include "slicing/SpinValues.h"
#include "slicing/core/ModelCodeRules.h"
#include "view/openGLWidget.h"

#include <QSettings>

namespace {

// The text and the numeric limits go to setRange as separate arguments, so a change to either text
// needs the same change in the numbers at the calls that use it.
const QString kTravelWide = QStringLiteral("5~300 mm/s");
const QString kSpeedRange = QStringLiteral("5~250 mm/s");

// Exact, case-sensitive match on the profile name. PETG belongs to the group, so it takes the
// group's common values first and its own in the branches that ask for it. Names such as Flexible
// or Nylon match neither this nor the ABS test, and the material steps then leave most fields
// alone.
bool isPlaGroup(const QString &material)
{
    return material == QLatin1String("PLA") || material == QLatin1String("Tough PLA")
        || material == QLatin1String("PETG") || material == QLatin1String("Color Inkjet PLA")
        || material == QLatin1String("Anti-Bact");
}

} // namespace

// The travel-speed range: wider on the one model whose axes allow it.
void RedEzuzaru::setTravelSpeedRange(const QString &code)
{
    using namespace panelvalues;
    // Sets limits and tip only; the callers write the travel speed itself afterwards.
    if (code.contains(QLatin1String("zu1DA3V0")))
        setRange(lne_NonPrintingmovementSpeed, kTravelWide, 5, 300);
    else
        setRange(lne_NonPrintingmovementSpeed, kSpeedRange, 5, 250);
}

// The basic form's retraction fields explain themselves with their ranges.
void RedEzuzaru::applyGeneralRetractionTips()
{
    lne_RetractLength_general->setToolTip(
        buildToolTipTable(tr("The length of filament retraction. A proper retraction length can avoid stringiness."))
        + QStringLiteral("\r\n 0~10 mm "));
    lne_RetractSpeed_general->setToolTip(
        buildToolTipTable(tr("The speed at which the filament retracts, requiring adjustment based on filament type to "
                             "avoid possible stringy problems."))
        + QStringLiteral("\r\n 10~120 mm/s"));
    // The catalogue-driven set-up leaves the labels' tips as they are.
    if (!catalogueSetUpRunning) {
        // The labels copy the finished tips from the fields, so this has to follow the two
        // assignments above.
        lbl_RetractLength_general->setToolTip(lne_RetractLength_general->toolTip());
        lbl_RetractSpeed_general->setToolTip(lne_RetractSpeed_general->toolTip());
    }
}

// Works from the general to the particular: common values, model ranges, material values, then the
// professional block, with later steps overwriting earlier ones. For PLA on zu1DA3V0 in the
// ordinary set-up without spool code 54, nozzle 1 gets 210 from the range step, 190 from the
// material step and 210 again from the professional block. Changing the order of the calls changes
// the final values.
void RedEzuzaru::initialDefaultRangesAndValues()
{
    using namespace panelvalues;
    const QString code = currentModelCode();

    // General retraction and the temperature offsets.
    setValue({lne_temperature_adjust, lne_temperature_adjust_2}, 0);
    setValue(lne_RetractLength_general, 4.0);
    setMinimum(lne_RetractLength_general, 0.0);
    setMaximum(lne_RetractLength_general, 10.0);
    setMinimum(lne_RetractSpeed_general, 10);
    setMaximum(lne_RetractSpeed_general, 200);
    applyGeneralRetractionTips();

    // The material steps below write lne_RetractSpeed and lne_RetractLength again but not the
    // _general fields, so the choice made here is the one the basic form keeps through them.
    applyModelRetraction(code);
    applyNozzleTemperatureRanges(code);
    // Has to come before the material values: the ordinary path puts the bed at 90 here, and the
    // PLA group then brings it down to 45, while ABS leaves it at 90.
    applyBedRangesAndShells(code);
    applyFixedSpeedRanges(code);
    applyNozzle1MaterialValues(code);
    applyNozzle2MaterialValues(code);
    chk_SystemFan->setChecked(false);
    chk_SideFan->setChecked(false);
    // Runs after both material steps because it rewrites many of the same fields with values of
    // its own for these models.
    if (modelCodeContainsAny(code, {"ts1SW0A0", "zu1DA3V0", "de1ZE1Z0", "vo1VE7D0"}))
        applyProfessionalBlock(code);

    // The catalogue-driven set-up ends inside this block, so anything placed after it reaches the
    // ordinary set-up alone.
    if (catalogueSetUpRunning) {
        // Nozzle 2's supports; the nozzle list and labels come from the catalogue.
        setValue(lne_SupportsOverhangthreshold_2, 45);
        setValue(lne_SupportsGap_2, 1);
        setValue(lne_SupportsExpand_2, 0);
        // The diameter must be selected first, because applyNozzleDiameter is handed the combo's
        // current text.
        applyStoredNozzleDiameter(code);
        // The diameter handler stands aside during the set-up: the diameter
        // in force brings its layer choices and limits here.
        applyNozzleDiameter(cbb_nozzelDiameter->currentText());
        applyNozzle2DiameterList();
        // Settles basicMode, which applyFanWidgets reads two calls later for ts1JCXA0.
        applyStoredPanelMode(code);
        applyStoredAutoPlacement();
        applyFanWidgets(code);
        refillProfileListsAfterModelSetup();
        return;
    }
    setValue(lne_SupportsOverhangthreshold, 45);
    setValue(lne_SupportsGap, 2);
    setValue(lne_SupportsExpand, 0);
    setValue(lne_SupportSmallArea, 0);
    // Fills the nozzle-type combos whose current text updateNozzleTypeLabels reads further down,
    // so it has to stay ahead of that call.
    fillNozzleTypeList();
    // A material change fills nozzle 2's diameter list, but the material
    // handler stands aside while the panel is set up: without this the
    // list stays empty until the user picks a material, and a two-nozzle
    // slice would name no diameter for nozzle 2.
    applyNozzle2DiameterList();

    // Decides by model first; the tab test below can still hide the button, but its other branch
    // does not show it again.
    btn_NozzleSetting->setVisible(
        !modelCodeContainsAny(code, {"VozovezA10", "do1VE0D0", "tsF1W0A0", "ZezovorUZ10", "DudidarER10", "tsF1WSA0"}));
    if (tabSwitchWidget->currentIndex() == 1 && tabSwitchWidget_Print->currentIndex() == 1) {
        // The casts give the list one element type; a braced list of different widget classes
        // would not compile in a range-for.
        for (QWidget *w : {static_cast<QWidget *>(lbl_NozzleSettingBack), static_cast<QWidget *>(lbl_NozzleSettingName),
                           static_cast<QWidget *>(lbl_NozzleSetting_Dual), static_cast<QWidget *>(btn_NozzleSetting)})
            w->hide();
    } else {
        updateNozzleTypeLabels();
        lbl_NozzleSettingName->show();
    }

    // Has to run before applyFanWidgets, which shows or skips the colour printer's extras by the
    // basicMode set here.
    applyStoredPanelMode(code);
    applyStoredAutoPlacement();
    applyFanWidgets(code);

    // Both lists; on the two-nozzle models this loads the nozzle-2 list too.
    refillProfileListsAfterModelSetup();
    setSettingToolTips();
}

// The first matching branch wins, so the order matters: in the catalogue-driven set-up ts1JCXA0 is
// caught by the 6.0 mm branch and never reaches its own material table. A model that matches no
// branch keeps the 4.0 mm length set by the caller and whatever speed the field already held.
void RedEzuzaru::applyModelRetraction(const QString &code)
{
    using namespace panelvalues;
    const QString material = cbb_materialProfile1->currentText();
    // Writes the basic and the advanced form together. Branches that set only the _general fields
    // leave the advanced ones to the material step.
    auto retraction = [this](double speed, double length) {
        setValue({lne_RetractSpeed_general, lne_RetractSpeed, lne_RetractPrimeSpeed}, speed);
        setValue({lne_RetractLength_general, lne_RetractLength}, length);
    };
    if (modelCodeContainsAny(code, {"VorevozJR10", "ts1MW0A0", "ts1MX0A0", "ts1MW0C0"})) {
        // A 0.3 nozzle gets 120 mm/s and 8.0 mm, any other diameter text 30 and 4.0. Both fit
        // under the maxima of 200 and 10.0 that the caller has just set.
        const bool fine = cbb_nozzelDiameter->currentText() == QLatin1String("0.3");
        setValue(lne_RetractSpeed_general, fine ? 120 : 30);
        setValue(lne_RetractLength_general, fine ? 8.0 : 4.0);
    } else if (code.contains(QLatin1String("ts1MX0B0"))) {
        setValue(lne_RetractLength_general, 4.0);
        setValue(lne_RetractSpeed_general, 30);
    } else if (modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0", "vo1VE7D0", "de1ZE1Z0"})
               || (catalogueSetUpRunning && code.contains(QLatin1String("ts1JCXA0")))) {
        setValue(lne_RetractLength_general, 6.0);
        setValue(lne_RetractSpeed_general, 30);
    } else if (code.contains(QLatin1String("ts1JCXA0"))) {
        if (!basicMode)
            setValue(lne_ShellThicknessBottomSurface, 5);
        // Materials not named here fall through to 15 mm/s and 6.0 mm. For PETG the advanced speed
        // becomes 30 in the later material step, while the _general speed stays 15.
        if (material == QLatin1String("Premium Metallic PLA"))
            retraction(15, 7.0);
        else if (material == QLatin1String("VUR Carbon Fiber"))
            retraction(20, 8.0);
        else if (material == QLatin1String("PETG"))
            retraction(15, 4.0);
        else
            retraction(15, 6.0);
    } else if (code.contains(QLatin1String("ts1MWCA0"))) {
        // The combo and the number field are set together. The later material step writes 0.3 into
        // the field for ABS and the PLA group, so 0.2 outlasts that step for other materials.
        cbb_LayerHeight->setCurrentIndex(1);
        setValue(lne_LayerHeight, 0.2);
        retraction(30, 5.5);
        setValue(lne_ShellSmallRadius, 20);
        if (material == QLatin1String("Premium Metallic PLA")) {
            // Changes the retract speed alone; the prime speed keeps the 30 from the retraction
            // call above. This material is outside isPlaGroup, so the later step does not
            // overwrite the 60.
            setValue({lne_RetractSpeed_general, lne_RetractSpeed}, 60);
        } else if (material == QLatin1String("PETG")) {
            setValue({lne_ShellNormal, lne_ShellOuter, lne_ShellSmallRadius}, 40);
            // The _general field keeps 50, but lne_RetractSpeed is written again as 30 by
            // applyNozzle1MaterialValues because PETG counts as part of the PLA group.
            setValue({lne_RetractSpeed_general, lne_RetractSpeed}, 50);
        } else if (material == QLatin1String("VUR Carbon Fiber")) {
            retraction(30, 6.0);
        }
    } else if (modelCodeContainsAny(code, {"ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
        setValue(lne_RetractLength_general, 4.5);
        setValue(lne_RetractSpeed_general, 30);
    } else if (modelCodeContainsAny(code, {"ro1RE0R0", "do1VE0D0"})) {
        setValue(lne_temperature_adjust, 0);
        setValue(lne_RetractLength_general, 4.5);
        setValue(lne_RetractSpeed_general, 30);
    }
}

void RedEzuzaru::applyNozzleTemperatureRanges(const QString &code)
{
    using namespace panelvalues;
    if (catalogueSetUpRunning) {
        applyCatalogueNozzleTemperatureRanges(code);
        return;
    }
    // These two models start both nozzles and their first layers at 200. The others start nozzle 1
    // at 210 and leave nozzle 2's value alone. Both numbers lie inside all the nozzle-1 ranges
    // below, so the new limits do not cut them.
    if (modelCodeContainsAny(code, {"ts1JP0A0", "ts1JSOA0"}))
        setValue({lne_Nozzle1, lne_Nozzle1_FirstLayer, lne_Nozzle2, lne_Nozzle2_FirstLayer}, 200);
    else
        setValue({lne_Nozzle1, lne_Nozzle1_FirstLayer}, 210);

    const QString r190 = QStringLiteral("190~240 °C"), r170_260 = QStringLiteral("170~260 °C"),
                  r170_240 = QStringLiteral("170~240 °C");
    // Nozzle 2 starts from the common ranges: the one-nozzle models below
    // leave its field alone, which would keep the printer before's limits.
    setRange(lne_Nozzle2, r170_240, 170, 240);
    setRange(lne_Nozzle2_FirstLayer, r170_260, 170, 260);
    // Narrows nozzle 1 alone; nozzle 2 stays on the common ranges set just above.
    if (modelCodeContainsAny(code, {"ts1JP0A0", "ts1JPWA0", "ts1JSOA0"})) {
        setRange({lne_Nozzle1, lne_Nozzle1_FirstLayer}, r190, 190, 240);
    } else if (modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0",
                                           "zu1DA3V0"})) {
        setRange({lne_Nozzle1, lne_Nozzle1_FirstLayer}, r170_260, 170, 260);
        // The one model in this list whose second nozzle also goes up to 260.
        if (code.contains(QLatin1String("zu1DA3V0")))
            setRange({lne_Nozzle2, lne_Nozzle2_FirstLayer}, r170_260, 170, 260);
    } else if (code.contains(QLatin1String("ts1FPEA0"))) {
        // Here the tip is a full description with the range as its last line, so the 170~300 text
        // must be kept in step with the numbers in both calls.
        const QString line = QStringLiteral("\r\n 170~300 °C");
        setRange(lne_Nozzle1, buildToolTipTable(tr("The printing temperature of nozzle 1")) + line, 170, 300);
        setRange(lne_Nozzle1_FirstLayer,
                 buildToolTipTable(tr("The temperature at which the nozzle 1 prints the first layer. For some types of "
                                      "filament, the first layer must be printed at a higher temperature to firmly "
                                      "attach it to the print bed platform."))
                     + line,
                 170, 300);
    } else {
        setRange(lne_Nozzle1, r170_240, 170, 240);
        // The first layer may run 20 degrees hotter than the rest, 260 against 240. ts1MX0B0 loses
        // that margin in the next statement, which therefore has to come second.
        setRange(lne_Nozzle1_FirstLayer, r170_260, 170, 260);
        if (code.contains(QLatin1String("ts1MX0B0")))
            setRange(lne_Nozzle1_FirstLayer, r170_240, 170, 240);
        setRange(lne_Nozzle2, r170_240, 170, 240);
        setRange(lne_Nozzle2_FirstLayer, r170_260, 170, 260);
    }
}

// Start values and ranges on the nozzle-1 field (and nozzle 2 where named);
// the first-layer fields keep theirs.
void RedEzuzaru::applyCatalogueNozzleTemperatureRanges(const QString &code)
{
    using namespace panelvalues;
    // ts1JPWA0 is not in this list, so it starts at 210 although it shares the 190~240 range
    // below.
    if (modelCodeContainsAny(code, {"ts1JP0A0", "ts1JSOA0"}))
        setValue({lne_Nozzle1, lne_Nozzle2}, 200);
    else
        setValue(lne_Nozzle1, 210);
    if (modelCodeContainsAny(code, {"ts1JP0A0", "ts1JPWA0", "ts1JSOA0"})) {
        setRange(lne_Nozzle1, QStringLiteral("190~240 °C"), 190, 240);
    } else if (modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0",
                                           "ts1JPXD0", "zu1DA3V0", "ts1FPEA0"})) {
        // ts1FPEA0 is capped at 260 on this path; the ordinary set-up gives it up to 300.
        setRange(lne_Nozzle1, QStringLiteral("170~260 °C"), 170, 260);
    } else {
        // The one branch here that also sets nozzle 2's limits; in the two above they stay as they
        // were.
        setRange({lne_Nozzle1, lne_Nozzle2}, QStringLiteral("170~240 °C"), 170, 240);
    }
}

void RedEzuzaru::applyBedRangesAndShells(const QString &code)
{
    using namespace panelvalues;
    // This path sets the maximum and the tip but writes no bed temperature. The material step
    // brings 45 for the PLA group, and the professional block has bed values for several
    // materials.
    if (catalogueSetUpRunning) {
        const int maximum = code.contains(QLatin1String("zu1DA3V0")) ? 100 : 90;
        // On zu1DA3V0 the tip reads 41~100 °C, on other models 41~90 °C.
        for (QWidget *bed : {lne_PrintBed, lne_PrintBed_FirstLayer}) {
            setMaximum(bed, maximum);
            bed->setToolTip(QStringLiteral("%1~%2 °C").arg(41).arg(maximum));
        }
        setValue({lne_ShellThicknessNormal, lne_ShellThicknessNormal2}, 2);
        applyTopBottomShellStartValues(code);
        return;
    }
    setMinimum(lne_PrintBed, 0);
    setMinimum(lne_PrintBed_FirstLayer, 0);
    if (modelCodeContainsAny(code, {"zu1DA3V0", "ts1SW0A0"})) {
        setRange({lne_PrintBed, lne_PrintBed_FirstLayer}, QStringLiteral("0~100 °C"), 0, 100);
    } else if (code.contains(QLatin1String("de1ZE1Z0"))) {
        setRange({lne_PrintBed, lne_PrintBed_FirstLayer}, QStringLiteral("40~90 °C"), 40, 90);
    } else if (code.contains(QLatin1String("ts1FPEA0"))) {
        const QString line = QStringLiteral("\r\n 10~110 °C");
        setRange(lne_PrintBed, buildToolTipTable(tr("The heating temperature of the print bed platform")) + line, 10,
                 110);
        setRange(lne_PrintBed_FirstLayer,
                 buildToolTipTable(tr("Change the initial print bed temperature to help your model adhere to the "
                                      "platform and reduce warping."))
                     + line,
                 10, 110);
    } else {
        setRange({lne_PrintBed, lne_PrintBed_FirstLayer}, QStringLiteral("0~90 °C"), 0, 90);
    }
    // The lowest maximum above is 90, so this value fits all the ranges. It is only a start:
    // applyNozzle1MaterialValues lowers it to 45 for the PLA group.
    setValue({lne_PrintBed, lne_PrintBed_FirstLayer}, 90);
    setValue({lne_ShellThicknessNormal, lne_ShellThicknessNormal2}, 2);
    // Nozzle 1 alone gets a third wall here, so this must follow the line that sets both nozzles
    // to 2.
    if (code.contains(QLatin1String("ts1FPEA0")))
        setValue(lne_ShellThicknessNormal, 3);
    applyTopBottomShellStartValues(code);
}

// Shared by both set-up paths. The layer counts go to nozzle 1 only, while the tips and the
// maximum of 20 further down cover both nozzles.
void RedEzuzaru::applyTopBottomShellStartValues(const QString &code)
{
    using namespace panelvalues;
    if (modelCodeContainsAny(code, {"ts1JPWA0", "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
        setValue({lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface}, 5);
    } else if (!code.contains(QLatin1String("ts1SW0A0"))) {
        // ts1SW0A0 gets neither 5 nor 3 here; applyProfessionalBlock gives it 5 later.
        setValue({lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface}, 3);
        // In advanced mode the colour printer ends with 3 top and 5 bottom layers. The 5 has to
        // come after the common 3, which would otherwise replace it.
        if (code.contains(QLatin1String("ts1JCXA0")) && !basicMode)
            setValue(lne_ShellThicknessBottomSurface, 5);
    }
    for (QWidget *field : {lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface,
                           lne_ShellThicknessTopSurface2, lne_ShellThicknessBottomSurface2}) {
        field->setToolTip(QStringLiteral("0~20 ") + tr("layers"));
        setMaximum(field, 20);
    }
    // A start value for both nozzles; in the professional block Flexible raises it to 20 and Nylon
    // sets nozzle 1's to 0.
    setValue({lne_InfillDensity, lne_InfillDensity2}, 10);
}

void RedEzuzaru::applyFixedSpeedRanges(const QString &code)
{
    using namespace panelvalues;
    // The two paths differ in more than extent: lne_NormalLayersByNozzle1 starts at 1 in the
    // catalogue-driven set-up and at 0 in the ordinary one.
    if (catalogueSetUpRunning) {
        lne_NormalLayersByNozzle1->setToolTip(QStringLiteral("1~10 ") + tr("layers"));
        setMaximum(lne_NormalLayersByNozzle1, 10);
        setValue(lne_NormalLayersByNozzle1, 1);
        setValue(lne_ActivateThrehold, 2);
    } else {
        setValue(lne_InfillOverlapPer, 25);
        setValue(lne_insets_hole, 0.0);
        setValue(lne_NormalLayersByNozzle1, 0);
        chk_ZAxis_PrintedPart_Movement->setChecked(false);
        setValue({lne_ActivateThrehold, lne_ActivateThrehold_2}, 2);
    }
    // The width combo and the width number are separate widgets and are set as a pair; the
    // professional block's Nylon branch changes both again, to index 0 and 5.
    cbb_Brim_Width->setCurrentIndex(5);
    setValue(lne_Brim_Width, 10);
    setValue({lne_ZAxis_Movement, lne_RestartComp, lne_RestartComp2}, 0.0);
    // shellSpeedDefaults keeps its values between runs: 0 to 2 are nozzle 1's normal, outer and
    // small-radius speeds, 3 to 5 the same for nozzle 2. The material step lowers index 2 to 20 or
    // 15 on some models, so without this reset the next model chosen would inherit that.
    shellSpeedDefaults[2] = 30;

    // These limits stand for all models at first; applyProfessionalBlock widens many of the same
    // fields to 300 for its own models.
    setRange({lne_ShellNormal, lne_ShellOuter, lne_ShellSmallRadius, lne_InfillNormal, lne_InfillTopSurface,
              lne_SolidInfill, lne_ShellNormal2, lne_ShellOuter2, lne_ShellSmallRadius2, lne_InfillNormal2,
              lne_InfillTopSurface2, lne_SolidInfill2, lne_BridgePrintingSpeed},
             kSpeedRange, 5, 250);
    if (!catalogueSetUpRunning)
        setRange(lne_BridgePrintingSpeed_2, kSpeedRange, 5, 250);
    setTravelSpeedRange(code);
    // The lower limit is 10, not 5 as for the other speeds, and the material steps use
    // bottom-layer speeds of 10 and 20.
    setRange(lne_BottomLayerSpeed, QStringLiteral("10~250 mm/s"), 10, 250);
    if (!catalogueSetUpRunning)
        setValue(lne_InfillTopSurfaceExtrusionRatio, 100);
}

// Works in three layers: values for ABS or the PLA group, then overrides for certain models, then
// the colour printer's catalogue values. A material outside both groups skips the first layer, so
// its fields keep what earlier steps wrote unless an override touches them.
void RedEzuzaru::applyNozzle1MaterialValues(const QString &code)
{
    using namespace panelvalues;
    const QString material = cbb_materialProfile1->currentText();
    // Used in the PLA group's 190-degree branch, where it lifts both nozzles to 210. It looks at
    // filament 1 alone, even for nozzle 2.
    const bool spoolCode54 = printerInfo->filament1MaterialCode == QLatin1String("54");
    if (material == QLatin1String("ABS")) {
        // Must be set before setShellSpeedStartValues, which copies the array into the fields.
        shellSpeedDefaults[2] = 30;
        setValue(lne_LayerHeight, 0.3);
        setShellSpeedStartValues();
        setValue({lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill}, 30);
        setValue(lne_BridgePrintingSpeed, 20);
        // Range first, speed after: this call sets limits only, and the 45 follows below.
        setTravelSpeedRange(code);
        if (!catalogueSetUpRunning) {
            setValue(lne_perimeter_acceleration, 1000);
            setValue(lne_external_perimeter_acceleration, 500);
            setValue(lne_infill_acceleration, 3000);
        }
        setValue(lne_NonPrintingmovementSpeed, 45);
        setValue({lne_RetractSpeed, lne_RetractPrimeSpeed}, 40);
        setValue(lne_RetractLength, 6.0);
        setValue({lne_ZAxis_Movement, lne_RestartComp}, 0.0);
        setValue(lne_BottomLayerSpeed, 20);
        // The ABS branch resets nozzle 2's extrusion ratios as well; the PLA branch leaves those
        // to applyNozzle2MaterialValues.
        setValue({lne_ShellExtrusionRatio, lne_InfillExtrusionRatio, lne_ShellExtrusionRatio2,
                  lne_InfillExtrusionRatio2},
                 100);
        if (!catalogueSetUpRunning) {
            setValue(lne_InfillTopSurfaceExtrusionRatio, 100);
            setValue(lne_SolidInfillExtrusionRatio, 90);
        }
        if (modelCodeContainsAny(code, {"ts1SW0A0", "zu1DA3V0"}))
            setValue({lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface}, 5);
    } else if (isPlaGroup(material)) {
        if (code.contains(QLatin1String("ts1JCXA0")) && !basicMode && !catalogueSetUpRunning)
            setValue(lne_ShellThicknessBottomSurface, 5);
        setValue(lne_LayerHeight, 0.3);
        // The catalogue-driven set-up leaves the first-layer temperatures alone.
        const bool firstLayers = !catalogueSetUpRunning;
        // Both lambdas write the first-layer field along with the main one, unless firstLayers is
        // off, so the branches below need not repeat the test.
        auto nozzle1 = [&](double value) {
            setValue(lne_Nozzle1, value);
            if (firstLayers)
                setValue(lne_Nozzle1_FirstLayer, value);
        };
        auto nozzle2 = [&](double value) {
            setValue(lne_Nozzle2, value);
            if (firstLayers)
                setValue(lne_Nozzle2_FirstLayer, value);
        };
        // These models keep nozzle 2 out of this step. PETG prints at 220 and the rest of the
        // group at 210, inside the 190~240 limits set earlier.
        if (modelCodeContainsAny(code, {"ts1JP0A0", "ts1JPWA0", "ts1JSOA0"})) {
            nozzle1(material == QLatin1String("PETG") ? 220 : 210);
            shellSpeedDefaults[2] = 20;
            setValue(lne_BottomLayerSpeed, 10);
        } else {
            // Starts at 190 and is raised afterwards. For ts1MWCA0 nozzle 1 goes 190, 210 while
            // nozzle 2 stays at 190; with spool code 54 both nozzles end at 210 on the models of
            // this branch.
            nozzle1(190);
            nozzle2(190);
            setValue(lne_BottomLayerSpeed, 20);
            if (code.contains(QLatin1String("ts1MWCA0")))
                nozzle1(210);
            if (spoolCode54) {
                nozzle1(210);
                nozzle2(210);
            }
        }
        setValue({lne_RetractSpeed, lne_RetractPrimeSpeed}, 30);
        setValue(lne_RetractLength, 4.0);
        setValue(lne_ActivateThrehold, 2);
        setValue({lne_PrintBed, lne_PrintBed_FirstLayer}, 45);
        // Comes after the branch that may lower shellSpeedDefaults[2]: on ts1JP0A0 the
        // small-radius field then gets 20.
        setShellSpeedStartValues();
        setValue({lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill}, 30);
        setTravelSpeedRange(code);
        // Both speeds lie under the 250 limit that the call above gives most models, and under the
        // 300 of zu1DA3V0.
        setValue(lne_NonPrintingmovementSpeed, currentPrinter.PerimeterSpeedAdd ? 200 : 100);
        setValue(lne_ZAxis_Movement, 0.0);
        setValue({lne_ShellExtrusionRatio, lne_InfillExtrusionRatio}, 100);
    }

    // Model overrides after the material values.
    if (code.contains(QLatin1String("ts1JPWA0"))) {
        // Replaces the 0.3 the material branches have just written, so the overrides must stay
        // after them.
        setValue(lne_LayerHeight, 0.2);
        // The array has already been copied to the fields by now, if at all, so the small-radius
        // field is written separately below. Changing the array entry alone would not show in the
        // panel.
        shellSpeedDefaults[2] = 15;
        setValue(lne_Nozzle1, 210);
        setValue(lne_ShellSmallRadius, 15);
        setValue({lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill}, 60);
        setValue(lne_NonPrintingmovementSpeed, 100);
        setValue(lne_RetractLength, 5.0);
    } else if (modelCodeContainsAny(code, {"ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
        const bool petg = material == QLatin1String("PETG");
        setValue(lne_LayerHeight, 0.2);
        // PETG and the other materials differ by pairs: 220 degrees, shells 35, infill 50 and
        // retraction 25 for PETG, against 210, 30, 65 and 30.
        setValue(lne_Nozzle1, petg ? 220 : 210);
        if (petg) {
            setValue({lne_ShellNormal, lne_ShellOuter}, 35);
        } else {
            setValue({lne_ShellNormal, lne_ShellOuter}, 30);
            // With PETG the support speed is not written here and keeps shellSpeedDefaults[0] from
            // setShellSpeedStartValues.
            if (!catalogueSetUpRunning)
                setValue(lne_SupportSpeed, 30);
        }
        setValue(lne_ShellSmallRadius, 20);
        setValue({lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill}, petg ? 50 : 65);
        setValue(lne_BridgePrintingSpeed, 20);
        setValue(lne_NonPrintingmovementSpeed, 120);
        setValue(lne_BottomLayerSpeed, 10);
        setValue({lne_RetractSpeed, lne_RetractPrimeSpeed}, petg ? 25 : 30);
        setValue(lne_RetractLength, 4.5);
        setValue(lne_ActivateThrehold, 2);
        if (petg)
            setValue({lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface}, 5);
    }
    // Last, so that the colour printer's own numbers replace the material values written above.
    if (catalogueSetUpRunning && code.contains(QLatin1String("ts1JCXA0")))
        applyCatalogueColourPrinterValues(material);
}

// Start values of the colour printer with its own catalogue entry, by the
// nozzle-1 material.
void RedEzuzaru::applyCatalogueColourPrinterValues(const QString &material)
{
    using namespace panelvalues;
    // The common values come first and the material branches change only what differs. A material
    // not named below ends with 210 degrees, 6.0 mm retraction at 15 mm/s and infill at 40.
    setValue({lne_ShellNormal, lne_ShellOuter, lne_ShellSmallRadius}, 15);
    setValue({lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill}, 40);
    setValue(lne_NonPrintingmovementSpeed, 60);
    // Unlike the PLA branch of applyNozzle1MaterialValues, this writes the first-layer temperature
    // in the catalogue-driven set-up too.
    setValue({lne_Nozzle1, lne_Nozzle1_FirstLayer}, 210);
    setValue(lne_RetractLength, 6.0);
    setValue({lne_RetractSpeed, lne_RetractPrimeSpeed}, 15);
    if (material == QLatin1String("PETG")) {
        setValue({lne_Nozzle1, lne_Nozzle1_FirstLayer}, 220);
        setValue(lne_RetractLength, 4.0);
    } else if (material == QLatin1String("VUR Carbon Fiber")) {
        // Slows the top surface and solid infill to 30 and leaves normal infill at 40; the
        // metallic branch below does the reverse.
        setValue({lne_InfillTopSurface, lne_SolidInfill}, 30);
        setValue({lne_Nozzle1, lne_Nozzle1_FirstLayer}, 215);
        setValue(lne_RetractLength, 8.0);
        setValue({lne_RetractSpeed, lne_RetractPrimeSpeed}, 20);
    } else if (material == QLatin1String("Premium Metallic PLA")) {
        setValue(lne_InfillNormal, 30);
        setValue({lne_Nozzle1, lne_Nozzle1_FirstLayer}, 200);
        setValue(lne_RetractLength, 7.0);
        setValue({lne_RetractSpeed, lne_RetractPrimeSpeed}, 15);
    }
}

// Shell speeds of nozzle 1 from their start members; the support speed
// follows the shell speed except in the catalogue-driven set-up.
void RedEzuzaru::setShellSpeedStartValues()
{
    using namespace panelvalues;
    // Copies the array as it stands at the call, so a caller that wants another small-radius speed
    // must change index 2 beforehand.
    setValue(lne_ShellNormal, shellSpeedDefaults[0]);
    if (!catalogueSetUpRunning)
        setValue(lne_SupportSpeed, shellSpeedDefaults[0]);
    setValue(lne_ShellOuter, shellSpeedDefaults[1]);
    setValue(lne_ShellSmallRadius, shellSpeedDefaults[2]);
}

// Mirrors the nozzle-1 step with array entries 3 to 5. With no material selected the text is
// empty, neither branch matches, and nozzle 2's fields stay as they are.
void RedEzuzaru::applyNozzle2MaterialValues(const QString &code)
{
    using namespace panelvalues;
    const QString material = cbb_materialProfile2->currentText();
    const bool spoolCode54 = printerInfo->filament1MaterialCode == QLatin1String("54");
    if (material == QLatin1String("ABS")) {
        // Changed ahead of the three shell fields, which copy the array entries right after.
        shellSpeedDefaults[5] = 30;
        setValue(lne_ShellNormal2, shellSpeedDefaults[3]);
        setValue(lne_ShellOuter2, shellSpeedDefaults[4]);
        setValue(lne_ShellSmallRadius2, shellSpeedDefaults[5]);
        setValue({lne_InfillNormal2, lne_InfillTopSurface2, lne_SolidInfill2}, 30);
        if (!catalogueSetUpRunning) {
            setValue(lne_BridgePrintingSpeed_2, 20);
            setValue(lne_NonPrintingmovementSpeed_2, 45);
            setValue(lne_BottomLayerSpeed_2, 20);
        }
        setValue(lne_RetractSpeed2, 40);
        setValue(lne_RetractLength2, 6.0);
        setValue(lne_RestartComp2, 0.0);
        setValue({lne_ShellExtrusionRatio2, lne_InfillExtrusionRatio2}, 100);
        if (modelCodeContainsAny(code, {"ts1SW0A0", "zu1DA3V0"}))
            setValue({lne_ShellThicknessTopSurface2, lne_ShellThicknessBottomSurface2}, 5);
    } else if (isPlaGroup(material)) {
        if (modelCodeContainsAny(code, {"ts1JP0A0", "ts1JSOA0"})) {
            // The layer height is one field for both nozzles, so nozzle 2's material sets it for
            // nozzle 1 as well.
            setValue(lne_LayerHeight, 0.3);
            // Without spool code 54 these models start nozzle 2 at 200 and the others at 190; with
            // it, both cases give 210.
            setValue(lne_Nozzle2, spoolCode54 ? 210 : 200);
            shellSpeedDefaults[5] = 20;
        } else {
            setValue(lne_Nozzle2, spoolCode54 ? 210 : 190);
        }
        setValue(lne_RetractSpeed2, 30);
        setValue(lne_RetractLength2, 4.0);
        setValue(lne_ShellNormal2, shellSpeedDefaults[3]);
        setValue(lne_ShellOuter2, shellSpeedDefaults[4]);
        setValue(lne_ShellSmallRadius2, shellSpeedDefaults[5]);
        setValue({lne_InfillNormal2, lne_InfillTopSurface2, lne_SolidInfill2}, 30);
        setValue({lne_ShellExtrusionRatio2, lne_InfillExtrusionRatio2}, 100);
    }
}

// Sets ranges, then start values, then nozzle 1's material, then nozzle 2's. Several nozzle-1
// branches write both nozzles' temperatures, so nozzle 2's part has to come last: ABS in nozzle 1
// with PLA in nozzle 2 takes lne_Nozzle2 to 240 and then to 210.
void RedEzuzaru::applyProfessionalBlock(const QString &code)
{
    using namespace panelvalues;
    const bool zu = code.contains(QLatin1String("zu1DA3V0"));
    const bool largePair = modelCodeContainsAny(code, {"de1ZE1Z0", "vo1VE7D0"});
    const bool byCatalogue = catalogueSetUpRunning;
    // Gives 30 for de1ZE1Z0 and vo1VE7D0 in the ordinary set-up; for the other models, or during
    // the catalogue-driven one, it gives 10.
    const double bottomSpeed = largePair && !byCatalogue ? 30 : 10;
    if (!byCatalogue) {
        // The diameter list is cut to a single 0.4 entry and applied straight away, ahead of the
        // values below, which can then replace what the diameter brings.
        setItems(cbb_nozzelDiameter, {"0.4"}, 0);
        applyNozzleDiameter(cbb_nozzelDiameter->currentText());
    }

    const QString wide = kTravelWide;
    // Must come before the material branches: ts1SW0A0 and the large pair arrive with a limit of
    // 240, and Nylon needs 255.
    setRange({lne_Nozzle1, lne_Nozzle2}, QStringLiteral("170~260 °C"), 170, 260);
    setRange({lne_ShellNormal, lne_ShellOuter, lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill,
              lne_ShellNormal2, lne_ShellOuter2, lne_ShellSmallRadius2, lne_InfillNormal2, lne_InfillTopSurface2,
              lne_SolidInfill2, lne_BridgePrintingSpeed, lne_NonPrintingmovementSpeed},
             wide, 5, 300);
    // The small-radius speed of nozzle 1 is left out of the list above because it may go down to
    // 1; zu1DA3V0 raises that to 5 below.
    setRange(lne_ShellSmallRadius, QStringLiteral("1~300 mm/s"), 1, 300);
    setRange(lne_BottomLayerSpeed, QStringLiteral("10~300 mm/s"), 10, 300);

    setValue({lne_ShellThicknessNormal, lne_ShellThicknessNormal2}, 2);
    // A named initializer_list keeps its backing array alive for as long as the variable, so it
    // can be used after this statement.
    const std::initializer_list<QWidget *> topBottom = {lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface,
                            lne_ShellThicknessTopSurface2, lne_ShellThicknessBottomSurface2};
    setValue(topBottom, 5);

    // Start values for materials without speeds of their own; the branches further down overwrite
    // them.
    setValue({lne_ShellNormal, lne_ShellOuter, lne_ShellSmallRadius, lne_InfillNormal, lne_InfillTopSurface,
              lne_SolidInfill},
             30);
    if (!byCatalogue)
        setValue(lne_SupportSpeed, 30);
    setValue(lne_BridgePrintingSpeed, 20);
    setValue(lne_NonPrintingmovementSpeed, 120);
    setValue(lne_BottomLayerSpeed, bottomSpeed);
    setValue({lne_ShellNormal2, lne_ShellOuter2}, 40);
    setValue(lne_ShellSmallRadius2, 30);
    setValue(lne_InfillNormal2, 60);
    setValue({lne_InfillTopSurface2, lne_SolidInfill2}, 40);
    if (zu) {
        // Raises the lower limit and its tip together, replacing the 1~300 set above for all
        // models of the block.
        setMinimum(lne_ShellSmallRadius, 5);
        lne_ShellSmallRadius->setToolTip(QStringLiteral("5~300 mm/s"));
        setValue(lne_ShellSmallRadius, 15);
        setValue(lne_NonPrintingmovementSpeed, 80);
    }

    if (byCatalogue) {
        // The layer height follows the nozzle diameter itself.
        const QString diameter = cbb_nozzelDiameter->currentText();
        // A diameter other than these three leaves the layer height as applyNozzleDiameter or an
        // earlier step set it.
        if (diameter == QLatin1String("0.4"))
            setValue(lne_LayerHeight, 0.2);
        else if (diameter == QLatin1String("0.6"))
            setValue(lne_LayerHeight, 0.3);
        else if (diameter == QLatin1String("0.8"))
            setValue(lne_LayerHeight, 0.4);
    } else {
        const int diameterIndex = cbb_nozzelDiameter->currentIndex();
        // Index 0, 1 or 2 gives 0.2, 0.3 or 0.4; an empty combo has index -1 and changes nothing.
        // With the single 0.4 entry set above the index is 0, so the height is 0.2.
        if (diameterIndex >= 0 && diameterIndex <= 2)
            setValue(lne_LayerHeight, 0.2 + 0.1 * diameterIndex);
    }
    // A start value that material branches may replace: PLA in nozzle 1 makes it 5.5 there, while
    // PLA in nozzle 2 has no length of its own and keeps 1.5.
    if (zu)
        setValue({lne_RetractLength, lne_RetractLength2}, 1.5);

    const QString m1 = cbb_materialProfile1->currentText();
    const std::initializer_list<QWidget *> beds = {lne_PrintBed, lne_PrintBed_FirstLayer};
    const std::initializer_list<QWidget *> retractSpeeds = {lne_RetractSpeed, lne_RetractPrimeSpeed};
    if (m1 == QLatin1String("ABS")) {
        // Written to both nozzles; nozzle 2's own material may change its part at the end of the
        // function.
        setValue({lne_Nozzle1, lne_Nozzle2}, 240);
        if (!byCatalogue)
            setValue({lne_Nozzle1_FirstLayer, lne_Nozzle2_FirstLayer}, 240);
        setValue(beds, 90);
        setValue(retractSpeeds, 40);
        setValue(lne_RetractLength, 5.0);
        // Goes after the general ABS values because it replaces some: the retraction length just
        // set to 5.0 becomes 1.0, on both nozzles.
        if (zu) {
            setValue({lne_ShellNormal, lne_ShellNormal2, lne_ShellOuter, lne_ShellOuter2}, 40);
            setValue({lne_InfillNormal, lne_InfillNormal2}, 60);
            setValue({lne_InfillTopSurface, lne_InfillTopSurface2, lne_SolidInfill, lne_SolidInfill2}, 40);
            setValue({lne_RetractLength, lne_RetractLength2}, 1.0);
            // In the catalogue-driven set-up nozzle 1 still has 15 from the zu1DA3V0 start values,
            // while nozzle 2 stays at 30.
            if (!byCatalogue)
                setValue({lne_ShellSmallRadius, lne_ShellSmallRadius2}, 15);
        }
    } else if (m1 == QLatin1String("PLA") || m1 == QLatin1String("Tough PLA") || m1 == QLatin1String("Anti-Bact")) {
        // This group is narrower than isPlaGroup. PETG has its own branch, and Color Inkjet PLA
        // matches none, so it keeps the values written before this point.
        setValue({lne_Nozzle1, lne_Nozzle2}, 210);
        setValue(beds, 45);
        setValue(retractSpeeds, 80);
        setValue(lne_RetractLength, 5.5);
    } else if (m1 == QLatin1String("PETG")) {
        setValue({lne_Nozzle1, lne_Nozzle2}, 220);
        setValue(beds, 45);
        setValue(retractSpeeds, 25);
        setValue(lne_RetractLength, 4.0);
        // Includes the small-radius speed, so on zu1DA3V0 the 15 set above becomes 60.
        setValue({lne_ShellNormal, lne_ShellOuter, lne_ShellSmallRadius, lne_InfillNormal, lne_InfillTopSurface,
                  lne_SolidInfill},
                 60);
    } else if (m1 == QLatin1String("Flexible")) {
        if (!byCatalogue)
            setItems(cbb_nozzelDiameter, {"0.4"}, 0);
        setValue({lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface}, 7);
        setValue(lne_InfillDensity, 20);
        setValue({lne_Nozzle1, lne_Nozzle2}, 220);
        setValue(beds, 70);
        // The small-radius speed is not in this list and keeps its start value: 15 on zu1DA3V0, 30
        // on the others.
        setValue({lne_ShellNormal, lne_ShellOuter, lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill}, 30);
        setValue(lne_BridgePrintingSpeed, 20);
        setValue(lne_NonPrintingmovementSpeed, 100);
        setValue(lne_BottomLayerSpeed, bottomSpeed);
        setValue(retractSpeeds, 40);
        setValue(lne_RetractLength, 6.0);
    } else if (m1 == QLatin1String("Nylon")) {
        setValue(beds, 45);
        // Only nozzle 1 is heated for Nylon; nozzle 2 keeps its earlier temperature unless its own
        // material sets one.
        setValue(lne_Nozzle1, 255);
        setValue(retractSpeeds, 30);
        setValue(lne_RetractLength, 8.0);
        setValue(lne_Brim_Width, 5);
        cbb_Brim_Width->setCurrentIndex(0);
        // Clearing the flag before calling the button's slot makes the slot start from the
        // brim-off state, whatever the user had chosen before.
        brimEnabled = false;
        on_btn_BrimEnable_clicked();
        cbb_InfillType->setCurrentIndex(1);
        cbb_InfillDensity->setCurrentIndex(0);
        // The number is written after the combos, so 0 is the value that stays. The shells are
        // raised to 3 walls and 5 layers alongside it.
        setValue(lne_InfillDensity, 0);
        setValue(lne_ShellThicknessNormal, 3);
        setValue({lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface}, 5);
        setValue({lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill}, 60);
        setValue({lne_ShellNormal, lne_ShellOuter, lne_ShellSmallRadius}, 30);
        setValue(lne_BottomLayerSpeed, bottomSpeed);
        setValue(lne_BridgePrintingSpeed, 20);
        setValue(lne_NonPrintingmovementSpeed, 120);
    } else if (m1 == QLatin1String("Other Material")) {
        // Sets speeds alone; temperature, bed and retraction stay as the earlier steps left them.
        setValue({lne_ShellNormal, lne_ShellOuter, lne_ShellSmallRadius, lne_InfillNormal, lne_InfillTopSurface,
                  lne_SolidInfill},
                 60);
    }

    // Nylon has no branch here, so a nozzle 2 loaded with it keeps what came before: with ABS in
    // nozzle 1 that is 240.
    const QString m2 = cbb_materialProfile2->currentText();
    if (m2 == QLatin1String("ABS")) {
        setValue(lne_Nozzle2, 240);
        setValue(lne_RetractSpeed2, 40);
        setValue(lne_RetractLength2, 1.0);
    } else if (m2 == QLatin1String("PLA") || m2 == QLatin1String("Tough PLA") || m2 == QLatin1String("Anti-Bact")) {
        setValue(lne_Nozzle2, 210);
        setValue(lne_RetractSpeed2, 80);
    } else if (m2 == QLatin1String("PETG")) {
        setValue(lne_Nozzle2, 220);
        setValue(lne_RetractSpeed2, 25);
        setValue(lne_RetractLength2, 4.0);
        // Nozzle 2 runs PETG at 60 except for the top surface and solid infill, which go at 40;
        // nozzle 1 uses 60 for all of them.
        setValue({lne_ShellNormal2, lne_ShellOuter2, lne_ShellSmallRadius2, lne_InfillNormal2}, 60);
        setValue({lne_InfillTopSurface2, lne_SolidInfill2}, 40);
    } else if (m2 == QLatin1String("Flexible")) {
        setValue({lne_ShellThicknessTopSurface2, lne_ShellThicknessBottomSurface2}, 7);
        setValue(lne_InfillDensity2, 20);
        setValue(lne_Nozzle2, 220);
        setValue({lne_ShellNormal2, lne_ShellOuter2, lne_InfillNormal2, lne_InfillTopSurface2, lne_SolidInfill2}, 30);
        setValue(lne_RetractSpeed2, 40);
        setValue(lne_RetractLength2, 6.0);
    } else if (m2 == QLatin1String("Other Material")) {
        setValue({lne_ShellNormal2, lne_ShellOuter2, lne_ShellSmallRadius2, lne_InfillNormal2}, 60);
        setValue({lne_InfillTopSurface2, lne_SolidInfill2}, 40);
    }
}

// The stored panel mode decides basic or advanced form; the mode slots run
// the set-up again only for the advanced family, so this never loops.
void RedEzuzaru::applyStoredPanelMode(const QString &code)
{
    // With no model selected nothing is written, so the stored choice is not replaced by a default
    // for an unknown model.
    if (code.isEmpty())
        return;
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    const QVariant stored = settings.value(QStringLiteral("BasicMode"));
    // There are three states: stored true, stored false and nothing stored, in which case both
    // flags are false.
    const bool storedTrue = stored.isValid() && stored.toBool();
    const bool storedFalse = stored.isValid() && !stored.toBool();
    // The catalogue-driven set-up counts the smaller dual-module printer out.
    const bool advanced = isAdvancedFamilyModel(code)
        && !(catalogueSetUpRunning && code.contains(QLatin1String("de1ZE1Z0")));
    if (advanced) {
        // With nothing stored this family gets the advanced form, the other models the basic one.
        // The result is written back, so it then counts as a stored choice: a first run on an
        // advanced model stores false, and another model selected later also opens in advanced
        // mode.
        settings.setValue(QStringLiteral("BasicMode"), storedTrue);
        basicMode = storedTrue;
        // The slot runs only when the choice departs from the family's default; basicMode is
        // assigned first so that the slot already sees the new value.
        if (storedTrue)
            on_BasicMode_clicked();
    } else {
        settings.setValue(QStringLiteral("BasicMode"), !storedFalse);
        basicMode = !storedFalse;
        if (storedFalse)
            on_AdvancedMode_clicked();
    }
}

void RedEzuzaru::applyStoredAutoPlacement()
{
    QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    // Writes true only where a key is missing, so a choice of false that the user stored is kept.
    for (const char *key : {"AutoPosition", "AutoLand"})
        if (!settings.contains(QLatin1String(key)))
            settings.setValue(QLatin1String(key), true);
    autoPosition = settings.value(QStringLiteral("AutoPosition"), true).toBool();
    // The preview holds its own copy of the flag, so it has to be updated together with the
    // member.
    objectPreview->autoPosition = autoPosition;
    autoLand = settings.value(QStringLiteral("AutoLand"), true).toBool();
}

void RedEzuzaru::applyFanWidgets(const QString &code)
{
    using namespace panelvalues;
    if (catalogueSetUpRunning) {
        // Only the side fan is decided; the colour printer's extras stay.
        const bool sideFan = modelCodeContainsAny(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"});
        lbl_SideFan->setVisible(sideFan);
        btn_SideFan->setVisible(sideFan);
        if (code.contains(QLatin1String("ts1JCXA0")) && !basicMode) {
            // Set again here because basicMode may have changed in applyStoredPanelMode after the
            // shell values were chosen.
            setValue(lne_ShellThicknessBottomSurface, 5);
            applyColourPrinterAdvancedExtras();
        }
        return;
    }
    const QList<QWidget *> sideFanValues = {lbl_SideFan_value, lne_SideFan_value, lbl_SideFanHeight_value,
                                            lne_SideFanHeight_value, lbl_SideFanLayer_value, lne_SideFanLayer_value};
    if (modelCodeContainsAny(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
        lbl_SideFan->show();
        btn_SideFan->show();
        lbl_WarmFan->hide();
        btn_WarmFan->hide();
        // This model shows all six value widgets. The others in the list hide only the fan-speed
        // pair and leave the height and layer widgets as they were.
        if (code.contains(QLatin1String("ts1FPEA0"))) {
            for (QWidget *w : sideFanValues)
                w->show();
        } else {
            lbl_SystemFan->show();
            btn_SystemFan->show();
            // The fan-speed value feeds only the layer G-code of the model above.
            lbl_SideFan_value->hide();
            lne_SideFan_value->hide();
        }
    } else if (modelCodeContainsAny(code, {"vo1VE7D0", "de1ZE1Z0"})) {
        // The large pair shows the warm and side fans; the system-fan widgets are not touched in
        // this branch.
        for (QWidget *w : {static_cast<QWidget *>(lbl_WarmFan), static_cast<QWidget *>(btn_WarmFan),
                           static_cast<QWidget *>(lbl_SideFan), static_cast<QWidget *>(btn_SideFan)})
            w->show();
        lbl_SideFan_value->hide();
        lne_SideFan_value->hide();
    } else {
        // The fallback for all other models; the colour printer also lands here and gets its
        // extras after the hiding.
        for (QWidget *w : {static_cast<QWidget *>(lbl_SideFan), static_cast<QWidget *>(btn_SideFan),
                           static_cast<QWidget *>(lbl_SystemFan), static_cast<QWidget *>(btn_SystemFan),
                           static_cast<QWidget *>(lbl_WarmFan), static_cast<QWidget *>(btn_WarmFan),
                           static_cast<QWidget *>(lbl_SideFan_value), static_cast<QWidget *>(lne_SideFan_value)})
            w->hide();
        if (code.contains(QLatin1String("ts1JCXA0"))) {
            if (!basicMode)
                applyColourPrinterAdvancedExtras();
            // Calling the slot directly runs its effects in both panel modes, whatever state the
            // check box is in.
            on_chk_AutoSpeed_toggled(false);
        }
    }
}

// Runs near the end of the set-up, so its numbers win over the material step: with PLA the
// bottom-layer speed goes from 20 to 10.
void RedEzuzaru::applyColourPrinterAdvancedExtras()
{
    using namespace panelvalues;
    setValue(lne_BridgePrintingSpeed, 20);
    setValue(lne_BottomLayerSpeed, 10);
    setValue(lne_RaftGapValue, 0.35);
    // For other materials the support type already selected stays.
    if (cbb_materialProfile1->currentText() == QLatin1String("Premium Metallic PLA"))
        cbb_SupportType->setCurrentIndex(2);
    setValue(lne_bridgeExtrusionRatio, 90);
    on_chk_bridgeDetect_toggled(false);
}
