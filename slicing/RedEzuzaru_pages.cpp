// The settings category pages: each hides every parameter row and shows its
// own, by printer model, panel form, nozzle mode and nozzle. The two-nozzle
// printers build most pages through showDualNozzlePage.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "slicing/core/ModelCodeRules.h"

#include <QDir>
#include <QFile>

namespace {

// Decides which setting rows appear for the current printer, form, mode and nozzle, and brings the
// page to the front. A category handler calls openCategoryPage to reset the page, then either
// shows rows and ends with finishPage or hands over to showDualNozzlePage. The reset has to come
// first, because showRows only adds widgets. The material pages store the nozzle in
// settingsNozzleIndex, which the category pages read afterwards, and the header text set here is
// what the nozzle switch uses to recognise the page.
bool isBedRowModel(const QString &code)
{
    return modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1SW0A0", "ts1JSOA0", "ts1JPXA0", "ts1JPXC0", "zu1DA3V0",
                              "vo1VE7D0", "de1ZE1Z0", "ts1FPEA0"});
}

// Models in the list qualify in any mode. zu1DA3V0 does so only while dualNozzleMode is false, and
// vo1VE7D0 only in mode 5; in mode 3, for example, it gives false and can go to the two-nozzle
// page. Note that dualNozzleMode is read from shared state while the mode is passed in.
bool isGeneralPageModel(const QString &code, int mode)
{
    return modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "ts1JPWA0", "ts1JA0A0",
                              "ts1MX0B0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})
           || (code.contains(QLatin1String("zu1DA3V0")) && !dualNozzleMode)
           || (code.contains(QLatin1String("vo1VE7D0")) && mode == 5);
}

// Models accepted here get the speed rows even in the basic form. The list lacks ts1JPXC0 and
// ts1JPXD0, which the General list has, and vo1VE7D0 qualifies in modes 1, 2 and 5.
bool isSpeedPageModel(const QString &code, int mode)
{
    return modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "ts1JPWA0", "ts1MX0B0",
                              "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1FPEA0"})
           || (code.contains(QLatin1String("zu1DA3V0")) && !dualNozzleMode)
           || (code.contains(QLatin1String("vo1VE7D0")) && (mode == 1 || mode == 2 || mode == 5));
}

// Close to the speed list but not the same: ts1JPXC0 and ts1JPXD0 are in, ts1JPXB0 is out. A new
// model has to be entered in each list separately.
bool isRetractionPageModel(const QString &code, int mode)
{
    return modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "ts1JPWA0", "ts1MX0B0",
                              "ts1JA0A0", "ts1JPXA0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})
           || (code.contains(QLatin1String("zu1DA3V0")) && !dualNozzleMode)
           || (code.contains(QLatin1String("vo1VE7D0")) && (mode == 1 || mode == 2 || mode == 5));
}

// Consulted only in the basic form, where these models get the temperature adjustment and
// retraction rows on the General page.
bool isBasicTemperatureModel(const QString &code)
{
    return modelCodeContainsAny(code, {"VorevozJR10", "ts1MW0A0", "ts1MX0A0", "ts1MW0C0", "ts1CP0A0", "ts1CPSA0", "ro1RE0R0",
                              "do1VE0D0", "ts1MWCA0", "ts1JCXA0"});
}

// Used by the nozzle setting page to decide whether full colour can be offered.
bool isColourInkjetModel(const QString &code)
{
    return modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0"});
}

// The data folder's marker file that offers the material combos on the
// General page, for testing.
QString testModeMarker()
{
    // Only the existence of this file is tested; its content is not read here.
    return dataFolder + QStringLiteral("/vozmatset.sw");
}

} // namespace

// True for the two large printers in mode 4. The category pages use it to offer the nozzle switch
// buttons, and the switch handlers use it to let the sync buttons follow.
bool RedEzuzaru::modeFourSwitchCondition() const
{
    const QString code = currentModelCode();
    return (code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"))) && printingMode == 4;
}

// Only shows and never hides, so a row left from an earlier page stays unless
// resetSettingPageButtons ran before.
void RedEzuzaru::showRows(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        w->show();
}

void RedEzuzaru::setGridMargins(int left)
{
    // Only the left margin varies; top, right and bottom stay at 0, 9 and 9.
    gridLayout_parameter->setContentsMargins(left, 0, 9, 9);
}

void RedEzuzaru::setPrintheadModeImage(const QString &mode)
{
    // arg replaces all three %1 marks at once, so mode 3 uses btn-printhead-3-normal_2x.png and
    // its hover and click versions. A new mode needs all three images in the resources.
    btn_modeSwitch->setStyleSheet(
        QStringLiteral("QPushButton{border:none;image: url(:/REDEzuzaru/Resource/btn-printhead-%1-normal_2x.png);}"
                       "QPushButton:hover{border:none;image: url(:/REDEzuzaru/Resource/btn-printhead-%1-hover_2x.png);}"
                       "QPushButton:pressed{border:none;image: url(:/REDEzuzaru/Resource/btn-printhead-%1-click_2x.png);}"
                       "QToolTip { background-color: #FFFFDD; }")
            .arg(mode));
}

// Steps shared by the category slots: switch buttons, hidden rows, title and
// margins. The slot then shows its rows and finishes with finishPage.
void RedEzuzaru::openCategoryPage(const char *title, int left, bool offerSwitches)
{
    // Both buttons are set on each opening, so a page without a nozzle choice also removes what
    // the previous page showed.
    btn_NozzleSwitch1->setVisible(offerSwitches);
    btn_NozzleSwitch2->setVisible(offerSwitches);
    // Must run before the caller shows its rows, or they would be cleared with the old ones.
    resetSettingPageButtons();
    // The untranslated title is kept for the program, while the header gets the translated one;
    // pageOfHeader later reads the header back.
    currentSettingPageTitle = QString::fromLatin1(title);
    btn_headMaterialSetting1->setText(tr(title));
    // A negative value keeps the current margins, as the Supports and Surface Ironing pages ask
    // for.
    if (left >= 0)
        setGridMargins(left);
}

static void finishPage(RedEzuzaru &w)
{
    // The same index that refreshCategoryPageForNozzle checks; the two must change together.
    w.panel->setCurrentIndex(4);
    w.installInputEventFilters();
}

// --------------------------------------------------------------- General

void RedEzuzaru::showGeneralRows()
{
    const QString code = currentModelCode();
    // The bed rows need all three conditions: full form, a listed model and full colour off. They
    // are shown before the branches below, so they can also accompany the two-nozzle page.
    if (!basicMode && isBedRowModel(code) && !fullColorEnabled)
        showRows({lbl_PrintBed, lne_PrintBed, lbl_PrintBed_FirstLayer, lne_PrintBed_FirstLayer,
                  lbl_PrintBedTempChangeLayer, sb_PrintBedTempChangeLayer});
    const bool generalModel = isGeneralPageModel(code, printingMode);
    // Comes before the basic test, so a two-nozzle printer gets its own page in both forms. With
    // vo1VE7D0 in mode 3, generalModel is false and, if isTwoNozzleModel accepts the code, page 0
    // is built for the stored nozzle.
    if (!generalModel && isTwoNozzleModel(code)) {
        showDualNozzlePage(0, settingsNozzleIndex);
    } else if (basicMode) {
        showRows({lbl_InfillDensity, cbb_InfillDensity, lbl_InfillType, cbb_InfillType});
        // In the basic form the retraction rows depend on the model list; models outside it can
        // still get them from isBasicTemperatureModel below.
        if (generalModel)
            showRows({lbl_RetractLength_general, lne_RetractLength_general, lbl_RetractSpeed_general,
                      lne_RetractSpeed_general});
        showRows({lbl_Shells, cbb_Shells, lbl_DynamicResolution, btn_DynamicResolution, lbl_LayerHeight,
                  cbb_LayerHeight, lbl_Speed, cbb_Speed, lbl_lightweight, btn_lightweight});
    } else {
        // The full form uses the numeric lne_ fields for infill density and layer height, where
        // the basic form uses cbb_ choices.
        showRows({lbl_Nozzle1, lne_Nozzle1, lbl_Nozzle1_FirstLayer, lne_Nozzle1_FirstLayer, lbl_InfillDensity,
                  lne_InfillDensity, lbl_InfillType, cbb_InfillType, lbl_InfillOverlapPer, lne_InfillOverlapPer,
                  lbl_InfillOverlap, lne_InfillOverlap, lbl_DynamicResolution, btn_DynamicResolution, lbl_LayerHeight,
                  lne_LayerHeight, lbl_ShellThicknessNormal, lne_ShellThicknessNormal, lbl_ShellThicknessTopSurface,
                  lne_ShellThicknessTopSurface, lbl_ShellThicknessBottomSurface, lne_ShellThicknessBottomSurface});
        if (generalModel)
            showRows({lbl_bridgeDetect, btn_bridgeDetect, lbl_bridgeExtrusionRatio, lne_bridgeExtrusionRatio});
        showRows({lbl_infillLineWidth, lne_infillLineWidth, lbl_shellLineWidth, lne_shellLineWidth,
                  lbl_topBottomLineWidth, lne_topBottomLineWidth, lbl_initialLineWidthRatio, lne_initialLineWidthRatio,
                  lbl_printSequence, cbb_printSequence, lbl_lightweight, btn_lightweight});
    }
    // For this model generalModel is true only while dualNozzleMode is false, so this line adds
    // the chamber row just in that state.
    if (generalModel && code.contains(QLatin1String("zu1DA3V0")))
        showRows({lbl_chamber, btn_chamber});
    if (basicMode && isBasicTemperatureModel(code))
        showRows({lbl_temperature_adjust, lne_temperature_adjust, lbl_RetractLength_general, lne_RetractLength_general,
                  lbl_RetractSpeed_general, lne_RetractSpeed_general});
    // Added after whichever branch ran, the two-nozzle page included.
    showRows({lbl_FirstLayerHeight, lne_FirstLayerHeight, lbl_DetailThreshold, lne_DetailThreshold});
    // Checked on each opening, so adding or removing the marker takes effect without a restart.
    if (QFile::exists(testModeMarker()))
        showRows({WG_material, cbb_materialProfile1, cbb_materialProfile2});
}

void RedEzuzaru::on_btn_General_clicked()
{
    setGridMargins(16);
    openCategoryPage("General", 16, modeFourSwitchCondition());
    showGeneralRows();
    // Runs even when showGeneralRows used the two-nozzle page, unlike the Speed and Retraction
    // handlers, which return right after that call.
    finishPage(*this);
}

// ------------------------------------------------------ Speed, Retraction

void RedEzuzaru::showSpeedRows()
{
    showRows({lbl_ShellNormal, lne_ShellNormal, lbl_ShellOuter, lne_ShellOuter, lbl_ShellSmallRadius,
              lne_ShellSmallRadius, lbl_InfillNormal, lne_InfillNormal, lbl_InfillTopSurface, lne_InfillTopSurface,
              lbl_SolidInfill, lne_SolidInfill, lbl_BridgePrintingSpeed, lne_BridgePrintingSpeed,
              lbl_NonPrintingmovementSpeed, lne_NonPrintingmovementSpeed, lbl_BottomLayerSpeed, lne_BottomLayerSpeed,
              lbl_AutoSpeeding, btn_AutoSpeeding});
}

void RedEzuzaru::showRetractionRows()
{
    showRows({lbl_RetractSpeed, lne_RetractSpeed, lbl_RetractPrimeSpeed, lne_RetractPrimeSpeed, lbl_RetractLength,
              lne_RetractLength, lbl_ActivateThreshold, lne_ActivateThrehold, lbl_ZAxis_Movement, lne_ZAxis_Movement,
              lbl_RestartComp, lne_RestartComp, lbl_TriggeredIfZAxis, btn_TriggeredIfZAxis, lbl_TriggeredShells,
              btn_TriggeredShells});
}

void RedEzuzaru::on_btn_Speed_clicked()
{
    const QString code = currentModelCode();
    openCategoryPage("Speed", 16, modeFourSwitchCondition());
    // The order of the tests matters. Listed models show the rows in both forms, then two-nozzle
    // printers go to page 1, and remaining models show the rows only in the full form; in basic
    // mode they get a titled page without them. vo1VE7D0 in mode 1 is caught by the first test and
    // so never reaches the two-nozzle page.
    if (isSpeedPageModel(code, printingMode))
        showSpeedRows();
    else if (isTwoNozzleModel(code))
        return showDualNozzlePage(1, settingsNozzleIndex);
    else if (!basicMode)
        showSpeedRows();
    finishPage(*this);
}

void RedEzuzaru::on_btn_Retraction_clicked()
{
    const QString code = currentModelCode();
    openCategoryPage("Retraction", 16, modeFourSwitchCondition());
    // The same three steps as the Speed page, but with its own model list and page number 3.
    // ts1JPXB0, for example, passes the first test there and not here.
    if (isRetractionPageModel(code, printingMode))
        showRetractionRows();
    else if (isTwoNozzleModel(code))
        return showDualNozzlePage(3, settingsNozzleIndex);
    else if (!basicMode)
        showRetractionRows();
    finishPage(*this);
}

void RedEzuzaru::on_btn_ExtrusionRatio_clicked()
{
    const QString code = currentModelCode();
    openCategoryPage("Extrusion Ratio", 16, modeFourSwitchCondition());
    // Only zu1DA3V0 in dual mode and the large printers in mode 4 have separate values per nozzle
    // on this page; a large printer in mode 3 gets the rows below. The form is not tested here.
    if ((code.contains(QLatin1String("zu1DA3V0")) && dualNozzleMode) || modeFourSwitchCondition())
        return showDualNozzlePage(4, settingsNozzleIndex);
    showRows({lbl_ShellExtrusionRatio, lne_ShellExtrusionRatio, lbl_gapfillExtrusionRatio, lne_gapfillExtrusionRatio,
              lbl_InfillExtrusionRatio, lne_InfillExtrusionRatio, lbl_InfillTopSurfaceExtrusionRatio,
              lne_InfillTopSurfaceExtrusionRatio, lbl_SolidInfillExtrusionRatio, lne_SolidInfillExtrusionRatio});
    finishPage(*this);
}

void RedEzuzaru::on_btn_Supports_clicked()
{
    // Every model goes through the two-nozzle builder here, whatever its nozzle count, and the
    // margins are left as they are.
    openCategoryPage("Supports", -1, modeFourSwitchCondition());
    showDualNozzlePage(2, settingsNozzleIndex);
}

void RedEzuzaru::on_btn_Ironing_clicked()
{
    // The title must stay equal to entry 5 of the list in pageOfHeader, or the nozzle switch would
    // no longer rebuild this page.
    openCategoryPage("Surface Ironing", -1, modeFourSwitchCondition());
    showDualNozzlePage(5, settingsNozzleIndex);
}

// ------------------------------------------------ Others, Reinforcement, Colour

void RedEzuzaru::on_btn_Others_clicked()
{
    const QString code = currentModelCode();
    // No nozzle switch is offered, whatever the mode.
    openCategoryPage("Others", 16, false);
    showRows({lbl_Seam_Corner_Preference, cbb_Seam_Corner_Preference, lbl_AvoidCrossing, btn_AvoidCrossing, lbl_insets,
              lne_insets1});
    // The first matching branch decides the fan rows. Branches also hide rows that do not belong
    // to their model, instead of relying on the reset alone.
    if (modelCodeContainsAny(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"})) {
        showRows({lbl_SideFan, btn_SideFan, lbl_SystemFan, btn_SystemFan});
        lbl_WarmFan->hide();
        btn_WarmFan->hide();
    } else if (code.contains(QLatin1String("ts1FPEA0"))) {
        // This model replaces the plain side fan switch with the fan control group and separate
        // height, layer and value fields, and adds the acceleration and compensation rows.
        showRows({widget_FanControl, lbl_FanControl, btn_FanControl});
        lbl_SideFan->hide();
        btn_SideFan->hide();
        showRows({lbl_SideFanHeight_value, lne_SideFanHeight_value, lbl_SideFanLayer_value, lne_SideFanLayer_value,
                  lbl_SideFan_value, lne_SideFan_value, lbl_perimeter_acceleration, lne_perimeter_acceleration,
                  lbl_external_perimeter_acceleration, lne_external_perimeter_acceleration, lbl_infill_acceleration,
                  lne_infill_acceleration, lbl_adjust_junction, btn_adjust_junction, lbl_printbedCompensation,
                  btn_printbedCompensation, lbl_accelerationSpeed, btn_accelerationSpeed});
    } else if (code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"))) {
        showRows({lbl_WarmFan, btn_WarmFan, lbl_SideFan, btn_SideFan});
    } else {
        // Models without a branch of their own show no side, system or warm fan rows.
        for (QWidget *w : std::initializer_list<QWidget *>{lbl_SideFan, btn_SideFan, lbl_SystemFan, btn_SystemFan,
                                                           lbl_WarmFan, btn_WarmFan, lbl_SideFan_value,
                                                           lne_SideFan_value})
            w->hide();
    }
    finishPage(*this);
}

void RedEzuzaru::on_btn_Reinforcement_clicked()
{
    openCategoryPage("Reinforcement", 9, false);
    showRows({lbl_ReinforcementEnable, btn_ReinforcementEnable, lbl_NormalLayersByNozzle1, lne_NormalLayersByNozzle1,
              lbl_ReinforcementLayers, lne_ReinforcementLayers, lbl_ReinforcementType, cbb_ReinforcementType});
    // The enable button must stay usable while reinforcement is off, since the rows below are
    // locked then.
    btn_ReinforcementEnable->setEnabled(true);
    // Opening the page sets the type and layer rows from the check box. A later change of
    // lne_NormalLayersByNozzle1 sets the layer row again, by whether its value is above 0.
    const bool on = chk_ReinforcementEnable->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{cbb_ReinforcementType, lbl_ReinforcementLayers,
                                                       lne_ReinforcementLayers})
        w->setEnabled(on);
    finishPage(*this);
}

void RedEzuzaru::on_btn_ColorPrinting_clicked()
{
    setGridMargins(16);
    // These rows do not depend on model, form or mode, and no nozzle switch is offered.
    openCategoryPage("Color Inkjet", 16, false);
    showRows({lbl_InsetDistanceOfColorInkjet, lne_InsetDistanceOfColorInkjet, lbl_colorInkjetThickness,
              lne_colorInkjetThickness, lbl_adjustInkjetCapacityC, lne_adjustInkjetCapacityC,
              lbl_adjustInkjetCapacityM, lne_adjustInkjetCapacityM, lbl_adjustInkjetCapacityY,
              lne_adjustInkjetCapacityY, lbl_adjustInkjetCapacityK, lne_adjustInkjetCapacityK, lbl_cleanWallSize,
              lne_cleanWallSize, lbl_resizeCleaningWall, btn_resizeCleaningWall});
    finishPage(*this);
}

// ------------------------------------------------------------ material pages

void RedEzuzaru::showMaterialPage(int nozzle)
{
    // Remembered beyond this page: the category pages opened next show their values for this
    // nozzle.
    settingsNozzleIndex = nozzle;
    // openCategoryPage is not used here, so the margins stay and the callers handle the switch
    // buttons themselves.
    resetSettingPageButtons();
    if (nozzle == 1) {
        // The basic form takes shells and speed from combo boxes; the full form lists the single
        // thicknesses, speeds and extrusion ratios.
        if (basicMode) {
            showRows({lbl_InfillDensity, cbb_InfillDensity, lbl_InfillType, cbb_InfillType, lbl_InfillOverlapPer,
                      lne_InfillOverlapPer, lbl_InfillOverlap, lne_InfillOverlap, lbl_RetractLength, lne_RetractLength,
                      lbl_RetractSpeed, lne_RetractSpeed, lbl_RetractPrimeSpeed, lne_RetractPrimeSpeed, lbl_Shells,
                      cbb_Shells, lbl_Speed, cbb_Speed});
        } else {
            showRows({lbl_Nozzle1, lne_Nozzle1, lbl_Nozzle1_FirstLayer, lne_Nozzle1_FirstLayer, lbl_InfillDensity,
                      lne_InfillDensity, lbl_InfillType, cbb_InfillType, lbl_InfillOverlapPer, lne_InfillOverlapPer,
                      lbl_InfillOverlap, lne_InfillOverlap, lbl_ShellThicknessNormal, lne_ShellThicknessNormal,
                      lbl_ShellThicknessTopSurface, lne_ShellThicknessTopSurface, lbl_ShellThicknessBottomSurface,
                      lne_ShellThicknessBottomSurface, lbl_ShellNormal, lne_ShellNormal, lbl_InfillNormal,
                      lne_InfillNormal, lbl_RetractSpeed, lne_RetractSpeed, lbl_RetractPrimeSpeed,
                      lne_RetractPrimeSpeed, lbl_RetractLength, lne_RetractLength, lbl_RestartComp, lne_RestartComp,
                      lbl_ShellExtrusionRatio, lne_ShellExtrusionRatio, lbl_InfillExtrusionRatio,
                      lne_InfillExtrusionRatio, lbl_InfillTopSurfaceExtrusionRatio, lne_InfillTopSurfaceExtrusionRatio,
                      lbl_SolidInfillExtrusionRatio, lne_SolidInfillExtrusionRatio, lbl_ShellOuter, lne_ShellOuter,
                      lbl_ShellSmallRadius, lne_ShellSmallRadius, lbl_InfillTopSurface, lne_InfillTopSurface,
                      lbl_SolidInfill, lne_SolidInfill, lbl_gapfillExtrusionRatio, lne_gapfillExtrusionRatio});
        }
        showRows({lbl_lightweight, btn_lightweight});
        currentSettingPageTitle = QStringLiteral("MaterialProfile (1)");
        // Only the visible header depends on the nozzle type; the stored title stays the same. The
        // match is exact, so a type that merely contains Copper gets the material title.
        btn_headMaterialSetting1->setText(cbb_nozzleType->currentText() == QLatin1String("Copper")
                                              ? tr("Nozzle 01 (Left)")
                                              : tr("MaterialProfile (1)"));
    } else {
        if (basicMode) {
            // Both nozzles share the labels but have their own inputs: lbl_InfillDensity stands
            // beside cbb_InfillDensity_2 here and beside cbb_InfillDensity for nozzle 1. Showing
            // the wrong input would put two fields on one row.
            showRows({lbl_InfillDensity, cbb_InfillDensity_2, lbl_InfillType, cbb_InfillType2, lbl_RetractSpeed,
                      lne_RetractSpeed2, lbl_RetractPrimeSpeed, lne_RetractPrimeSpeed2, lbl_RetractLength,
                      lne_RetractLength2, lbl_Shells, cbb_Shells_2, lbl_Speed, cbb_Speed_2});
        } else {
            showRows({lbl_Nozzle2, lne_Nozzle2, lbl_Nozzle2_FirstLayer, lne_Nozzle2_FirstLayer, lbl_InfillDensity,
                      lne_InfillDensity2, lbl_InfillType, cbb_InfillType2, lbl_ShellThicknessNormal,
                      lne_ShellThicknessNormal2, lbl_ShellThicknessTopSurface, lne_ShellThicknessTopSurface2,
                      lbl_ShellThicknessBottomSurface, lne_ShellThicknessBottomSurface2, lbl_ShellNormal,
                      lne_ShellNormal2, lbl_InfillNormal, lne_InfillNormal2, lbl_RetractSpeed, lne_RetractSpeed2,
                      lbl_RetractPrimeSpeed, lne_RetractPrimeSpeed2, lbl_RetractLength, lne_RetractLength2,
                      lbl_RestartComp, lne_RestartComp2, lbl_ShellExtrusionRatio, lne_ShellExtrusionRatio2,
                      lbl_InfillExtrusionRatio, lne_InfillExtrusionRatio2, lbl_gapfillExtrusionRatio,
                      lne_gapfillExtrusionRatio2, lbl_ShellOuter, lne_ShellOuter2, lbl_ShellSmallRadius,
                      lne_ShellSmallRadius2, lbl_InfillTopSurface, lne_InfillTopSurface2, lbl_SolidInfill,
                      lne_SolidInfill2});
        }
        // Shown in both forms; besides the lightweight switch, this page also carries the second
        // nozzle's material choice and colour.
        showRows({lbl_NozzleSettingMaterialTitle2, cbb_materialProfile2, lbl_NozzleSettingColor2, lbl_lightweight,
                  btn_lightweight_2});
        currentSettingPageTitle = QStringLiteral("MaterialProfile (2)");
        btn_headMaterialSetting1->setText(tr("Nozzle 02 (Right)"));
    }
    finishPage(*this);
}

// zu1DA3V0 offers the switch when the nozzle type contains Copper, whatever the mode. The large
// printers offer it on the material pages only in mode 3, whereas their category pages offer it in
// mode 4.
static bool materialPageOffersSwitches(const RedEzuzaru &w)
{
    const QString code = currentModelCode();
    return (code.contains(QLatin1String("zu1DA3V0")) && w.cbb_nozzleType->currentText().contains(QLatin1String("Copper")))
           || ((code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0")))
               && w.printingMode == 3);
}

void RedEzuzaru::on_btn_materialSetting_clicked()
{
    if (materialPageOffersSwitches(*this)) {
        // The page opens on nozzle 1, so its own button is disabled and only the other can be
        // pressed.
        btn_NozzleSwitch1->setEnabled(false);
        btn_NozzleSwitch2->setEnabled(true);
        btn_NozzleSwitch1->show();
        btn_NozzleSwitch2->show();
        showMaterialPage(1);
    } else {
        showMaterialPage(1);
        // Hidden after the page is built, so nothing done while building it can leave them
        // visible.
        btn_NozzleSwitch1->hide();
        btn_NozzleSwitch2->hide();
    }
}

void RedEzuzaru::on_btn_material2Setting_clicked()
{
    if (materialPageOffersSwitches(*this)) {
        // The mirror image of the nozzle 1 page: now only the first button can be pressed.
        btn_NozzleSwitch1->setEnabled(true);
        btn_NozzleSwitch2->setEnabled(false);
        btn_NozzleSwitch1->show();
        btn_NozzleSwitch2->show();
    } else {
        btn_NozzleSwitch1->hide();
        btn_NozzleSwitch2->hide();
    }
    showMaterialPage(2);
}

// The two sync buttons act as an exclusive pair: the pressed one is disabled and the other freed.
// Only the choice is stored; no page is rebuilt.
void RedEzuzaru::on_btn_materialSetting_sync1_clicked()
{
    btn_materialSetting_sync1->setEnabled(false);
    btn_materialSetting_sync2->setEnabled(true);
    selectedNozzleSwitch = 1;
}

// Sets the opposite states, so exactly one of the pair can be pressed after a click.
void RedEzuzaru::on_btn_materialSetting_sync2_clicked()
{
    btn_materialSetting_sync1->setEnabled(true);
    btn_materialSetting_sync2->setEnabled(false);
    selectedNozzleSwitch = 2;
}

// ------------------------------------------------------------ nozzle setting

void RedEzuzaru::on_btn_NozzleSetting_clicked()
{
    const QString code = currentModelCode();
    // Hidden first for every printer; only the large printers in modes 3 and 4 show them again
    // below.
    for (QWidget *w : std::initializer_list<QWidget *>{lbl_NozzleSettingModelTitle2, lbl_NozzleSettingConfigTitle2,
                                                       cbb_nozzelDiameter2, cbb_nozzleType2})
        w->hide();
    const auto hideColourOption = [&] {
        for (QWidget *w : std::initializer_list<QWidget *>{lbl_NozzleSettingFullColorTitle, btn_FullColor,
                                                           cbb_ColorQuality, lbl_ColorQuality})
            w->hide();
    };
    // Read from the general material combo, which mode 5 makes visible.
    const bool colourInkjetMaterial = cbb_materialGeneral->currentText() == QLatin1String("Color Inkjet PLA");
    if (isColourInkjetModel(code)) {
        // Both conditions must hold: with Hardened Steel the colour option stays hidden even if
        // the inkjet material is chosen.
        if (cbb_nozzleType->currentText() != QLatin1String("Hardened Steel") && colourInkjetMaterial) {
            showRows({lbl_NozzleSettingFullColorTitle, btn_FullColor});
            // Colour quality can be chosen on this model alone.
            if (code.contains(QLatin1String("ts1MWCA0"))) {
                showRows({cbb_ColorQuality, lbl_ColorQuality});
                cbb_ColorQuality->setEnabled(true);
            }
        } else {
            hideColourOption();
        }
    } else if (code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"))) {
        // The large printers need mode 5 as well as the material; the material left selected after
        // a change to mode 3 is not enough.
        if (colourInkjetMaterial && printingMode == 5)
            showRows({lbl_NozzleSettingFullColorTitle, btn_FullColor});
        else
            hideColourOption();
        // Independent of the colour test above: modes 3 and 4 use both nozzles, so the second
        // diameter and type are shown.
        if (printingMode == 3 || printingMode == 4)
            showRows({lbl_NozzleSettingModelTitle2, lbl_NozzleSettingConfigTitle2, cbb_nozzelDiameter2,
                      cbb_nozzleType2});
    } else {
        hideColourOption();
    }
    lbl_ColorQuality->setToolTip(buildToolTipTable(tr("Adjust color quality")));
    // Page 5, not the category page 4, so a mode change while this page is open does not trigger a
    // rebuild in refreshCategoryPageForNozzle.
    panel->setCurrentIndex(5);
}
