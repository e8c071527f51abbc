// The settings panel's option switches: flag switches keep their state in a
// field of the window, check-box switches in a hidden check box that their
// button inverts.

#include "app/RedEzuzaru.h"

#include "app/WidgetGroups.h"
#include "app/core/ProcessState.h"
#include "slicing/SwitchStyles.h"
#include "tools/frame_object_list.h"
#include "view/openGLWidget.h"

using switchstyle::Kind;

namespace {

// Changes the look alone. The state lives in a flag or a check box, so a caller that changes one
// must also see that this runs.
void paintSwitch(QPushButton *button, Kind kind, bool on)
{
    button->setStyleSheet(switchstyle::sheet(kind, on));
}

// Flips a flag switch and paints it.
void flip(bool &flag, QPushButton *button)
{
    // The flag comes in by reference, so the window's own field changes. It is flipped before
    // painting, because the sheet is chosen from the new value.
    flag = !flag;
    paintSwitch(button, Kind::YellowTips, flag);
}

void invert(QCheckBox *box)
{
    // QCheckBox emits toggled when its state changes, and the box's slot then paints the button
    // and updates what depends on it. That is why the button handlers using this do no painting of
    // their own.
    box->setChecked(!box->isChecked());
}

// Compares whole names, so a longer name that merely contains PLA, such as Premium Metallic PLA,
// does not count.
bool isDynamicResolutionMaterial(const QString &material)
{
    return material == QLatin1String("PLA") || material == QLatin1String("Anti-Bact")
           || material == QLatin1String("Tough PLA") || material == QLatin1String("Color Inkjet PLA");
}

bool isHotMaterial(const QString &material)
{
    // Searches for a part of the name, unlike the PLA test above, so longer names containing ABS
    // or PC count as hot too. The search is case-sensitive.
    for (const char *hot : {"ABS", "Nylon", "PC", "PP GF30", "Metal 316L", "PAHT CF15"})
        if (material.contains(QLatin1String(hot)))
            return true;
    return false;
}

} // namespace

// Brings a flag switch to a given state through its click handler, so that painting and dependent
// fields follow. The flag passed in must be the one that the handler flips.
void RedEzuzaru::forceFlagSwitch(bool &flag, bool on, void (RedEzuzaru::*clicked)())
{
    // Storing the opposite first makes the click end at the wanted state. For on = true the flag
    // becomes false and the click turns it to true. This also holds if the switch was already on,
    // in which case its fields are simply set again.
    flag = !on;
    (this->*clicked)();
}

// ------------------------------------------------------------ flag switches

void RedEzuzaru::on_btn_AutoSpeeding_clicked() { flip(autoSpeedingEnabled, btn_AutoSpeeding); }
void RedEzuzaru::on_btn_AutoSpeeding_2_clicked() { flip(autoSpeedingEnabled2, btn_AutoSpeeding_2); }
void RedEzuzaru::on_btn_AvoidCrossing_clicked() { flip(avoidCrossingEnabled, btn_AvoidCrossing); }
void RedEzuzaru::on_btn_AvoidCrossing_2_clicked() { flip(avoidCrossingEnabled2, btn_AvoidCrossing_2); }
void RedEzuzaru::on_btn_chamber_clicked() { flip(chamberEnabled, btn_chamber); }

void RedEzuzaru::on_btn_IroningEnable_clicked()
{
    // Must run before the fields are enabled, since the next call reads the flag that this one has
    // just flipped.
    flip(ironingEnabled, btn_IroningEnable);
    setAllEnabled({lne_IroningLine, lne_IroningSpeed}, ironingEnabled);
}

void RedEzuzaru::on_btn_IroningEnable_2_clicked()
{
    flip(ironingEnabled2, btn_IroningEnable_2);
    setAllEnabled({lne_IroningLine_2, lne_IroningSpeed_2}, ironingEnabled2);
}

// ------------------------------------------------- check-box switch buttons

void RedEzuzaru::on_btn_DynamicResolution_clicked() { invert(chk_DynamicResolution); }
void RedEzuzaru::on_btn_FanControl_clicked() { invert(chk_FanControl); }
void RedEzuzaru::on_btn_PrintBed_clicked() { invert(chk_PrintBed); }
void RedEzuzaru::on_btn_PrintBed_FirstLayer_clicked() { invert(chk_PrintBed_FirstLayer); }
void RedEzuzaru::on_btn_ReinforcementEnable_clicked() { invert(chk_ReinforcementEnable); }
void RedEzuzaru::on_btn_SideFan_clicked() { invert(chk_SideFan); }
void RedEzuzaru::on_btn_SystemFan_clicked() { invert(chk_SystemFan); }
void RedEzuzaru::on_btn_WarmFan_clicked() { invert(chk_WarmFan); }
void RedEzuzaru::on_btn_TriggeredIfZAxis_clicked() { invert(chk_TriggeredIfZAxis); }
void RedEzuzaru::on_btn_TriggeredIfZAxis_2_clicked() { invert(chk_TriggeredIfZAxis_2); }
void RedEzuzaru::on_btn_TriggeredShells_clicked() { invert(chk_TriggeredShells); }
void RedEzuzaru::on_btn_TriggeredShells_2_clicked() { invert(chk_TriggeredShells_2); }
void RedEzuzaru::on_btn_ZAxis_PrintedPart_Movement_clicked() { invert(chk_ZAxis_PrintedPart_Movement); }
void RedEzuzaru::on_btn_accelerationSpeed_clicked() { invert(chk_accelerationSpeed); }
void RedEzuzaru::on_btn_adjust_junction_clicked() { invert(chk_adjust_junction); }
void RedEzuzaru::on_btn_bridgeDetect_clicked() { invert(chk_bridgeDetect); }
void RedEzuzaru::on_btn_bridgeDetect_2_clicked() { invert(chk_bridgeDetect_2); }
void RedEzuzaru::on_btn_lightweight_clicked() { invert(chk_lightweight1); }
void RedEzuzaru::on_btn_lightweight_2_clicked() { invert(chk_lightweight2); }
void RedEzuzaru::on_btn_preheating_clicked() { invert(chk_preheating); }
void RedEzuzaru::on_btn_printbedCompensation_clicked() { invert(chk_printbedCompensation); }

// ---------------------------------------------------- check-box switch state

void RedEzuzaru::on_chk_AutoSpeed_toggled(bool checked)
{
    // The flag has two writers: the button flips it directly, and this slot copies the box's state
    // into it. Both paint the same button, so the look follows whichever ran last.
    paintSwitch(btn_AutoSpeeding, Kind::YellowTips, checked);
    autoSpeedingEnabled = checked;
}

void RedEzuzaru::on_chk_AutoSpeed_2_toggled(bool checked)
{
    paintSwitch(btn_AutoSpeeding_2, Kind::YellowTips, checked);
    autoSpeedingEnabled2 = checked;
}

void RedEzuzaru::on_chk_DynamicResolution_toggled(bool checked)
{
    paintSwitch(btn_DynamicResolution, Kind::WhiteTips, checked);
    // The state is inverted: the layer heights can be edited only while dynamic resolution is off.
    setAllEnabled({lne_LayerHeight, cbb_LayerHeight, lne_FirstLayerHeight}, !checked);
    applyDynamicResolutionValues(checked);
}

// Dynamic layer height on ts1MW0C0 prints the PLA family cooler, slower and
// with thicker top and bottom shells; every other case restores the usual values.
void RedEzuzaru::applyDynamicResolutionValues(bool checked)
{
    // For materials outside the PLA family no field is touched, whether the box was checked or
    // unchecked.
    if (!isDynamicResolutionMaterial(cbb_materialProfile1->currentText()))
        return;
    // Checking the box on another model also gives false and writes the usual values. With PLA on
    // ts1MW0C0, checking sets nozzle 200 and top shell 8; unchecking sets 210 and 3, not what the
    // user had entered before.
    const bool on = checked && currentModelCode().contains(QLatin1String("ts1MW0C0"));
    lne_Nozzle1->setValue(on ? 200 : 210);
    lne_Nozzle1_FirstLayer->setValue(on ? 200 : 210);
    lne_ShellThicknessTopSurface->setValue(on ? 8 : 3);
    // A change here also moves the cooling-fan start through the field's valueChanged slot. With
    // both layer heights at 0.2, a value of 8 gives fan layer 8 and height 0.2 + 0.2 * 7 = 1.6,
    // and 3 gives 0.6.
    lne_ShellThicknessBottomSurface->setValue(on ? 8 : 3);
    chk_adjust_junction->setChecked(on);
    lne_ShellNormal->setValue(on ? 20 : 30);
    lne_InfillTopSurface->setValue(on ? 20 : 70);
    lne_ShellOuter->setValue(on ? 20 : 30);
    lne_SolidInfill->setValue(on ? 30 : 70);
    lne_NonPrintingmovementSpeed->setValue(on ? 80 : 120);
    lne_ShellSmallRadius->setValue(on ? 10 : 20);
    lne_SupportDensity->setValue(on ? 20 : 15);
    lne_SupportsOverhangthreshold->setValue(on ? 65 : 45);
}

void RedEzuzaru::on_chk_FanControl_toggled(bool checked)
{
    if (!checked) {
        // Qt does not let the checked button of an exclusive group be unchecked directly.
        // Exclusivity has to go first, or one of the two would stay marked while fan control is
        // off.
        rb_heating->setAutoExclusive(false);
        rb_cooling->setAutoExclusive(false);
        rb_heating->setChecked(false);
        rb_cooling->setChecked(false);
        setAllEnabled({rb_heating, rb_cooling}, false);
        paintSwitch(btn_FanControl, Kind::WhiteTips, false);
        return;
    }
    setAllEnabled({rb_heating, rb_cooling}, true);
    // Exclusivity returns before the choice below, so from here on heating and cooling replace
    // each other again.
    rb_heating->setAutoExclusive(true);
    rb_cooling->setAutoExclusive(true);
    // The material decides the starting choice. ABS selects heating, unchecks both fans and locks
    // the side fan button; PLA selects cooling, checks both fans and leaves the button usable.
    // Earlier fan settings are overwritten.
    const bool hot = isHotMaterial(cbb_materialProfile1->currentText());
    chk_SystemFan->setChecked(!hot);
    chk_SideFan->setChecked(!hot);
    btn_SideFan->setEnabled(!hot);
    rb_heating->setChecked(hot);
    rb_cooling->setChecked(!hot);
    paintSwitch(btn_FanControl, Kind::WhiteTips, true);
}

void RedEzuzaru::on_chk_PrintBed_toggled(bool checked)
{
    lne_PrintBed->setEnabled(checked);
    // The first layer follows the bed switch in both directions, and its own slot enables its
    // temperature field.
    chk_PrintBed_FirstLayer->setChecked(checked);
    // Set here as well, because setChecked emits nothing if the first-layer box already had this
    // state, and its slot would then not reach the spin box.
    sb_PrintBedTempChangeLayer->setEnabled(checked);
    paintSwitch(btn_PrintBed, Kind::Bare, checked);
}

// The link runs one way: switching the first layer alone leaves chk_PrintBed as it is, yet it
// still decides whether the layer-change spin box can be edited.
void RedEzuzaru::on_chk_PrintBed_FirstLayer_toggled(bool checked)
{
    paintSwitch(btn_PrintBed_FirstLayer, Kind::Bare, checked);
    setAllEnabled({lne_PrintBed_FirstLayer, sb_PrintBedTempChangeLayer}, checked);
}

void RedEzuzaru::on_chk_ReinforcementEnable_toggled(bool checked)
{
    // When the signal brought us here the box already has this state and nothing happens. After a
    // direct call that changes the box, the slot runs once more inside this line; that inner run
    // finds the box set, so the nesting ends there.
    chk_ReinforcementEnable->setChecked(checked);
    paintSwitch(btn_ReinforcementEnable, Kind::YellowTips, checked);
    setAllEnabled({cbb_ReinforcementType, lne_NormalLayersByNozzle1, lne_ReinforcementLayers}, checked);
    if (checked) {
        // objectPreview is used without a null test, so it must exist before this slot first runs.
        objectPreview->setExtruder2Locked(true);
        objectPreview->objAllSelectNozzle1();
    } else {
        objectPreview->setExtruder2Locked(false);
        // The list may not exist yet, in which case the rebuild is skipped and the unlocking above
        // still takes effect.
        if (objectList)
            objectList->rebuildList(dualNozzleMode);
    }
}

void RedEzuzaru::on_chk_SideFan_toggled(bool checked)
{
    paintSwitch(btn_SideFan, Kind::WhiteTips, checked);
    // on_rb_cooling_toggled enables and disables the same three fields, so the slot that ran last
    // decides whether they can be edited.
    setAllEnabled({lne_SideFan_value, lne_SideFanHeight_value, lne_SideFanLayer_value}, checked);
}

void RedEzuzaru::on_chk_SystemFan_toggled(bool checked) { paintSwitch(btn_SystemFan, Kind::WhiteTips, checked); }
void RedEzuzaru::on_chk_WarmFan_toggled(bool checked) { paintSwitch(btn_WarmFan, Kind::WhiteTips, checked); }

void RedEzuzaru::on_chk_TriggeredIfZAxis_toggled(bool checked)
{
    paintSwitch(btn_TriggeredIfZAxis, Kind::YellowTips, checked);
    // The button inverts the box and the flag is copied from it here. Writing the flag directly
    // would leave box and paint behind.
    triggeredIfZAxisEnabled = checked;
}

void RedEzuzaru::on_chk_TriggeredIfZAxis_2_toggled(bool checked)
{
    paintSwitch(btn_TriggeredIfZAxis_2, Kind::YellowTips, checked);
    triggeredIfZAxisEnabled2 = checked;
}

void RedEzuzaru::on_chk_TriggeredShells_toggled(bool checked)
{
    paintSwitch(btn_TriggeredShells, Kind::YellowTips, checked);
    triggeredShellsEnabled = checked;
}

void RedEzuzaru::on_chk_TriggeredShells_2_toggled(bool checked)
{
    paintSwitch(btn_TriggeredShells_2, Kind::YellowTips, checked);
    triggeredShellsEnabled2 = checked;
}

void RedEzuzaru::on_chk_ZAxis_PrintedPart_Movement_toggled(bool checked)
{
    paintSwitch(btn_ZAxis_PrintedPart_Movement, Kind::WhiteTips, checked);
}

void RedEzuzaru::on_chk_accelerationSpeed_toggled(bool checked)
{
    paintSwitch(btn_accelerationSpeed, Kind::WhiteTips, checked);
    // Unchecking locks the acceleration fields but leaves the numbers in them, so they reappear
    // unchanged when the switch is checked again.
    setAllEnabled({lne_perimeter_acceleration, lne_external_perimeter_acceleration, lne_infill_acceleration}, checked);
}

void RedEzuzaru::on_chk_adjust_junction_toggled(bool checked) { paintSwitch(btn_adjust_junction, Kind::WhiteTips, checked); }

// The bridge and lightweight slots also move their own box, so that a direct
// call with a state leaves the box in that state.
void RedEzuzaru::on_chk_bridgeDetect_toggled(bool checked)
{
    chk_bridgeDetect->setChecked(checked);
    paintSwitch(btn_bridgeDetect, Kind::YellowTips, checked);
    lne_bridgeExtrusionRatio->setEnabled(checked);
}

void RedEzuzaru::on_chk_bridgeDetect_2_toggled(bool checked)
{
    chk_bridgeDetect_2->setChecked(checked);
    paintSwitch(btn_bridgeDetect_2, Kind::YellowTips, checked);
    lne_bridgeExtrusionRatio_2->setEnabled(checked);
}

void RedEzuzaru::on_chk_lightweight1_toggled(bool checked)
{
    // The flag is stored before the box and the infill combo change, so code that reacts to those
    // changes and reads the flag sees the new state.
    lightweightEnabled = checked;
    chk_lightweight1->setChecked(checked);
    paintSwitch(btn_lightweight, Kind::YellowTips, checked);
    // The infill type goes to index 0 in both directions: it is fixed there while lightweight is
    // on, and switching off frees the combo without bringing back the earlier type.
    cbb_InfillType->setCurrentIndex(0);
    cbb_InfillType->setEnabled(!checked);
}

void RedEzuzaru::on_chk_lightweight2_toggled(bool checked)
{
    lightweightEnabled2 = checked;
    chk_lightweight2->setChecked(checked);
    paintSwitch(btn_lightweight_2, Kind::YellowTips, checked);
    // As on nozzle 1, the type chosen before is not remembered, so a caller that needs it must
    // keep it.
    cbb_InfillType2->setCurrentIndex(0);
    cbb_InfillType2->setEnabled(!checked);
}

void RedEzuzaru::on_chk_preheating_toggled(bool checked) { paintSwitch(btn_preheating, Kind::YellowTips, checked); }

void RedEzuzaru::on_chk_printbedCompensation_toggled(bool checked)
{
    paintSwitch(btn_printbedCompensation, Kind::WhiteTips, checked);
}

void RedEzuzaru::on_rb_cooling_toggled(bool checked)
{
    // Reached from on_chk_FanControl_toggled too: unchecking a marked rb_cooling there locks the
    // side fan fields, and marking it for a material that is not hot opens them.
    setAllEnabled({lne_SideFanHeight_value, lne_SideFanLayer_value, lne_SideFan_value}, checked);
}
