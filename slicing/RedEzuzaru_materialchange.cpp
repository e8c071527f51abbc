// A material chosen for nozzle 1 or nozzle 2 puts the defaults of the
// printer model, material, nozzle and panel form into the panel. The values
// come from the widget-free default tables; the widgets' own handlers run as
// each value lands, nested inside these slots.

#include "app/RedEzuzaru.h"
#include "slicing/core/ModelCodeRules.h"

#include "app/core/ProcessState.h"
#include "printer/PrinterInfo.h"
#include "slicing/ShellLayerRules.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/core/PanelDefaults.h"

using paneldefaults::PanelWrite;
using paneldefaults::WriteKind;

namespace {

using modelcodes::startsWithAny;

void setBoxRange(QSpinBox *box, int minimum, int maximum, const QString &tip)
{
    box->setMaximum(maximum);
    box->setMinimum(minimum);
    box->setToolTip(tip);
}

} // namespace

QWidget *RedEzuzaru::panelWidget(const QString &name)
{
    auto it = panelWidgetCache.find(name);
    if (it != panelWidgetCache.end() && it.value())
        return it.value();
    QWidget *w = findChild<QWidget *>(name);
    panelWidgetCache.insert(name, w);
    return w;
}

void RedEzuzaru::applyPanelWrites(const QVector<PanelWrite> &writes)
{
    for (const PanelWrite &w : writes) {
        if (w.kind == WriteKind::SwitchOn || w.kind == WriteKind::SwitchOff) {
            const bool on = w.kind == WriteKind::SwitchOn;
            if (w.widget == QLatin1String("chamber"))
                forceFlagSwitch(chamberEnabled, on, &RedEzuzaru::on_btn_chamber_clicked);
            else if (w.widget == QLatin1String("brim"))
                forceFlagSwitch(brimEnabled, on, &RedEzuzaru::on_btn_BrimEnable_clicked);
            else if (w.widget == QLatin1String("raft"))
                forceFlagSwitch(raftEnabled, on, &RedEzuzaru::on_btn_RaftEnable_clicked);
            else if (w.widget == QLatin1String("avoidCrossing"))
                forceFlagSwitch(avoidCrossingEnabled, on, &RedEzuzaru::on_btn_AvoidCrossing_clicked);
            continue;
        }
        QWidget *widget = panelWidget(w.widget);
        if (!widget) {
            qWarning() << Q_FUNC_INFO << __LINE__ << "no panel widget" << w.widget;
            continue;
        }
        auto *spin = qobject_cast<QSpinBox *>(widget);
        auto *dspin = qobject_cast<QDoubleSpinBox *>(widget);
        auto *combo = qobject_cast<QComboBox *>(widget);
        switch (w.kind) {
        case WriteKind::Value:
            if (spin)
                spin->setValue(qRound(w.value.toDouble()));
            else if (dspin)
                dspin->setValue(w.value.toDouble());
            break;
        case WriteKind::Minimum:
            if (spin)
                spin->setMinimum(qRound(w.value.toDouble()));
            else if (dspin)
                dspin->setMinimum(w.value.toDouble());
            break;
        case WriteKind::Maximum:
            if (spin)
                spin->setMaximum(qRound(w.value.toDouble()));
            else if (dspin)
                dspin->setMaximum(w.value.toDouble());
            break;
        case WriteKind::ToolTip:
            widget->setToolTip(w.value.toString());
            break;
        case WriteKind::ToolTipTable: {
            const QStringList parts = w.value.toStringList();
            widget->setToolTip(buildToolTipTable(tr(parts.value(0).toUtf8().constData())) + parts.value(1));
            break;
        }
        case WriteKind::Items:
            if (combo) {
                combo->clear();
                combo->addItems(w.value.toStringList());
            }
            break;
        case WriteKind::Index:
            if (combo)
                combo->setCurrentIndex(w.value.toInt());
            break;
        case WriteKind::Text:
            if (combo)
                combo->setCurrentText(w.value.toString());
            break;
        case WriteKind::Enabled:
            widget->setEnabled(w.value.toBool());
            break;
        case WriteKind::Checked:
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                button->setChecked(w.value.toBool());
            break;
        case WriteKind::Shown:
            widget->setVisible(w.value.toBool());
            break;
        default:
            break;
        }
    }
}

void RedEzuzaru::plainShellLayerTips(QSpinBox *top, QSpinBox *bottom)
{
    const QString tip = QStringLiteral("0~20 ") + tr("layers");
    for (QSpinBox *box : {top, bottom}) {
        box->setStyleSheet(shelllayers::layersStyle());
        box->setToolTip(tip);
    }
}

void RedEzuzaru::on_cbb_materialProfile1_currentIndexChanged(const QString &arg1)
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    const QString code = currentModelCode();
    const bool fpe = code.contains(QLatin1String("ts1FPEA0"));
    const bool jcxAdvanced = code.contains(QLatin1String("ts1JCXA0")) && !basicMode;

    // Common reset of values no material keeps.
    chk_printbedCompensation->setChecked(false);
    chk_accelerationSpeed->setChecked(true);
    lne_LayerHeight->setValue(0.2);
    lne_ShellThicknessNormal->setValue(2);
    lne_SideFan_value->setValue(50);
    lne_infillLineWidth->setValue(0.4);
    lne_topBottomLineWidth->setValue(0.35);
    lne_shellLineWidth->setValue(0.35);
    lne_initialLineWidthRatio->setValue(120);
    cbb_printSequence->setCurrentIndex(0);
    lne_InsetDistanceOfColorInkjet->setValue(4);
    for (QSpinBox *box : {lne_adjustInkjetCapacityC, lne_adjustInkjetCapacityM, lne_adjustInkjetCapacityY,
                          lne_adjustInkjetCapacityK})
        box->setValue(100);
    lne_cleanWallSize->setValue(35);
    chk_resizeCleaningWall->setChecked(false);
    lne_cleanWallSize->setEnabled(false);
    lne_perimeter_acceleration->setValue(1000);
    lne_external_perimeter_acceleration->setValue(500);
    lne_infill_acceleration->setValue(3000);
    lne_SupportsGap->setValue(2);

    // Layer-height mode: dynamic resolution only on ts1FPEA0, and not for
    // the materials that need a fixed layer.
    if (fpe) {
        const bool fixedLayer = textIsOneOf(cbb_materialProfile1->currentText(), {"TPU", "PP GF30", "PC", "PAHT CF15"});
        chk_DynamicResolution->setChecked(!fixedLayer);
        for (QWidget *wdg : {static_cast<QWidget *>(lne_LayerHeight), static_cast<QWidget *>(cbb_LayerHeight),
                             static_cast<QWidget *>(lne_FirstLayerHeight)})
            wdg->setEnabled(fixedLayer);
        setBoxRange(lne_PrintBed, 10, 110, QStringLiteral("10~110 \u00b0C"));
        setBoxRange(lne_PrintBed_FirstLayer, 10, 110, QStringLiteral("10~110 \u00b0C"));
        const bool first = cbb_nozzleType->currentIndex() == 0;
        const QString nozzleTip = first ? QStringLiteral("190~260 \u00b0C") : QStringLiteral("250~300 \u00b0C");
        setBoxRange(lne_Nozzle1, first ? 190 : 250, first ? 260 : 300, nozzleTip);
        setBoxRange(lne_Nozzle1_FirstLayer, first ? 190 : 250, first ? 260 : 300, nozzleTip);
        lne_LayerHeight->setToolTip(QStringLiteral("0.05~0.4 mm"));
        lne_LayerHeight->setMinimum(0.05);
        lne_LayerHeight->setMaximum(0.4);
        lne_LayerHeight->setSingleStep(0.05);
        lne_FirstLayerHeight->setSingleStep(0.05);
        lne_FirstLayerHeight->setToolTip(QStringLiteral("0.2~0.35 mm"));
        lne_FirstLayerHeight->setMaximum(0.35);
        lne_FirstLayerHeight->setMinimum(0.2);
    } else {
        chk_DynamicResolution->setChecked(false);
        lne_LayerHeight->setEnabled(true);
        cbb_LayerHeight->setEnabled(true);
        lne_FirstLayerHeight->setEnabled(true);
    }

    // Colour-ink line width.
    QString triple;
    if (code.contains(QLatin1String("ts1MWCA0")))
        triple = QStringLiteral("4,20,0");
    else if (code.contains(QLatin1String("ts1JCXA0")))
        triple = QStringLiteral("4,24,0");
    else
        triple = getInkType() == QLatin1String("90") ? QStringLiteral("4,24,0") : QStringLiteral("8,18,0");
    lne_colorInkjetThickness->setValue(lineWidthFromTriple(triple));

    if (fpe)
        chk_adjust_junction->setChecked(true);
    lne_ShellThicknessTopSurface->setValue(3);
    lne_ShellThicknessBottomSurface->setValue(3);
    if (jcxAdvanced)
        lne_ShellThicknessBottomSurface->setValue(5);

    // Speed limits.
    if (code.contains(QLatin1String("ts1SW0A0"))) {
        lne_ShellSmallRadius->setToolTip(QStringLiteral("5~300 mm/s"));
        lne_ShellSmallRadius->setMinimum(5);
    }
    lne_NonPrintingmovementSpeed->setMinimum(5);
    const bool zu = code.contains(QLatin1String("zu1DA3V0"));
    lne_NonPrintingmovementSpeed->setToolTip(
        buildToolTipTable(tr("The moving speed of the nozzle without extruding. If the speed is too fast, the printer "
                             "may vibrate. If the speed is too slow, the print may become stringy."))
        + (zu ? QStringLiteral("\r\n 5~300 mm/s") : QStringLiteral("\r\n 5~250 mm/s")));
    lne_NonPrintingmovementSpeed->setMaximum(zu ? 300 : 250);

    cbb_Brim_Width->setCurrentIndex(5);
    lne_Brim_Width->setValue(10);
    lne_InfillDensity->setValue(10);
    if (!modelCodeContainsAny(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
        lbl_SystemFan->hide();
        btn_SystemFan->hide();
    }

    lne_DetailThreshold->setValue(0.01);
    lne_ZAxis_Movement->setValue(0);
    lne_RestartComp->setValue(0);
    lne_ShellExtrusionRatio->setValue(100);
    lne_InfillExtrusionRatio->setValue(100);
    lne_gapfillExtrusionRatio->setValue(100);
    lne_insets1->setValue(0);
    sb_PrintBedTempChangeLayer->setValue(2);
    chk_TriggeredIfZAxis->setChecked(true);
    chk_TriggeredShells->setChecked(!isTwoNozzleModel(code));

    // Retraction by model.
    const QString material1 = cbb_materialProfile1->currentText();
    if (modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0", "vo1VE7D0", "de1ZE1Z0"})) {
        lne_RetractLength_general->setValue(6.0);
        lne_RetractSpeed_general->setValue(30);
    } else if (code.contains(QLatin1String("ts1JCXA0"))) {
        int speed = 15;
        double length = material1 == QLatin1String("PETG") ? 4.0 : 6.0;
        if (textIsOneOf(material1, {"Premium Metallic PLA", "VUR Carbon Fiber"})) {
            if (!basicMode)
                forceFlagSwitch(raftEnabled, true, &RedEzuzaru::on_btn_RaftEnable_clicked);
            const bool carbon = material1 == QLatin1String("VUR Carbon Fiber");
            speed = carbon ? 20 : 15;
            length = carbon ? 8.0 : 7.0;
        }
        for (QSpinBox *box : {lne_RetractSpeed_general, lne_RetractSpeed, lne_RetractPrimeSpeed})
            box->setValue(speed);
        lne_RetractLength_general->setValue(length);
        lne_RetractLength->setValue(length);
    } else if (code.contains(QLatin1String("ts1MWCA0"))) {
        lne_RetractLength_general->setValue(5.5);
        lne_RetractSpeed_general->setValue(30);
    }

    forceFlagSwitch(chamberEnabled, false, &RedEzuzaru::on_btn_chamber_clicked);
    applyMaterialDefaultsB();
    applyMaterialDefaultsA();

    chk_AutoSpeed->setChecked(false);
    lne_IroningLine->setValue(100);
    lne_IroningSpeed->setValue(5);
    chk_cleaningWall->setChecked(false);
    chk_lightweight1->setChecked(false);
    chk_lightweight2->setChecked(false);
    dualModuleUseNozzleRefresh();
    if (zu || fpe)
        chk_AutoSpeed->setChecked(false);
    forceFlagSwitch(avoidCrossingEnabled, fpe, &RedEzuzaru::on_btn_AvoidCrossing_clicked);

    cbb_Speed->setEnabled(true);
    cbb_Speed->setCurrentIndex(1);
    if (fpe)
        cbb_nozzelDiameter->setCurrentText(modelCodeContainsAny(arg1, {"PC", "PAHT CF15", "PET CF15"}) ? QStringLiteral("0.6")
                                                                                       : QStringLiteral("0.4"));
    lne_shellLineWidth->setValue(0.35);
    lne_topBottomLineWidth->setValue(0.35);
    forceFlagSwitch(brimEnabled, false, &RedEzuzaru::on_btn_BrimEnable_clicked);
    chk_printbedCompensation->setChecked(false);

    // The material's own defaults.
    paneldefaults::MaterialContext context;
    context.material = arg1;
    context.modelCode = code;
    context.basicMode = basicMode;
    context.nozzleType = cbb_nozzleType->currentText();
    context.diameter = cbb_nozzelDiameter->currentText();
    context.fullColor = fullColorEnabled;
    context.layerHeight = lne_LayerHeight->value();
    applyPanelWrites(paneldefaults::nozzle1MaterialWrites(context));

    // Fans by model.
    chk_SystemFan->setChecked(false);
    chk_SideFan->setChecked(false);
    if (modelCodeContainsAny(code, {"ts1JPXA0", "ts1JPXC0"})) {
        const bool hot = modelCodeContainsAny(arg1, {"ABS", "TPU", "PC", "PP GF30"});
        chk_SystemFan->setChecked(!hot);
        chk_SideFan->setChecked(!hot);
        btn_SideFan->setEnabled(!hot);
        if (hot) {
            lbl_SideFan->hide();
            btn_SideFan->hide();
        }
    } else if (modelCodeContainsAny(code, {"ts1JPXB0", "ts1JPXD0"})) {
        chk_SystemFan->setChecked(true);
        chk_SideFan->setChecked(true);
    } else if (fpe) {
        chk_FanControl->setChecked(true);
        rb_heating->setAutoExclusive(true);
        rb_cooling->setAutoExclusive(true);
        const bool heating = modelCodeContainsAny(arg1, {"ABS", "Nylon", "PC", "PP GF30", "Metal 316L", "PAHT CF15", "PET CF15"});
        chk_SystemFan->setChecked(!heating);
        chk_SideFan->setChecked(!heating);
        btn_SideFan->setEnabled(!heating);
        rb_heating->setChecked(heating);
        rb_cooling->setChecked(!heating);
        chk_SupportsBaseEnable->setChecked(!textIsOneOf(arg1, {"Nylon", "PP GF30", "PC", "PAHT CF15", "PET CF15", "TPU"}));
    }

    // Support and raft extrusion of nozzle 1.
    if (cbb_SupportExtruder->currentIndex() == 0) {
        if (modelCodeContainsAny(code, {"ts1CP0A0", "ts1CPSA0"})) {
            if (arg1.contains(QLatin1String("VUR Carbon Fiber"))) {
                lne_supportExtrusionRatio->setValue(80);
                lne_raftExtrusionRatio->setValue(80);
            }
        } else {
            lne_supportExtrusionRatio->setValue(fpe && arg1.contains(QLatin1String("Metal 316L")) ? 70 : 100);
            lne_raftExtrusionRatio->setValue(100);
        }
    }
    if (jcxAdvanced)
        lne_ShellThicknessBottomSurface->setValue(5);

    // Quality list.
    cbb_quality->clear();
    cbb_quality->addItem(tr("Draft"));
    cbb_quality->addItem(tr("Normal"));
    if (modelCodeContainsAny(code, {"ts1CPSA0", "ts1CP0A0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"})) {
        cbb_quality->addItem(tr("High-detailed"));
        if (!(fullColorEnabled && arg1.contains(QLatin1String("Color Inkjet PLA"))))
            cbb_quality->addItem(tr("Hollow mode"));
    } else {
        if (!(zu && dualNozzleMode))
            cbb_quality->addItem(tr("High-detailed"));
        cbb_quality->addItem(tr("Hollow mode"));
    }
    cbb_quality->setCurrentIndex(1);
    cbb_Seam_Corner_Preference->setCurrentIndex(0);

    applyNozzle1DiameterList(arg1);

    if (fpe) {
        const QString layerTip = buildToolTipTable(tr("The height of each printing layer. The higher the print "
                                                      "thickness, the faster the printing speed and the lower the "
                                                      "fineness."));
        const QString firstTip = buildToolTipTable(tr("The print height of the first layer. Usually it is higher than "
                                                      "the print thickness, so the object can better attach to the "
                                                      "print bed platform."));
        if (arg1.contains(QLatin1String("PC")) || arg1.contains(QLatin1String("PP GF30"))) {
            const bool pc = arg1.contains(QLatin1String("PC"));
            const QString range = pc ? QStringLiteral("\r\n 0.1~0.4 mm") : QStringLiteral("\r\n 0.2~0.4 mm");
            if (!pc) {
                cbb_LayerHeight->clear();
                cbb_LayerHeight->addItems({QStringLiteral("0.2"), QStringLiteral("0.3"), QStringLiteral("0.4")});
                cbb_LayerHeight->setCurrentText(QStringLiteral("0.2"));
                cbb_LayerHeight->setToolTip(layerTip + range);
            }
            lne_LayerHeight->setMaximum(0.4);
            lne_LayerHeight->setMinimum(pc ? 0.1 : 0.2);
            lne_LayerHeight->setToolTip(layerTip + range);
            lne_FirstLayerHeight->setMaximum(0.4);
            lne_FirstLayerHeight->setMinimum(0.2);
            lne_FirstLayerHeight->setToolTip(firstTip + QStringLiteral("\r\n 0.2~0.4 mm"));
        }
    }
    updateLayerHeightRange(arg1);

    if (textIsOneOf(arg1, {"ABS", "PLA", "Tough PLA", "Anti-Bact"})) {
        onShellThicknessTopSurfaceTextChanged(lne_ShellThicknessTopSurface->value());
        onShellThicknessBottomSurfaceTextChanged(lne_ShellThicknessBottomSurface->value());
    } else {
        plainShellLayerTips(lne_ShellThicknessTopSurface, lne_ShellThicknessBottomSurface);
    }
    if (modelCodeContainsAny(code, {"ts1SW0A0", "zu1DA3V0"}))
        checkIfObjectIsOutofBounds();
    if (jcxAdvanced) {
        lne_BridgePrintingSpeed->setValue(20);
        lne_BottomLayerSpeed->setValue(10);
        lne_RaftGapValue->setValue(0.35);
        if (cbb_materialProfile1->currentText() == QLatin1String("Premium Metallic PLA"))
            cbb_SupportType->setCurrentIndex(2);
        lne_bridgeExtrusionRatio->setValue(90);
        on_chk_bridgeDetect_toggled(false);
    }
}

// The nozzle-diameter choices the model offers for the material; every
// change of the list runs the diameter handler.
void RedEzuzaru::applyNozzle1DiameterList(const QString &material)
{
    const QString code = currentModelCode();
    auto refill = [this](QComboBox *combo, const QStringList &items, int index) {
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(index);
    };
    const QStringList only04{QStringLiteral("0.4")};
    cbb_nozzelDiameter->setEnabled(true);
    if (!currentPrinter.NozzleDiameterSetting) {
        cbb_nozzelDiameter->clear();
        cbb_nozzelDiameter->addItems(only04);
        cbb_nozzelDiameter->setEnabled(false);
        cbb_nozzelDiameter->setCurrentIndex(0);
        return;
    }
    refill(cbb_nozzelDiameter, {QStringLiteral("0.3"), QStringLiteral("0.4")}, 1);
    cbb_nozzelDiameter->setEnabled(true);
    if (modelCodeContainsAny(code, {"ts1SW0A0", "zu1DA3V0"})) {
        refill(cbb_nozzelDiameter, only04, 0);
        if (code.contains(QLatin1String("ts1SW0A0")) && basicMode
            && cbb_materialProfile1->currentText() == QLatin1String("PETG")) {
            lne_RetractSpeed_general->setValue(25);
            lne_RetractLength_general->setValue(4.0);
        }
        const QString flexible = QStringLiteral("Flexible");
        if (cbb_materialGeneral->currentText() == flexible || cbb_materialProfile1->currentText() == flexible
            || cbb_materialProfile2->currentText() == flexible)
            refill(cbb_nozzelDiameter, only04, 0);
    } else if (code.contains(QLatin1String("ts1JPWA0"))) {
        refill(cbb_nozzelDiameter, only04, 0);
        cbb_nozzelDiameter->setEnabled(false);
    } else if (modelCodeContainsAny(code, {"vo1VE7D0", "de1ZE1Z0"})) {
        const QStringList two{QStringLiteral("0.4"), QStringLiteral("0.8")};
        const bool hardened1 = cbb_nozzleType->currentText() == QLatin1String("Hardened Steel");
        refill(cbb_nozzelDiameter, hardened1 ? two : only04, 0);
        if (!hardened1)
            cbb_nozzelDiameter->setEnabled(false);
        applyNozzle2DiameterList();
    } else if (code.contains(QLatin1String("ts1FPEA0"))) {
        refill(cbb_nozzelDiameter, {QStringLiteral("0.6"), QStringLiteral("0.4")}, 1);
        cbb_nozzelDiameter->setVisible(true);
        cbb_nozzelDiameter->setEnabled(false);
        cbb_nozzelDiameter->setCurrentIndex(1);
        cbb_nozzelDiameter->setCurrentText(cbb_nozzleType->currentIndex() == 1 ? QStringLiteral("0.6")
                                                                               : QStringLiteral("0.4"));
    } else {
        cbb_nozzelDiameter->clear();
        cbb_nozzelDiameter->addItems({QStringLiteral("0.3"), QStringLiteral("0.4")});
        cbb_nozzelDiameter->setVisible(true);
        const bool roGroup = modelCodeContainsAny(code, {"ro1RE0R0", "do1VE0D0"});
        if (material.contains(QLatin1String("PETG"))) {
            cbb_nozzelDiameter->setEnabled(code.contains(QLatin1String("ro1RE0R0")));
            cbb_nozzelDiameter->setCurrentIndex(1);
        } else {
            cbb_nozzelDiameter->setEnabled(true);
            if (roGroup) {
                cbb_Speed->setCurrentIndex(1);
                const bool fine = qFuzzyCompare(printerInfo->nozzles[0].diameter, 0.3);
                cbb_LayerHeight->setCurrentIndex(fine ? 1 : 2);
                cbb_nozzelDiameter->setCurrentIndex(fine ? 0 : 1);
            } else {
                cbb_nozzelDiameter->setCurrentIndex(1);
            }
        }
    }
}

// Nozzle 2's diameter choices, which only the large two-module printers
// offer: 0.8 mm besides 0.4 mm for a hardened-steel nozzle.
void RedEzuzaru::applyNozzle2DiameterList()
{
    if (!currentPrinter.NozzleDiameterSetting || !modelCodeContainsAny(currentModelCode(), {"vo1VE7D0", "de1ZE1Z0"}))
        return;
    const bool hardened = cbb_nozzleType2->currentText() == QLatin1String("Hardened Steel");
    cbb_nozzelDiameter2->clear();
    cbb_nozzelDiameter2->addItems(hardened ? QStringList{QStringLiteral("0.4"), QStringLiteral("0.8")}
                                           : QStringList{QStringLiteral("0.4")});
    cbb_nozzelDiameter2->setCurrentIndex(0);
    if (!hardened)
        cbb_nozzelDiameter2->setEnabled(false);
}

void RedEzuzaru::on_cbb_materialProfile2_currentIndexChanged(const QString &arg1)
{
    if (defaultHandlersHeld())
        return;
    ++defaultHandlerRuns;
    cbb_Speed_2->setEnabled(true);
    cbb_Speed_2->setCurrentIndex(1);
    applyPanelWrites(paneldefaults::nozzle2MaterialWrites(arg1, currentModelCode(), lne_LayerHeight->value(),
                                                          lne_PrintBed->value(),
                                                          cbb_SupportExtruder->currentIndex()));
    if (textIsOneOf(arg1, {"ABS", "PLA", "Tough PLA", "Anti-Bact"})) {
        onShellThicknessTopSurface2TextChanged(lne_ShellThicknessTopSurface2->value());
        onShellThicknessBottomSurface2TextChanged(lne_ShellThicknessBottomSurface2->value());
    } else {
        plainShellLayerTips(lne_ShellThicknessTopSurface2, lne_ShellThicknessBottomSurface2);
    }
}
