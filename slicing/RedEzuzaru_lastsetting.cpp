// Putting a saved setting record (the last slice's, a profile's or a past
// print's) back onto the slicing panel.

#include "app/RedEzuzaru.h"
#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"

#include "app/core/ProcessState.h"
#include "history/PrintRecordCrypto.h"
#include "history/RatingDialog.h"
#include "slicing/SettingRecordReader.h"
#include "slicing/core/ProfileStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

// Loads a setting record and replays it in dependency order: printer, basic or advanced mode,
// colour printing, material lists, nozzle type and material, then the remaining fields through
// applyRecordValues. The order matters because the earlier steps refill lists and set defaults
// that the later ones overwrite with the record's own values. A printer switch has to finish
// before the rest is applied, so the load waits on printerSelectionBusy and gives up if the
// program closes. lastSlicerSetting, its path and the application counter change only after a full
// run.
const char *const colorPrinterCodes[] = {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"};

// A code counts as a colour printer when it contains one of the listed codes anywhere, so a longer
// code with a suffix matches too.
bool isColorPrinter(const QString &code)
{
    for (const char *c : colorPrinterCodes) {
        if (code.contains(QLatin1String(c)))
            return true;
    }
    return false;
}

// Selects the item with that text; no such item changes nothing.
void selectText(QComboBox *combo, const QString &text)
{
    // findText gives -1 when nothing matches. Case counts, so "pla" does not select "PLA".
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

} // namespace

QString RedEzuzaru::materialDisplayName(QString text)
{
    return ProfileStore::materialDisplayName(text);
}

QString RedEzuzaru::printRecordMaterialName(QString recordText)
{
    return ProfileStore::printRecordMaterialName(recordText);
}

// Turns a printer's display name into its model code. The first record with that name wins, and an
// unknown name gives an empty string.
QString RedEzuzaru::findPrinterValueByName(QString name)
{
    for (const PrinterModelRecord &model : printerModels) {
        if (model.PrinterName == name)
            return model.File3wModelName;
    }
    return {};
}

void RedEzuzaru::switchToRecordPrinter(const QString &modelCode)
{
    // Does nothing when the record's printer is already selected or is not among the recent
    // models; the record is then applied to the printer in place.
    if (modelCode == currentModelCode() || !recentPrinterModels().contains(modelCode))
        return;
    for (int i = 0; i < printerEntries.size(); ++i) {
        // An entry is a comma-separated line whose third field is the printer's name: "a,b,Name"
        // gives Name. Entries that are too short, nameless or for another model are passed over.
        const QStringList fields = printerEntries.at(i).split(QLatin1Char(','));
        if (fields.size() < 3 || fields.at(2).isEmpty() || findPrinterValueByName(fields.at(2)) != modelCode)
            continue;
        // The picker's change handler makes the one switch.
        if (i < cbb_SelectPrinter->count())
            cbb_SelectPrinter->setCurrentIndex(i);
        // The entry's position doubles as the picker's row, so both lists must keep the same
        // order. The search ends at the first match, even when the picker has no such row.
        return;
    }
}

// Shows the widgets of the chosen mode and stores it both in basicMode and in the saved settings,
// so it outlasts this run. It must run before applyRecordValues, which reads basicMode to decide
// how some keys are to be taken.
void RedEzuzaru::applyRecordMode(bool basic)
{
    btn_Speed->setVisible(!basic);
    btn_Retraction->setVisible(!basic);
    btn_ExtrusionRatio->setVisible(!basic);
    btn_Others->setVisible(!basic);
    // Basic mode hides the reinforcement button; advanced mode leaves its visibility as it was.
    if (basic)
        btn_Reinforcement->setVisible(false);
    for (QWidget *widget : {static_cast<QWidget *>(lbl_Quality), static_cast<QWidget *>(cbb_quality),
                            static_cast<QWidget *>(lbl_PrintType), static_cast<QWidget *>(cbb_PrintType1),
                            static_cast<QWidget *>(cbb_PrintType2)})
        widget->setVisible(basic);
    basicMode = basic;
    QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).setValue(QStringLiteral("BasicMode"), basic);
}

// An empty filePath means the last slice's record in the data folder, with no material hint. Any
// other path also yields a hint, a material name that can take precedence over the record's own
// entry further down.
void RedEzuzaru::readTheLastSlicerSetting(QString filePath, QString profileKind)
{
    Q_UNUSED(profileKind)
    QString recordPath = dataFolder + QStringLiteral("/LastSetting.txt");
    QString materialHint;
    if (!filePath.isEmpty()) {
        recordPath = filePath;
        const QString copied = ratingDialog ? ratingDialog->getCopySetting() : QString();
        // The rating's copy stands in only when that copy is what is being applied.
        if (!copied.isEmpty() && copied == filePath) {
            recordPath = copied;
            // The hint comes from the .json of the same name beside the copied .txt. The path is
            // copied first because replace changes the string it is called on.
            materialHint =
                printRecordMaterialName(decryptJson(QString(copied).replace(QStringLiteral(".txt"), QStringLiteral(".json"))));
        } else {
            const QString name = QFileInfo(filePath).fileName();
            // The file name up to " -" is taken as the material: "PLA -fine.txt" gives "PLA".
            // Without that mark the whole name, extension included, becomes the hint.
            const int cut = name.indexOf(QStringLiteral(" -"));
            materialHint = cut < 0 ? name : name.left(cut);
        }
    }

    QJsonObject record;
    // An unreadable record ends the call before the panel has been touched.
    if (!ProfileStore::readRecord(recordPath, record))
        return;
    const SettingRecordReader in(*this, record);

    if (in.has("PrinterModel")) {
        // Lowered before the switch, so that a flag left up from earlier cannot hold the wait
        // below.
        printerSelectionBusy = false;
        switchToRecordPrinter(in.text("PrinterModel"));
    }
    // Also reached by a record without a printer, which then waits for a selection already under
    // way. On a close nothing more is applied and the record is not remembered.
    if (voz::waitUntil([this] { return !printerSelectionBusy; }, nullptr, 20) == voz::WaitEnd::Closing)
        return;

    if (in.has("record_IsBasicMode"))
        applyRecordMode(in.boolean("record_IsBasicMode"));

    // Read only after the wait, so that it names the printer just switched to.
    const QString model = currentModelCode();
    if (isColorPrinter(model)) {
        // The colour click also resets the raft, its expansion and the quality choice, so it has
        // to come before applyRecordValues puts the record's own values there.
        if (in.has("record_ColorPrint"))
            in.forceSwitch(in.boolean("record_ColorPrint"), fullColorEnabled, &RedEzuzaru::on_btn_FullColor_clicked);
        const int nozzleType = in.integer("record_NozzleType");
        // The nozzle type that stands for metallic materials differs by printer: 2 on ts1MWCA0, 1
        // on the other colour printers.
        const bool metallic = model.contains(QLatin1String("ts1MWCA0")) ? nozzleType == 2 : nozzleType == 1;
        const QStringList materials =
            metallic ? QStringList{QStringLiteral("Premium Metallic PLA"), QStringLiteral("VUR Carbon Fiber")}
                     : QStringList{QStringLiteral("Anti-Bact"), QStringLiteral("Color Inkjet PLA"), QStringLiteral("PETG"),
                                   QStringLiteral("PLA"), QStringLiteral("Tough PLA")};
        // Both lists are rebuilt before the material is chosen, because record_Material may be a
        // position in them: 3 is "PLA" in the longer list, while the metallic list has only
        // positions 0 and 1.
        for (QComboBox *combo : {cbb_materialProfile1, cbb_materialGeneral}) {
            combo->clear();
            combo->addItems(materials);
        }
    }

    // Remembered before the nozzle type is set and selected again afterwards, so a change of
    // profile caused by that step does not stick. If the text is no longer in the list, the
    // selection stays as it is.
    const QString profileText = cbb_profiles->currentText();
    in.index("record_NozzleType", cbb_nozzleType);
    if (in.has("record_Material")) {
        selectText(cbb_profiles, profileText);
        // Records for this printer family hold the material as text, where the others hold a list
        // position. The hint, if there is one, replaces the text, but an empty text leaves both
        // lists alone.
        if (model.startsWith(QLatin1String("zu1DA3V0"))) {
            const QString value = in.text("record_Material");
            if (!value.isEmpty()) {
                const QString material = materialHint.isEmpty() ? value : materialHint;
                selectText(cbb_materialProfile1, material);
                selectText(cbb_materialGeneral, material);
            }
        } else {
            const int value = in.integer("record_Material");
            for (QComboBox *combo : {cbb_materialProfile1, cbb_materialGeneral}) {
                // 99 is a marker for "Other Material", not a position. Otherwise the hint is used
                // only if it agrees with the first list's item at that position; selecting by name
                // then gives the second list the same material even if its order differs. In all
                // other cases the position decides.
                if (value == 99)
                    selectText(combo, QStringLiteral("Other Material"));
                else if (!materialHint.isEmpty() && materialHint == cbb_materialProfile1->itemText(value))
                    selectText(combo, materialHint);
                else
                    SettingRecordReader::selectIndex(combo, value);
            }
        }
    }
    applyRecordValues(record);

    // Reached only when the whole record has gone through. The counter grows by one per
    // application, even when the same record is applied twice.
    lastSlicerSetting = record;
    lastSlicerSettingPath = recordPath;
    ++slicerSettingApplications;
}

// Relies on the printer, mode and material lists being settled by the caller. Where several lines
// write to the same widget, the last one whose key is present decides.
void RedEzuzaru::applyRecordValues(const QJsonObject &record)
{
    const SettingRecordReader in(*this, record);
    // Keys read as a combo position in basic mode and as a text or value in advanced mode.
    auto levelOrText = [&](const char *key, QComboBox *combo) {
        // A missing key leaves the combo as it is.
        if (!in.has(key))
            return;
        if (basicMode)
            SettingRecordReader::selectIndex(combo, in.integer(key));
        else
            selectText(combo, in.text(key));
    };

    in.index("record_NozzleDiameter", cbb_nozzelDiameter);
    in.index("record_NozzleDiameter2", cbb_nozzelDiameter2);
    // The preset goes ahead of density, shells, layer height and speed, so the record's own values
    // for those overwrite whatever choosing a preset sets.
    in.index("record_Quality", cbb_quality);
    levelOrText("record_InfillDensity", cbb_InfillDensity);
    levelOrText("record_InfillDensity2", cbb_InfillDensity_2);
    in.index("record_InfillType", cbb_InfillType);
    in.index("record_InfillType2", cbb_InfillType2);
    in.index("record_Shells", cbb_Shells);
    // Basic mode stores the layer height as a position in the combo, advanced mode as the height
    // itself.
    if (basicMode)
        in.index("record_LayerHeight", cbb_LayerHeight);
    else
        in.decimal("record_LayerHeight", lne_LayerHeight);
    in.decimal("record_FirstLayerHeight", lne_FirstLayerHeight);
    // Must follow the layer height: its change handlers empty the speed lists, refill them with
    // three or four levels and select position 1, which would wipe out a speed restored earlier.
    in.index("record_Speed", cbb_Speed);
    in.index("record_Speed2", cbb_Speed_2);
    in.value("record_TemperatureAdjust", lne_temperature_adjust);
    in.decimal("record_RetractLength_General", lne_RetractLength_general);
    in.value("record_RetractSpeed_General", lne_RetractSpeed_general);
    in.toggle("record_Ironing", ironingEnabled, &RedEzuzaru::on_btn_IroningEnable_clicked);
    in.toggle("record_Chamber", chamberEnabled, &RedEzuzaru::on_btn_chamber_clicked);
    // The cleaning wall is restored only with nozzleUseSpin1 at 2; the spin box may not exist,
    // hence the null test.
    if (nozzleUseSpin1 && nozzleUseSpin1->value() == 2)
        in.checked("record_CleaningWall", chk_cleaningWall);
    in.value("record_Ironing_Speed", lne_IroningSpeed);
    in.value("record_Ironing_WidthLine", lne_IroningLine);
    in.toggle("record_Support", supportsEnabled, &RedEzuzaru::on_btn_SupportsEnable_clicked);
    in.checked("record_SupportsBaseEnable", chk_SupportsBaseEnable);
    in.value("record_SupportsSpeed", lne_SupportSpeed);
    in.index("record_SupportType", cbb_SupportType);
    // The record's own mode is asked here rather than basicMode, since it tells how the density
    // was written: as a combo position or as a number.
    if (in.boolean("record_IsBasicMode"))
        in.index("record_DensitySupport", cbb_SupportDensity);
    else
        in.value("record_DensitySupport", lne_SupportDensity);
    in.value("record_overhangThreshold", lne_SupportsOverhangthreshold);
    in.value("record_SupportExtrusionRatio", lne_supportExtrusionRatio);
    in.value("record_SupportGap", lne_SupportsGap);
    in.value("record_SupportAngle", lne_SupportsAngle);
    in.value("record_ExtendSupports", lne_SupportsExpand);
    in.value("record_SupportSmallArea", lne_SupportSmallArea);
    // Comes after the colour switch, which turns the raft on and off with itself, so the record
    // has the last word.
    in.toggle("record_Raft", raftEnabled, &RedEzuzaru::on_btn_RaftEnable_clicked);
    in.index("record_RaftType", cbb_RaftType);
    in.value("record_RaftDensity", lne_RaftDensity);
    in.decimal("record_RaftGap", lne_RaftGapValue);
    in.value("record_RaftExtrusionRatio", lne_raftExtrusionRatio);
    in.index("record_RaftShape", cbb_RaftShape);
    in.toggle("record_Brim", brimEnabled, &RedEzuzaru::on_btn_BrimEnable_clicked);
    in.index("record_BrimWidth", cbb_Brim_Width);
    in.value("record_Nozzle1Temperature", lne_Nozzle1);
    in.value("record_Nozzle1Temperature_FirstLayer", lne_Nozzle1_FirstLayer);
    in.value("record_Nozzle2Temperature", lne_Nozzle2);
    in.value("record_Nozzle2Temperature_FirstLayer", lne_Nozzle2_FirstLayer);
    in.value("record_InfillDensity", lne_InfillDensity);
    in.value("record_InfillDensity2", lne_InfillDensity2);
    in.value("record_ShellThicknessNormal", lne_ShellThicknessNormal);
    in.value("record_ShellThicknessNormal2", lne_ShellThicknessNormal2);
    // The layer counts follow the layer height because their checks compare each count with the
    // suggestion for that height.
    in.value("record_ShellThicknessTopSurface", lne_ShellThicknessTopSurface);
    in.value("record_ShellThicknessTopSurface2", lne_ShellThicknessTopSurface2);
    in.value("record_ShellThicknessBottomSurface", lne_ShellThicknessBottomSurface);
    in.value("record_ShellThicknessBottomSurface2", lne_ShellThicknessBottomSurface2);
    // The speeds also have to follow the layer height: on ts1JP0A0 a height of 0.10 puts 45 into
    // five of these fields, and on ts1SW0A0 the small-radius speed may be reset.
    in.value("record_ShellsNormal", lne_ShellNormal);
    in.value("record_ShellsNormal2", lne_ShellNormal2);
    in.value("record_ShellsSurface", lne_ShellOuter);
    in.value("record_ShellSmallRadius", lne_ShellSmallRadius);
    in.value("record_InfillNormal", lne_InfillNormal);
    in.value("record_InfillNormal2", lne_InfillNormal2);
    in.value("record_InfillTopSurface", lne_InfillTopSurface);
    in.value("record_SolidInfill", lne_SolidInfill);
    in.value("record_BridgePrintingSpeed", lne_BridgePrintingSpeed);
    in.value("record_NonPrintingmovementSpeed", lne_NonPrintingmovementSpeed);
    in.value("record_BottomLayerSpeed", lne_BottomLayerSpeed);
    in.value("record_RetractSpeed", lne_RetractSpeed);
    in.value("record_RetractPrimeSpeed", lne_RetractPrimeSpeed);
    in.value("record_RetractSpeed2", lne_RetractSpeed2);
    in.value("record_BrimWidth_Pro", lne_Brim_Width);
    in.decimal("record_RetractLength", lne_RetractLength);
    in.decimal("record_RetractLength2", lne_RetractLength2);
    in.value("record_ActivateThrehold", lne_ActivateThrehold);
    in.decimal("record_ZAxis_Movement", lne_ZAxis_Movement);
    in.decimal("record_RestartComp", lne_RestartComp);
    in.decimal("record_RestartComp2", lne_RestartComp2);
    in.value("record_Print_bed", lne_PrintBed);
    in.checked("record_TriggeredIfZAxis", chk_TriggeredIfZAxis);
    in.checked("record_TriggeredShells", chk_TriggeredShells);
    in.value("record_ShellExtrusionRatio", lne_ShellExtrusionRatio);
    in.value("record_ShellExtrusionRatio2", lne_ShellExtrusionRatio2);
    in.value("record_InfillExtrusionRatio", lne_InfillExtrusionRatio);
    in.value("record_InfillExtrusionRatio2", lne_InfillExtrusionRatio2);
    in.value("record_GapFillRatio", lne_gapfillExtrusionRatio);
    in.checked("record_SystemFan", chk_SystemFan);
    in.checked("record_SideFan", chk_SideFan);
    in.checked("record_FanControl", chk_FanControl);
    in.checked("record_FanHeating", rb_heating);
    in.checked("record_FanCooling", rb_cooling);
    in.checked("record_Auto_Speed_chk", chk_AutoSpeed);
    in.checked("record_Heated_bed_temp", chk_PrintBed);
    // Writes the same field as record_Print_bed above, so this key prevails when a record has
    // both.
    in.value("record_Heated_bed_temperature", lne_PrintBed);
    in.checked("record_Heated_bed_temp_FirstLayer", chk_PrintBed_FirstLayer);
    in.value("record_Heated_bed_temperature_FirstLayer", lne_PrintBed_FirstLayer);
    in.value("record_Heated_bed_temperature_SpecificLayer", sb_PrintBedTempChangeLayer);
    in.index("record_SupportExtruder", cbb_SupportExtruder);
    in.decimal("record_DetailThreshold", lne_DetailThreshold);
    in.toggle("record_AvoidCrossing", avoidCrossingEnabled, &RedEzuzaru::on_btn_AvoidCrossing_clicked);
    in.checked("record_BridgeDetect", chk_bridgeDetect);
    in.value("record_BridgeDetectRatio", lne_bridgeExtrusionRatio);
    in.checked("record_PreHeating", chk_preheating);
    // Shares its field with record_GapFillRatio above and, being later, prevails over it.
    in.value("record_GapInfillRatio", lne_gapfillExtrusionRatio);
    in.checked("record_LightWeight", chk_lightweight1);
    in.decimal("record_Insets", lne_insets1);
    in.decimal("record_InsetsHole", lne_insets_hole);
    in.index("record_ColorQuality", cbb_ColorQuality);
    in.index("record_SeamCornerPreference", cbb_Seam_Corner_Preference);
    in.decimal("record_InfillLineWidth", lne_infillLineWidth);
    in.decimal("record_ShellLineWidth", lne_shellLineWidth);
    in.decimal("record_TopBottomLineWidth", lne_topBottomLineWidth);
    in.value("record_InitialLineWidthRatio", lne_initialLineWidthRatio);
    in.index("record_PrintSequence", cbb_printSequence);
    in.value("record_InsetDistanceOfColorInkjet", lne_InsetDistanceOfColorInkjet);
    in.decimal("record_ColorInkjetThickness", lne_colorInkjetThickness);
    in.value("record_AdjustInkjetCapacityC", lne_adjustInkjetCapacityC);
    in.value("record_AdjustInkjetCapacityM", lne_adjustInkjetCapacityM);
    in.value("record_AdjustInkjetCapacityY", lne_adjustInkjetCapacityY);
    in.value("record_AdjustInkjetCapacityK", lne_adjustInkjetCapacityK);
    in.checked("record_ResizeCleaningWall", chk_resizeCleaningWall);
    in.value("record_CleanWallSize", lne_cleanWallSize);
    in.checked("record_AccelerationSpeed", chk_accelerationSpeed);
    in.value("record_PerimeterAcceleration", lne_perimeter_acceleration);
    in.value("record_ExternalPerimeterAcceleration", lne_external_perimeter_acceleration);
    in.value("record_InfillAcceleration", lne_infill_acceleration);
    in.checked("record_PrintbedCompensation", chk_printbedCompensation);
    in.checked("record_AdjustJunction", chk_adjust_junction);
}
