// Applying a profile chosen for one nozzle of a two-nozzle printer: its own
// values onto that nozzle, the shared values from a reference profile, and
// the question which profile is the reference when the two disagree; and a
// nozzle-2 profile applied on its own.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "slicing/ProfilesDialog.h"
#include "slicing/SettingRecordReader.h"
#include "slicing/core/ProfileComparison.h"
#include "slicing/core/ProfileStore.h"

#include <QFileInfo>

namespace {

// "record_Material" holds the material's text on some models and its
// position in the list (99 for "Other Material") on the others.
void selectRecordMaterial(QComboBox *combo, const QJsonValue &value)
{
    const QString other = QStringLiteral("Other Material");
    QString text;
    if (value.isDouble()) {
        // A number that is not whole reads as 0, so 2.5 selects row 0 while 3 selects row 3. The
        // value 99 is not a row and goes on to the search by text.
        const int index = value.toInt();
        if (index != 99) {
            SettingRecordReader::selectIndex(combo, index);
            return;
        }
        text = other;
    } else {
        // A value that is not a string, such as null, gives an empty text and so ends up at "Other
        // Material" too.
        text = value.toString();
        if (text.isEmpty())
            text = other;
    }
    // A material this list does not offer leaves the current selection in place.
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

QString profileCaption(const QString &path)
{
    return ProfileStore::profileName(QFileInfo(path).fileName());
}

} // namespace

// Puts a whole nozzle-2 record onto the nozzle-2 widgets, shared settings included, without a
// reference profile or a question. An unreadable record leaves the panel as it was.
void RedEzuzaru::readProfile2Setting(QString path)
{
    QJsonObject record;
    if (!ProfileStore::readRecord(path, record))
        return;
    const SettingRecordReader in(*this, record);

    if (in.has("record_Material"))
        selectRecordMaterial(cbb_materialProfile2, record.value(QStringLiteral("record_Material")));
    // The same key means two things: in basic mode it is a position in the density list, otherwise
    // a figure for the edit field. The panel's present mode decides, not the mode the record was
    // saved in.
    if (in.has("record_InfillDensity")) {
        if (basicMode)
            in.index("record_InfillDensity", cbb_InfillDensity_2);
        else
            in.value("record_InfillDensity", lne_InfillDensity2);
    }
    in.index("record_InfillType", cbb_InfillType2);
    in.index("record_Shells", cbb_Shells_2);
    in.index("record_Speed", cbb_Speed_2);
    in.value("record_TemperatureAdjust", lne_temperature_adjust_2);
    in.decimal("record_RetractLength_General", lne_RetractLength_general_2);
    in.value("record_RetractSpeed_General", lne_RetractSpeed_general_2);
    in.value("record_InfillDensity", lne_InfillDensity2);
    in.value("record_ShellThicknessNormal", lne_ShellThicknessNormal2);
    in.value("record_ShellThicknessTopSurface", lne_ShellThicknessTopSurface2);
    in.value("record_ShellThicknessBottomSurface", lne_ShellThicknessBottomSurface2);
    in.value("record_ShellThicknessNormal", lne_ShellThicknessNormal2);
    in.value("record_ShellsNormal", lne_ShellNormal2);
    in.value("record_ShellsSurface", lne_ShellOuter2);
    in.value("record_ShellSmallRadius", lne_ShellSmallRadius2);
    in.value("record_InfillNormal", lne_InfillNormal2);
    in.value("record_InfillTopSurface", lne_InfillTopSurface2);
    in.value("record_SolidInfill", lne_SolidInfill2);
    in.value("record_RetractSpeed", lne_RetractSpeed2);
    in.decimal("record_RetractLength", lne_RetractLength2);
    in.decimal("record_RestartComp", lne_RestartComp2);
    in.value("record_ShellExtrusionRatio", lne_ShellExtrusionRatio2);
    in.value("record_InfillExtrusionRatio", lne_InfillExtrusionRatio2);
    // Nozzle-2 profiles keep their gap fill under the nozzle-1 key name.
    if (in.has("record_GapInfillRatio"))
        in.value("record_GapInfillRatio", lne_gapfillExtrusionRatio2);
    else
        in.value("record_GapFillRatio", lne_gapfillExtrusionRatio2);
    // The box is cleared here and set from the record as the last step of this method. If it was
    // on and the record wants it on, it still goes from off to on, after the other fields are in
    // place, so whatever listens to it is told.
    if (in.has("record_LightWeight"))
        chk_lightweight2->setChecked(false);
    // Ironing, support, raft and brim are buttons with a state flag rather than check boxes, so
    // the reader is given the flag and the click handler together. The flag and the handler must
    // belong to the same nozzle.
    in.toggle("record_Ironing", ironingEnabled2, &RedEzuzaru::on_btn_IroningEnable_2_clicked);
    in.value("record_Ironing_Speed", lne_IroningSpeed_2);
    in.value("record_Ironing_WidthLine", lne_IroningLine_2);
    in.decimal("record_DetailThreshold", lne_DetailThreshold_2);
    in.toggle("record_Support", supportsEnabled2, &RedEzuzaru::on_btn_SupportsEnable_2_clicked);
    in.index("record_SupportType", cbb_SupportType_2);
    // Here the mode stored in the record decides, unlike for the infill density. A basic record
    // holding 2 selects row 2 of the list, an advanced one holding 20 puts 20 into the edit field,
    // whichever mode the panel is in.
    if (in.boolean("record_IsBasicMode"))
        in.index("record_DensitySupport", cbb_SupportDensity_2);
    else
        in.value("record_DensitySupport", lne_SupportDensity_2);
    in.value("record_overhangThreshold", lne_SupportsOverhangthreshold_2);
    in.value("record_SupportGap", lne_SupportsGap_2);
    in.value("record_ExtendSupports", lne_SupportsExpand_2);
    in.toggle("record_Raft", raftEnabled2, &RedEzuzaru::on_btn_RaftEnable_2_clicked);
    in.index("record_RaftType", cbb_RaftType_2);
    in.decimal("record_RaftGap", lne_RaftGapValue_2);
    in.toggle("record_Brim", brimEnabled2, &RedEzuzaru::on_btn_BrimEnable_2_clicked);
    // The brim width has two keys: this one is a row of the list, while "record_BrimWidth_Pro"
    // further down holds the figure for the edit field.
    in.index("record_BrimWidth", cbb_Brim_Width_2);
    in.value("record_BridgePrintingSpeed", lne_BridgePrintingSpeed_2);
    in.value("record_NonPrintingmovementSpeed", lne_NonPrintingmovementSpeed_2);
    in.value("record_BottomLayerSpeed", lne_BottomLayerSpeed_2);
    in.value("record_BrimWidth_Pro", lne_Brim_Width_2);
    in.value("record_ActivateThrehold", lne_ActivateThrehold_2);
    in.decimal("record_ZAxis_Movement", lne_ZAxis_Movement_2);
    in.checked("record_TriggeredIfZAxis", chk_TriggeredIfZAxis_2);
    in.checked("record_TriggeredShells", chk_TriggeredShells_2);
    in.checked("record_Auto_Speed_chk", chk_AutoSpeed_2);
    in.checked("record_BridgeDetect", chk_bridgeDetect_2);
    in.value("record_BridgeDetectRatio", lne_bridgeExtrusionRatio_2);
    in.value("record_SupportExtrusionRatio", lne_supportExtrusionRatio_2);
    in.value("record_SupportAngle", lne_SupportsAngle_2);
    in.checked("record_SupportsBaseEnable", chk_SupportsBaseEnable_2);
    in.value("record_RaftDensity", lne_RaftDensity_2);
    in.value("record_RaftExtrusionRatio", lne_raftExtrusionRatio_2);
    in.decimal("record_Insets", lne_insets2);
    in.checked("record_LightWeight", chk_lightweight2);
}

// Loads both records for comparison and then either asks which profile is the reference or goes
// straight on with the other nozzle's. Values reach the panel through applyProfileChoice in both
// cases, so a question that is still open has changed nothing.
void RedEzuzaru::readTheProfileSetting(QString otherPath, QString chosenPath, int nozzle)
{
    // A record that cannot be read leaves its values as they were constructed, and the comparison
    // still runs with them.
    QJsonObject otherRecord, chosenRecord;
    ProfileSettingValues otherValues, chosenValues;
    if (ProfileStore::readRecord(otherPath, otherRecord))
        ProfileComparison::readValues(otherRecord, otherValues);
    if (ProfileStore::readRecord(chosenPath, chosenRecord))
        ProfileComparison::readValues(chosenRecord, chosenValues);

    const QString model = currentModelCode();
    // The model zu1DA3V0 is compared in whatever printing mode it is in, the two others only while
    // printingMode is 3. For further models the other nozzle's profile is the reference without a
    // question.
    const bool compared = model.contains(QLatin1String("zu1DA3V0"))
                          || ((model.contains(QLatin1String("vo1VE7D0")) || model.contains(QLatin1String("de1ZE1Z0")))
                              && printingMode == 3);
    // The arguments come as other and chosen, but the dialog speaks of nozzle 1 and nozzle 2. If
    // nozzle 2's profile was chosen, nozzle1Path is the other path and nozzle2Path the chosen one.
    const bool nozzle1Changed = nozzle == 1;
    const QString nozzle1Path = nozzle1Changed ? chosenPath : otherPath;
    const QString nozzle2Path = nozzle1Changed ? otherPath : chosenPath;
    // The one profiles dialog, already asking, cannot ask this too: the
    // other nozzle's profile stays the reference, as when nothing is asked.
    if (compared && referencePromptArmed && panel->currentIndex() == 0 && !profilesDialog->isVisible()
        && ProfileComparison::sharedSettingsDiffer(otherValues, chosenValues,
                                                   ProfileComparison::comparesAsBasic(otherRecord))) {
        profilesDialog->focusNameField();
        // The captions must stay in nozzle order, since referenceChoice() returning 1 is taken
        // below as nozzle 1's profile.
        profilesDialog->setCompareProfiles(profileCaption(nozzle1Path), profileCaption(nozzle2Path));
        // The panel changes once the question is answered.
        showProfilesDialog(ProfilesDialog::ReferencePage, 29,
                           [this, chosenPath, nozzle1Path, nozzle2Path, nozzle1Changed](int) {
                               // The dialog's result code is ignored and its reference choice is
                               // read when the answer comes. The chosen profile is therefore
                               // applied however the dialog is closed, and only the source of the
                               // shared values varies.
                               applyProfileChoice(chosenPath,
                                                  profilesDialog->referenceChoice() == 1 ? nozzle1Path : nozzle2Path,
                                                  nozzle1Changed);
                           });
        return;
    }
    // Disarming holds for one pass: selectProfilesFromPrinter lowers the flag to skip a question,
    // and the next profile applied without asking raises it again here.
    referencePromptArmed = true;
    applyProfileChoice(chosenPath, otherPath, nozzle1Changed);
}

// Takes the nozzle's own values from the chosen profile first and the shared ones from the
// reference second. Both paths may name the same file. Each half depends on its own read, so one
// unreadable file does not hold back the other half.
void RedEzuzaru::applyProfileChoice(const QString &chosenPath, const QString &referencePath, bool nozzle1Changed)
{
    QJsonObject record;
    if (ProfileStore::readRecord(chosenPath, record))
        applyNozzleProfileValues(record, nozzle1Changed);
    if (ProfileStore::readRecord(referencePath, record))
        applySharedProfileValues(record, nozzle1Changed);
}

// Sets what belongs to one nozzle, such as material, temperatures, retraction and extrusion
// ratios. The keys are the same for both nozzles and the flag alone decides which widgets receive
// them, so a new setting needs its widget for each nozzle.
void RedEzuzaru::applyNozzleProfileValues(const QJsonObject &record, bool nozzle1)
{
    const SettingRecordReader in(*this, record);
    // Both widgets of a pair have to be of the same kind, since pick returns a plain QWidget and
    // the compiler can no longer tell a list from an edit field.
    auto pick = [nozzle1](QWidget *first, QWidget *second) { return nozzle1 ? first : second; };

    // There is one quality list for both nozzles, and it follows the chosen profile, not the
    // reference.
    in.index("record_Quality", cbb_quality);
    if (in.has("record_Material"))
        selectRecordMaterial(nozzle1 ? cbb_materialProfile1 : cbb_materialProfile2,
                             record.value(QStringLiteral("record_Material")));
    // The panel's mode decides whether the density is read as a list position or as a figure, as
    // in readProfile2Setting.
    if (basicMode)
        in.index("record_InfillDensity", pick(cbb_InfillDensity, cbb_InfillDensity_2));
    else
        in.value("record_InfillDensity", pick(lne_InfillDensity, lne_InfillDensity2));
    in.index("record_InfillType", pick(cbb_InfillType, cbb_InfillType2));
    // A profile stores its temperature under the "Nozzle1" key whichever nozzle it is applied to.
    // A record with 220 chosen for nozzle 2 puts 220 into lne_Nozzle2.
    in.value("record_Nozzle1Temperature", pick(lne_Nozzle1, lne_Nozzle2));
    in.value("record_Nozzle1Temperature_FirstLayer", pick(lne_Nozzle1_FirstLayer, lne_Nozzle2_FirstLayer));
    in.value("record_TemperatureAdjust", pick(lne_temperature_adjust, lne_temperature_adjust_2));
    in.decimal("record_RetractLength_General", pick(lne_RetractLength_general, lne_RetractLength_general_2));
    in.value("record_RetractSpeed_General", pick(lne_RetractSpeed_general, lne_RetractSpeed_general_2));
    in.value("record_InfillDensity", pick(lne_InfillDensity, lne_InfillDensity2));
    in.value("record_ShellThicknessNormal", pick(lne_ShellThicknessNormal, lne_ShellThicknessNormal2));
    in.value("record_ShellThicknessTopSurface", pick(lne_ShellThicknessTopSurface, lne_ShellThicknessTopSurface2));
    in.value("record_ShellThicknessBottomSurface",
             pick(lne_ShellThicknessBottomSurface, lne_ShellThicknessBottomSurface2));
    in.value("record_ShellsNormal", pick(lne_ShellNormal, lne_ShellNormal2));
    in.value("record_ShellsSurface", pick(lne_ShellOuter, lne_ShellOuter2));
    in.value("record_ShellSmallRadius", pick(lne_ShellSmallRadius, lne_ShellSmallRadius2));
    in.value("record_InfillNormal", pick(lne_InfillNormal, lne_InfillNormal2));
    in.value("record_InfillTopSurface", pick(lne_InfillTopSurface, lne_InfillTopSurface2));
    in.value("record_SolidInfill", pick(lne_SolidInfill, lne_SolidInfill2));
    in.value("record_RetractSpeed", pick(lne_RetractSpeed, lne_RetractSpeed2));
    in.value("record_RetractPrimeSpeed", pick(lne_RetractPrimeSpeed, lne_RetractPrimeSpeed2));
    in.decimal("record_RetractLength", pick(lne_RetractLength, lne_RetractLength2));
    in.decimal("record_RestartComp", pick(lne_RestartComp, lne_RestartComp2));
    in.value("record_ShellExtrusionRatio", pick(lne_ShellExtrusionRatio, lne_ShellExtrusionRatio2));
    in.value("record_InfillExtrusionRatio", pick(lne_InfillExtrusionRatio, lne_InfillExtrusionRatio2));
    in.value("record_GapInfillRatio", pick(lne_gapfillExtrusionRatio, lne_gapfillExtrusionRatio2));
    in.checked("record_LightWeight", pick(chk_lightweight1, chk_lightweight2));
}

// Sets what the two nozzles have in common, from the reference record. The flag tells which
// nozzle's profile was changed, not whose record this is.
void RedEzuzaru::applySharedProfileValues(const QJsonObject &record, bool nozzle1)
{
    const SettingRecordReader in(*this, record);
    if (basicMode)
        in.index("record_LayerHeight", cbb_LayerHeight);
    else
        in.decimal("record_LayerHeight", lne_LayerHeight);
    // Speed and shells have a list for each nozzle, though their values come from the reference.
    // If nozzle 2 was changed and nozzle 1's profile is the reference, nozzle 1's speed goes into
    // cbb_Speed_2 and cbb_Speed stays as it is.
    in.index("record_Speed", nozzle1 ? cbb_Speed : cbb_Speed_2);
    in.index("record_Shells", nozzle1 ? cbb_Shells : cbb_Shells_2);
    in.decimal("record_FirstLayerHeight", lne_FirstLayerHeight);
    in.toggle("record_Ironing", ironingEnabled, &RedEzuzaru::on_btn_IroningEnable_clicked);
    in.toggle("record_Chamber", chamberEnabled, &RedEzuzaru::on_btn_chamber_clicked);
    // The spin box may be missing, so the pointer is tested before its value. The cleaning wall is
    // taken over only while the box stands at 2, and otherwise keeps its state.
    if (nozzleUseSpin1 && nozzleUseSpin1->value() == 2)
        in.checked("record_CleaningWall", chk_cleaningWall);
    in.value("record_Ironing_Speed", lne_IroningSpeed);
    in.value("record_Ironing_WidthLine", lne_IroningLine);
    in.decimal("record_DetailThreshold", lne_DetailThreshold);
    in.toggle("record_Support", supportsEnabled, &RedEzuzaru::on_btn_SupportsEnable_clicked);
    in.index("record_SupportType", cbb_SupportType);
    // As for nozzle 2, the record's own mode tells whether the support density is a row or a
    // figure.
    if (in.boolean("record_IsBasicMode"))
        in.index("record_DensitySupport", cbb_SupportDensity);
    else
        in.value("record_DensitySupport", lne_SupportDensity);
    // Records carry no support speed of their own; the field keeps its value.
    in.value("record_SupportSpeed", lne_SupportSpeed);
    in.value("record_overhangThreshold", lne_SupportsOverhangthreshold);
    in.value("record_SupportGap", lne_SupportsGap);
    in.value("record_ExtendSupports", lne_SupportsExpand);
    in.toggle("record_Raft", raftEnabled, &RedEzuzaru::on_btn_RaftEnable_clicked);
    in.index("record_RaftType", cbb_RaftType);
    in.decimal("record_RaftGap", lne_RaftGapValue);
    in.toggle("record_Brim", brimEnabled, &RedEzuzaru::on_btn_BrimEnable_clicked);
    in.index("record_BrimWidth", cbb_Brim_Width);
    in.value("record_BridgePrintingSpeed", lne_BridgePrintingSpeed);
    in.value("record_NonPrintingmovementSpeed", lne_NonPrintingmovementSpeed);
    in.value("record_BottomLayerSpeed", lne_BottomLayerSpeed);
    // The typed brim width, beside the list position read from "record_BrimWidth" above.
    in.value("record_BrimWidth_Pro", lne_Brim_Width);
    in.value("record_ActivateThrehold", lne_ActivateThrehold);
    in.decimal("record_ZAxis_Movement", lne_ZAxis_Movement);
    in.value("record_Print_bed", lne_PrintBed);
    in.checked("record_TriggeredIfZAxis", chk_TriggeredIfZAxis);
    in.checked("record_TriggeredShells", chk_TriggeredShells);
    in.checked("record_SystemFan", chk_SystemFan);
    in.checked("record_Auto_Speed_chk", chk_AutoSpeed);
    in.checked("record_Heated_bed_temp", chk_PrintBed);
    // The bed temperature field is also filled from "record_Print_bed" above. This line comes
    // later, so its value stands when a record carries both keys.
    in.value("record_Heated_bed_temperature", lne_PrintBed);
    in.checked("record_Heated_bed_temp_FirstLayer", chk_PrintBed_FirstLayer);
    in.value("record_Heated_bed_temperature_FirstLayer", lne_PrintBed_FirstLayer);
    in.index("record_SupportExtruder", cbb_SupportExtruder);
    in.checked("record_BridgeDetect", chk_bridgeDetect);
    in.value("record_BridgeDetectRatio", lne_bridgeExtrusionRatio);
    in.checked("record_PreHeating", chk_preheating);
    in.value("record_SupportExtrusionRatio", lne_supportExtrusionRatio);
    in.value("record_SupportAngle", lne_SupportsAngle);
    in.checked("record_SupportsBaseEnable", chk_SupportsBaseEnable);
    in.value("record_RaftDensity", lne_RaftDensity);
    in.value("record_RaftExtrusionRatio", lne_raftExtrusionRatio);
    in.decimal("record_Insets", lne_insets1);
    in.index("record_SeamCornerPreference", cbb_Seam_Corner_Preference);
}
