// Setting records of the slicing panel: the nozzle-1 page (also the last
// slice's settings) and the nozzle-2 page, in one JSON format.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "slicing/core/SettingRecord.h"

#include <QDir>

namespace {

// Adds widget values to a record in the record's forms.
class PanelRecord : public SettingRecord
{
public:
    // Takes the text shown in the box, which in Qt includes any prefix or suffix, and leaves its
    // conversion to the record. Working on the common base class lets integer and decimal boxes
    // use either text form.
    void addInt(const char *key, const QAbstractSpinBox *box) { setIntText(QLatin1String(key), box->text()); }
    void addDecimal(const char *key, const QAbstractSpinBox *box) { setDecimalText(QLatin1String(key), box->text()); }
    // Stores the number itself and bypasses the displayed text, so it needs a QSpinBox.
    void addValue(const char *key, const QSpinBox *box) { setValue(QLatin1String(key), box->value()); }
    // Stores the position, not the text, so reordering a combo's entries changes what existing
    // records mean. A combo with no selection gives -1.
    void addIndex(const char *key, const QComboBox *combo) { setIndex(QLatin1String(key), combo->currentIndex()); }
    void addFlag(const char *key, bool on) { setFlag(QLatin1String(key), on); }
    // Accepts check boxes and radio buttons alike, as both are abstract buttons; the fan mode
    // below relies on that.
    void addChecked(const char *key, const QAbstractButton *box) { setFlag(QLatin1String(key), box->isChecked()); }
};

// The controls one nozzle's page holds of its own. The two writers share
// every key these fill; the rest come from controls of the whole panel.
struct NozzlePage
{
    // The pointers are borrowed from the panel and the structure lives for one write. Material is
    // used by addSharedKeys() only; addNozzlePage() takes the other fields.
    QComboBox *material;
    QSpinBox *temperature, *temperatureFirstLayer, *temperatureAdjust;
    QDoubleSpinBox *detailThreshold;
    QComboBox *shells;
    QSpinBox *shellThicknessNormal, *shellThicknessTop, *shellThicknessBottom;
    // These three are speeds, taken from boxes that the speed presets fill, unlike the thickness
    // boxes above them.
    QSpinBox *shellsNormal, *shellsSurface, *shellSmallRadius;
    QSpinBox *infillDensity;
    // Density has a number box and a level combo. The mode decides which one is recorded, and both
    // go under the same key.
    QComboBox *infillDensityLevel, *infillType;
    QSpinBox *infillNormal, *infillTopSurface, *solidInfill;
    // The bool members are copies made when the page is built, whereas the widgets are read when
    // the record is filled. A flag changed in between would not be seen.
    bool lightweight;
    QComboBox *speed;
    QSpinBox *bridgeSpeed, *travelSpeed, *bottomLayerSpeed;
    bool autoSpeed;
    QDoubleSpinBox *retractLength;
    QSpinBox *retractSpeed, *activateThreshold;
    QDoubleSpinBox *zAxisMovement, *restartComp;
    bool triggeredIfZAxis, triggeredShells;
    bool supports;
    QComboBox *supportType;
    QSpinBox *supportDensity;
    // Support density follows the same pattern as infill density: this level in basic mode, the
    // number otherwise.
    QComboBox *supportDensityLevel;
    QSpinBox *overhangThreshold, *supportGap, *extendSupports, *supportAngle, *supportExtrusionRatio;
    bool raft;
    QComboBox *raftType;
    QDoubleSpinBox *raftGap;
    QSpinBox *raftDensity, *raftExtrusionRatio;
    bool brim;
    QComboBox *brimWidthLevel;
    QSpinBox *brimWidth;
    bool ironing;
    QSpinBox *ironingSpeed, *ironingLine, *shellExtrusionRatio, *infillExtrusionRatio;
    QCheckBox *bridgeDetect;
    QSpinBox *bridgeExtrusionRatio;
    QDoubleSpinBox *insets;
};

// Writes the keys common to both modes, then either the basic levels or the detailed numbers,
// never both. The keys don't name the nozzle, so both pages can be read by the same code.
void addNozzlePage(PanelRecord &r, const NozzlePage &p, bool basic)
{
    r.addIndex("record_InfillType", p.infillType);
    r.addFlag("record_LightWeight", p.lightweight);
    r.addDecimal("record_DetailThreshold", p.detailThreshold);
    r.addDecimal("record_RetractLength", p.retractLength);
    r.addInt("record_RetractSpeed", p.retractSpeed);
    r.addFlag("record_Support", p.supports);
    r.addIndex("record_SupportType", p.supportType);
    r.addInt("record_overhangThreshold", p.overhangThreshold);
    r.addInt("record_SupportGap", p.supportGap);
    r.addInt("record_ExtendSupports", p.extendSupports);
    r.addFlag("record_Raft", p.raft);
    r.addIndex("record_RaftType", p.raftType);
    r.addDecimal("record_RaftGap", p.raftGap);
    r.addFlag("record_Brim", p.brim);
    r.addFlag("record_Ironing", p.ironing);
    // An integer box recorded in decimal form. The form belongs to the key, so it must stay the
    // same for both nozzles.
    r.addDecimal("record_Ironing_Speed", p.ironingSpeed);
    r.addInt("record_Ironing_WidthLine", p.ironingLine);
    r.addChecked("record_BridgeDetect", p.bridgeDetect);
    r.addValue("record_BridgeDetectRatio", p.bridgeExtrusionRatio);

    // Three keys here, for infill density, speed and support density, hold combo positions; the
    // density ones reappear below with numbers. A density combo on its third entry is stored as 2,
    // which is a level and not a density of 2, so a reader must check record_IsBasicMode first.
    if (basic) {
        r.addInt("record_TemperatureAdjust", p.temperatureAdjust);
        r.addIndex("record_Shells", p.shells);
        r.addIndex("record_InfillDensity", p.infillDensityLevel);
        r.addIndex("record_Speed", p.speed);
        r.addIndex("record_DensitySupport", p.supportDensityLevel);
        r.addIndex("record_BrimWidth", p.brimWidthLevel);
        return;
    }
    // The "Nozzle1" in these two keys is part of the shared format: a nozzle-2 page stores nozzle
    // 2's temperatures under them as well.
    r.addInt("record_Nozzle1Temperature", p.temperature);
    r.addInt("record_Nozzle1Temperature_FirstLayer", p.temperatureFirstLayer);
    r.addInt("record_ShellThicknessNormal", p.shellThicknessNormal);
    r.addInt("record_ShellThicknessTopSurface", p.shellThicknessTop);
    r.addInt("record_ShellThicknessBottomSurface", p.shellThicknessBottom);
    // ShellsNormal and ShellsSurface carry the normal and outer shell speeds. ShellsSurface is
    // filled from the outer-shell box, not from a surface thickness.
    r.addInt("record_ShellsNormal", p.shellsNormal);
    r.addInt("record_ShellsSurface", p.shellsSurface);
    r.addInt("record_ShellSmallRadius", p.shellSmallRadius);
    r.addInt("record_InfillDensity", p.infillDensity);
    r.addInt("record_InfillNormal", p.infillNormal);
    r.addInt("record_InfillTopSurface", p.infillTopSurface);
    r.addInt("record_SolidInfill", p.solidInfill);
    r.addInt("record_BridgePrintingSpeed", p.bridgeSpeed);
    r.addInt("record_NonPrintingmovementSpeed", p.travelSpeed);
    r.addInt("record_BottomLayerSpeed", p.bottomLayerSpeed);
    r.addFlag("record_Auto_Speed_chk", p.autoSpeed);
    // The spelling of the key is part of the format, so changing it here would make it a different
    // key for whatever reads the record.
    r.addInt("record_ActivateThrehold", p.activateThreshold);
    r.addDecimal("record_ZAxis_Movement", p.zAxisMovement);
    r.addDecimal("record_RestartComp", p.restartComp);
    r.addFlag("record_TriggeredIfZAxis", p.triggeredIfZAxis);
    r.addFlag("record_TriggeredShells", p.triggeredShells);
    // Same key as the support level of basic mode, but with the number from the box in decimal
    // form.
    r.addDecimal("record_DensitySupport", p.supportDensity);
    r.addInt("record_SupportAngle", p.supportAngle);
    r.addInt("record_SupportExtrusionRatio", p.supportExtrusionRatio);
    r.addInt("record_RaftDensity", p.raftDensity);
    r.addInt("record_RaftExtrusionRatio", p.raftExtrusionRatio);
    // Brim width, unlike the densities, has a separate key for each mode: the level goes to
    // record_BrimWidth and the number comes here.
    r.addInt("record_BrimWidth_Pro", p.brimWidth);
    r.addInt("record_ShellExtrusionRatio", p.shellExtrusionRatio);
    r.addInt("record_InfillExtrusionRatio", p.infillExtrusionRatio);
    r.addDecimal("record_Insets", p.insets);
}

} // namespace

// Keys both writers take from the controls of the whole panel.
static void addSharedKeys(PanelRecord &r, RedEzuzaru &w, const QComboBox *material, bool basic)
{
    // The caller passes the material combo of its own nozzle; everything else here is read from
    // the panel, so both nozzles' records repeat it.
    const QString &model = currentModelCode();
    r.setText(QStringLiteral("PrinterModel"), model);
    r.addFlag("record_IsBasicMode", basic);
    r.addFlag("record_ColorPrint", w.fullColorEnabled);
    // Text and position are both handed over, together with the model, so the record has more than
    // a list position to identify the material by.
    r.setMaterial(material->currentText(), material->currentIndex(), model);
    r.addIndex("record_NozzleDiameter", w.cbb_nozzelDiameter);
    r.addIndex("record_NozzleType", w.cbb_nozzleType);
    r.addDecimal("record_FirstLayerHeight", w.lne_FirstLayerHeight);
    r.addIndex("record_SupportExtruder", w.cbb_SupportExtruder);
    // Taken from nozzle 1's box for both writers. writeProfile2Record() sets the key again
    // afterwards with nozzle 2's value.
    r.addValue("record_GapFillRatio", w.lne_gapfillExtrusionRatio);
    r.addFlag("record_CleaningWall", w.cleaningWallEnabled);
    // Basic mode records the chamber flag for every model, the detailed form only where the model
    // has a chamber. A missing key therefore differs from a recorded "off".
    if (basic || RecordModelRules::hasChamber(model))
        r.addFlag("record_Chamber", w.chamberEnabled);
    // In basic mode record_LayerHeight is the position in the list, further down it is the height
    // itself. With 0.1, 0.2, 0.3 in the list, a height of 0.2 is stored as 1 here and as 0.2 in
    // the detailed form.
    if (basic) {
        r.addIndex("record_Quality", w.cbb_quality);
        r.addIndex("record_LayerHeight", w.cbb_LayerHeight);
        return;
    }
    r.addDecimal("record_LayerHeight", w.lne_LayerHeight);
    // Each bed temperature is written even if its check box is off, so the number isn't lost while
    // the option is unused.
    r.addChecked("record_Heated_bed_temp", w.chk_PrintBed);
    r.addInt("record_Heated_bed_temperature", w.lne_PrintBed);
    r.addChecked("record_Heated_bed_temp_FirstLayer", w.chk_PrintBed_FirstLayer);
    r.addInt("record_Heated_bed_temperature_FirstLayer", w.lne_PrintBed_FirstLayer);
    r.addInt("record_Heated_bed_temperature_SpecificLayer", w.sb_PrintBedTempChangeLayer);
    r.addFlag("record_AvoidCrossing", w.avoidCrossingEnabled);
}

// Gathers nozzle 1's controls, adds the shared keys and the page keys, then the options that this
// record alone carries, and writes the result. It creates no folder for the path, unlike the
// nozzle-2 writer.
void RedEzuzaru::writeSettingRecord(QString path)
{
    // Designated initialisers must follow the order in which NozzlePage declares its fields. A
    // pointer left out would compile and be null, and addNozzlePage() would then read through it,
    // so a new field has to be filled in both writers.
    const NozzlePage page{
        .material = cbb_materialProfile1,
        .temperature = lne_Nozzle1,
        .temperatureFirstLayer = lne_Nozzle1_FirstLayer,
        .temperatureAdjust = lne_temperature_adjust,
        .detailThreshold = lne_DetailThreshold,
        .shells = cbb_Shells,
        .shellThicknessNormal = lne_ShellThicknessNormal,
        .shellThicknessTop = lne_ShellThicknessTopSurface,
        .shellThicknessBottom = lne_ShellThicknessBottomSurface,
        .shellsNormal = lne_ShellNormal,
        .shellsSurface = lne_ShellOuter,
        .shellSmallRadius = lne_ShellSmallRadius,
        .infillDensity = lne_InfillDensity,
        .infillDensityLevel = cbb_InfillDensity,
        .infillType = cbb_InfillType,
        .infillNormal = lne_InfillNormal,
        .infillTopSurface = lne_InfillTopSurface,
        .solidInfill = lne_SolidInfill,
        .lightweight = lightweightEnabled,
        .speed = cbb_Speed,
        .bridgeSpeed = lne_BridgePrintingSpeed,
        .travelSpeed = lne_NonPrintingmovementSpeed,
        .bottomLayerSpeed = lne_BottomLayerSpeed,
        .autoSpeed = autoSpeedingEnabled,
        .retractLength = lne_RetractLength,
        .retractSpeed = lne_RetractSpeed,
        .activateThreshold = lne_ActivateThrehold,
        .zAxisMovement = lne_ZAxis_Movement,
        .restartComp = lne_RestartComp,
        .triggeredIfZAxis = triggeredIfZAxisEnabled,
        .triggeredShells = triggeredShellsEnabled,
        .supports = supportsEnabled,
        .supportType = cbb_SupportType,
        .supportDensity = lne_SupportDensity,
        .supportDensityLevel = cbb_SupportDensity,
        .overhangThreshold = lne_SupportsOverhangthreshold,
        .supportGap = lne_SupportsGap,
        .extendSupports = lne_SupportsExpand,
        .supportAngle = lne_SupportsAngle,
        .supportExtrusionRatio = lne_supportExtrusionRatio,
        .raft = raftEnabled,
        .raftType = cbb_RaftType,
        .raftGap = lne_RaftGapValue,
        .raftDensity = lne_RaftDensity,
        .raftExtrusionRatio = lne_raftExtrusionRatio,
        .brim = brimEnabled,
        .brimWidthLevel = cbb_Brim_Width,
        .brimWidth = lne_Brim_Width,
        .ironing = ironingEnabled,
        .ironingSpeed = lne_IroningSpeed,
        .ironingLine = lne_IroningLine,
        .shellExtrusionRatio = lne_ShellExtrusionRatio,
        .infillExtrusionRatio = lne_InfillExtrusionRatio,
        .bridgeDetect = chk_bridgeDetect,
        .bridgeExtrusionRatio = lne_bridgeExtrusionRatio,
        .insets = lne_insets1};

    // Read once and used for all the parts, so that the recorded mode flag and the chosen set of
    // keys agree.
    const bool basic = basicMode;
    const QString &model = currentModelCode();
    PanelRecord r;
    addSharedKeys(r, *this, page.material, basic);
    addNozzlePage(r, page, basic);

    // Keys for fans and colour quality appear only for models that have them, so a reader must
    // cope with their absence.
    if (RecordModelRules::hasSystemFan(model))
        r.addChecked("record_SystemFan", chk_SystemFan);
    if (RecordModelRules::hasSideFan(model))
        r.addChecked("record_SideFan", chk_SideFan);
    if (RecordModelRules::hasColorQuality(model))
        r.addIndex("record_ColorQuality", cbb_ColorQuality);
    // Follows the same condition as the chamber flag in addSharedKeys(), so the two keys appear
    // together in this record.
    if (basic || RecordModelRules::hasChamber(model))
        r.addChecked("record_PreHeating", chk_preheating);

    // The general retraction pair belongs to basic mode, where applyQualityLevelDefaults() sets
    // it. The detailed form leaves it out and stores the individual controls instead.
    if (basic) {
        r.addDecimal("record_RetractLength_General", lne_RetractLength_general);
        r.addInt("record_RetractSpeed_General", lne_RetractSpeed_general);
    } else {
        r.addInt("record_SupportSmallArea", lne_SupportSmallArea);
        r.addChecked("record_SupportsBaseEnable", chk_SupportsBaseEnable);
        r.addIndex("record_RaftShape", cbb_RaftShape);
        // The same box as record_GapFillRatio, stored a second time from its text in decimal form,
        // and just for models with a chamber.
        if (RecordModelRules::hasChamber(model))
            r.addDecimal("record_GapInfillRatio", lne_gapfillExtrusionRatio);
        if (RecordModelRules::hasSideFan(model)) {
            r.addChecked("record_FanControl", chk_FanControl);
            // Heating and cooling are choices within fan control and are left out while it is off.
            // Two flags are stored, one for each radio button, so neither has to be inferred from
            // the other.
            if (chk_FanControl->isChecked()) {
                r.addChecked("record_FanHeating", rb_heating);
                r.addChecked("record_FanCooling", rb_cooling);
            }
        }
        r.addChecked("record_ResizeCleaningWall", chk_resizeCleaningWall);
        r.addInt("record_CleanWallSize", lne_cleanWallSize);
        r.addDecimal("record_InsetsHole", lne_insets_hole);
        r.addIndex("record_SeamCornerPreference", cbb_Seam_Corner_Preference);
        // Line widths are fractional, such as the 0.6 and 0.4 that the layer-height rules set, and
        // so need the decimal form; the initial-line ratio after them is a whole number.
        r.addDecimal("record_InfillLineWidth", lne_infillLineWidth);
        r.addDecimal("record_ShellLineWidth", lne_shellLineWidth);
        r.addDecimal("record_TopBottomLineWidth", lne_topBottomLineWidth);
        r.addInt("record_InitialLineWidthRatio", lne_initialLineWidthRatio);
        r.addIndex("record_PrintSequence", cbb_printSequence);
        r.addChecked("record_PrintbedCompensation", chk_printbedCompensation);
        r.addChecked("record_AdjustJunction", chk_adjust_junction);
        r.addChecked("record_AccelerationSpeed", chk_accelerationSpeed);
        // The accelerations are recorded whether or not the acceleration option above is checked.
        r.addInt("record_PerimeterAcceleration", lne_perimeter_acceleration);
        r.addInt("record_ExternalPerimeterAcceleration", lne_external_perimeter_acceleration);
        r.addInt("record_InfillAcceleration", lne_infill_acceleration);
        r.addInt("record_InsetDistanceOfColorInkjet", lne_InsetDistanceOfColorInkjet);
        // on_lne_LayerHeight_valueChanged() recalculates this box, so the record holds the
        // thickness last shown for the current layer height.
        r.addDecimal("record_ColorInkjetThickness", lne_colorInkjetThickness);
        r.addInt("record_AdjustInkjetCapacityC", lne_adjustInkjetCapacityC);
        r.addInt("record_AdjustInkjetCapacityM", lne_adjustInkjetCapacityM);
        r.addInt("record_AdjustInkjetCapacityY", lne_adjustInkjetCapacityY);
        r.addInt("record_AdjustInkjetCapacityK", lne_adjustInkjetCapacityK);
    }
    // Comes after the last key, since the record is filled in memory and the path is not used
    // before this point.
    r.writeTo(path);
}

// Builds the same shared and page keys as writeSettingRecord() but from nozzle 2's controls, and
// leaves out the fan, line-width, acceleration and inkjet options, which have no nozzle-2
// counterpart in the page.
void RedEzuzaru::writeProfile2Record(QString path)
{
    // Auto speed and the two trigger options are read from their check boxes here, where nozzle 1
    // uses the panel's flags. The field order rule of the other writer applies here as well.
    const NozzlePage page{
        .material = cbb_materialProfile2,
        .temperature = lne_Nozzle2,
        .temperatureFirstLayer = lne_Nozzle2_FirstLayer,
        .temperatureAdjust = lne_temperature_adjust_2,
        .detailThreshold = lne_DetailThreshold_2,
        .shells = cbb_Shells_2,
        .shellThicknessNormal = lne_ShellThicknessNormal2,
        .shellThicknessTop = lne_ShellThicknessTopSurface2,
        .shellThicknessBottom = lne_ShellThicknessBottomSurface2,
        .shellsNormal = lne_ShellNormal2,
        .shellsSurface = lne_ShellOuter2,
        .shellSmallRadius = lne_ShellSmallRadius2,
        .infillDensity = lne_InfillDensity2,
        .infillDensityLevel = cbb_InfillDensity_2,
        .infillType = cbb_InfillType2,
        .infillNormal = lne_InfillNormal2,
        .infillTopSurface = lne_InfillTopSurface2,
        .solidInfill = lne_SolidInfill2,
        .lightweight = lightweightEnabled2,
        .speed = cbb_Speed_2,
        .bridgeSpeed = lne_BridgePrintingSpeed_2,
        .travelSpeed = lne_NonPrintingmovementSpeed_2,
        .bottomLayerSpeed = lne_BottomLayerSpeed_2,
        .autoSpeed = chk_AutoSpeed_2->isChecked(),
        .retractLength = lne_RetractLength2,
        .retractSpeed = lne_RetractSpeed2,
        .activateThreshold = lne_ActivateThrehold_2,
        .zAxisMovement = lne_ZAxis_Movement_2,
        .restartComp = lne_RestartComp2,
        .triggeredIfZAxis = chk_TriggeredIfZAxis_2->isChecked(),
        .triggeredShells = chk_TriggeredShells_2->isChecked(),
        .supports = supportsEnabled2,
        .supportType = cbb_SupportType_2,
        .supportDensity = lne_SupportDensity_2,
        .supportDensityLevel = cbb_SupportDensity_2,
        .overhangThreshold = lne_SupportsOverhangthreshold_2,
        .supportGap = lne_SupportsGap_2,
        .extendSupports = lne_SupportsExpand_2,
        .supportAngle = lne_SupportsAngle_2,
        .supportExtrusionRatio = lne_supportExtrusionRatio_2,
        .raft = raftEnabled2,
        .raftType = cbb_RaftType_2,
        .raftGap = lne_RaftGapValue_2,
        .raftDensity = lne_RaftDensity_2,
        .raftExtrusionRatio = lne_raftExtrusionRatio_2,
        .brim = brimEnabled2,
        .brimWidthLevel = cbb_Brim_Width_2,
        .brimWidth = lne_Brim_Width_2,
        .ironing = ironingEnabled2,
        .ironingSpeed = lne_IroningSpeed_2,
        .ironingLine = lne_IroningLine_2,
        .shellExtrusionRatio = lne_ShellExtrusionRatio2,
        .infillExtrusionRatio = lne_InfillExtrusionRatio2,
        .bridgeDetect = chk_bridgeDetect_2,
        .bridgeExtrusionRatio = lne_bridgeExtrusionRatio_2,
        .insets = lne_insets2};

    // Passes nozzle 2's material combo, so the material keys describe this nozzle while the model,
    // nozzle and bed keys are those of the whole panel.
    PanelRecord r;
    addSharedKeys(r, *this, page.material, basicMode);
    addNozzlePage(r, page, basicMode);
    // A nozzle-2 profile keeps nozzle 2's own gap fill under the shared key.
    r.addValue("record_GapFillRatio", lne_gapfillExtrusionRatio2);
    // Recorded for every model and in both modes, whereas the nozzle-1 record ties it to basic
    // mode or a chamber.
    r.addChecked("record_PreHeating", chk_preheating);

    // Creates the model's profile folder with any missing parents, and does no harm if it is
    // already there. The folder is built from the data folder and model code, not from the path,
    // so a path elsewhere needs an existing folder. It has to come before the write.
    QDir().mkpath(dataFolder + QStringLiteral("/Profiles/") + currentModelCode());
    r.writeTo(path);
}
