// The panel's process rows (temperatures, speeds, retraction, patterns,
// ratios) and the rows whose visibility follows the settings or the model.
#include "preview/objectInfoPro.h"

#include "app/Units.h"
#include "dialogs/NozzleMaterialName.h"
#include "preview/gcode/PrintSettingRules.h"
#include "records/ModelCodeTests.h"

#include <QLabel>

// Not the whole namespace: its model-code tests would meet the ones of
// records/ModelCodeTests.h in the files batched after this one.
using PrintSettingRules::NozzleRoles;
using PrintSettingRules::cutFour;
using PrintSettingRules::dropZeros;
using PrintSettingRules::entry;
using PrintSettingRules::infillPatternKey;
using PrintSettingRules::kNoPosition;
using PrintSettingRules::pairText;
using PrintSettingRules::percentText;
using PrintSettingRules::sixDigits;
using PrintSettingRules::supportPatternKey;
using PrintSettingRules::toDouble;
using PrintSettingRules::toInt;
using PrintSettingRules::usedNozzleIndex;
using PrintSettingRules::withoutTrailingZeroPair;
using modelcodes::containsAny;
using modelcodes::startsWithAny;

// Fills the brim, support and raft rows on both pages. The three settings follow one scheme: an
// empty value hides the detail rows and leaves the yes or no text as it was, exactly "0" means no,
// and other text means yes and opens the details.
void objectInfoPro::showBrimSupportRaftRows()
{
    const PrintFileInfo &info = printFileInfo;
    // The array behind this list lives as long as the local variable, so it can be handed to
    // setShown several times. It holds titles and values of both pages, which keeps the two in
    // step.
    const auto brimWidthRows = {"lbl_BrimWidthTitle", "lbl_BrimWidthValue", "lbl_BrimWidthTitle_Pro",
                                "lbl_BrimWidthValue_Pro"};
    // A width of "5" gives yes and shows the width rows; "0" gives no and hides them. The
    // comparison is made on the text, not on a number. The width itself is not written here.
    if (info.brimWidth.isEmpty()) {
        setShown(brimWidthRows, false);
    } else if (info.brimWidth != QLatin1String("0")) {
        setTexts({"lbl_BrimValue", "lbl_BrimValue_Pro"}, tr("B_YES"));
        setShown(brimWidthRows, true);
    } else {
        setTexts({"lbl_BrimValue", "lbl_BrimValue_Pro"}, tr("B_NO"));
        setShown(brimWidthRows, false);
    }
    // The pro page keeps its brim row whatever the value is; only the width below it comes and
    // goes.
    setShown({"lbl_BrimTitle_Pro", "lbl_BrimValue_Pro"}, true);

    // Detail rows of both pages that appear only while supports are on.
    const auto supportDetails = {
        "lbl_SupportsTypeTitle", "lbl_SupportsTypeValue", "lbl_DensityOfSupportsTitle", "lbl_DensityOfSupportsValue",
        "lbl_SupportsOverhangThresholdTitle", "lbl_SupportsOverhangThresholdValue", "lbl_SupportsGapTitle",
        "lbl_SupportsGapValue", "lbl_ExtendSupportsTitle", "lbl_ExtendSupportsValue", "lbl_SupportsTypeTitle_Pro",
        "lbl_SupportsTypeValue_Pro", "lbl_DensityOfSupportsTitle_Pro", "lbl_DensityOfSupportsValue_Pro",
        "lbl_SupportsOverhangThresholdTitle_Pro", "lbl_SupportsOverhangThresholdValue_Pro", "lbl_SupportsGapTitle_Pro",
        "lbl_SupportsGapValue_Pro", "lbl_ExtendSupportsTitle_Pro", "lbl_ExtendSupportsValue_Pro"};
    // Kept apart from the other details because the two pages treat it differently when supports
    // are off.
    const auto supportExtruder = {"lbl_SupportsExtruderTitle", "lbl_SupportsExtruderValue",
                                  "lbl_SupportsExtruderTitle_Pro", "lbl_SupportsExtruderValue_Pro"};
    if (info.supportMaterial.isEmpty()) {
        setShown(supportDetails, false);
        setShown(supportExtruder, false);
    } else if (info.supportMaterial != QLatin1String("0")) {
        setTexts({"lbl_SupportsValue", "lbl_SupportsValue_Pro"}, tr("B_YES"));
        // With a null key, for a pattern that has no word, the type labels keep their text.
        if (const char *key = supportPatternKey(info.supportMaterialPattern))
            setTexts({"lbl_SupportsTypeValue", "lbl_SupportsTypeValue_Pro"}, tr(key));
        setShown(supportDetails, true);
        setShown(supportExtruder, true);
    } else {
        setTexts({"lbl_SupportsValue", "lbl_SupportsValue_Pro"}, tr("B_NO"));
        setText("lbl_DensityOfSupportsValue_Pro", QStringLiteral("--"));
        setShown(supportDetails, false);
        // With supports off, the basic page drops the extruder row while the pro page keeps it.
        // showProcessRows sets the visibility of these rows again by model, so the call that runs
        // last decides.
        setShown({"lbl_SupportsExtruderTitle", "lbl_SupportsExtruderValue"}, false);
        setShown({"lbl_SupportsExtruderTitle_Pro", "lbl_SupportsExtruderValue_Pro"}, true);
    }
    // The main raft and support rows of the pro page stay visible in each of the cases above.
    setShown({"lbl_RaftTitle_Pro", "lbl_RaftValue_Pro", "lbl_SupportsTitle_Pro", "lbl_SupportsValue_Pro"}, true);

    // Type and gap are separate lists, because a raft can have a known type and no gap.
    const auto raftTypeRows = {"lbl_RaftTypeTitle", "lbl_RaftTypeValue", "lbl_RaftType_Pro", "lbl_RaftTypeValue_Pro"};
    const auto raftGapRows = {"lbl_RaftGapTitle", "lbl_RaftGapValue", "lbl_RaftGapTitle_Pro", "lbl_RaftGapValue_Pro"};
    if (info.raftLayers.isEmpty()) {
        setShown(raftTypeRows, false);
        setShown(raftGapRows, false);
    } else if (info.raftLayers != QLatin1String("0")) {
        setTexts({"lbl_RaftValue", "lbl_RaftValue_Pro"}, tr("B_YES"));
        // With the raft on, the type always gets a word: "rectilinear" has its own, and any other
        // pattern, an empty one too, is shown as Grid.
        setShown(raftTypeRows, true);
        setTexts({"lbl_RaftTypeValue", "lbl_RaftTypeValue_Pro"},
                 tr(info.raftPattern == QLatin1String("rectilinear") ? "Rectilinear" : "Grid"));
        // Without a gap value only the text is set, and the visibility of the gap rows stays as it
        // was.
        if (info.raftGap.isEmpty()) {
            setTexts({"lbl_RaftGapValue", "lbl_RaftGapValue_Pro"}, tr("null"));
        } else {
            setTexts({"lbl_RaftGapValue", "lbl_RaftGapValue_Pro"}, cutFour(info.raftGap) + kMmUnit);
            setShown(raftGapRows, true);
        }
    } else {
        setTexts({"lbl_RaftValue", "lbl_RaftValue_Pro"}, tr("B_NO"));
        setShown(raftTypeRows, false);
        setShown(raftGapRows, false);
    }
}

// Fills the rows for ironing, support extruder, idle temperature and extrusion ratios, then runs
// the four methods for temperatures, speeds, retraction and layers. It relies on recordCode,
// bothNozzles and the nozzle positions, so these must be set for the current file beforehand.
void objectInfoPro::showProcessRows()
{
    const PrintFileInfo &info = printFileInfo;
    // An empty setting leaves the label untouched; "0" reads as no and other text as yes.
    if (!info.bridgeDetect.isEmpty())
        setTexts({"lbl_BridgeDetectValue", "lbl_BridgeDetectValue_Pro"},
                 tr(info.bridgeDetect == QLatin1String("0") ? "B_NO" : "B_YES"));

    // Line width and speed are two lists because the speed rows are opened only when the file
    // gives a speed.
    const auto ironingDetails = {"lbl_IroningLineTitle", "lbl_IroningLineValue", "lbl_IroningLineTitle_Pro",
                                 "lbl_IroningLineValue_Pro"};
    const auto ironingSpeeds = {"lbl_IroningSpeedTitle", "lbl_IroningSpeedValue", "lbl_IroningSpeedTitle_Pro",
                                "lbl_IroningSpeedValue_Pro"};
    if (info.ironing.isEmpty()) {
        // The file format is read back from the label on the basic page, so that label must be
        // filled before this method runs. For ".gcode" the ironing text stays as it is, since an
        // empty setting there is not reported as No.
        const QLabel *format = label("lbl_FileFormatValue");
        if (!format || format->text() != QLatin1String(".gcode"))
            setTexts({"lbl_IroningValue", "lbl_IroningValue_Pro"}, tr("No"));
        // Both conditions must hold to hide the ironing rows: the model code contains zu1DA3V0 and
        // the nozzle material's name is Copper.
        const bool hide = recordCode.contains(QLatin1String("zu1DA3V0"))
                          && nozzleMaterialName(info.nozzleType) == QLatin1String("Copper");
        setShown({"lbl_IroningTitle", "lbl_IroningValue", "lbl_IroningTitle_Pro", "lbl_IroningValue_Pro"}, !hide);
        setShown(ironingDetails, false);
        setShown(ironingSpeeds, false);
    } else if (info.ironing.mid(1) != QLatin1String("0")) {
        // The test drops the first character before it compares, so "x0" counts as off and "x1" as
        // on.
        setTexts({"lbl_IroningValue", "lbl_IroningValue_Pro"}, tr("Yes"));
        // Without a speed the speed rows keep their visibility, while the line width below is
        // shown in any case.
        if (!info.ironingSpeed.isEmpty()) {
            setTexts({"lbl_IroningSpeedValue", "lbl_IroningSpeedValue_Pro"}, dropZeros(info.ironingSpeed) + kMmPerSecondUnit);
            setShown(ironingSpeeds, true);
        }
        // Written as it stands in the record, without a unit.
        setTexts({"lbl_IroningLineValue", "lbl_IroningLineValue_Pro"}, info.topInfillExtrusionWidth);
        setShown(ironingDetails, true);
    } else {
        setTexts({"lbl_IroningValue", "lbl_IroningValue_Pro"}, tr("No"));
        setShown(ironingDetails, false);
        setShown(ironingSpeeds, false);
    }

    const auto idleRows = {"lbl_IdleTemperatureControlTitle", "lbl_IdleTemperatureControlValue",
                           "lbl_IdleTemperatureControlTitle_Pro", "lbl_IdleTemperatureControlValue_Pro"};
    // Only codes with zu1DA3V0 have the support extruder and idle temperature rows; for the rest
    // both are hidden on both pages, whatever the support setting says.
    if (!recordCode.contains(QLatin1String("zu1DA3V0"))) {
        setShown({"lbl_SupportsExtruderTitle", "lbl_SupportsExtruderTitle_Pro", "lbl_SupportsExtruderValue",
                  "lbl_SupportsExtruderValue_Pro"},
                 false);
        setShown(idleRows, false);
    } else {
        const QString &extruder = info.supportMaterialExtruder;
        // 1 or an empty setting names the first extruder, 2 the second and 3 both. Another number
        // leaves the label's text as it was.
        const int which = toInt(extruder);
        const QString word = tr("L_EXTRUDER");
        if (extruder.isEmpty() || which == 1)
            setTexts({"lbl_SupportsExtruderValue", "lbl_SupportsExtruderValue_Pro"}, word + QStringLiteral(" 1"));
        else if (which == 2)
            setTexts({"lbl_SupportsExtruderValue", "lbl_SupportsExtruderValue_Pro"}, word + QStringLiteral(" 2"));
        else if (which == 3)
            setTexts({"lbl_SupportsExtruderValue", "lbl_SupportsExtruderValue_Pro"}, word + QStringLiteral(" 1 && 2"));
        // Shows the two values only; the titles keep the visibility they had.
        setShown({"lbl_SupportsExtruderValue", "lbl_SupportsExtruderValue_Pro"}, true);
        // Idle temperature control is shown only when both nozzles are in use and each has a known
        // position.
        if (bothNozzles && nozzle1Position != kNoPosition && nozzle2Position != kNoPosition) {
            setShown(idleRows, true);
            // "0" gives No and other text gives Yes; with an empty time the row is visible but its
            // text is not changed.
            if (info.preheatingTime == QLatin1String("0"))
                setTexts({"lbl_IdleTemperatureControlValue", "lbl_IdleTemperatureControlValue_Pro"}, tr("No"));
            else if (!info.preheatingTime.isEmpty())
                setTexts({"lbl_IdleTemperatureControlValue", "lbl_IdleTemperatureControlValue_Pro"}, tr("Yes"));
        } else {
            setShown(idleRows, false);
        }
    }

    // Hidden on the basic page for each file. The text further down is still written to both
    // pages.
    setShown({"lbl_GapFillExtrusionRatioTitle", "lbl_GapFillExtrusionRatioValue"}, false);
    const QString gapFill = info.extrusionMultiplierGapFill.trimmed();
    if (gapFill.isEmpty()) {
        setShown({"lbl_GapFillExtrusionRatioTitle_Pro", "lbl_GapFillExtrusionRatioValue_Pro"}, false);
    } else {
        setShown({"lbl_GapFillExtrusionRatioTitle_Pro", "lbl_GapFillExtrusionRatioValue_Pro"}, true);
        // With one entry the whole text is converted; with two or more the first two are converted
        // one by one and joined with a comma, and further entries are dropped. The percent sign is
        // added once, after the pair.
        const QStringList parts = gapFill.split(QLatin1Char(','));
        const QString text = parts.size() < 2 ? percentText(gapFill)
                                              : percentText(parts.at(0)) + QLatin1Char(',') + percentText(parts.at(1));
        setTexts({"lbl_GapFillExtrusionRatioValue", "lbl_GapFillExtrusionRatioValue_Pro"}, text + QStringLiteral(" %"));
    }

    // Both "1" and "2" count as yes, other text as no, and an empty value changes nothing.
    if (!info.speedLimitOpen.isEmpty())
        setText("lbl_AutoSpeedValue",
                tr(info.speedLimitOpen == QLatin1String("1") || info.speedLimitOpen == QLatin1String("2") ? "B_YES"
                                                                                                          : "B_NO"));
    showTemperatureRows();
    showSpeedRows();
    showRetractionRows();
    showLayerAndRatioRows();
}

// Shows nozzle and bed temperatures on the pro page. Nozzle values come as a comma list, and which
// part is shown depends on the number of heads and on the nozzles in use.
void objectInfoPro::showTemperatureRows()
{
    const PrintFileInfo &info = printFileInfo;
    const int usedIndex = usedNozzleIndex(info.materialId);
    if (!info.nozzleTemperature.isEmpty()) {
        const QStringList list = info.nozzleTemperature.split(QLatin1Char(','));
        QString text;
        // A single head, or both nozzles in use, starts from the full list. If there are two
        // entries and one nozzle has no position, the other nozzle's entry replaces it: "210,205"
        // without a first nozzle shows 205, and without a second one 210. A double head with one
        // nozzle in use goes to the other branch and takes the entry at usedIndex.
        if (!doubleHead || bothNozzles) {
            text = info.nozzleTemperature + kDegreesUnit;
            if (list.size() >= 2) {
                if (nozzle1Position == kNoPosition)
                    text = dropZeros(list.at(1)) + kDegreesUnit;
                else if (nozzle2Position == kNoPosition)
                    text = dropZeros(list.at(0)) + kDegreesUnit;
            }
        } else {
            text = entry(list, usedIndex) + kDegreesUnit;
        }
        setText("lbl_NozzleTempValue", text);
    }

    const QString &t0 = info.nozzleWaitTemperatureFirst;
    const QString &t1 = info.nozzleWaitTemperatureSecond;
    // The second test may overwrite what the first has written: 215 and 210 end up as "215,210°C",
    // 215 alone as one value, and 210 alone without a leading comma.
    if (!t0.isEmpty())
        setText("lbl_NozzleFirstLayerTemp", t0 + kDegreesUnit);
    if (!t1.isEmpty())
        setText("lbl_NozzleFirstLayerTemp",
                t0.isEmpty() ? t1 + QStringLiteral("°C") : t0 + QLatin1Char(',') + t1 + QStringLiteral("°C"));

    const auto bedRows = {"lbl_Heated_Bed_TemperatureTitle", "lbl_Heated_Bed_TemperatureValue",
                          "lbl_Heated_Bed_Temperature_FirstLayerTitle", "lbl_Heated_Bed_Temperature_FirstLayerValue"};
    // The codes in the list match by their beginning, so variants with a longer code are included.
    // The two names after it must match in full.
    const bool heatedBed = startsWithAny(recordCode, {"ts1SW0A0", "tsF1WSA0", "tsF1W0A0", "zu1DA3V0", "ts1JPXA0",
                                                      "ts1JPXC0", "ts1FPEA0"})
                           || recordCode == QLatin1String("DudidarER10") || recordCode == QLatin1String("ZezovorUZ10");
    // Models outside the list lose all four bed rows, and their texts are not written.
    setShown(bedRows, heatedBed);
    if (heatedBed) {
        if (!info.bedTemperature.isEmpty())
            setText("lbl_Heated_Bed_TemperatureValue", info.bedTemperature + kDegreesUnit);
        // A first layer value is shown only above 40: 60 appears with its unit, while 40 reads
        // N/A.
        if (!info.bedWaitTemperature.isEmpty())
            setText("lbl_Heated_Bed_Temperature_FirstLayerValue",
                    toInt(info.bedWaitTemperature) > 40 ? info.bedWaitTemperature + kDegreesUnit : QStringLiteral("N/A"));
    }
}

// Leaves the label alone when the file has no value, so callers need no test of their own.
void objectInfoPro::showSpeed(const char *name, const QString &value) const
{
    if (value.isEmpty())
        return;
    const bool doubled = containsAny(recordCode, {"ts1MW0A0", "ts1MX0A0"});
    // For the two doubled models "30" is shown as 60; for the rest the stored text is used without
    // passing through a number.
    setText(name, doubled ? sixDigits(toDouble(value) * 2) + kMmPerSecondUnit : dropZeros(value) + kMmPerSecondUnit);
}

// Bridge, travel and first layer speeds go through showSpeed. The retract speed is handled here,
// because it can be a comma list and has its own set of doubled models.
void objectInfoPro::showSpeedRows()
{
    const PrintFileInfo &info = printFileInfo;
    auto speed = [this](const char *name, const QString &value) { showSpeed(name, value); };
    speed("lbl_bridge_speedValue", info.bridgeSpeed);
    speed("lbl_travel_speedValue", info.travelSpeed);

    if (!info.retractSpeed.isEmpty()) {
        const int usedIndex = usedNozzleIndex(info.materialId);
        const QStringList list = info.retractSpeed.split(QLatin1Char(','));
        QString text;
        // This list has VorevozJR10 in addition to the two codes that showSpeed knows, so a change
        // to one list does not reach the other.
        if (containsAny(recordCode, {"ts1MW0A0", "ts1MX0A0", "VorevozJR10"}))
            text = sixDigits(toDouble(dropZeros(info.retractSpeed)) * 2) + kMmPerSecondUnit;
        else
            text = dropZeros(info.retractSpeed) + kMmPerSecondUnit;
        // The steps run in order, and a later one replaces the text of an earlier one. First comes
        // the full text, then the entry of the only positioned nozzle, and at the end, for a
        // double head with one nozzle in use, the entry at usedIndex.
        if ((!doubleHead || bothNozzles) && list.size() >= 2) {
            if (nozzle1Position == kNoPosition)
                text = dropZeros(list.at(1)) + kMmPerSecondUnit;
            else if (nozzle2Position == kNoPosition)
                text = dropZeros(list.at(0)) + kMmPerSecondUnit;
        }
        if (doubleHead && !bothNozzles)
            text = dropZeros(entry(list, usedIndex)) + kMmPerSecondUnit;
        setTexts({"lbl_RetractSpeedValue", "lbl_RetractSpeedValue_Pro"}, text);
    }
    speed("lbl_bottomLayer_speedValue", info.firstLayerSpeed);
}

// Length and restart extra are comma lists with one entry per nozzle and need a choice; the other
// retraction settings are shown as one value. A setting that is empty leaves its label as it was.
void objectInfoPro::showRetractionRows()
{
    const PrintFileInfo &info = printFileInfo;
    const int usedIndex = usedNozzleIndex(info.materialId);
    // True when a double head prints with one nozzle only, so that one entry has to be picked by
    // index.
    const bool usedEntry = doubleHead && !bothNozzles;
    if (!info.retractLength.isEmpty()) {
        const QStringList list = info.retractLength.split(QLatin1Char(','));
        QString text;
        if (usedEntry) {
            text = withoutTrailingZeroPair(dropZeros(entry(list, usedIndex))) + kMmUnit;
        } else {
            text = info.retractLength + kMmUnit;
            // Takes its argument by value, because remove edits the string in place. It takes out
            // each "000" in the text, not just one at the end.
            auto shortened = [](QString part) { return dropZeros(part).remove(QStringLiteral("000")) + kMmUnit; };
            // The size test guards the at calls, which need an index inside the list. With both
            // nozzles positioned the full list stays.
            if (list.size() >= 2) {
                if (nozzle1Position == kNoPosition)
                    text = shortened(list.at(1));
                else if (nozzle2Position == kNoPosition)
                    text = shortened(list.at(0));
            }
        }
        setTexts({"lbl_RetractLengthValue", "lbl_RetractLengthValue_Pro"}, text);
    }
    if (!info.retractBeforeTravel.isEmpty())
        setText("lbl_ActivateThresholdValue", dropZeros(info.retractBeforeTravel) + kMmUnit);
    if (!info.retractLift.isEmpty())
        setText("lbl_ExtruderLIftingValue", withoutTrailingZeroPair(dropZeros(info.retractLift)) + kMmUnit);
    if (!info.retractRestartExtra.isEmpty()) {
        const QStringList list = info.retractRestartExtra.split(QLatin1Char(','));
        QString text;
        // Same choice as for the length, but the text goes through dropZeros in the other branch
        // too.
        if (usedEntry) {
            text = withoutTrailingZeroPair(dropZeros(entry(list, usedIndex))) + kMmUnit;
        } else {
            text = dropZeros(info.retractRestartExtra) + kMmUnit;
            if (list.size() >= 2) {
                if (nozzle1Position == kNoPosition)
                    text = dropZeros(list.at(1)) + kMmUnit;
                else if (nozzle2Position == kNoPosition)
                    text = dropZeros(list.at(0)) + kMmUnit;
            }
        }
        setText("lbl_AfterTravelValue", text);
    }
    // For this row and the next one "0" means no and other text yes.
    if (!info.retractLayerChange.isEmpty())
        setText("lbl_RetractBeginningValue", tr(info.retractLayerChange == QLatin1String("0") ? "B_NO" : "B_YES"));
    if (!info.onlyRetractWhenCrossingPerimeters.isEmpty())
        setText("lbl_DisableRetractionValue",
                tr(info.onlyRetractWhenCrossingPerimeters == QLatin1String("0") ? "B_NO" : "B_YES"));
}

// Fills infill pattern, speeds, layer counts and ratios. With a double head a value may hold one
// entry per nozzle, so it goes through pairText with the nozzle roles; with a single head it is
// formatted directly.
void objectInfoPro::showLayerAndRatioRows()
{
    const PrintFileInfo &info = printFileInfo;
    const NozzleRoles roles{nozzle1Position, nozzle2Position};
    if (!info.fillPattern.isEmpty()) {
        // Turns one pattern code into its translated word. It is passed to pairText as the
        // formatter, so both kinds of head use the same wording.
        auto word = [](const QString &code) { return tr(infillPatternKey(toInt(code), true)); };
        const QString text = doubleHead ? pairText(info.fillPattern, roles, bothNozzles, word) : word(info.fillPattern);
        setTexts({"lbl_fill_patternValue", "lbl_InfillPatternValue"}, text);
    }

    auto speed = [this](const char *name, const QString &value) { showSpeed(name, value); };
    speed("lbl_InFillDefaultValue", info.speed);
    speed("lbl_InFillTopSurfaceValue", info.topSolidInfillSpeed);
    speed("lbl_InFillSolidValue", info.solidInfillSpeed);
    if (!info.perimeterSpeed.isEmpty()) {
        // The double head goes around showSpeed, so its doubling by model does not apply in this
        // branch; only the unit is added at the end.
        if (doubleHead)
            setText("lbl_SpeedNormalValue",
                    pairText(info.perimeterSpeed, roles, bothNozzles, [](const QString &p) { return dropZeros(p); }) + kMmPerSecondUnit);
        else
            speed("lbl_SpeedNormalValue", info.perimeterSpeed);
    }
    speed("lbl_ShellsSurfaceValue", info.externalPerimeterSpeed);
    speed("lbl_ShellDetailValue", info.smallPerimeterSpeed);

    // Begins with a blank, so that a count of 3 reads "3 Layers" when the word is not translated.
    const QString layers = QLatin1Char(' ') + tr("Layers");
    // Returns early on an empty value; otherwise the label would show the word without a count.
    auto layerRow = [&](const char *name, const QString &value) {
        if (value.isEmpty())
            return;
        setText(name, (doubleHead ? pairText(value, roles, bothNozzles) : value) + layers);
    };
    layerRow("lbl_Shell_TopSurfaceValue", info.topSolidLayers);
    layerRow("lbl_Shell_BottomValue", info.bottomSolidLayers);

    auto ratioRow = [&](const char *name, const QString &value) {
        // Trimmed first, so a value of blanks alone counts as empty and the label keeps its text.
        const QString trimmed = value.trimmed();
        if (trimmed.isEmpty())
            return;
        // The percent sign stands once after the whole text, also when it covers two nozzles.
        setText(name, (doubleHead ? pairText(trimmed, roles, bothNozzles, percentText) : percentText(trimmed))
                          + QStringLiteral(" %"));
    };
    ratioRow("lbl_ShellExtrusionRatioValue", info.extrusionMultiplierPerimeter);
    ratioRow("lbl_InfillExtrusionRatioValue", info.extrusionMultiplierInfill);
}

// Sets the rows that depend on the model or on the basic mode flag. It tests printFileModelCode,
// which setPrintFileInfo copies from the file's machine, and not recordCode as the other methods
// here do.
void objectInfoPro::showModelDependentRows()
{
    const PrintFileInfo &info = printFileInfo;
    const QString &fileCode = printFileModelCode;
    const bool basic = info.modeFlags.basicMode;
    // Hidden first and opened again below for certain models, so this line must stay ahead of the
    // tests.
    setShown({"lbl_BridgeDetectTitle", "lbl_BridgeDetectValue", "lbl_BridgeDetectTitle_Pro", "lbl_BridgeDetectValue_Pro"},
             false);
    const auto basicRetraction = {"lbl_RetractSpeedTitle", "lbl_RetractSpeedValue", "lbl_RetractLengthTitle",
                                  "lbl_RetractLengthValue"};
    // For these models the basic mode swaps the temperature row for the retraction rows, and the
    // other mode opens bridge detection on the pro page.
    if (containsAny(fileCode, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "ts1JPWA0", "ts1JA0A0",
                               "ts1MX0B0", "zu1DA3V0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
        if (basic) {
            setShown({"lbl_TemperatureAdjustTitle", "lbl_TemperatureAdjustValue"}, false);
            setShown(basicRetraction, true);
        } else {
            setShown({"lbl_BridgeDetectTitle_Pro", "lbl_BridgeDetectValue_Pro"}, true);
        }
        // This model gets bridge detection on both pages and in both modes, so the test stands
        // after the choice by mode.
        if (fileCode.contains(QLatin1String("zu1DA3V0")))
            setShown({"lbl_BridgeDetectTitle", "lbl_BridgeDetectValue", "lbl_BridgeDetectTitle_Pro",
                      "lbl_BridgeDetectValue_Pro"},
                     true);
    } else if (basic) {
        // In basic mode a model outside the list shows both the temperature and the retraction
        // rows. Outside basic mode nothing more is changed for it.
        setShown({"lbl_TemperatureAdjustTitle", "lbl_TemperatureAdjustValue"}, true);
        setShown(basicRetraction, true);
    }

    // A threshold of 45 is shown as "45°"; an empty one leaves the text the label has.
    if (!info.supportMaterialThreshold.isEmpty())
        setTexts({"lbl_SupportsOverhangThresholdValue", "lbl_SupportsOverhangThresholdValue_Pro"},
                 QStringLiteral("%1°").arg(info.supportMaterialThreshold));
    if (!info.supportMaterialInterfaceLayers.isEmpty())
        setTexts({"lbl_SupportsGapValue", "lbl_SupportsGapValue_Pro"},
                 info.supportMaterialInterfaceLayers + QLatin1Char(' ') + tr("Layers"));
    if (!info.supportMaterialExpand.isEmpty())
        setTexts({"lbl_ExtendSupportsValue", "lbl_ExtendSupportsValue_Pro"}, info.supportMaterialExpand + kMmUnit);

    // The rows are visible for each model, even if the file has no resolution and the text below
    // is not written.
    setShown({"lbl_DetailThresholdTitle", "lbl_DetailThresholdTitle_Pro", "lbl_DetailThresholdValue",
              "lbl_DetailThresholdValue_Pro"},
             true);
    if (!info.resolution.isEmpty())
        setTexts({"lbl_DetailThresholdValue", "lbl_DetailThresholdValue_Pro"}, sixDigits(toDouble(info.resolution)) + kMmUnit);
    setShown({"lbl_AvoidCrossingTitle_Pro", "lbl_AvoidCrossingValue_Pro"}, true);
    if (!info.avoidCrossingPerimeters.isEmpty())
        setText("lbl_AvoidCrossingValue_Pro",
                tr(info.avoidCrossingPerimeters == QLatin1String("0") ? "B_NO" : "B_YES"));

    if (!info.bridgeFlowRatio.trimmed().isEmpty()) {
        const auto ratioRows = {"lbl_BridgeExtrusionRatioTitle", "lbl_BridgeExtrusionRatioValue",
                                "lbl_BridgeExtrusionRatioTitle_Pro", "lbl_BridgeExtrusionRatioValue_Pro"};
        // Only "0" hides the ratio rows, so an empty bridge setting shows them. If the ratio
        // itself is blank, neither branch runs and the visibility stays as it was.
        if (info.bridgeDetect != QLatin1String("0")) {
            setShown(ratioRows, true);
            setTexts({"lbl_BridgeExtrusionRatioValue", "lbl_BridgeExtrusionRatioValue_Pro"},
                     percentText(info.bridgeFlowRatio) + QStringLiteral(" %"));
        } else {
            setShown(ratioRows, false);
        }
    }
    // Without any condition, so the fan row of the pro page is hidden after each run of this
    // method.
    setShown({"lbl_SystemFan_Pro", "lbl_SystemFanValue_Pro"}, false);
}
