// One category page of a two-nozzle printer, showing nozzle 1's or nozzle
// 2's fields beside the shared labels.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"

#include <QSpinBox>

namespace {

// Builds a settings page for two-nozzle printers by showing the labels both nozzles share and then
// the fields of the chosen nozzle. showDualNozzlePage is the entry point: it resets the page, sets
// up the two nozzle buttons, and picks the rows by page number, passing page 0 on to
// showDualGeneralRows. The choice of rows also depends on shared state such as basic mode,
// printing mode, dual-nozzle mode and the model code. Both methods mostly show widgets and seldom
// hide them, so rows from an earlier page have to be cleared first.
const char *const SelectedNozzle1 =
    "QPushButton { border:1px solid rgb(113,205,213); background-color:rgb(225,225,225); color: rgb(255, 255, 255); "
    "image: url(:/REDEzuzaru/Resource/btn-nozzle-1-normal_2x.png);}";
const char *const SelectedNozzle2 =
    "QPushButton { border:1px solid rgb(113,205,213); background-color:rgb(225,225,225); color: rgb(255, 255, 255); "
    "image: url(:/REDEzuzaru/Resource/btn-nozzle-2-normal_2x.png);}";

// One call to arg fills all three %1 places, so the normal, hover and pressed states show the same
// nozzle's image.
QString unselectedSheet(int nozzle)
{
    return QStringLiteral(
               "QPushButton{border:none;color: rgb(255, 255, 255);border-radius: 20px;background-color: "
               "transparent;image: url(:/REDEzuzaru/Resource/btn-nozzle-%1-normal_2x.png);}QPushButton:hover "
               "{border-radius: 20px;background-color: white;image: "
               "url(:/REDEzuzaru/Resource/btn-nozzle-%1-normal_2x.png);}QPushButton:pressed "
               "{background-color:rgb(225,225,225);border:1px solid rgb(113,205,213);image: "
               "url(:/REDEzuzaru/Resource/btn-nozzle-%1-normal_2x.png);}")
        .arg(nozzle);
}

} // namespace

// Adds rows in layers: the basic or the detailed set, then lightweight, the walls of mode four,
// the chamber, the first layer height and finally the colour wall. n1 picks nozzle 1's fields,
// otherwise nozzle 2's; rows named without that choice are common to both.
void RedEzuzaru::showDualGeneralRows(bool n1, bool modeFour)
{
    const QString code = currentModelCode();
    // The colour markers beside the fields need dual-nozzle mode and are left out in printing mode
    // 4. showDualNozzlePage uses the same condition for its other pages, so the two must change
    // together.
    const bool markers = printingMode != 4 && dualNozzleMode;
    if (basicMode) {
        if (n1) {
            showRows({lbl_InfillDensity, cbb_InfillDensity, lbl_InfillType, cbb_InfillType, lbl_RetractLength,
                      lne_RetractLength, lbl_RetractSpeed, lne_RetractSpeed, lbl_Shells, cbb_Shells, lbl_Speed,
                      cbb_Speed, lbl_LayerHeight, cbb_LayerHeight});
            if (markers)
                showRows({lbl_Color_InfillDensity, lbl_Color_Shells, lbl_Color_Speed, lbl_Colorlightweight,
                          lbl_Color_RetractSpeed, lbl_Color_RetractLength});
        } else {
            // Nozzle 2 has its own infill, retraction, shell and speed fields, but the layer
            // height box is the one nozzle 1 uses, as the height is common to both.
            showRows({lbl_InfillDensity, cbb_InfillDensity_2, lbl_InfillType, cbb_InfillType2, lbl_RetractLength,
                      lne_RetractLength2, lbl_RetractSpeed, lne_RetractSpeed2, lbl_Shells, cbb_Shells_2, lbl_Speed,
                      cbb_Speed_2, lbl_LayerHeight, cbb_LayerHeight});
            if (markers)
                showRows({lbl_Color_InfillDensity_2, lbl_Color_Shells_2, lbl_Color_Speed_2, lbl_Colorlightweight_2,
                          lbl_Color_RetractSpeed_2, lbl_Color_RetractLength_2});
        }
        showRows({lbl_DetailThreshold, lne_DetailThreshold});
    } else {
        // The bed temperature rows are left out while full colour is enabled; the remaining
        // detailed rows do not depend on it.
        if (!fullColorEnabled)
            showRows({lbl_PrintBed, lne_PrintBed, lbl_PrintBed_FirstLayer, lne_PrintBed_FirstLayer,
                      lbl_PrintBedTempChangeLayer, sb_PrintBedTempChangeLayer});
        showRows({lbl_DynamicResolution, btn_DynamicResolution, lbl_LayerHeight, lne_LayerHeight, lbl_InfillDensity,
                  lbl_InfillType, lbl_ShellThicknessNormal, lbl_ShellThicknessTopSurface,
                  lbl_ShellThicknessBottomSurface, lbl_insets});
        // The avoid-crossing row is shown with nozzle 1 only, though the other shared labels were
        // already added above for both nozzles.
        if (n1) {
            showRows({lbl_Nozzle1, lne_Nozzle1, lbl_Nozzle1_FirstLayer, lne_Nozzle1_FirstLayer, lne_InfillDensity,
                      cbb_InfillType, lne_ShellThicknessNormal, lne_ShellThicknessTopSurface,
                      lne_ShellThicknessBottomSurface, lbl_AvoidCrossing, btn_AvoidCrossing, lne_insets1});
            if (markers)
                showRows({lbl_Color_InfillDensity_3, lbl_Color_InfillType, lbl_Color_ShellThicknessNormal,
                          lbl_Color_ShellThicknessTopSurface, lbl_Color_ShellThicknessBottomSurface,
                          lbl_Colorlightweight});
        } else {
            showRows({lbl_Nozzle2, lne_Nozzle2, lbl_Nozzle2_FirstLayer, lne_Nozzle2_FirstLayer, lne_InfillDensity2,
                      cbb_InfillType2, lne_ShellThicknessNormal2, lne_ShellThicknessTopSurface2,
                      lne_ShellThicknessBottomSurface2, lne_insets2});
            if (markers)
                showRows({lbl_Color_InfillDensity_4, lbl_Color_InfillType_2, lbl_Color_ShellThicknessNormal_2,
                          lbl_Color_ShellThicknessTopSurface_2, lbl_Color_ShellThicknessBottomSurface_2,
                          lbl_Colorlightweight_2});
        }
    }
    showRows({lbl_lightweight, n1 ? btn_lightweight : btn_lightweight_2});
    // Each nozzle has its own wall switch and position in this mode, in widgets separate from the
    // single colour wall handled at the end.
    if (modeFour) {
        if (n1)
            showRows({lbl_ColorWall_1, btn_ColorWall_1, lbl_wallPositionX_1, lne_wallPositionX_1, lbl_wallPositionY_1,
                      lne_wallPositionY_1});
        else
            showRows({lbl_ColorWall_2, btn_ColorWall_2, lbl_wallPositionX_2, lne_wallPositionX_2, lbl_wallPositionY_2,
                      lne_wallPositionY_2});
    }
    if (code.contains(QLatin1String("zu1DA3V0")))
        showRows({lbl_chamber, btn_chamber});
    showRows({lbl_FirstLayerHeight, lne_FirstLayerHeight});
    // Other models reach the colour wall rows only with the first nozzle type selected; vo1VE7D0
    // and de1ZE1Z0 reach them with whichever type is chosen.
    if (cbb_nozzleType->currentIndex() == 0 || code.contains(QLatin1String("vo1VE7D0"))
        || code.contains(QLatin1String("de1ZE1Z0"))) {
        // The spin box pointer may be null, and the test then fails, so the wall rows are shown.
        // With a value of 1 or less they are hidden; from 2 upwards they appear.
        if (nozzleUseSpin1 && nozzleUseSpin1->value() <= 1) {
            // The element type is spelled out because the list mixes labels, buttons, boxes and
            // line edits, from which no common pointer type can be deduced.
            for (QWidget *w : std::initializer_list<QWidget *>{lbl_ColorWall, btn_ColorWall, lbl_wallDirections,
                                                               cbb_wallDirections, lbl_wallPositionX, lne_wallPositionX,
                                                               lbl_wallPositionY, lne_wallPositionY, lbl_preheating,
                                                               btn_preheating})
                w->hide();
        } else {
            showRows({lbl_ColorWall, btn_ColorWall, lbl_wallPositionX, lne_wallPositionX, lbl_wallPositionY,
                      lne_wallPositionY, lbl_preheating, btn_preheating});
        }
        // Runs after either branch, so the bounds check follows the change to the wall rows.
        checkIfObjectIsOutofBounds();
    }
}

// page selects the category, 0 to 5, and nozzle the field set; a nozzle value other than 1 is
// treated as nozzle 2. The order matters: reset, nozzle buttons, rows, then the switch to the
// panel.
void RedEzuzaru::showDualNozzlePage(int page, int nozzle)
{
    const QString code = currentModelCode();
    const bool large = code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"));
    const bool modeFour = modeFourSwitchCondition();
    const bool markers = printingMode != 4 && dualNozzleMode;
    // Must come before the rows are shown, since the switch below adds widgets and would otherwise
    // build on the state of the page shown before.
    resetSettingPageButtons();

    // The page is recognised by its caption, so the comparison goes through tr: both sides must be
    // in the same interface language to match. Supports and ironing do not split by nozzle in this
    // way.
    const QString header = btn_headMaterialSetting1->text();
    const bool split = dualNozzleMode && header != tr("Supports") && header != tr("Surface Ironing");
    // Mode four keeps the nozzle buttons visible even where the page does not split. The margin
    // follows split alone, so in that case it stays at 16.
    btn_NozzleSwitch1->setVisible(split || modeFour);
    btn_NozzleSwitch2->setVisible(split || modeFour);
    setGridMargins(split ? 0 : 16);

    // Stored as passed in, so that code outside this method can tell which nozzle's fields are on
    // display.
    settingsNozzleIndex = nozzle;
    btn_NozzleSwitch1->setStyleSheet(nozzle == 1 ? QString::fromLatin1(SelectedNozzle1) : unselectedSheet(1));
    btn_NozzleSwitch2->setStyleSheet(nozzle == 1 ? unselectedSheet(2) : QString::fromLatin1(SelectedNozzle2));
    const bool n1 = nozzle == 1;
    // Supports and ironing follow the nozzle switch of the large printers.
    const bool switchedTo2 = large && selectedNozzleSwitch == 2;

    switch (page) {
    case 0:
        showDualGeneralRows(n1, modeFour);
        break;
    case 1:
        showRows({lbl_ShellNormal, lbl_InfillNormal, lbl_ShellOuter, lbl_ShellSmallRadius, lbl_InfillTopSurface,
                  lbl_SolidInfill, lbl_RetractSpeed, lbl_RetractPrimeSpeed, lbl_BridgePrintingSpeed,
                  lbl_NonPrintingmovementSpeed, lbl_BottomLayerSpeed, lbl_AutoSpeeding});
        if (n1) {
            showRows({lne_ShellNormal, lne_InfillNormal, lne_ShellOuter, lne_ShellSmallRadius, lne_InfillTopSurface,
                      lne_SolidInfill, lne_RetractSpeed, lne_RetractPrimeSpeed, lne_BridgePrintingSpeed,
                      lne_NonPrintingmovementSpeed, lne_BottomLayerSpeed, btn_AutoSpeeding});
            if (markers)
                showRows({lbl_Color_ShellNormal, lbl_Color_InfillNormal, lbl_Color_ShellOuter,
                          lbl_Color_ShellSmallRadius, lbl_Color_InfillTopSurface, lbl_Color_SolidInfill,
                          lbl_Color_RetractSpeed});
        } else {
            showRows({lne_ShellNormal2, lne_InfillNormal2, lne_ShellOuter2, lne_ShellSmallRadius2,
                      lne_InfillTopSurface2, lne_SolidInfill2, lne_RetractSpeed2, lne_RetractPrimeSpeed2});
            // Only mode four has separate bridge, travel, bottom layer and auto-speed fields for
            // nozzle 2. Otherwise its page shows nozzle 1's widgets, so an edit there changes the
            // one common value.
            if (modeFour)
                showRows({lne_BridgePrintingSpeed_2, lne_NonPrintingmovementSpeed_2, lne_BottomLayerSpeed_2,
                          btn_AutoSpeeding_2});
            else
                showRows({lne_BridgePrintingSpeed, lne_NonPrintingmovementSpeed, lne_BottomLayerSpeed,
                          btn_AutoSpeeding});
            if (markers)
                showRows({lbl_Color_ShellNormal_2, lbl_Color_InfillNormal_2, lbl_Color_ShellOuter_2,
                          lbl_Color_ShellSmallRadius_2, lbl_Color_InfillTopSurface_2, lbl_Color_SolidInfill_2,
                          lbl_Color_RetractSpeed_2});
        }
        break;
    case 2:
        lbl_SupportsEnable->show();
        showRows({lbl_SupportDensity, lbl_SupportsOverhangthreshold, lbl_SupportsGap, lbl_SupportsExpand,
                  lbl_RaftEnable, lbl_BrimEnable, lbl_Brim_Width, lbl_SupportType, lbl_RaftType, lbl_RaftGap});
        // Labels come in two steps because basic mode offers fewer settings. The fields below
        // follow the same split: basic mode has choice boxes for density and brim width, detailed
        // mode has line edits.
        if (!basicMode)
            showRows({lbl_RaftDensity, lbl_supportExtrusionRatio, lbl_raftExtrusionRatio, lbl_SupportsBaseEnable,
                      lbl_SupportsAngle, lbl_SupportSpeed});
        if (!switchedTo2) {
            showRows({btn_SupportsEnable, lne_SupportsOverhangthreshold, lne_SupportsGap, lne_SupportsExpand,
                      btn_RaftEnable, btn_BrimEnable, cbb_SupportType, cbb_RaftType, lne_RaftGapValue});
            if (basicMode)
                showRows({cbb_SupportDensity, cbb_Brim_Width});
            else
                showRows({lne_SupportDensity, lne_Brim_Width, lne_RaftDensity, lne_supportExtrusionRatio,
                          lne_raftExtrusionRatio, btn_SupportsBaseEnable, lne_SupportsAngle, lne_SupportSpeed,
                          lbl_RaftExpand, lne_RaftExpand});
        } else {
            showRows({btn_SupportsEnable_2, lne_SupportsOverhangthreshold_2, lne_SupportsGap_2, lne_SupportsExpand_2,
                      btn_RaftEnable_2, btn_BrimEnable_2, cbb_SupportType_2, cbb_RaftType_2, lne_RaftGapValue_2});
            if (basicMode)
                showRows({cbb_SupportDensity_2, cbb_Brim_Width_2});
            else
                showRows({lne_SupportDensity_2, lne_Brim_Width_2, lne_RaftDensity_2, lne_supportExtrusionRatio_2,
                          lne_raftExtrusionRatio_2, btn_SupportsBaseEnable_2, lne_SupportsAngle_2,
                          lne_SupportSpeed_2});
        }
        {
            // The braces around this block are needed: without them the later case labels would
            // jump past an initialised variable, which C++ rejects. Both widgets are set visible
            // or hidden explicitly, so a change of nozzle type or printing mode also takes the row
            // away.
            const bool extruderRow = (code.contains(QLatin1String("zu1DA3V0")) && cbb_nozzleType->currentIndex() == 0)
                                     || (large && printingMode == 3);
            lbl_SupportExtruder->setVisible(extruderRow);
            cbb_SupportExtruder->setVisible(extruderRow);
        }
        break;
    case 3:
        showRows({lbl_RetractLength, lbl_RestartComp, lbl_ActivateThreshold, lbl_ZAxis_Movement, lbl_TriggeredIfZAxis,
                  lbl_TriggeredShells});
        if (n1) {
            showRows({lne_RetractLength, lne_RestartComp, lne_ActivateThrehold, lne_ZAxis_Movement,
                      btn_TriggeredIfZAxis, btn_TriggeredShells});
            if (markers)
                showRows({lbl_Color_RetractLength, lbl_Color_RestartComp});
        } else {
            showRows({lne_RetractLength2, lne_RestartComp2});
            // As on the speed page, threshold and Z movement have second fields only in mode four.
            // Length and restart compensation have their own for nozzle 2 in either case.
            if (modeFour)
                showRows({lne_ActivateThrehold_2, lne_ZAxis_Movement_2, btn_TriggeredIfZAxis_2, btn_TriggeredShells_2});
            else
                showRows({lne_ActivateThrehold, lne_ZAxis_Movement, btn_TriggeredIfZAxis, btn_TriggeredShells});
            if (markers)
                showRows({lbl_Color_RetractLength_2, lbl_Color_RestartComp_2});
        }
        break;
    case 4:
        lbl_ShellExtrusionRatio->show();
        if (n1) {
            showRows({lne_ShellExtrusionRatio, lbl_InfillExtrusionRatio, lne_InfillExtrusionRatio});
            if (code.contains(QLatin1String("zu1DA3V0")))
                showRows({lbl_gapfillExtrusionRatio, lne_gapfillExtrusionRatio});
            if (markers)
                showRows({lbl_Color_ShellExtrusionRatio, lbl_Color_InfillExtrusionRatio,
                          lbl_Color_gapfillExtrusionRatio});
        } else {
            showRows({lne_ShellExtrusionRatio2, lbl_InfillExtrusionRatio, lne_InfillExtrusionRatio2,
                      lbl_gapfillExtrusionRatio, lne_gapfillExtrusionRatio2});
            if (markers)
                showRows({lbl_Color_ShellExtrusionRatio_2, lbl_Color_InfillExtrusionRatio_2,
                          lbl_Color_gapfillExtrusionRatio_2});
        }
        break;
    case 5:
        lbl_IroningEnable->show();
        // The line and speed labels serve both sets; only the enable button and the two fields
        // change with the nozzle switch.
        if (!switchedTo2)
            showRows({btn_IroningEnable, lbl_IroningLine, lne_IroningLine, lbl_IroningSpeed, lne_IroningSpeed});
        else
            showRows({btn_IroningEnable_2, lbl_IroningLine, lne_IroningLine_2, lbl_IroningSpeed, lne_IroningSpeed_2});
        break;
    default:
        break;
    }
    // The panel index is the same for each category, because the pages share one grid and differ
    // only in which rows are shown. An unknown page number adds no rows but still ends up here.
    panel->setCurrentIndex(4);
    installInputEventFilters();
}
