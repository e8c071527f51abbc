// Layer-height and shell-layer checks of the settings panel, run as the user
// types.

#include "app/RedEzuzaru.h"
#include "app/core/ProgramClose.h"
#include "app/core/ProcessState.h"
#include "slicing/ShellLayerRules.h"
#include "slicing/core/ModelCodeRules.h"

#include <QCoreApplication>

namespace {

// Keeps the speed lists and the shell-layer boxes in step with the layer height. A change of
// height picks three or four speed levels from the height, the mode and the printer code, refills
// both speed lists and then passes the new text to recheckShellLayers. Edits of a shell box go
// through checkShellLayers instead, and for checked materials both ways end in applyShellLook,
// which compares the count with the suggestion for the height. Some printers also get preset
// speeds at certain heights.
bool threeLevelInBasicMode(const QString &code)
{
    return modelCodeContainsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "ts1JPWA0",
                                       "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1MX0B0",
                                       "zu1DA3V0", "ts1FPEA0"});
}

// Printers with three speed levels at every layer height, in basic and advanced mode alike.
bool alwaysThreeLevel(const QString &code)
{
    return modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0", "ro1RE0R0",
                                       "do1VE0D0", "de1ZE1Z0"});
}

// Tested against the current printer's PrinterModels text rather than the model code, and used
// only for the layer-height combo.
bool fourLevelSmallPresets(const QString &printerModels)
{
    return modelCodeContainsAny(printerModels,
                                {"VorevozJR10", "VorevozJR10W", "VorevozJR10S", "ts1MW0A0", "ts1MX0A0", "ts1MW0C0"});
}

} // namespace

// The order is part of the saved records, which store a speed as a position: 1 is normal here and
// medium in the four-level list.
QStringList RedEzuzaru::threeLevelSpeedLabels() const
{
    return {tr("SPEED_SLOW"), tr("SPEED_NORMAL"), tr("SPEED_FAST")};
}

QStringList RedEzuzaru::fourLevelSpeedLabels() const
{
    return {tr("SPEED1_LOW"), tr("SPEED1_MEDIUM"), tr("SPEED1_HIGH"), tr("SPEED1_FAST")};
}

void RedEzuzaru::onFirstLayerHeightTextChanged(const QString &text)
{
    // From 0.02 a step of 0.03 leads to 0.05, and steps of 0.05 then land on 0.10, 0.15 and so on.
    lne_FirstLayerHeight->setSingleStep(text == QLatin1String("0.02") ? 0.03 : 0.05);
}

void RedEzuzaru::onLayerHeightTextChanged(const QString &text)
{
    const QString code = currentModelCode();
    if (cbb_nozzelDiameter->currentText() == QLatin1String("0.8"))
        lne_LayerHeight->setSingleStep(0.1);
    else
        lne_LayerHeight->setSingleStep(text == QLatin1String("0.02") ? 0.03 : 0.05);

    // This compares text, character by character: "0.25" and "0.3" come after "0.20" and give
    // three levels, while "0.2" and "0.20" do not.
    const bool threeLevel = text > QLatin1String("0.20") || (basicMode && threeLevelInBasicMode(code))
        || alwaysThreeLevel(code);
    const QStringList labels = threeLevel ? threeLevelSpeedLabels() : fourLevelSpeedLabels();
    for (QComboBox *combo : {cbb_Speed, cbb_Speed_2}) {
        // Refilling loses the chosen speed, so both lists go back to the middle position 1.
        combo->clear();
        combo->addItems(labels);
        combo->setCurrentIndex(1);
    }

    recheckShellLayers(text);

    const QString material = cbb_materialProfile1->currentText();
    if (code.contains(QLatin1String("ts1SW0A0")) && (material == QLatin1String("ABS") || material == QLatin1String("PLA"))) {
        // Both spellings of a tenth are accepted, as the number of decimals shown may vary.
        // Heights of 0.05 and 0.10 give a small-radius speed of 2, others such as 0.20 give 5.
        const bool fine = text == QLatin1String("0.1") || text == QLatin1String("0.10") || text == QLatin1String("0.05");
        lne_ShellSmallRadius->setValue(fine ? 2 : 5);
        lne_ShellSmallRadius->setMinimum(1);
        lne_ShellSmallRadius->setToolTip(QStringLiteral("1~300 mm/s"));
    }
    if (code.contains(QLatin1String("ts1JP0A0")) && (text == QLatin1String("0.10") || text == QLatin1String("0.1"))) {
        for (QSpinBox *field : {lne_ShellNormal, lne_ShellOuter, lne_InfillNormal, lne_InfillTopSurface, lne_SolidInfill})
            field->setValue(45);
    }
}

void RedEzuzaru::onLayerHeightCurrentIndexChanged()
{
    // An emptied combo reports -1; the speed lists then stay as they are until an item is chosen.
    if (cbb_LayerHeight->currentIndex() < 0)
        return;
    cbb_Speed->clear();
    cbb_Speed_2->clear();
    // For these printers the first two heights offer four levels, in the first list only; the
    // second stays empty, and selecting position 1 in it has no effect.
    if (fourLevelSmallPresets(currentPrinter.PrinterModels) && cbb_LayerHeight->currentIndex() < 2) {
        cbb_Speed->addItems(fourLevelSpeedLabels());
    } else {
        cbb_Speed->addItems(threeLevelSpeedLabels());
        cbb_Speed_2->addItems(threeLevelSpeedLabels());
    }
    cbb_Speed->setCurrentIndex(1);
    cbb_Speed_2->setCurrentIndex(1);
}

QString RedEzuzaru::shellRangeToolTip() const
{
    return QStringLiteral("0~20 ") + tr("layers");
}

// The look of one shell-layer spin box against the suggestion for the layer
// height; a value is never changed here.
void RedEzuzaru::checkShellLayers(QSpinBox *box, int value)
{
    // The box's identity tells which nozzle it belongs to, and so whose material decides whether
    // the count is checked at all.
    const bool nozzle2 = box == lne_ShellThicknessTopSurface2 || box == lne_ShellThicknessBottomSurface2;
    const bool top = box == lne_ShellThicknessTopSurface || box == lne_ShellThicknessTopSurface2;
    const QComboBox *material = nozzle2 ? cbb_materialProfile2 : cbb_materialProfile1;
    if (shelllayers::isCheckedMaterial(material->currentText())) {
        applyShellLook(box, value, lne_LayerHeight->text());
        return;
    }
    box->setStyleSheet(shelllayers::layersStyle());
    box->setToolTip(shellRangeToolTip());
    // The top box shows its look at once; nothing follows, a close included.
    if (top && voz::processPendingEvents() == voz::WaitEnd::Closing)
        return;
}

void RedEzuzaru::applyShellLook(QSpinBox *box, int value, const QString &layerHeight)
{
    const int suggestion = shelllayers::suggestedLayers(layerHeight);
    // The normal look also applies when there is no suggestion (below 1) or when dynamic
    // resolution is on. With a suggestion of 5, a count of 5 looks normal and a count of 4 gets
    // the warning.
    if (suggestion == value || suggestion < 1 || chk_DynamicResolution->isChecked()) {
        box->setStyleSheet(shelllayers::layersStyle());
        box->setToolTip(shellRangeToolTip());
        return;
    }
    const QString message = box == lne_ShellThicknessBottomSurface2
        ? tr("Layer Height %1 ,suggest %2 layer. (1~%3 layers)")
        : tr("Layer Height %1 ,suggest %2 layer. (0~%3 layers)");
    box->setStyleSheet(shelllayers::warningStyle());
    // Each arg fills the lowest placeholder left, so the order must stay height, suggestion, upper
    // limit.
    box->setToolTip(message.arg(layerHeight).arg(suggestion).arg(QStringLiteral("20")));
}

// Takes the height as a parameter so that the text just typed is used. Each nozzle is judged by
// its own material, so one may show warnings while the other does not.
void RedEzuzaru::recheckShellLayers(const QString &layerHeight)
{
    if (!shelllayers::isCheckedMaterial(cbb_materialProfile1->currentText())) {
        lne_ShellThicknessBottomSurface->setStyleSheet(shelllayers::layersStyle());
        lne_ShellThicknessBottomSurface->setToolTip(shellRangeToolTip());
    } else {
        applyShellLook(lne_ShellThicknessTopSurface, lne_ShellThicknessTopSurface->value(), layerHeight);
        applyShellLook(lne_ShellThicknessBottomSurface, lne_ShellThicknessBottomSurface->value(), layerHeight);
    }
    if (!shelllayers::isCheckedMaterial(cbb_materialProfile2->currentText())) {
        lne_ShellThicknessBottomSurface2->setStyleSheet(shelllayers::plainStyle());
        lne_ShellThicknessBottomSurface2->setToolTip(shellRangeToolTip());
    } else {
        applyShellLook(lne_ShellThicknessTopSurface2, lne_ShellThicknessTopSurface2->value(), layerHeight);
        applyShellLook(lne_ShellThicknessBottomSurface2, lne_ShellThicknessBottomSurface2->value(), layerHeight);
    }
}

void RedEzuzaru::onShellThicknessTopSurfaceTextChanged(int value)
{
    checkShellLayers(lne_ShellThicknessTopSurface, value);
}

void RedEzuzaru::onShellThicknessBottomSurfaceTextChanged(int value)
{
    checkShellLayers(lne_ShellThicknessBottomSurface, value);
}

void RedEzuzaru::onShellThicknessTopSurface2TextChanged(int value)
{
    checkShellLayers(lne_ShellThicknessTopSurface2, value);
}

// Nozzle 2's counts are checked against the same layer height field as nozzle 1's; only the
// material is its own.
void RedEzuzaru::onShellThicknessBottomSurface2TextChanged(int value)
{
    checkShellLayers(lne_ShellThicknessBottomSurface2, value);
}
