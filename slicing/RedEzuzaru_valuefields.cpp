// Value fields that keep other fields in step: basic infill density, seam
// tip, detail-threshold step, infill overlap and the cooling-fan start.

#include "app/RedEzuzaru.h"

#include <cmath>

namespace {

// Values as the field shows them, so the fan formulas work at the field's
// displayed precision; text that is not a number counts as 0.
double shownValue(const QDoubleSpinBox *box)
{
    return box->locale().toDouble(box->cleanText());
}

int densityForIndex(int index)
{
    static const int percent[9] = {0, 5, 10, 15, 20, 25, 30, 50, 90};
    return (index >= 0 && index < 9) ? percent[index] : -1;
}

} // namespace

void RedEzuzaru::on_cbb_InfillDensity_currentIndexChanged(int index)
{
    const int percent = densityForIndex(index);
    if (percent >= 0)
        lne_InfillDensity->setValue(percent);
}

void RedEzuzaru::on_cbb_InfillDensity_2_currentIndexChanged(int index)
{
    const int percent = densityForIndex(index);
    if (percent >= 0)
        lne_InfillDensity2->setValue(percent);
}

void RedEzuzaru::on_cbb_Seam_Corner_Preference_currentIndexChanged(int index)
{
    if (index == 0)
        cbb_Seam_Corner_Preference->setToolTip(
            buildToolTipTable(tr("Makes the seams appear as close as possible to the contour grooves.")));
    else if (index == 1)
        cbb_Seam_Corner_Preference->setToolTip(buildToolTipTable(tr("Randomly distributes where the seams appear.")));
}

// From the minimum 0.001 one step reaches 0.010, then steps are 0.01.
void RedEzuzaru::on_lne_DetailThreshold_valueChanged(double value)
{
    lne_DetailThreshold->setSingleStep(qFuzzyCompare(value, 0.001) ? 0.009 : 0.01);
}

void RedEzuzaru::on_lne_InfillOverlapPer_valueChanged(int value)
{
    const double diameter = cbb_nozzelDiameter->currentText().toDouble();
    // The usual overlap of each nozzle is 0.1 mm, not its rounded share.
    const bool usual = (qFuzzyCompare(diameter, 0.3) && value == 33) || (qFuzzyCompare(diameter, 0.4) && value == 25)
                       || (qFuzzyCompare(diameter, 0.6) && value == 17)
                       || (qFuzzyCompare(diameter, 0.8) && value == 13);
    lne_InfillOverlap->setValue(usual ? 0.1 : value * diameter / 100.0);
}

void RedEzuzaru::on_lne_FirstLayerHeight_valueChanged(double value)
{
    lne_SideFanHeight_value->setSingleStep(value);
    const double layer = shownValue(lne_LayerHeight);
    lne_SideFanHeight_value->setValue(layer * (lne_SideFanLayer_value->value() - 1) + value);
}

// The cooling fan starts at the layer that equals the bottom thickness.
void RedEzuzaru::on_lne_ShellThicknessBottomSurface_valueChanged(int value)
{
    const double height = shownValue(lne_FirstLayerHeight) + shownValue(lne_LayerHeight) * (value - 1);
    lne_SideFanLayer_value->setValue(value);
    lne_SideFanHeight_value->setValue(height);
}

// The two fan fields show one value; each updates the other once, with the
// other's signals blocked so that nothing loops back.
void RedEzuzaru::on_lne_SideFanHeight_value_valueChanged(double value)
{
    const QSignalBlocker block(lne_SideFanLayer_value);
    const double first = shownValue(lne_FirstLayerHeight);
    const double layer = shownValue(lne_LayerHeight);
    const double fanHeight = shownValue(lne_SideFanHeight_value);
    // A height that lies exactly on a layer must not lose that layer to the
    // rounding of the division (0.4 / 0.2 gives 1.999...).
    constexpr double onLayer = 1e-9;
    if (layer > 0)
        lne_SideFanLayer_value->setValue(static_cast<int>(std::trunc((fanHeight - first) / layer + 1 + onLayer)));
    lne_SideFanHeight_value->setSingleStep(value == 0 ? first : layer);
}

void RedEzuzaru::on_lne_SideFanLayer_value_valueChanged(int value)
{
    const QSignalBlocker block(lne_SideFanHeight_value);
    lne_SideFanHeight_value->setValue(
        value == 0 ? 0.0 : shownValue(lne_FirstLayerHeight) + shownValue(lne_LayerHeight) * (value - 1));
}
