// Supports, raft, brim and support base of both nozzles. On nozzle 1 raft,
// brim and support base exclude one another.

#include "app/RedEzuzaru.h"

#include "app/WidgetGroups.h"
#include "app/core/ProcessState.h"
#include "slicing/SwitchStyles.h"
#include "slicing/core/PanelDefaults.h"

using switchstyle::Kind;

namespace {

// Index 2 is "Honey Comb"; a combo without it keeps its type.
void selectSupportType(QComboBox *type, bool honeyComb)
{
    // Without honey comb the combo goes back to index 0, whatever was chosen before. With it, the
    // count test keeps index 2 in range, since a QComboBox counts from 0 and needs three entries
    // to have one.
    if (!honeyComb)
        type->setCurrentIndex(0);
    else if (type->count() >= 3)
        type->setCurrentIndex(2);
}

} // namespace

// ------------------------------------------------------------------- brim

void RedEzuzaru::on_btn_BrimEnable_clicked()
{
    // A set flag means this call turns the brim off. The raft and support base handlers rely on
    // that: they test brimEnabled first, so their call lands in this branch, which returns without
    // calling them back.
    if (brimEnabled) {
        brimEnabled = false;
        setAllEnabled({cbb_Brim_Width, lne_Brim_Width}, false);
        // Supports, raft and brim share the extruder combo. Raft needs no test here, because raft
        // and brim are not on together once a click has finished.
        if (!supportsEnabled)
            cbb_SupportExtruder->setEnabled(false);
        btn_BrimEnable->setStyleSheet(switchstyle::sheet(Kind::YellowTips, false));
        return;
    }
    brimEnabled = true;
    // This must come before the fields are enabled: with supports off, the raft's off branch
    // disables cbb_SupportExtruder, and the brim needs that combo. The call further down switches
    // it on again.
    if (raftEnabled)
        on_btn_RaftEnable_clicked();
    // Unchecking leads to the box's slot with false, which repaints its button and returns before
    // it looks at brimEnabled, so the brim being switched on here stays on.
    chk_SupportsBaseEnable->setChecked(false);
    setAllEnabled({cbb_Brim_Width, lne_Brim_Width, cbb_SupportExtruder}, true);
    btn_BrimEnable->setStyleSheet(switchstyle::sheet(Kind::YellowTips, true));
}

// Nozzle 2 needs one path for both directions, because it leaves the support extruder combo alone.
// Its support base takes no part in the exclusion.
void RedEzuzaru::on_btn_BrimEnable_2_clicked()
{
    brimEnabled2 = !brimEnabled2;
    // The raft handler flips its own flag to false and therefore skips its test of brimEnabled2,
    // so the two handlers do not bounce back and forth.
    if (brimEnabled2 && raftEnabled2)
        on_btn_RaftEnable_2_clicked();
    setAllEnabled({cbb_Brim_Width_2, lne_Brim_Width_2}, brimEnabled2);
    btn_BrimEnable_2->setStyleSheet(switchstyle::sheet(Kind::YellowTips, brimEnabled2));
}

// ------------------------------------------------------------------- raft

void RedEzuzaru::on_btn_RaftEnable_clicked()
{
    if (raftEnabled) {
        raftEnabled = false;
        setAllEnabled({cbb_RaftType, lne_RaftGapValue, lne_raftExtrusionRatio, lne_RaftDensity, lne_RaftExpand,
                   cbb_RaftShape},
                  false);
        // The brim is not tested, because a brim being switched on calls this branch first and
        // enables the combo again itself.
        if (!supportsEnabled)
            cbb_SupportExtruder->setEnabled(false);
        btn_RaftEnable->setStyleSheet(switchstyle::sheet(Kind::YellowTips, false));
        return;
    }
    raftEnabled = true;
    setAllEnabled({cbb_RaftType, lne_RaftGapValue, lne_raftExtrusionRatio, lne_RaftDensity, cbb_SupportExtruder,
               lne_RaftExpand, cbb_RaftShape},
              true);
    if (brimEnabled)
        on_btn_BrimEnable_clicked();
    // As with the brim, the box's slot does nothing but repaint for false, so raftEnabled stays
    // set.
    chk_SupportsBaseEnable->setChecked(false);
    btn_RaftEnable->setStyleSheet(switchstyle::sheet(Kind::YellowTips, true));
}

void RedEzuzaru::on_btn_RaftEnable_2_clicked()
{
    raftEnabled2 = !raftEnabled2;
    setAllEnabled({cbb_RaftType_2, lne_RaftGapValue_2, lne_RaftDensity_2, lne_raftExtrusionRatio_2}, raftEnabled2);
    // The new flag is already stored, so the brim handler sees the raft on. It flips brimEnabled2
    // to false and has no reason to call back here.
    if (raftEnabled2 && brimEnabled2)
        on_btn_BrimEnable_2_clicked();
    btn_RaftEnable_2->setStyleSheet(switchstyle::sheet(Kind::YellowTips, raftEnabled2));
}

// ----------------------------------------------------------- support base

void RedEzuzaru::on_btn_SupportsBaseEnable_clicked()
{
    // The button changes nothing but the box. Painting and the exclusion of brim and raft follow
    // in the box's toggled slot, so code that sets the box directly gets them too.
    chk_SupportsBaseEnable->setChecked(!chk_SupportsBaseEnable->isChecked());
}

void RedEzuzaru::on_btn_SupportsBaseEnable_2_clicked()
{
    chk_SupportsBaseEnable_2->setChecked(!chk_SupportsBaseEnable_2->isChecked());
}

void RedEzuzaru::on_chk_SupportsBaseEnable_toggled(bool checked)
{
    // The button is painted in both directions, but unchecking ends right after it: removing the
    // support base does not bring back a brim or raft that it had replaced.
    btn_SupportsBaseEnable->setStyleSheet(switchstyle::sheet(Kind::YellowTips, checked));
    if (!checked)
        return;
    // Each handler toggles, so it may be called only while its flag is set; an unguarded call
    // would switch the brim or raft on instead of off.
    if (brimEnabled)
        on_btn_BrimEnable_clicked();
    if (raftEnabled)
        on_btn_RaftEnable_clicked();
}

void RedEzuzaru::on_chk_SupportsBaseEnable_2_toggled(bool checked)
{
    btn_SupportsBaseEnable_2->setStyleSheet(switchstyle::sheet(Kind::YellowTips, checked));
}

// --------------------------------------------------------------- supports

void RedEzuzaru::on_btn_SupportsEnable_clicked()
{
    const QString code = currentModelCode();
    const QString material = cbb_materialProfile1->currentText();
    if (supportsEnabled) {
        supportsEnabled = false;
        btn_SupportsEnable->setStyleSheet(switchstyle::sheet(Kind::YellowTips, false));
        setAllEnabled({cbb_SupportDensity, lne_SupportDensity, lne_SmallSupportDensity, lne_SupportSpeed,
                   lne_SupportsOverhangthreshold, lne_SupportsGap, lne_SupportsExpand},
                  false);
        // The extruder combo stays usable as long as one of its three users, supports, raft or
        // brim, is still on.
        if (!raftEnabled && !brimEnabled)
            cbb_SupportExtruder->setEnabled(false);
        setAllEnabled({cbb_SupportType, lne_supportExtrusionRatio, btn_SupportsBaseEnable, lne_SupportsAngle}, false);
        chk_SupportsBaseEnable->setChecked(false);
        lne_SupportSmallArea->setEnabled(false);
    } else {
        supportsEnabled = true;
        btn_SupportsEnable->setStyleSheet(switchstyle::sheet(Kind::YellowTips, true));
        setAllEnabled({lne_SupportsOverhangthreshold, lne_SupportsGap, lne_SupportsExpand, cbb_SupportExtruder,
                   cbb_SupportType, cbb_SupportDensity, lne_SupportDensity, lne_SmallSupportDensity,
                   lne_SupportSpeed, lne_supportExtrusionRatio, btn_SupportsBaseEnable, lne_SupportsAngle,
                   lne_SupportSmallArea},
                  true);

        // Each time supports are switched on, density and type are chosen anew from the material,
        // so values entered before are replaced.
        if (textIsOneOf(material, {"ABS", "Flexible"})) {
            cbb_SupportDensity->setCurrentIndex(2);
            lne_SupportDensity->setValue(20);
            lne_SmallSupportDensity->setValue(20);
        } else {
            cbb_SupportDensity->setCurrentIndex(0);
            // All three conditions must hold. On ts1MW0C0 with dynamic resolution checked, PLA
            // gets 20, while Nylon or an unchecked box gets 15. These are the values
            // applyDynamicResolutionValues writes to lne_SupportDensity, so the order of the two
            // switches does not matter for that field.
            const bool denser = code.contains(QLatin1String("ts1MW0C0")) && chk_DynamicResolution->isChecked()
                                && textIsOneOf(material, {"PLA", "Anti-Bact", "Tough PLA", "Color Inkjet PLA"});
            lne_SupportDensity->setValue(denser ? 20 : 15);
            lne_SmallSupportDensity->setValue(denser ? 20 : 15);
        }

        bool honeyComb = false;
        if (code.contains(QLatin1String("zu1DA3V0"))) {
            // With two nozzles, the one that prints the supports decides. If nozzle 1 holds PLA
            // and nozzle 2 Water_Soluble, extruder index 1 gives honey comb and index 0 does not.
            // VUR Carbon Fiber on nozzle 1 gives it with either index.
            const int extruder = cbb_SupportExtruder->currentIndex();
            const QString material2 = cbb_materialProfile2->currentText();
            honeyComb = (extruder == 0 && textIsOneOf(material, {"Premium Metallic PLA", "Water_Soluble"}))
                        || material == QLatin1String("VUR Carbon Fiber")
                        || (extruder == 1
                            && textIsOneOf(material2, {"Premium Metallic PLA", "Water_Soluble", "VUR Carbon Fiber"}));
        } else if (code.contains(QLatin1String("ts1FPEA0"))) {
            honeyComb = material == QLatin1String("Premium Metallic PLA");
        } else {
            // Other models look at the material of nozzle 1 alone and ignore the extruder combo.
            honeyComb = textIsOneOf(material, {"Premium Metallic PLA", "Water_Soluble", "VUR Carbon Fiber"});
        }
        selectSupportType(cbb_SupportType, honeyComb);
    }

    // This stands after both branches, so it runs when supports are switched off as well as on.
    if (code.contains(QLatin1String("zu1DA3V0")))
        checkIfObjectIsOutofBounds();
    if (code.contains(QLatin1String("ts1FPEA0")))
        chk_SupportsBaseEnable->setChecked(
            !textIsOneOf(material, {"Nylon", "PP GF30", "PC", "PAHT CF15", "PET CF15", "TPU"}));
}

// Nozzle 2 has no small-area density field of its own; nozzle 1's is left
// as it is.
void RedEzuzaru::on_btn_SupportsEnable_2_clicked()
{
    // The flag is flipped first, so painting, enabling and the defaults below all work from the
    // new state. Switching off disables the fields but keeps their values.
    supportsEnabled2 = !supportsEnabled2;
    btn_SupportsEnable_2->setStyleSheet(switchstyle::sheet(Kind::Bare, supportsEnabled2));
    setAllEnabled({cbb_SupportDensity_2, lne_SupportDensity_2, lne_SupportsOverhangthreshold_2, lne_SupportsGap_2,
               lne_SupportsExpand_2, cbb_SupportType_2, lne_supportExtrusionRatio_2, btn_SupportsBaseEnable_2,
               lne_SupportsAngle_2},
              supportsEnabled2);
    if (supportsEnabled2) {
        const QString material = cbb_materialProfile2->currentText();
        // Nozzle 2 has three density steps, each with its own combo index: ABS gives 20 with index
        // 2, Water_Soluble 17 with index 1, and PLA 15 with index 0.
        if (textIsOneOf(material, {"ABS", "Flexible", "Other Material"})) {
            lne_SupportDensity_2->setValue(20);
            cbb_SupportDensity_2->setCurrentIndex(2);
        } else if (material == QLatin1String("Water_Soluble")) {
            lne_SupportDensity_2->setValue(17);
            cbb_SupportDensity_2->setCurrentIndex(1);
        } else {
            lne_SupportDensity_2->setValue(15);
            cbb_SupportDensity_2->setCurrentIndex(0);
        }
        // Type and density are chosen separately: Water_Soluble gets honey comb together with
        // density 17, Premium Metallic PLA gets it with 15.
        selectSupportType(cbb_SupportType_2, textIsOneOf(material, {"Premium Metallic PLA", "Water_Soluble"}));
    }
    checkIfObjectIsOutofBounds();
}
