// Machine-specific keys of the professional writer: fan, chamber and bed
// G-code, plate sizes and print centres, cleaning walls, the idle nozzle's
// preheating, the motion settings of the open-filament model, and the
// nozzle-2 record.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "scene/ObjectContainer.h"
#include "scene/Shape.h"
#include "slicing/SliceParameterRecord.h"
#include "slicing/core/ModelCodeRules.h"
#include "slicing/core/SliceParameterFile.h"
#include "view/openGLWidget.h"

namespace {

namespace spf = SliceParameterFile;

QString fans(bool on, const char *whenOn, const char *whenOff)
{
    return QLatin1String(on ? whenOn : whenOff);
}

} // namespace

void RedEzuzaru::hideFanInformationLabels()
{
    for (QWidget *label : {static_cast<QWidget *>(lbl_SystemFanValue_Pro), static_cast<QWidget *>(lbl_SystemFan_Pro),
                           static_cast<QWidget *>(lbl_SystemFanTitle), static_cast<QWidget *>(lbl_SystemFanValue),
                           static_cast<QWidget *>(lbl_SideFanValue_Pro), static_cast<QWidget *>(lbl_SideFan_Pro),
                           static_cast<QWidget *>(lbl_SideFanTitle), static_cast<QWidget *>(lbl_SideFanValue),
                           static_cast<QWidget *>(lbl_SideFanSpeedTitle_Pro),
                           static_cast<QWidget *>(lbl_SideFanSpeedValue_Pro),
                           static_cast<QWidget *>(lbl_SideFanHeightTitle_Pro),
                           static_cast<QWidget *>(lbl_SideFanHeightValue_Pro),
                           static_cast<QWidget *>(lbl_SideFanLayerTitle_Pro),
                           static_cast<QWidget *>(lbl_SideFanLayerValue_Pro)})
        label->hide();
}

void RedEzuzaru::writeMachineGcodeAndPlates(SliceParameterRecord &r, SliceParameterRecord &r2)
{
    const QString m1 = cbb_materialProfile1->currentText();
    const QString m2 = cbb_materialProfile2->currentText();
    hideFanInformationLabels();
    auto showSystemFanLabels = [this] {
        for (QWidget *label : {static_cast<QWidget *>(lbl_SystemFanValue_Pro), static_cast<QWidget *>(lbl_SystemFan_Pro),
                               static_cast<QWidget *>(lbl_SystemFanTitle), static_cast<QWidget *>(lbl_SystemFanValue)})
            label->show();
    };
    const QString closing = QStringLiteral("M192 S0\nM84     ; disable motors\n");

    if (currentModelHas("ts1SW0A0")) {
        if (m1 == QLatin1String("ABS")) {
            r.set("system_fan", QStringLiteral("M192 S198\nM106 P3 S0\nM106 P4 S0\n"));
            r.set("system_hotfan", closing);
        } else if (m1 == QLatin1String("Other Material")) {
            r.set("system_fan", fans(chk_SystemFan->isChecked(), "M106 P3 S1\nM106 P4 S1\n", "M106 P3 S0\nM106 P4 S0\n"));
            showSystemFanLabels();
        } else {
            r.set("system_fan", QStringLiteral("M106 P3 S1\nM106 P4 S1\n"));
        }
        const bool flexible = m1 == QLatin1String("Flexible");
        r.set("BedSize", flexible ? QStringLiteral("290,290") : QStringLiteral("300,300"));
        r.set("PrintCenter", flexible ? QStringLiteral("145,145") : QStringLiteral("150,150"));
    } else if (modelCodeContainsAny(currentModelCode(), {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"})) {
        r.set("FrontGcode", fans(chk_SideFan->isChecked(), "M192 S198\nM106 P1 S1\n", "M192 S198\nM106 P1 S0\n")
                                + fans(chk_SystemFan->isChecked(), "M106 P3 S1\nM106 P4 S1\n", "M106 P3 S0\nM106 P4 S0\n"));
        r.set("system_hotfan", closing);
        showSystemFanLabels();
        for (QWidget *label : {static_cast<QWidget *>(lbl_SideFanValue_Pro), static_cast<QWidget *>(lbl_SideFan_Pro),
                               static_cast<QWidget *>(lbl_SideFanTitle), static_cast<QWidget *>(lbl_SideFanValue)})
            label->show();
    } else if (currentModelHas("ts1FPEA0")) {
        QString front, layerSnippet;
        if (rb_heating->isChecked()) {
            front = m1 == QLatin1String("PC") || m1 == QLatin1String("PP GF30")
                ? QStringLiteral("M961 P1000\nM192 S200\n") : QStringLiteral("M192 S60\n");
        } else if (rb_cooling->isChecked()) {
            layerSnippet = QStringLiteral("M106 P5 S%1\n").arg(lne_SideFan_value->text().toInt() * 255 / 100);
        }
        lbl_FanControl_Pro->show();
        lbl_FanControlValue_Pro->show();
        r.set("system_hotfan", closing);
        if (!layerSnippet.isEmpty()) {
            r.set("LayerGcodeID", lne_SideFanLayer_value->text());
            r.set("LayerGcode", layerSnippet);
        }
        r.set("HeatingSequence", QStringLiteral("3"));
        if (chk_printbedCompensation->isChecked())
            r.set("G29", QStringLiteral("1"));
        r.set("FrontGcode", front);
    } else if (currentModelHas("ts1JA0A0")) {
        r.set("FrontGcode", m1 == QLatin1String("ABS")
                                ? QStringLiteral("M192 S198\nM106 P1 S0\nM106 P3 S0\nM106 P4 S0\n")
                                : QStringLiteral("M192 S198\nM106 P1 S1\nM106 P3 S1\nM106 P4 S1\n"));
        r.set("system_hotfan", closing);
    } else if (modelCodeContainsAny(currentModelCode(), {"vo1VE7D0", "de1ZE1Z0"})) {
        r.set("FrontGcode", fans(chk_SideFan->isChecked(), "M192 S198\nM106 P5 S1\nM106 P6 S1\n", "M106 P5 S0\nM106 P6 S0\n")
                                + fans(chk_WarmFan->isChecked(), "M192 S70\nM106 P9 S1\nM106 P10 S1\n",
                                       "M192 S70\nM106 P9 S0\nM106 P10 S0\n")
                                + QStringLiteral("M106 P3 S1\nM106 P4 S1\n"));
        r.set("system_hotfan", closing);
    }

    // Chamber and fans of zu1DA3V0.
    lbl_ChamberValue_Pro->hide();
    lbl_ChamberTitle_Pro->hide();
    if (currentModelHas("zu1DA3V0")) {
        QString front;
        if (chamberEnabled) {
            lbl_ChamberValue_Pro->show();
            lbl_ChamberTitle_Pro->show();
            front = m1 == QLatin1String("PC") ? QStringLiteral("M103 S60\n") : QStringLiteral("M103 S70\n");
        }
        const bool abs1 = m1 == QLatin1String("ABS"), abs2 = m2 == QLatin1String("ABS");
        const bool nylon1 = m1 == QLatin1String("Nylon"), nylon2 = m2 == QLatin1String("Nylon");
        const char *line = "M106 P3 S1\nM106 P4 S1\nM106 P5 S1\nM106 P6 S1\n";
        if ((abs1 || nylon1) && (abs2 || nylon2))
            line = "M106 P3 S0\nM106 P4 S0\nM106 P5 S0\nM106 P6 S0\n";
        else if (abs1)
            line = "M106 P3 S0\nM106 P4 S0\nM106 P5 S0\nM106 P6 S1\n";
        else if (abs2)
            line = "M106 P3 S0\nM106 P4 S0\nM106 P5 S1\nM106 P6 S0\n";
        else if (nylon1)
            line = "M106 P3 S0\nM106 P4 S0\nM106 P5 S0\nM106 P6 S1\n";
        else if (nylon2)
            line = "M106 P3 S0\nM106 P4 S0\nM106 P5 S1\nM106 P6 S0\n";
        else if (m1 == QLatin1String("PC"))
            line = "M106 P3 S0\nM106 P4 S0\nM106 P5 S0\nM106 P6 S0\n";
        r.set("FrontGcode", front + QLatin1String(line));

        // The plate: are all objects and the support on one nozzle?
        if (dualNozzleMode || printingMode == 3) {
            const std::vector<Shape *> objects = objectPreview->container().objects();
            g_singleNozzleInUse = true;
            const int reference = objects.empty() ? 0 : objects.front()->nozzleIndex;
            for (Shape *shape : objects) {
                if (shape->nozzleIndex != reference) {
                    g_singleNozzleInUse = false;
                    if (nozzleUseSpin1 && nozzleUseSpin1->value() != 2)
                        nozzleUseSpin1->setValue(2);
                    break;
                }
            }
            if (g_singleNozzleInUse && (supportsEnabled || brimEnabled || raftEnabled)) {
                const int extruder = cbb_SupportExtruder->currentIndex();
                if ((reference == 0 && extruder == 1) || (reference == 1 && extruder == 0))
                    g_singleNozzleInUse = false;
            }
        }
        if (dualNozzleMode) {
            r.set("ThinWalls", QStringLiteral("0"));
            r.set("BedSize", QStringLiteral("290,270"));
            r.set("PrintCenter", QStringLiteral("145,135"));
            if (!g_singleNozzleInUse)
                r.set("skirtMove", QStringLiteral("-40,0,40,0"));
        } else {
            r.set("ThinWalls", QStringLiteral("1"));
            r.set("BedSize", QStringLiteral("295,300"));
            r.set("PrintCenter", QStringLiteral("147.5,150"));
        }
    }

    // The two large models.
    auto both = [&r, &r2](const char *key, const char *value) {
        r.set(key, QLatin1String(value));
        r2.set(key, QLatin1String(value));
    };
    if (currentModelHas("vo1VE7D0")) {
        both("BedSize", "800,450");
        if (printingMode >= 1 && printingMode <= 4) {
            both("PrintCenter", "400,225");
            r.set("skirtSwap", QStringLiteral("1"));
        } else if (printingMode == 5) {
            both("PrintCenter", "350,240");
        }
    } else if (currentModelHas("de1ZE1Z0")) {
        both("BedSize", "1115,470");
        if (printingMode == 1 || printingMode == 2 || printingMode == 4) {
            both("PrintCenter", "557.5,235");
            r.set("skirtSwap", QStringLiteral("1"));
        } else if (printingMode == 3) {
            r.set("BedSize", QStringLiteral("850,470"));
            both("PrintCenter", "540,235");
            r.set("skirtSwap", QStringLiteral("1"));
        }
    }

    // Cleaning walls of synchronous printing.
    if (modelCodeContainsAny(currentModelCode(), {"vo1VE7D0", "de1ZE1Z0"}) && printingMode == 4) {
        if (chk_cleaningWall_1->isChecked()) {
            r.set("DUOWall", QStringLiteral("-4,%1,%2,-4,%1,%2")
                                 .arg(spf::shortest(lne_wallPositionX_1->value()), spf::shortest(lne_wallPositionY_1->value())));
            if (lne_wallHeight_1->value() == 50)
                r.set("DuoWallLength", QStringLiteral("50,50,50,50"));
        }
        if (chk_cleaningWall_2->isChecked()) {
            r2.set("DUOWall", QStringLiteral("-3,%1,%2,-3,%1,%2")
                                  .arg(spf::shortest(lne_wallPositionX_2->value()), spf::shortest(lne_wallPositionY_2->value())));
            if (lne_wallHeight_2->value() == 50)
                r2.set("DuoWallLength", QStringLiteral("50,50,50,50"));
        }
    }
}

void RedEzuzaru::writeDualCleaningWalls(SliceParameterRecord &r)
{
    if (!dualNozzleMode)
        return;
    if (!cleaningWallEnabled) {
        r.set("PreHeatingTravel", QStringLiteral("50,0"));
        return;
    }
    int code = cleaningWallIndex + 1;
    if (code == 3)
        code = 4;
    else if (code == 4)
        code = 3;
    double x = lne_wallPositionX->value();
    if (currentModelHas("zu1DA3V0"))
        x += 50;
    else if (currentModelHas("de1ZE1Z0"))
        x += 115;
    const double y = lne_wallPositionY->value();
    r.set("DUOWall", QStringLiteral("-%1,%2,%3,-%1,%2,%3").arg(code).arg(spf::shortest(x), spf::shortest(y)));
    if (lne_wallHeight->value() == 50)
        r.set("DuoWallLength", QStringLiteral("50,50,50,50"));
    r.set("ExtrusionWall", QStringLiteral("1.0,1.1"));
    if (currentModelHas("zu1DA3V0"))
        r.set("PreHeatingTravel", spf::shortest(lne_wallPositionX->value() + 70) + QLatin1Char(',')
                                      + spf::shortest(lne_wallPositionY->value() + 20));
}

void RedEzuzaru::writePreheating(SliceParameterRecord &r, const QString &m1, const QString &m2,
                                 const QString &diameter1)
{
    if (g_singleNozzleInUse || printingMode == 2)
        return;
    auto bounds = [](const QString &material, int &start, int &final) {
        start = 180;
        final = 160;
        if (material == QLatin1String("ABS")) {
            start = 210;
            final = 180;
        } else if (material == QLatin1String("PETG")) {
            start = 190;
        }
    };
    int s1, e1, s2, e2;
    bounds(m1, s1, e1);
    bounds(m2, s2, e2);
    // The table always follows this slice's nozzle, never an earlier one's.
    loadNozzleTemp(diameter1 == QLatin1String("0.8") ? 1 : 0);
    const QVector<int> times1 = getPreheatingTime(s1, lne_Nozzle1->text().toInt(), e1);
    const QVector<int> times2 = getPreheatingTime(s2, lne_Nozzle2->text().toInt(), e2);
    if (chk_preheating->isChecked()) {
        if (times1.size() < 3 || times2.size() < 3)
            return;
        r.set("PreHeatingTemp", QStringLiteral("%1,%2,%3,%4,%5,%6")
                                    .arg(s1).arg(lne_Nozzle1->text()).arg(e1).arg(s2).arg(lne_Nozzle2->text()).arg(e2));
        r.set("PreHeatingTime", QStringLiteral("%1,%2,%3,%4,%5,%6")
                                    .arg(times1[0]).arg(times1[1]).arg(times1[2])
                                    .arg(times2[0]).arg(times2[1]).arg(times2[2]));
    } else if (currentModelHas("zu1DA3V0")) {
        r.set("PreHeatingTemp", QStringLiteral("160,160,160,160,160,160"));
        r.set("PreHeatingTime", QStringLiteral("0,0,0,0,0,0"));
    }
}

void RedEzuzaru::writeMotionSettings(SliceParameterRecord &r)
{
    const bool own = chk_accelerationSpeed->isChecked();
    r.set("PerimeterAcceleration", own ? lne_perimeter_acceleration->text() : QStringLiteral("1000"));
    r.set("ExternalPerimeterAcceleration", own ? lne_external_perimeter_acceleration->text() : QStringLiteral("500"));
    r.set("InfillAcceleration", own ? lne_infill_acceleration->text() : QStringLiteral("3000"));
    r.set("TravelAcceleration", QStringLiteral("3000"));
    r.set("BridgeAcceleration", QStringLiteral("500"));
    r.set("GapFillAcceleration", QStringLiteral("500"));
    r.set("GapFillSpeed", lne_ShellNormal->text());
    r.setFlag("adjustJunction", chk_adjust_junction->isChecked());
    r.set("LoopClipping", QStringLiteral("0"));
    r.set("ThinWalls", QStringLiteral("2"));
    const double width = lne_shellLineWidth->text().toDouble();
    r.set("ThinWallsOffset", spf::shortest(width == 0 ? 0 : 0.6 / width));
    r.set("ThinWallsMinExtrusionWidth", spf::shortest(width - 0.05));
    r.set("Inset_hole", lne_insets_hole->text());
    r.set("AreaThresholdJunctionPosition", QStringLiteral("40000"));
    r.set("InfillFirst", QString::number(cbb_printSequence->currentIndex()));
}

void RedEzuzaru::writeNozzle2Record(const SliceParameterRecord &r, SliceParameterRecord &r2,
                                    const QString &supportDensity2)
{
    r2.set("ActivateThreshold", lne_ActivateThrehold_2->text());
    r2.setFlag("AvoidCrossing", avoidCrossingEnabled2);
    if (autoSpeedingEnabled2) {
        r2.set("AutoSpeed", QStringLiteral("1"));
        if (currentPrinter.PerimeterSpeedAdd)
            r2.set("SlowdownBelowLayerTime", QStringLiteral("15"));
    } else {
        r2.set("AutoSpeed", QStringLiteral("0"));
    }
    r2.set("BedTemperature", lne_PrintBed->text());
    r2.set("First_layer_bed_temperature", lne_PrintBed_FirstLayer->text());
    r2.setShown("BottomLayerSpeed", lne_BottomLayerSpeed_2);
    r2.setShown("ExtruderMoveSpeed", lne_NonPrintingmovementSpeed_2);
    r2.setShown("RetractSpeed", lne_RetractSpeed2);
    r2.setShown("RetractLength", lne_RetractLength2);
    r2.setShown("ExtraFilamentAfterTravel", lne_RestartComp2);
    r2.setShown("ZAxisMovement", lne_ZAxis_Movement_2);
    r2.setShown("BridgeSpeed", lne_BridgePrintingSpeed_2);
    if (chk_bridgeDetect_2->isChecked()) {
        r2.set("BridgeDetect", QStringLiteral("1"));
        r2.set("BridgeFlowRatio", spf::percent(lne_bridgeExtrusionRatio_2->text()));
    }
    r2.setFlag("Brim", brimEnabled2);
    if (brimEnabled2)
        r2.set("BrimWidth", lne_Brim_Width_2->text().trimmed());
    r2.set("PrinterModel", currentModelCode());
    r2.set("is_pro", QStringLiteral("1"));
    r2.set("DetailThreshold", lne_DetailThreshold_2->text());
    r2.set("DensityOfSupports", supportDensity2);
    r2.setShownPercent("ShellExtrusionRatio", lne_ShellExtrusionRatio2);
    r2.setShownPercent("InfillExtrusionRatio", lne_InfillExtrusionRatio2);
    r2.set("ExtrusionMultiplierGapfill", spf::percent(lne_gapfillExtrusionRatio2->text()));
    for (const char *key : {"FileSource", "SaveTo", "ExecutePath", "print_time", "CallFromAPP"})
        r2.set(key, r.value(key));
    r2.set("OF_M108", QStringLiteral("M108\n"));
    if (!lne_FirstLayerHeight->text().isEmpty())
        r2.set("FirstLayerHeight", lne_FirstLayerHeight->text().trimmed());
    r2.set("Infill3DDensity", spf::percent(lne_InfillDensity2->text()));
    r2.set("InfillSpeedBottomPart", lne_SolidInfill2->text());
    r2.set("InfillSpeedNormal", lne_InfillNormal2->text());
    r2.set("InfillSpeedTopPart", lne_InfillTopSurface2->text());
    static const char *const types[] = {"0", "1", "2", "4", "3", "5"};
    const int type = cbb_InfillType2->currentIndex();
    if (type >= 0 && type <= 5)
        r2.set("InfillType", QLatin1String(types[type]));
    r2.setFlag("Ironing", ironingEnabled2);
    if (ironingEnabled2) {
        r2.set("Ironing_Speed", lne_IroningSpeed_2->text().trimmed());
        r2.set("Ironing_Line", lne_IroningLine_2->text().trimmed());
    }
    r2.set("Material", cbb_materialProfile2->currentText());
    r2.set("NozzleDiameter", cbb_nozzelDiameter2->currentText());
    r2.set("NozzleTemperature", lne_Nozzle2->text());
    r2.set("NozzleFirst_layer_temperature1", lne_Nozzle2_FirstLayer->text());
    r2.set("NozzleType", nozzleTypeToCode());
    if (!lne_ShellNormal2->text().isEmpty()) {
        r2.set("PermeterSpeed", lne_ShellNormal2->text());
        r2.set("ShellSpeedNormal", lne_ShellNormal2->text());
    }
    r2.setShown("ShellSpeedOuter", lne_ShellOuter2);
    r2.setShown("ShellSpeedSmallRadius", lne_ShellSmallRadius2);
    r2.setShown("ShellThicknessBottomPart", lne_ShellThicknessBottomSurface2);
    r2.setShown("ShellThicknessNormal", lne_ShellThicknessNormal2);
    r2.setShown("ShellThicknessTopPart", lne_ShellThicknessTopSurface2);
    r2.setFlag("Raft", raftEnabled2);
    r2.setFlag("Support", supportsEnabled2);
    if (supportsEnabled2 || raftEnabled2)
        r2.set("ExtruderForSupportStructure", QStringLiteral("1"));
    if (supportsEnabled2)
        writeSupportKeys(r2, {cbb_SupportType_2, lne_SupportsOverhangthreshold_2, lne_SupportsGap_2,
                              lne_SupportsAngle_2, lne_SupportsExpand_2, lne_supportExtrusionRatio_2, nullptr,
                              chk_SupportsBaseEnable_2});
    if (raftEnabled2) {
        r2.set("zOffsetForRaft", lne_RaftGapValue_2->text().trimmed());
        r2.set("raft_type", cbb_RaftType_2->currentIndex() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        r2.set("raft_density", lne_RaftDensity_2->text());
    }
    r2.setFlag("TriggeredIfChangeShells", triggeredShellsEnabled2);
    r2.setFlag("TriggeredIfZAxisChange", triggeredIfZAxisEnabled2);
    if (printingMode == 4)
        modelExtentsMode = 2;
    r2.set("slice_z", modelZOffsetText());
    r2.set("Inset", lne_insets2->text());
}
