// Support, raft-gap and bridge values that follow each nozzle's material.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "slicing/core/MaterialDefaults.h"

namespace {

// The density widgets are enabled only while supports are on; with supports
// off they keep their enabled state and still take the values.
void applySupportDensity(const SupportDensityDefaults &d, bool supportsOn, QComboBox *level, QSpinBox *density)
{
    // With supports off nothing is disabled here; the branch is skipped and the two setters below
    // still run.
    if (supportsOn) {
        level->setEnabled(true);
        density->setEnabled(true);
    }
    level->setCurrentIndex(d.level);
    density->setValue(d.density);
}

} // namespace

// Fills nozzle 1's fields, while applyMaterialDefaultsA does the same for nozzle 2.
void RedEzuzaru::applyMaterialDefaultsB()
{
    const QString material = cbb_materialProfile1->currentText();
    const QString &model = currentModelCode();

    const SupportDensityDefaults support =
        nozzle1SupportDefaults(material, model, chk_DynamicResolution->isChecked());
    applySupportDensity(support, supportsEnabled, cbb_SupportDensity, lne_SupportDensity);
    // A negative smallDensity leaves the field as it is; 0 is a real density and is written.
    if (support.smallDensity >= 0)
        lne_SmallSupportDensity->setValue(support.smallDensity);
    // Without the flag the support type already chosen stays.
    if (support.honeyCombSupport)
        cbb_SupportType->setCurrentIndex(2);

    // The gap rule reads the layer height from both the number field and the combo, so both must
    // be up to date before this runs.
    lne_RaftGapValue->setValue(
        nozzle1RaftGap(material, model, basicMode, lne_LayerHeight->text(), cbb_LayerHeight->currentText()));

    chk_bridgeDetect->setChecked(nozzle1BridgeDetect(currentPrinter.PrinterType, model));
    lne_bridgeExtrusionRatio->setValue(90);
    lne_SupportsOverhangthreshold->setValue(45);
    lne_SupportsGap->setValue(2);
    lne_SupportsExpand->setValue(0);
    lne_SupportSmallArea->setValue(0);
}

void RedEzuzaru::applyMaterialDefaultsA()
{
    const QString material = cbb_materialProfile2->currentText();

    applySupportDensity(nozzle2SupportDefaults(material), supportsEnabled2, cbb_SupportDensity_2,
                        lne_SupportDensity_2);
    // Nozzle 2's gap reads the same layer-height field as nozzle 1, since both nozzles share one
    // layer height.
    lne_RaftGapValue_2->setValue(nozzle2RaftGap(material, lne_LayerHeight->text()));

    // Bridge detection is always switched on for nozzle 2, whereas nozzle 1 asks a rule by printer
    // type and model.
    chk_bridgeDetect_2->setChecked(true);
    lne_bridgeExtrusionRatio_2->setValue(90);
    lne_SupportsOverhangthreshold_2->setValue(45);
    lne_SupportsGap_2->setValue(1);
    lne_SupportsExpand_2->setValue(0);
}
