// Colour-inkjet printing: the switch, its raft, print types, layer-height
// limits and working model file; the colour-quality tip and the cleaning-wall
// switch buttons beside the colour options.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "slicing/SwitchStyles.h"
#include "slicing/core/ModelCodeRules.h"

// Flips fullColorEnabled and brings everything that hangs on it into line: the raft, the colour
// widgets, the working model path, the quality list and the layer-height limits.
// fullColorSwitching is up while the raft handler and the bounds check run and drops before the
// quality list is refilled. applyColourLayerLimits reads the new flag, so it comes last. The
// cleaning-wall buttons only flip their check boxes.
void RedEzuzaru::on_btn_FullColor_clicked()
{
    fullColorSwitching = true;
    const bool on = !fullColorEnabled;
    fullColorEnabled = on;
    btn_FullColor->setStyleSheet(switchstyle::sheet(switchstyle::Kind::Bare, on));
    // The raft comes on and goes off with colour printing.
    raftEnabled = !on;
    on_btn_RaftEnable_clicked();
    lne_RaftExpand->setValue(on ? 10 : 5);
    lbl_ColorQuality->setEnabled(on);
    cbb_ColorQuality->setEnabled(on);
    btn_ColorPrinting->setVisible(on);

    const QString code = currentModelCode();
    const bool colourPrinter = isColourModel(code);
    // Other printers keep the tempModelPath they had. A colour printer gets the STL path, replaced
    // while colour is on by the OBJ for a textured plate or else the PLY.
    if (colourPrinter) {
        checkIfObjectIsOutofBounds();
        tempModelPath = dataFolder + QStringLiteral("/tempSpath.VOZuveza.stl");
        if (fullColorEnabled)
            tempModelPath = dataFolder
                            + (hasTexturedMaterial ? QStringLiteral("/tempOBJpath/tempOBJpath.VOZuveza.obj")
                                                   : QStringLiteral("/tempOBJpath/tempPLYpath.VOZuveza.ply"));
    }
    fullColorSwitching = false;

    fillQualityItems(cbb_quality, fullColorEnabled);
    cbb_quality->setCurrentIndex(1);
    applyColourLayerLimits();
}

void RedEzuzaru::applyColourLayerLimits()
{
    if (isColourModel(currentModelCode())) {
        QString range;
        if (fullColorEnabled) {
            cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.3 mm"));
            // The count guards make a repeated call harmless: four entries shrink to three once,
            // and the other branch adds "0.4" back only when three are left.
            if (cbb_LayerHeight->count() == 4)
                cbb_LayerHeight->removeItem(3);
            // Lowering a spin box's maximum also clamps its value, so a height of 0.4 becomes 0.3
            // here.
            lne_LayerHeight->setMaximum(0.3);
            range = QStringLiteral("0.02~0.3 mm");
            lne_FirstLayerHeight->setMaximum(0.3);
            lne_FirstLayerHeight->setToolTip(QStringLiteral("0.1~0.3 mm"));
        } else {
            cbb_LayerHeight->setToolTip(QStringLiteral("0.1~0.4 mm"));
            if (cbb_LayerHeight->count() == 3)
                cbb_LayerHeight->addItem(QStringLiteral("0.4"));
            lne_LayerHeight->setMaximum(0.4);
            range = QStringLiteral("0.02~0.4 mm");
            lne_FirstLayerHeight->setMaximum(0.4);
            lne_FirstLayerHeight->setToolTip(QStringLiteral("0.1~0.4 mm"));
        }
        const QString explanation = buildToolTipTable(tr(
            "The height of each printing layer. The higher the print thickness, the faster the printing speed and the lower the fineness."));
        // The combo's tip must hold the bare range at this point, as both branches have just
        // ensured; otherwise explanations would pile up with each call.
        cbb_LayerHeight->setToolTip(explanation + QStringLiteral("\r\n") + cbb_LayerHeight->toolTip());
        lne_LayerHeight->setToolTip(explanation + QStringLiteral("\r\n") + range);
    }
    lbl_LayerHeight->setToolTip(basicMode ? cbb_LayerHeight->toolTip() : lne_LayerHeight->toolTip());
}

void RedEzuzaru::on_cbb_ColorQuality_currentIndexChanged(int index)
{
    if (index == 0)
        cbb_ColorQuality->setToolTip(buildToolTipTable(tr("Provide faster or ink-saving printing")));
    else if (index == 1)
        cbb_ColorQuality->setToolTip(buildToolTipTable(tr("Suitable for general printing purposes")));
}

void RedEzuzaru::on_btn_ColorWall_clicked()
{
    // The new state comes from cleaningWallEnabled, while the two numbered buttons below read
    // their own check boxes.
    chk_cleaningWall->setChecked(!cleaningWallEnabled);
}

void RedEzuzaru::on_btn_ColorWall_1_clicked()
{
    chk_cleaningWall_1->setChecked(!chk_cleaningWall_1->isChecked());
}

void RedEzuzaru::on_btn_ColorWall_2_clicked()
{
    chk_cleaningWall_2->setChecked(!chk_cleaningWall_2->isChecked());
}
