// What the slicing run shows of a result in the toolpath preview: the print
// time, the layer sliders' range, the single-layer switch, and the plate of
// the printer the G-code was made for.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/PluginSliderWidget.h"

#include <algorithm>

// Carries a loaded result's figures over to the preview: the time text, the slider ranges, the
// span of layers drawn and the build volume. The sliders run from 0 to the layer count, and the
// single-layer handler turns their positions into the drawer's zero-based layers. The plate is
// looked up by the model code of the print file, not by the printer selected in the window.
void RedEzuzaru::setPrintTime()
{
    QString text = printFileInfo.printTimeText;
    if (plainGcodeLoaded && text.isEmpty()) {
        // The format value acts as a percentage added to the time, and the cast drops fractions:
        // 25 with 3600 s gives 1.25 * 3600 = 4500 s, shown as "1h:15m:0s".
        const qint64 s = qint64((printTimeFormat * 0.01 + 1) * printTimeSeconds);
        const qint64 hours = s / 3600;
        const qint64 minutes = (s % 3600) / 60;
        text = (hours ? QString::number(hours) + QStringLiteral("h:") : QStringLiteral("00h:"))
               + (minutes ? QString::number(minutes) + QStringLiteral("m:") : QStringLiteral("00m:"))
               + QString::number(s % 60) + QStringLiteral("s");
    }
    lbl_PrintTimeValue->setText(text);
}

void RedEzuzaru::setLayerSliderRange(int layers)
{
    for (PluginSliderWidget *slider : {widget_Slider, widget_Slider_2}) {
        // The range comes before the value, which could otherwise be cut to the previous result's
        // maximum.
        slider->setRange(0, layers);
        slider->setSingleStep(1);
        slider->setValue(layers);
    }
    if (advancedGcodeView) {
        widget_AdvancedGcodeView_GL->setRange(0, layers);
        widget_AdvancedGcodeView_GL->setSingleStep(1);
        widget_AdvancedGcodeView_GL->setValue(layers);
    }
}

void RedEzuzaru::on_chk_SingleLayer_2_clicked(bool checked)
{
    // Both ends are read before the mode switch, which may move the handles.
    const int lower = widget_Slider_2->lowerValue();
    const int upper = widget_Slider_2->upperValue();
    widget_Slider_2->setSingleLayerMode(checked);
    if (GcodeDrawer *drawer = gcodeDrawers.value(0, nullptr)) {
        if (upper == 0) {
            drawer->visible = false;
        } else {
            drawer->visible = true;
            // Position 0 means no layer, hence the minus one. Lower 3 and upper 10 draw layers 2
            // to 9, or only 9 in single-layer mode; a lower end of 0 is held at layer 0.
            drawer->renderData.layerTo = upper - 1;
            drawer->renderData.layerFrom = chk_SingleLayer_2->isChecked() ? upper - 1 : std::max(lower - 1, 0);
        }
    }
    glwVisualizer->updateView();
}

void RedEzuzaru::setPrinterBounds()
{
    // An empty code would be found in every entry and show the last one's
    // plate for G-code that names no printer.
    if (printFileModelCode.isEmpty())
        return;
    for (const PrinterModelRecord &model : printerModels) {
        const QString &codes = model.PrinterModels;
        if (!codes.contains(printFileModelCode))
            continue;
        // Exact halves: a 175 mm bed is centred on 87.5.
        float halfWidth = model.PrintAreaWidth.toFloat() / 2;
        float halfDepth = model.PrintAreaDepth.toFloat() / 2;
        const float height = float(model.PrintAreaHeight.toInt());
        auto has = [&codes](const char *code) { return codes.contains(QLatin1String(code)); };
        // The tests look at the entry's whole code list and the first match wins. The numbers are
        // half sizes, so 115 by 90 means a plate of 230 by 180 mm.
        if ((has("ts1CP0A0") || has("ts1CPSA0")) && fullColorEnabled) {
            halfWidth = halfDepth = 100;
        } else if (has("ts1JCXA0")) {
            halfWidth = 115;
            halfDepth = 90;
        } else if (has("ts1SW0A0")) {
            if (cbb_materialProfile1->currentText() == QLatin1String("Flexible"))
                halfWidth = halfDepth = 145;
        } else if (has("zu1DA3V0")) {
            halfWidth = dualNozzleMode ? 145 : 147.5f;
            halfDepth = dualNozzleMode ? 135 : 150;
        } else if (has("de1ZE1Z0")) {
            halfWidth = 557.5f;
            halfDepth = 235;
        }
        // The loop goes on after a match, so with several matching entries the last one's plate
        // remains.
        glwVisualizer->setBuildVolume(halfWidth, halfDepth, height);
        glwVisualizer->updateView();
    }
}
