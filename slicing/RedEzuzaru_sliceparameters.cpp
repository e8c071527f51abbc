// The slice-parameter file: the settings panel turned into the record the
// printer-control library translates for the slicing engine, with the setting
// record of the last slice, its rating copy and the optional slice note.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/SliceParameterRecord.h"
#include "slicing/core/BasicSlicePresets.h"
#include "slicing/core/ModelCodeRules.h"
#include "slicing/core/SliceParameterFile.h"
#include "slicing/core/VurLogWriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

namespace spf = SliceParameterFile;

} // namespace

// Captures the panel before anything else runs, so the parameter file reflects the settings at the
// moment of the call. A failed write is only logged, and the slice note is still attempted.
void RedEzuzaru::RunCSliceNew()
{
    const SliceParameterRecord r = sliceParameters();
    hideFanInformationLabels();

    // The setting record of this slice, and its copy for the print's rating,
    // written once per print record.
    const QString lastSetting = dataFolder + QStringLiteral("/LastSetting.txt");
    writeSettingRecord(lastSetting);
    // QFile::copy does not replace an existing file, so a second slice under the same record name
    // keeps the first copy. It also creates no folders, so RatePrinting has to exist already.
    QFile::copy(lastSetting, dataFolder + QStringLiteral("/RatePrinting/") + printRecordName + QStringLiteral(".txt"));

    if (!SliceParameterFile::write(dataFolder + QStringLiteral("/slicePara.txt"), r.object()))
        qWarning() << "RedEzuzaru::RunCSliceNew() : slicePara.txt cannot be written";

    writeSliceNote();
}

// Builds the record in one pass over the panel. Advanced settings go in early and basic presets
// late, with the shared keys around them. Some keys are set more than once, such as PermeterSpeed
// and adjustJunction, so moving a block can change which value ends up in the file.
SliceParameterRecord RedEzuzaru::sliceParameters()
{
    const QString &model = currentModelCode();
    const QString nozzleDiameter = cbb_nozzelDiameter->currentText();
    const QString material = cbb_materialProfile1->currentText();
    SliceParameterRecord r;
    SliceParameterValues values;
    using V = SliceParameterValues;

    // The basic page's presets are worked out up front; nothing is written yet.
    if (basicMode)
        BasicSlicePresets::fill(basicPresetChoices(), values);
    // Chosen here for both modes but written much later as DensityOfSupports, after the
    // mode-specific blocks.
    const QString supportDensity = basicMode ? values[V::SupportDensity] : spf::percent(lne_SupportDensity->text());
    // Shared by both modes, each of which runs it just before setting LayerHeight. It adds nothing
    // unless the check box is ticked.
    const auto writeDynamicResolution = [&] {
        if (!chk_DynamicResolution->isChecked())
            return;
        r.set("VariableLayerHeightDynamic", QStringLiteral("1"));
        // A substring match, so "Tough PLA" and "Color Inkjet PLA" also count as PLA here, unlike
        // in the exact material comparisons further down.
        const bool fineTable = currentModelHas("ts1MW0C0")
            && (material.contains(QLatin1String("PLA")) || material.contains(QLatin1String("Anti-Bact")));
        r.set("VariableLayerHeightDynamicArgs",
              fineTable ? QStringLiteral("0.06,0.12,0.01") : QStringLiteral("0.08,0.2,0.02"));
    };

    if (!basicMode) {
        writeDynamicResolution();
        r.set("LayerHeight", spf::layerHeightText(lne_LayerHeight->text(), model));
        r.setShown("ShellThicknessNormal", lne_ShellThicknessNormal);
        r.setShown("ShellThicknessTopPart", lne_ShellThicknessTopSurface);
        r.setShown("ShellThicknessBottomPart", lne_ShellThicknessBottomSurface);
        r.setShownPercent("Infill3DDensity", lne_InfillDensity);
        r.setShown("InfillExpand", lne_InfillOverlap);
        // The normal shell field guards both keys, although the second takes its value from the
        // support speed field. The model tested here gets a constant 30 instead.
        if (!lne_ShellNormal->text().isEmpty()) {
            r.set("PermeterSpeed", lne_ShellNormal->text());
            r.set("ShellSpeedNormal", currentModelHas("ts1MWCA0") ? QStringLiteral("30") : lne_SupportSpeed->text());
        }
        r.setShown("ShellSpeedOuter", lne_ShellOuter);
        r.setShown("ShellSpeedSmallRadius", lne_ShellSmallRadius);
        r.setShown("InfillSpeedNormal", lne_InfillNormal);
        r.setShown("InfillSpeedTopPart", lne_InfillTopSurface);
        r.setShown("InfillSpeedBottomPart", lne_SolidInfill);
        r.setShown("BottomLayerSpeed", lne_BottomLayerSpeed);
        r.setShown("BridgeSpeed", lne_BridgePrintingSpeed);
        r.setShown("ExtruderMoveSpeed", lne_NonPrintingmovementSpeed);
        r.setShown("RetractSpeed", lne_RetractSpeed);
        r.setShown("UnretractSpeed", lne_RetractPrimeSpeed);
        r.setShown("RetractLength", lne_RetractLength);
        r.setShown("ActivateThreshold", lne_ActivateThrehold);
        // Uses the same field as ZAxisMovement below, so the two keys carry the same distance when
        // the box is ticked.
        if (chk_ZAxis_PrintedPart_Movement->isChecked()) {
            r.set("TravelWithZaxisRising", QStringLiteral("1"));
            r.set("TravelWithZaxisRisingDistances", lne_ZAxis_Movement->text());
        }
        r.setShown("ZAxisMovement", lne_ZAxis_Movement);
        r.setShown("ExtraFilamentAfterTravel", lne_RestartComp);
        r.setShownPercent("ShellExtrusionRatio", lne_ShellExtrusionRatio);
        r.setShownPercent("InfillExtrusionRatio", lne_InfillExtrusionRatio);
        r.setShownPercent("ExtrusionMultiplierTopInfill", lne_InfillTopSurfaceExtrusionRatio);
        r.setShownPercent("ExtrusionMultiplierSolidInfill", lne_SolidInfillExtrusionRatio);

        r.setFlag("TriggeredIfZAxisChange", triggeredIfZAxisEnabled);
        r.setFlag("TriggeredIfChangeShells", triggeredShellsEnabled);
        const int reinforcement = cbb_ReinforcementType->currentIndex();
        // The range test also rejects -1, the index of a combo box with no selection. With "5"
        // normal layers, index 1 and "2" reinforcement layers, the value is "5,1,1,2".
        if (chk_ReinforcementEnable->isChecked() && reinforcement >= 0 && reinforcement <= 2)
            r.set("ChangeNozzleByLayers", lne_NormalLayersByNozzle1->text() + QStringLiteral(",1,")
                                              + QString::number(reinforcement) + QLatin1Char(',')
                                              + lne_ReinforcementLayers->text());
        r.setFlag("AvoidCrossing", avoidCrossingEnabled);
        if (material == QLatin1String("ABS") || material == QLatin1String("Flexible"))
            r.set("MinPrintSpeed", QStringLiteral("10"));
        r.set("NozzleTemperature", lne_Nozzle1->text());
        r.set("NozzleFirst_layer_temperature1", lne_Nozzle1_FirstLayer->text());

        // Writes the speed keys a second time through the half variants, so it has to follow the
        // full-value pass above. UnretractSpeed, the retract length and the extrusion ratios are
        // not repeated and keep their first values.
        if (currentModelHas("ts1MW0A0") || currentModelHas("ts1MX0A0")) {
            if (!lne_ShellNormal->text().isEmpty()) {
                r.set("PermeterSpeed", spf::half(lne_ShellNormal->text()));
                r.set("ShellSpeedNormal", spf::half(lne_SupportSpeed->text()));
            }
            r.setShownHalf("ShellSpeedOuter", lne_ShellOuter);
            r.setShownHalf("ShellSpeedSmallRadius", lne_ShellSmallRadius);
            r.setShownHalf("InfillSpeedNormal", lne_InfillNormal);
            r.setShownHalf("InfillSpeedTopPart", lne_InfillTopSurface);
            r.setShownHalf("InfillSpeedBottomPart", lne_SolidInfill);
            r.setShownHalf("BottomLayerSpeed", lne_BottomLayerSpeed);
            r.setShownHalf("BridgeSpeed", lne_BridgePrintingSpeed);
            r.setShownHalf("ExtruderMoveSpeed", lne_NonPrintingmovementSpeed);
            r.setShownHalf("RetractSpeed", lne_RetractSpeed);
        } else if (currentModelHas("VorevozJR10")) {
            // For this model the retract speed is the one value that goes through the half
            // variant.
            r.setShownHalf("RetractSpeed", lne_RetractSpeed);
        }
    }

    // Speed automation and the thin-wall set of "ts1MW0C0".
    bool thinWallSet = basicMode;
    // Basic mode takes the thin-wall set unconditionally, while advanced mode takes it only with
    // automatic speed on. The model test below still applies to both.
    if (!basicMode) {
        r.setFlag("AutoSpeed", autoSpeedingEnabled);
        thinWallSet = autoSpeedingEnabled;
    }
    if (thinWallSet && currentModelHas("ts1MW0C0")) {
        static const QStringList slowMaterials{QStringLiteral("PLA"), QStringLiteral("Anti-Bact"),
                                               QStringLiteral("Tough PLA"), QStringLiteral("Color Inkjet PLA")};
        r.set("SlowdownBelowLayerTime", QStringLiteral("15"));
        // The list is compared by full name, so a new slow material has to be added exactly as the
        // combo box shows it. Without dynamic resolution the value is 10 even for listed
        // materials. This also replaces a MinPrintSpeed set in the advanced block.
        r.set("MinPrintSpeed", chk_DynamicResolution->isChecked() && slowMaterials.contains(material)
                                   ? QStringLiteral("5") : QStringLiteral("10"));
        r.set("AreaThresholdJunctionPosition", QStringLiteral("40000"));
        r.set("ThinWalls", QStringLiteral("2"));
        const double lineWidth = lne_shellLineWidth->text().toDouble();
        // A width of 0.4 gives an offset of 0.6 / 0.4 = 1.5 and a minimum width of 0.35. An empty
        // or unreadable field converts to 0, and the test keeps that from becoming a division by
        // zero.
        r.set("ThinWallsOffset", spf::shortest(lineWidth == 0 ? 0 : 0.6 / lineWidth));
        r.set("ThinWallsMinExtrusionWidth", spf::shortest(lineWidth - 0.05));
    }

    // Basic mode has not put its layer height in the record yet, so it is taken from the presets.
    // Advanced mode reads it back from the record, so this has to stay after the advanced block.
    if (isColourModel(model))
        fillColourScratchValues(values, basicMode ? values[V::LayerHeight] : r.value("LayerHeight"));

    // Identity and material.
    r.set("PrinterModel", model);
    r.set("NozzleDiameter", nozzleDiameter);
    r.set("NozzleType", sliceNozzleType());
    r.set("Material", material);
    r.set("Quality", tr("Normal"));

    // Adhesion, ironing and supports.
    r.setFlag("Raft", raftEnabled);
    r.setFlag("Brim", brimEnabled);
    if (brimEnabled)
        r.set("BrimWidth", basicMode ? cbb_Brim_Width->currentText() : lne_Brim_Width->text().trimmed());
    // With dual nozzle mode on, the key is left out altogether instead of being written as off.
    if (!dualNozzleMode)
        r.setFlag("Ironing", ironingEnabled);
    if (ironingEnabled) {
        r.set("Ironing_Speed", lne_IroningSpeed->text().trimmed());
        r.set("Ironing_Line", lne_IroningLine->text().trimmed());
    }
    r.setFlag("Support", supportsEnabled);
    // One enabled structure of the three is enough to require this key.
    if (supportsEnabled || raftEnabled || brimEnabled)
        r.set("ExtruderForSupportStructure", QStringLiteral("1"));
    // The widgets to read are passed in, so the helper is not tied to this particular set of
    // support controls.
    if (supportsEnabled)
        writeSupportKeys(r, {cbb_SupportType, lne_SupportsOverhangthreshold, lne_SupportsGap, lne_SupportsAngle,
                             lne_SupportsExpand, lne_supportExtrusionRatio, lne_SupportSmallArea,
                             chk_SupportsBaseEnable});
    if (raftEnabled) {
        r.set("zOffsetForRaft", lne_RaftGapValue->text().trimmed());
        // Index 0 gives "0" and anything else gives "1", including -1 for an empty selection.
        r.set("raft_type", cbb_RaftType->currentIndex() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        r.set("RaftDensity", spf::percent(lne_RaftDensity->text()));
        r.set("ExtrusionMultiplierRaft", spf::percent(lne_raftExtrusionRatio->text()));
        r.set("raft_expand", lne_RaftExpand->text());
    }

    r.set("FileSource", tempModelPath);
    r.set("SaveTo", dataFolder + QStringLiteral("/1.3w"));
    r.set("ExecutePath", QString());

    const QString infill = spf::infillType(cbb_InfillType->currentIndex(), lightweightEnabled);
    // An empty result means there is no key for this choice. The notes further down read
    // InfillType back from the record, so this has to come before them.
    if (!infill.isEmpty())
        r.set("InfillType", infill);

    // The presets computed at the top enter the record only here, after fillColourScratchValues
    // has been given the same set for colour models.
    if (basicMode) {
        r.setIfNotEmpty("ShellSpeedSmallRadius", values[V::SmallRadiusSpeed]);
        r.set("Infill3DDensity", values[V::InfillDensity]);
        r.set("ShellThicknessNormal", values[V::ShellCount]);
        writeDynamicResolution();
        r.set("LayerHeight", values[V::LayerHeight]);
        r.set("PermeterSpeed", values[V::PerimeterSpeed]);
        r.set("InfillSpeedNormal", values[V::InfillSpeed]);
        r.set("ShellSpeedNormal", values[V::ShellSpeed]);
        r.set("BridgeSpeed", BasicSlicePresets::bridgeSpeed(model));
        r.set("BottomLayerSpeed", BasicSlicePresets::bottomLayerSpeed(model, fullColorEnabled));
        r.set("RetractLength", values[V::RetractLength]);
        r.set("RetractSpeed", values[V::RetractSpeed]);
        r.setIfNotEmpty("ExtrusionMultiplier", values[V::ExtrusionMultiplier]);
        // An empty thickness leaves out the top key, and with it the bottom one. The model tested
        // below uses the same figure for both surfaces.
        if (!values[V::TopThickness].isEmpty()) {
            r.set("ShellThicknessTopPart", values[V::TopThickness]);
            if (currentModelHas("ts1MWCA0"))
                r.set("ShellThicknessBottomPart", values[V::TopThickness]);
        }
    } else {
        r.set("is_pro", QStringLiteral("1"));
    }
    r.set("DensityOfSupports", supportDensity);

    if (chk_bridgeDetect->isChecked()) {
        r.set("BridgeDetect", QStringLiteral("1"));
        r.set("BridgeFlowRatio", spf::percent(lne_bridgeExtrusionRatio->text()));
    }
    if (!lne_FirstLayerHeight->text().isEmpty())
        r.set("FirstLayerHeight", lne_FirstLayerHeight->text().trimmed());
    // Tied to the fourth entry of the quality list, so reordering that list would move this key to
    // another quality.
    if (cbb_quality->currentIndex() == 3)
        r.set("NoInfillOverHang", QStringLiteral("1"));

    // Needs a colour model as well as the full colour switch, whereas the scratch values were
    // filled for the model alone.
    if (isColourModel(model) && fullColorEnabled)
        writeColourInkjetKeys(r, values);
    // These scratch values come last so that a filled one takes the place of an earlier setting,
    // such as ThinWalls from the thin-wall set or ExtruderMoveSpeed from the advanced block. An
    // empty one leaves the earlier setting in place.
    r.setIfNotEmpty("ThinWalls", values[V::ThinWalls]);
    r.setIfNotEmpty("BedSize", values[V::BedSize]);
    r.setIfNotEmpty("PrintCenter", values[V::PrintCenter]);
    r.setIfNotEmpty("FineTuneTemperature", values[V::TemperatureFineTune]);
    r.setIfNotEmpty("ExtruderMoveSpeed", values[V::TravelSpeed]);

    r.set("print_time", QStringLiteral("1"));
    r.set("slice_z", modelZOffsetText());
    if (fullColorEnabled && modelCodeContainsAny(model, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0"}))
        r.set("multi_color_inkjet_around", QStringLiteral("1"));

    if (!basicMode) {
        r.set("InfillExtrusionWidth", lne_infillLineWidth->text());
        r.set("PerimeterExtrusionWidth", lne_shellLineWidth->text());
        r.set("TopInfillExtrusionWidth", lne_topBottomLineWidth->text());
        // The ratio is a percentage: a line width of 0.4 with a ratio of 120 gives 0.48. Text that
        // is not a number counts as 0.
        r.set("FirstLayerExtrusionWidth", spf::shortest(lne_topBottomLineWidth->text().toDouble()
                                                        * lne_initialLineWidthRatio->text().toDouble() / 100.0));
    }
    r.set("DetailThreshold", lne_DetailThreshold->text());
    r.set("Inset", lne_insets1->text());
    r.set("Inset_hole", lne_insets_hole->text());
    if (basicMode) {
        r.set("ExtrusionMultiplierGapfill", QStringLiteral("1"));
    } else {
        r.set("RandomizeStart", QString::number(cbb_Seam_Corner_Preference->currentIndex()));
        r.set("ExtrusionMultiplierGapfill", spf::percent(lne_gapfillExtrusionRatio->text()));
    }
    if (material == QLatin1String("ABS") || material == QLatin1String("Flexible"))
        r.set("adjustJunction", QStringLiteral("0"));
    // Placed after the material rule so that on this model the check box decides, even for ABS or
    // Flexible.
    if (currentModelHas("ts1MW0C0"))
        r.setFlag("adjustJunction", chk_adjust_junction->isChecked());
    if (currentModelHas("ts1JCXA0")) {
        // Each command ends with its own line break, which keeps the two lines of a value apart.
        r.set("system_fan", QStringLiteral("M106 P3 S1\nM106 P4 S1\n"));
        r.set("system_hotfan", QStringLiteral("M192 S1\nM84     ; disable motors\n"));
    }

    if (currentModelHas("vo1VE7D0")) {
        // The mode goes in as its number, and the infill type is read back from the record so that
        // the note agrees with the key.
        r.set("notes", QStringLiteral("; control_mode = ") + QString::number(printingMode)
                           + QStringLiteral("\n; nozzle_use = 1\n; infill_type = ") + r.value("InfillType")
                           + QLatin1Char('\n'));
    } else {
        QString notes = QStringLiteral("\n; infill_type = ") + r.value("InfillType") + QLatin1Char('\n');
        // RandomizeStart is set only in advanced mode, so the line is left out in basic mode,
        // where there would be nothing to report.
        if (!basicMode)
            notes += QStringLiteral("; Seam_Corner_Preference = ") + r.value("RandomizeStart") + QLatin1Char('\n');
        if (fullColorEnabled && modelCodeContainsAny(model, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0"}))
            notes += colourInkjetNoteLines();
        r.set("notes", notes);
    }
    r.set("CallFromAPP", QStringLiteral("VOZazaro V%1").arg(QStringLiteral("2.1.2") + QLatin1Char('_') + QStringLiteral("2V15777")));
    return r;
}

// The note is optional, and an already existing note file is what turns it on. If there is none,
// the method returns without creating one.
void RedEzuzaru::writeSliceNote()
{
    VurLogWriter note;
    if (!VurLogWriter::noteFileExists(dataFolder + QStringLiteral("/xpyljfxdt.wzqplus")))
        return;
    qDebug() << "RedEzuzaru::RunCSliceNew() : Start write printer state detail...";
    note.createNote(QStringLiteral("xpyljfxdt.wzqplus"), dataFolder);
    // The position in this array is also the index into note.keys(), so a new value has to be
    // placed to match its key, and the key list needs at least nine entries.
    const QString values[] = {currentPrinter.PrinterName,          currentModelCode(),
                              cbb_nozzleType->currentText(),       cbb_nozzleType2->currentText(),
                              cbb_nozzelDiameter->currentText(),   cbb_nozzelDiameter2->currentText(),
                              cbb_quality->currentText(),          cbb_materialProfile1->currentText(),
                              cbb_materialProfile2->currentText()};
    // The note ends with the quality, after both filaments.
    const int order[] = {0, 1, 2, 3, 4, 5, 7, 8, 6};
    for (int i : order)
        note.writeNoteLine(note.keys().at(i), values[i]);
    // Closed only after the last line has been written, as the loop above writes through the same
    // open note.
    note.closeNote();
    qDebug() << "RedEzuzaru::RunCSliceNew() : End write printer state detail!!!";
}

// Gathers the inputs of the basic presets into one plain structure, so that
// BasicSlicePresets::fill can work without access to the panel. It is a snapshot, and later
// changes to the widgets do not reach it.
BasicSlicePresets::Choices RedEzuzaru::basicPresetChoices()
{
    BasicSlicePresets::Choices c;
    c.modelCode = currentModelCode();
    c.material = cbb_materialProfile1->currentText();
    c.material2 = cbb_materialProfile2->currentText();
    c.nozzleDiameter = cbb_nozzelDiameter->currentText();
    c.printSpeedAdvanced = currentPrinter.PrintSpeedAdvanced;
    c.perimeterSpeedAdd = currentPrinter.PerimeterSpeedAdd;
    c.colorInkjet = fullColorEnabled;
    c.shellMode = shellMode;
    // The choices travel as list positions, not as texts, so the order of entries in these combo
    // boxes has to match what the presets expect. An empty combo box gives -1.
    c.supportDensityIndex = cbb_SupportDensity->currentIndex();
    c.infillDensityIndex = cbb_InfillDensity->currentIndex();
    c.shellsIndex = cbb_Shells->currentIndex();
    c.layerHeightIndex = cbb_LayerHeight->currentIndex();
    c.speedIndex = cbb_Speed->currentIndex();
    // Taken from the general retract fields, not from lne_RetractLength and lne_RetractSpeed,
    // which the advanced block reads.
    c.panelRetractLength = lne_RetractLength_general->text();
    c.panelRetractSpeed = lne_RetractSpeed_general->text();
    c.panelTemperatureAdjust = lne_temperature_adjust->text();
    return c;
}
