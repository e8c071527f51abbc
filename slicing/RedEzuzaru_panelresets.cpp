// Bringing the settings panel into a known state: the reset before a
// profile, hiding the parameter rows, the two-nozzle refresh, the nozzle
// header labels, the inkjet line width and a setting copied from the history.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "app/overlays/TransparentMask.h"
#include "history/RatePrintHistory.h"
#include "slicing/core/ModelCodeRules.h"
#include "view/openGLWidget.h"

#include <QSpinBox>

// Puts the slicer settings back to fixed defaults, hides the parameter rows, refreshes what
// depends on the nozzles and takes over a setting copied in the history window. The reset sends
// the option switches through their click handlers and runs the material defaults before the
// colour switch, so its order matters. It also calls the two-nozzle refresh, which works out the
// disabled zone and the cleaning-wall rows from the model code, the nozzle count, the dual-nozzle
// flag and the printing mode. That refresh shows rows again only while the layer height label is
// visible.
void RedEzuzaru::resetSettingsToDefaults()
{
    colorFileLoaded = false;
    tempModelPath = dataFolder + QStringLiteral("/tempSTLpath.VOZuveza.stl");
    // A combo box emits its index signal only when the index really changes, so a box already on
    // the wanted entry does not run its handlers here.
    cbb_quality->setCurrentIndex(1);
    cbb_PrintType1->setCurrentIndex(1);
    cbb_PrintType2->setCurrentIndex(1);
    cbb_InfillType->setCurrentIndex(0);
    cbb_InfillType2->setCurrentIndex(0);
    chk_PrintBed->setChecked(true);

    // Each flag goes in with its wanted state and its click handler, unlike the start-up code,
    // which assigns the flags alone and leaves the switch pictures as they are.
    forceFlagSwitch(supportsEnabled, false, &RedEzuzaru::on_btn_SupportsEnable_clicked);
    forceFlagSwitch(raftEnabled, false, &RedEzuzaru::on_btn_RaftEnable_clicked);
    forceFlagSwitch(brimEnabled, false, &RedEzuzaru::on_btn_BrimEnable_clicked);
    forceFlagSwitch(ironingEnabled, false, &RedEzuzaru::on_btn_IroningEnable_clicked);
    forceFlagSwitch(ironingEnabled2, false, &RedEzuzaru::on_btn_IroningEnable_2_clicked);
    forceFlagSwitch(avoidCrossingEnabled, false, &RedEzuzaru::on_btn_AvoidCrossing_clicked);
    forceFlagSwitch(supportsEnabled2, false, &RedEzuzaru::on_btn_SupportsEnable_2_clicked);
    forceFlagSwitch(raftEnabled2, false, &RedEzuzaru::on_btn_RaftEnable_2_clicked);
    forceFlagSwitch(brimEnabled2, false, &RedEzuzaru::on_btn_BrimEnable_2_clicked);

    // The material defaults run while colour printing still counts as on.
    fullColorEnabled = true;
    applyMaterialDefaultsB();
    applyMaterialDefaultsA();
    dualModuleUseNozzleRefresh();
    // Stays behind the material defaults: the click handler may change fullColorEnabled, which
    // they have to find set to true.
    on_btn_FullColor_clicked();

    // Matches the brim having been switched off above.
    cbb_Brim_Width->setEnabled(false);
    cbb_SupportExtruder->setCurrentIndex(0);
    cbb_SupportType->setCurrentIndex(0);
    cbb_RaftShape->setCurrentIndex(0);
    lne_RaftDensity->setValue(20);
    cbb_RaftType->setCurrentIndex(0);
    // Set again after the raft type, so the shape ends on entry 0 even if the type change moved
    // it.
    cbb_RaftShape->setCurrentIndex(0);
    lne_temperature_adjust->setValue(0);
    lne_DetailThreshold->setValue(0.01);
}

void RedEzuzaru::resetSettingPageButtons()
{
    QWidget *area = scrollArea_slicerSetting;
    // findChildren searches the whole subtree, so nested labels are found too. Each one is hidden
    // explicitly, so showing its parent later does not bring it back.
    for (QLabel *w : area->findChildren<QLabel *>())
        w->hide();
    for (QSpinBox *w : area->findChildren<QSpinBox *>())
        w->hide();
    for (QDoubleSpinBox *w : area->findChildren<QDoubleSpinBox *>())
        w->hide();
    for (QCheckBox *w : area->findChildren<QCheckBox *>())
        w->hide();
    for (QComboBox *w : area->findChildren<QComboBox *>())
        w->hide();
    for (QPushButton *w : area->findChildren<QPushButton *>())
        w->hide();
    widget_FanControl->hide();
}

// The zone and cleaning-wall controls of the two-nozzle printers follow the
// nozzles the objects use.
void RedEzuzaru::dualModuleUseNozzleRefresh()
{
    const QString code = currentModelCode();
    // Other models leave here with their zone and wall controls untouched.
    if (!isTwoNozzleModel(code))
        return;
    // Width, depth and height, in the order the build-volume check passes them.
    const auto showZone = [&](int state) {
        objectPreview->setDualDisableZone(state, 0, 0, buildAreaSize[0], buildAreaSize[1], buildAreaSize[2],
                                          zoneWarning, dualZoneSelector);
    };
    // State 1 is the starting point, and the one-nozzle branch may replace it. With "zu1DA3V0" and
    // a count of 1 the calls are 1, then 0; with "de1ZE1Z0" in mode 3 the 1 stands.
    showZone(1);
    // A null spin box fails this test, and dualNozzleMode then decides.
    if (nozzleUseSpin1 && nozzleUseSpin1->value() == 1) {
        for (QWidget *w : std::initializer_list<QWidget *>{lbl_ColorWall, btn_ColorWall, lbl_wallDirections,
                                                           cbb_wallDirections, lbl_wallPositionX, lne_wallPositionX,
                                                           lbl_wallPositionY, lne_wallPositionY, lbl_preheating,
                                                           btn_preheating})
            w->hide();
        chk_cleaningWall->setChecked(false);
        if (code.contains(QLatin1String("zu1DA3V0")))
            showZone(0);
        else if (code.contains(QLatin1String("de1ZE1Z0")) && printingMode != 3)
            showZone(2);
    } else if (dualNozzleMode) {
        // isVisible() is also false while a parent is hidden, so the rows are not brought back
        // onto a page that is not showing. The check box below is set either way.
        if (lbl_LayerHeight->isVisible())
            for (QWidget *w : std::initializer_list<QWidget *>{lbl_ColorWall, btn_ColorWall, lbl_wallPositionX,
                                                               lne_wallPositionX, lbl_wallPositionY, lne_wallPositionY,
                                                               lbl_preheating, btn_preheating})
                w->show();
        chk_cleaningWall->setChecked(true);
    }
    // Runs after either branch, so mode 4 checks both numbered walls even where chk_cleaningWall
    // has just been cleared.
    if (printingMode == 4 && !code.contains(QLatin1String("zu1DA3V0"))) {
        chk_cleaningWall_1->setChecked(true);
        chk_cleaningWall_2->setChecked(true);
    }
}

void RedEzuzaru::refreshNozzleInfoPanel()
{
    // Shown first because only the next branch hides it; the other two leave it visible.
    lbl_NozzleSettingName->show();
    if (tabSwitchWidget->currentIndex() == 1 && tabSwitchWidget_Print->currentIndex() == 1) {
        lbl_NozzleSettingName->hide();
        lbl_NozzleSetting_Dual->hide();
    } else if (currentPrinter.NozzleDiameterSetting) {
        lbl_NozzleSetting_Dual->setVisible(true);
        lbl_NozzleSetting_Dual->setText(cbb_nozzelDiameter->currentText());
        lbl_NozzleSetting_2->setText(cbb_nozzelDiameter2->currentText());
    } else {
        lbl_NozzleSetting_Dual->setVisible(false);
        lbl_NozzleSetting_2->setVisible(false);
    }
    updateNozzleTypeLabels();
}

// "4,24,0" is 0.75 mm: the difference of the first two numbers in steps of
// 0.0375 mm; the third is not used.
double RedEzuzaru::lineWidthFromTriple(const QString &triple) const
{
    const QStringList parts = triple.split(QLatin1Char(','));
    // value() gives an empty string for a missing part, which converts to 0. "4" alone therefore
    // yields (0 - 4) * 0.0375 = -0.15, and an empty text yields 0.
    const double a = parts.value(0).toDouble();
    const double b = parts.value(1).toDouble();
    return (b - a) * 0.0375;
}

void RedEzuzaru::getCopysetting()
{
    if (historyWindow) {
        if (!historyWindow->copiedSettingPath.isEmpty())
            readTheLastSlicerSetting(historyWindow->copiedSettingPath, QString());
        // Cleared after the read, so one copy is applied once and a later call finds nothing to
        // load.
        historyWindow->copiedSettingPath = QString();
    }
    // The mask goes away whether or not a setting was copied.
    if (transparentMask)
        transparentMask->hide();
}
