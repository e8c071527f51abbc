// The process, machine and model-dependent rows of the main window's
// print-information pages.
#include "app/RedEzuzaru.h"

#include "app/Units.h"
#include "app/core/ProcessState.h"
#include "dialogs/NozzleMaterialName.h"
#include "preview/gcode/PrintSettingRules.h"
#include "records/ModelCodeTests.h"

#include <QCoreApplication>
#include <QDebug>

// Not the whole namespace: its model-code tests would meet the ones of
// records/ModelCodeTests.h in the files batched after this one.
using PrintSettingRules::cutFour;
using PrintSettingRules::cutThree;
using PrintSettingRules::dropZeros;
using PrintSettingRules::entry;
using PrintSettingRules::infillPatternKey;
using PrintSettingRules::percentText;
using PrintSettingRules::sixDigits;
using PrintSettingRules::toDouble;
using PrintSettingRules::toInt;
using modelcodes::containsAny;

namespace {

// The leading space is part of the constant, so it is appended straight to a number. Where a value
// lists two nozzles it goes on once, after the joined list, not after each entry.
const QString kPercent = QStringLiteral(" %");

// The nozzle materials the panel names, shown in the interface language.
const char *const kNozzleMaterials[] = {
    QT_TRANSLATE_NOOP("RedEzuzaru", "Copper"), QT_TRANSLATE_NOOP("RedEzuzaru", "Stainless Steel"),
    QT_TRANSLATE_NOOP("RedEzuzaru", "Hardened Steel"), QT_TRANSLATE_NOOP("RedEzuzaru", "Hardened Steel High Temp.")};

// Looks the code up with nozzleMaterialName() and translates the result only if it equals one of
// the four literals in kNozzleMaterials. Any other name comes back exactly as the lookup gave it,
// so a new material needs an entry in that table before it can appear translated.
QString nozzleMaterialWord(const QString &code)
{
    const QString name = nozzleMaterialName(code);
    // QT_TRANSLATE_NOOP leaves the literal unchanged and only marks it for extraction, so the
    // comparison is against the English source text. The actual translation happens at run time,
    // in the same "RedEzuzaru" context the table was marked with; a different context would not
    // find the entries.
    for (const char *known : kNozzleMaterials)
        if (name == QLatin1String(known))
            return QCoreApplication::translate("RedEzuzaru", known);
    return name;
}

} // namespace

// The answer is passed to printSpeedText() by fillProcessRows() for the plain print speeds.
// Retraction speeds have their own, longer model list in doublesRetractSpeeds().
bool RedEzuzaru::doublesPrintSpeeds() const
{
    return containsAny(printFilePrinter.File3wModelName, {"ts1MW0A0", "ts1MX0A0"});
}

// Holds the two codes of doublesPrintSpeeds() plus VorevozJR10, so a file recorded for VorevozJR10
// has its retraction speeds doubled but not its print speeds. Keep the lists separate when adding
// a model.
bool RedEzuzaru::doublesRetractSpeeds() const
{
    return containsAny(printFilePrinter.File3wModelName, {"ts1MW0A0", "ts1MX0A0", "VorevozJR10"});
}

// Seven codes are matched as prefixes, so "ts1SW0A0" with any suffix qualifies. The two codes in
// the final return must match in full, and the same names with a suffix do not.
bool RedEzuzaru::hasHeatedBedRows() const
{
    const QString &code = printFilePrinter.File3wModelName;
    for (const char *prefix : {"ts1SW0A0", "tsF1WSA0", "tsF1W0A0", "zu1DA3V0", "ts1JPXA0", "ts1JPXC0", "ts1FPEA0"})
        if (code.startsWith(QLatin1String(prefix)))
            return true;
    return code == QLatin1String("DudidarER10") || code == QLatin1String("ZezovorUZ10");
}

// Tries three forms in order: the entry of the one nozzle in use on a double-head machine, then
// whatever eitherNozzleText() offers, then the value as a whole. Only the last form applies the
// model-dependent doubling. fillProcessRows() uses it for both retract and unretract speed, so a
// change here alters both rows.
QString RedEzuzaru::retractSpeedText(const QString &value, const PrintInformationRoles &roles) const
{
    const QStringList list = value.split(QLatin1Char(','));
    if (roles.doubleHead && !roles.bothNozzles)
        return dropZeros(entry(list, roles.usedIndex)) + kMmPerSecondUnit;
    // An empty result means eitherNozzleText() has no special form for this value and these roles,
    // so the code falls through to the plain form. The unit is added inside the callback, hence
    // none is appended to the returned text.
    const QString either = eitherNozzleText(value, roles, [](const QString &p) { return dropZeros(p) + kMmPerSecondUnit; });
    if (!either.isEmpty())
        return either;
    // On a doubling model a stated speed of 30 becomes 30 * 2 = 60 before the unit is added; on
    // other models the text is only stripped by dropZeros() and never goes through a number.
    return doublesRetractSpeeds() ? sixDigits(toDouble(dropZeros(value)) * 2) + kMmPerSecondUnit : dropZeros(value) + kMmPerSecondUnit;
}

// Model-dependent rows are hidden first and shown again only where the model or the file calls for
// them. Most labels are written only when their field is non-empty, so an absent setting leaves
// the label's existing text. It has to run before fillSimpleSettingRows(), which shows some of the
// rows hidden here, and before fillSupportDetailRows(), which reads the visibility of
// lbl_BridgeDetectTitle.
void RedEzuzaru::fillProcessRows(const PrintInformationRoles &roles)
{
    PrintFileInfo &info = printFileInfo;
    const QString &recordCode = printFilePrinter.File3wModelName;
    const bool doubled = doublesPrintSpeeds();

    // The widgets outlive a single file, so rows shown for the previous one must be hidden before
    // this one decides. Without this reset a file with no bridge detection would keep the old
    // rows.
    setShown({lbl_BridgeDetectTitle, lbl_BridgeDetectValue, lbl_BridgeExtrusionRatioTitle,
              lbl_BridgeExtrusionRatioValue, lbl_BridgeDetectTitle_Pro, lbl_BridgeDetectValue_Pro},
             false);
    if (!info.firstLayerHeight.isEmpty())
        setTexts({lbl_FirstLayerHeightValue, lbl_FirstLayerHeightValue_Pro}, info.firstLayerHeight + kMmUnit);
    if (!info.bridgeDetect.isEmpty()) {
        // "0" reads as no and every other non-empty text as yes.
        setTexts({lbl_BridgeDetectValue, lbl_BridgeDetectValue_Pro},
                 tr(info.bridgeDetect == QLatin1String("0") ? "B_NO" : "B_YES"));
        // The professional pair appears for any file that states the setting, while the basic pair
        // below also needs the zu1DA3V0 model. The basic title's visibility later decides the
        // ratio rows in fillSupportDetailRows().
        setShown({lbl_BridgeDetectTitle_Pro, lbl_BridgeDetectValue_Pro}, true);
        if (printFileModelCode.contains(QLatin1String("zu1DA3V0")))
            setShown({lbl_BridgeDetectTitle, lbl_BridgeDetectValue}, true);
    }

    // Nothing further down in this file shows the ironing rows again.
    setShown({lbl_IroningTitle, lbl_IroningValue, lbl_IroningSpeedTitle, lbl_IroningSpeedValue, lbl_IroningLineTitle,
              lbl_IroningLineValue, lbl_IroningTitle_ProBIG, lbl_IroningTitle_Pro, lbl_IroningValue_Pro,
              lbl_IroningSpeedTitle_Pro, lbl_IroningSpeedValue_Pro, lbl_IroningLineTitle_Pro, lbl_IroningLineValue_Pro},
             false);

    // The list object keeps its backing array alive for its own lifetime, so it can be reused for
    // the rest of this function. Do not return it or store it beyond that.
    const std::initializer_list<QWidget *> idleRows = {lbl_IdleTemperatureControlTitle, lbl_IdleTemperatureControlValue,
                           lbl_IdleTemperatureControlTitle_Pro, lbl_IdleTemperatureControlValue_Pro};
    // This test reads the model name from the printer record (File3wModelName), whereas the
    // bridge-detection test above reads printFileModelCode. They are separate fields, so do not
    // swap one for the other.
    if (!recordCode.contains(QLatin1String("zu1DA3V0"))) {
        setShown({lbl_SupportsExtruderTitle, lbl_SupportsExtruderValue, lbl_SupportsExtruderTitle_Pro,
                  lbl_SupportsExtruderValue_Pro},
                 false);
        setShown(idleRows, false);
    } else {
        const QString &extruder = info.supportMaterialExtruder;
        const int which = toInt(extruder);
        const QString word = tr("L_EXTRUDER");
        // A missing value counts as extruder 1. The values 2 and 3 select the second extruder and
        // both extruders; any other number matches no branch and leaves the label text as it was.
        if (extruder.isEmpty() || which == 1)
            setTexts({lbl_SupportsExtruderValue, lbl_SupportsExtruderValue_Pro}, word + QStringLiteral(" 1"));
        else if (which == 2)
            setTexts({lbl_SupportsExtruderValue, lbl_SupportsExtruderValue_Pro}, word + QStringLiteral(" 2"));
        else if (which == 3)
            setTexts({lbl_SupportsExtruderValue, lbl_SupportsExtruderValue_Pro}, word + QStringLiteral(" 1 && 2"));
        if (!extruder.isEmpty())
            setShown({lbl_SupportsExtruderValue, lbl_SupportsExtruderValue_Pro}, true);
        // Both conditions must hold: the roles say both nozzles are used and roles.nozzles.both()
        // agrees. The yes/no text is written only when the rows are shown and the preheating time
        // is stated, with "0" meaning no.
        const bool idle = roles.bothNozzles && roles.nozzles.both();
        setShown(idleRows, idle);
        if (idle && !info.preheatingTime.isEmpty())
            setTexts({lbl_IdleTemperatureControlValue, lbl_IdleTemperatureControlValue_Pro},
                     tr(info.preheatingTime == QLatin1String("0") ? "No" : "Yes"));
    }

    setShown({lbl_GapFillExtrusionRatioTitle, lbl_GapFillExtrusionRatioValue}, false);
    // Trimming first makes a value of blanks count as absent, so its rows stay hidden instead of
    // showing a bare percent sign.
    const QString gapFill = info.extrusionMultiplierGapFill.trimmed();
    setShown({lbl_GapFillExtrusionRatioTitle_Pro, lbl_GapFillExtrusionRatioValue_Pro}, !gapFill.isEmpty());
    if (!gapFill.isEmpty()) {
        const QStringList parts = gapFill.split(QLatin1Char(','));
        // Each nozzle's part is converted separately, because percentText() is meant for one
        // number, and then joined with a comma. Entries after the second are dropped.
        const QString text = parts.size() < 2 ? percentText(gapFill) : percentText(parts.at(0)) + QLatin1Char(',') + percentText(parts.at(1));
        setTexts({lbl_GapFillExtrusionRatioValue, lbl_GapFillExtrusionRatioValue_Pro}, text + kPercent);
    }
    // Both "1" and "2" mean the limit is on; any other stated value, not just "0", reads as no.
    if (!info.speedLimitOpen.isEmpty())
        lbl_AutoSpeedValue->setText(
            tr(info.speedLimitOpen == QLatin1String("1") || info.speedLimitOpen == QLatin1String("2") ? "B_YES" : "B_NO"));

    // With one nozzle of a double head in use, only the entry at usedIndex is shown. Otherwise the
    // full text, such as "210,200", is the starting point, and eitherNozzleText() replaces it when
    // it returns something.
    if (!info.nozzleTemperature.isEmpty()) {
        const QStringList list = info.nozzleTemperature.split(QLatin1Char(','));
        QString text;
        if (roles.doubleHead && !roles.bothNozzles) {
            text = entry(list, roles.usedIndex) + kDegreesUnit;
        } else {
            text = info.nozzleTemperature + kDegreesUnit;
            const QString either = eitherNozzleText(info.nozzleTemperature, roles,
                                                    [](const QString &p) { return dropZeros(p) + kDegreesUnit; });
            if (!either.isEmpty())
                text = either;
        }
        lbl_NozzleTempValue->setText(text);
    }
    // Either of the two waiting temperatures may be missing. With 210 and 200 the label reads
    // "210,200" and one unit; with only one stated, that one stands alone without a comma. With
    // neither, the label is not touched.
    const QString &t0 = info.nozzleWaitTemperatureFirst;
    const QString &t1 = info.nozzleWaitTemperatureSecond;
    if (!t0.isEmpty())
        lbl_NozzleFirstLayerTemp->setText(t1.isEmpty() ? t0 + kDegreesUnit : t0 + QLatin1Char(',') + t1 + QStringLiteral("°C"));
    else if (!t1.isEmpty())
        lbl_NozzleFirstLayerTemp->setText(t1 + QStringLiteral("°C"));

    // The model decides first: on a machine outside hasHeatedBedRows() the rows stay hidden even
    // if the file states bed temperatures.
    const bool heatedBed = hasHeatedBedRows();
    setShown({lbl_Heated_Bed_TemperatureTitle, lbl_Heated_Bed_TemperatureValue,
              lbl_Heated_Bed_Temperature_FirstLayerTitle, lbl_Heated_Bed_Temperature_FirstLayerValue},
             heatedBed);
    // This pair needs both a qualifying model and a stated change layer, since it has nothing to
    // show without the layer.
    setShown({lbl_Heated_Bed_Temperature_SpecificLayerTitle, lbl_Heated_Bed_Temperature_SpecificLayerValue},
             heatedBed && !info.bedTemperatureChangeLayer.isEmpty());
    if (heatedBed) {
        if (!info.bedTemperature.isEmpty())
            lbl_Heated_Bed_TemperatureValue->setText(info.bedTemperature + kDegreesUnit);
        if (!info.bedWaitTemperature.isEmpty())
            lbl_Heated_Bed_Temperature_FirstLayerValue->setText(info.bedWaitTemperature.trimmed() + kDegreesUnit);
        if (!info.bedTemperatureChangeLayer.isEmpty())
            lbl_Heated_Bed_Temperature_SpecificLayerValue->setText(info.bedTemperatureChangeLayer + QLatin1Char(' ')
                                                                   + tr("Layers"));
    }

    // Skips empty values and applies the print-speed doubling chosen at the top. Speeds that must
    // follow the retraction model list go through retractSpeedText() instead.
    auto speed = [&](QLabel *label, const QString &value) {
        if (!value.isEmpty())
            label->setText(printSpeedText(value, doubled));
    };
    speed(lbl_bridge_speedValue, info.bridgeSpeed);
    speed(lbl_travel_speedValue, info.travelSpeed);
    if (!info.retractSpeed.isEmpty())
        setTexts({lbl_RetractSpeedValue, lbl_RetractSpeedValue_Pro}, retractSpeedText(info.retractSpeed, roles));
    if (!info.unretractSpeed.isEmpty()) {
        qDebug().noquote() << QStringLiteral("##unretract--") + info.unretractSpeed;
        lbl_RetractPrimeSpeedValue->setText(retractSpeedText(info.unretractSpeed, roles));
    }
    speed(lbl_bottomLayer_speedValue, info.firstLayerSpeed);

    if (!info.retractLength.isEmpty()) {
        const QStringList list = info.retractLength.split(QLatin1Char(','));
        // A single value applies to whichever nozzle is used, so it is taken whole and usedIndex
        // is consulted only when the list has at least two entries. This test also guarantees that
        // the else branch can read entries 0 and 1.
        if (list.size() < 2 || (roles.doubleHead && !roles.bothNozzles)) {
            const QString single = list.size() < 2 ? info.retractLength : entry(list, roles.usedIndex);
            lbl_RetractLengthValue->setText(cutFour(single) + kMmUnit);
            // The professional label cuts the already shortened text once more, so in this branch
            // the two pages can show different precision. The two-nozzle branch gives both pages
            // the same text.
            lbl_RetractLengthValue_Pro->setText(cutThree(cutFour(single)) + kMmUnit);
        } else {
            QString text = eitherNozzleText(info.retractLength, roles, [](const QString &p) { return cutThree(p); });
            // With no special form from eitherNozzleText(), the first two entries are cut one by
            // one and joined, so "1.5,2" keeps both lengths in order.
            if (text.isEmpty())
                text = cutThree(list.at(0)) + QLatin1Char(',') + cutThree(list.at(1));
            setTexts({lbl_RetractLengthValue, lbl_RetractLengthValue_Pro}, text + kMmUnit);
        }
    }
    if (!info.retractBeforeTravel.isEmpty())
        lbl_ActivateThresholdValue->setText(dropZeros(info.retractBeforeTravel) + kMmUnit);
    if (!info.retractLift.isEmpty())
        lbl_ExtruderLIftingValue->setText(cutThree(info.retractLift) + kMmUnit);
    setShown({lbl_ExtruderLIftingPrintedPartsTitle, lbl_ExtruderLIftingPrintedPartsValue}, false);
    // The order of tests differs from the retract length above: the one-nozzle case comes first,
    // so entry() is handed the list even when it holds a single item.
    if (!info.retractRestartExtra.isEmpty()) {
        const QStringList list = info.retractRestartExtra.split(QLatin1Char(','));
        QString text;
        if (roles.doubleHead && !roles.bothNozzles)
            text = cutThree(dropZeros(entry(list, roles.usedIndex)));
        else if (list.size() < 2)
            text = cutThree(info.retractRestartExtra);
        else {
            text = eitherNozzleText(info.retractRestartExtra, roles, [](const QString &p) { return cutThree(p); });
            if (text.isEmpty())
                text = cutThree(list.at(0)) + QLatin1Char(',') + cutThree(list.at(1));
        }
        lbl_AfterTravelValue->setText(text + kMmUnit);
    }
    if (!info.retractLayerChange.isEmpty())
        lbl_RetractBeginningValue->setText(tr(info.retractLayerChange == QLatin1String("0") ? "B_NO" : "B_YES"));
    if (!info.onlyRetractWhenCrossingPerimeters.isEmpty())
        lbl_DisableRetractionValue->setText(
            tr(info.onlyRetractWhenCrossingPerimeters == QLatin1String("0") ? "B_NO" : "B_YES"));

    // Written unconditionally so that a file without a fill pattern shows "N/A" and not the answer
    // left by an earlier file.
    setTexts({lbl_LightweightValue, lbl_LightweightValue_Pro}, tr("N/A"));
    // One field feeds two rows. Each nozzle's pattern number is turned into a translated name for
    // the pattern rows, and the same number is tested against 5 for the lightweight rows. For two
    // nozzles, perNozzleText() applies the callback to the parts.
    if (!info.fillPattern.isEmpty()) {
        const QString pattern = perNozzleText(info.fillPattern, roles,
                                              [this](const QString &c) { return tr(infillPatternKey(toInt(c), false)); });
        const QString light = perNozzleText(info.fillPattern, roles,
                                            [this](const QString &c) { return tr(toInt(c) == 5 ? "B_YES" : "B_NO"); });
        setTexts({lbl_fill_patternValue, lbl_InfillPatternValue}, pattern);
        setTexts({lbl_LightweightValue, lbl_LightweightValue_Pro}, light);
    }

    speed(lbl_InFillDefaultValue, info.speed);
    speed(lbl_InFillTopSurfaceValue, info.topSolidInfillSpeed);
    speed(lbl_InFillSolidValue, info.solidInfillSpeed);
    // On a double head the speeds are shown per nozzle with zeros dropped and no model doubling;
    // otherwise the value takes the same route as the other speeds.
    if (!info.perimeterSpeed.isEmpty()) {
        if (roles.doubleHead)
            lbl_SpeedNormalValue->setText(perNozzleText(info.perimeterSpeed, roles, [](const QString &p) { return dropZeros(p); })
                                          + kMmPerSecondUnit);
        else
            speed(lbl_SpeedNormalValue, info.perimeterSpeed);
    }
    speed(lbl_ShellsSurfaceValue, info.externalPerimeterSpeed);
    speed(lbl_ShellDetailValue, info.smallPerimeterSpeed);
    const QString layers = QLatin1Char(' ') + tr("Layer(s)");
    if (!info.topSolidLayers.isEmpty())
        lbl_Shell_TopSurfaceValue->setText(perNozzleText(info.topSolidLayers, roles) + layers);
    if (!info.bottomSolidLayers.isEmpty())
        lbl_Shell_BottomValue->setText(perNozzleText(info.bottomSolidLayers, roles) + layers);
    // The flag chooses between a value that may differ per nozzle and a single number for the
    // machine. Blank values return early and leave the label alone; the percent sign is appended
    // once in both cases.
    auto ratio = [&](QLabel *label, const QString &value, bool perNozzle) {
        const QString trimmed = value.trimmed();
        if (trimmed.isEmpty())
            return;
        label->setText((perNozzle ? perNozzleText(trimmed, roles, percentText) : percentText(trimmed)) + kPercent);
    };
    ratio(lbl_ShellExtrusionRatioValue, info.extrusionMultiplierPerimeter, true);
    ratio(lbl_InfillExtrusionRatioValue, info.extrusionMultiplierInfill, true);
    ratio(lbl_InfillTopSurfaceExtrusionRatioValue, info.extrusionMultiplierTopInfill, false);
    ratio(lbl_SolidInfillExtrusionRatioValue, info.extrusionMultiplierSolidInfill, false);

    // The split text is compared as text: "0.4,0.4" on a double head collapses to "0.4", while
    // "0.4,0.6" gives "Extruder 1:0.4,Extruder 2:0.6" in an English interface. Other machines show
    // the first entry. An empty field falls back to 0.4.
    const QStringList diameters = info.nozzleDiameter.split(QLatin1Char(','));
    QString diameter;
    if (info.nozzleDiameter.isEmpty())
        diameter = QStringLiteral("0.4");
    else if (roles.doubleHead && diameters.size() >= 2 && diameters.at(0) != diameters.at(1))
        diameter = QStringLiteral("%1:%2,%3:%4")
                       .arg(tr("Extruder") + QStringLiteral(" 1"), diameters.at(0), tr("Extruder") + QStringLiteral(" 2"),
                            diameters.at(1));
    else
        diameter = diameters.at(0);
    setTexts({lbl_NozzleDiameterValue, lbl_NozzleDiameterValue_Pro}, diameter);
}

// Besides filling labels, this changes machine state: a stated nozzle type updates dualNozzleMode
// and calls setPrinterBounds(). The roles argument is unnamed because nothing here depends on it.
void RedEzuzaru::fillNozzleAndMachineRows(const PrintInformationRoles &)
{
    PrintFileInfo &info = printFileInfo;
    if (!info.nozzleType.isEmpty()) {
        setTexts({lbl_NozzleTypeValue, lbl_NozzleTypeValue_Pro}, nozzleMaterialWord(info.nozzleType));
        // Nozzle types 140 and 142 turn the mode on, as does printingMode 3 with any stated type.
        // The assignment precedes setPrinterBounds() so that call runs with the new mode. A file
        // without a nozzle type keeps the previous mode and bounds.
        dualNozzleMode = info.nozzleType == QLatin1String("140") || info.nozzleType == QLatin1String("142")
                         || printingMode == 3;
        setPrinterBounds();
    }

    // Ties one dimension to its labels on the two pages so a single loop handles X, Y and Z. The
    // value is a reference into printFileInfo and the labels are not owned, so the struct is only
    // good within this call. The braces below fill the members by position, so their order
    // matters.
    struct Axis
    {
        const char *letter;
        const QString &value;
        QLabel *basic;
        QLabel *pro;
    };
    const Axis axes[] = {{"X", info.dimensionX, lbl_DimensionValueX, lbl_DimensionValueX_Pro},
                         {"Y", info.dimensionY, lbl_DimensionValueY, lbl_DimensionValueY_Pro},
                         {"Z", info.dimensionZ, lbl_DimensionValueZ, lbl_DimensionValueZ_Pro}};
    for (const Axis &axis : axes) {
        const QString letter = QLatin1String(axis.letter);
        // An absent dimension gets a placeholder such as "X --mm" and skips the conversion, which
        // would otherwise make a number of an empty string.
        if (axis.value.isEmpty()) {
            axis.basic->setText(letter + QStringLiteral(" --mm"));
            continue;
        }
        // Dimensions are held in millimetres and converted only for display. In inch mode 50.8
        // becomes 50.8 / 25.4, shown as "X 2.00 inch"; in millimetre mode sixDigits() formats the
        // number.
        setTexts({axis.basic, axis.pro},
                 inchMode == 1 ? QStringLiteral("%1 %2 inch").arg(letter, QString::number(toDouble(axis.value) / 25.4, 'f', 2))
                               : QStringLiteral("%1 %2 mm").arg(letter, sixDigits(toDouble(axis.value))));
    }
    // remove() edits the string in place, so it works on a temporary copy and printFileInfo keeps
    // the original text. A missing value is shown as 0.
    lbl_TemperatureAdjustValue->setText(
        (info.fineTuneTemperature.isEmpty() ? QStringLiteral("0") : QString(info.fineTuneTemperature).remove(QLatin1Char(' ')))
        + QStringLiteral(" (±°C)"));

    // The chamber text is set for every model and only the visibility depends on the machine.
    const bool chamberRows = printFilePrinter.File3wModelName.contains(QLatin1String("zu1DA3V0"));
    setTexts({lbl_ChamberValue, lbl_ChamberValue_Pro}, tr(info.modeFlags.chamberHeating ? "B_YES" : "B_NO"));
    setShown({lbl_ChamberTitle, lbl_ChamberValue, lbl_ChamberTitle_Pro, lbl_ChamberValue_Pro}, chamberRows);
    setTexts({lbl_SystemFanValue, lbl_SystemFanValue_Pro}, tr(info.fanFlags.fanP3On ? "B_YES" : "B_NO"));

    // Side-fan rows belong to mode 2 alone. Hiding them first keeps the speed, height and layer of
    // an earlier file from staying on show under mode 0 or 1.
    setShown({lbl_SideFanSpeedTitle_Pro, lbl_SideFanSpeedValue_Pro, lbl_SideFanHeightTitle_Pro,
              lbl_SideFanHeightValue_Pro, lbl_SideFanLayerTitle_Pro, lbl_SideFanLayerValue_Pro},
             false);
    // Modes other than 0, 1 and 2 leave the label's text unchanged, and the side-fan rows stay
    // hidden.
    switch (info.fanFlags.fanP5Mode) {
    case 0: lbl_FanControlValue_Pro->setText(tr("B_NO")); break;
    case 1: lbl_FanControlValue_Pro->setText(tr("Heating")); break;
    case 2:
        lbl_FanControlValue_Pro->setText(tr("Cooling"));
        lbl_SideFanSpeedValue_Pro->setText(info.coolingFanSpeed + QStringLiteral(" %"));
        lbl_SideFanHeightValue_Pro->setText(info.layerGcodeHeight + QStringLiteral("  mm"));
        lbl_SideFanLayerValue_Pro->setText(info.layerGcodeId + QLatin1Char(' ') + tr("Layer(s)"));
        setShown({lbl_SideFanSpeedTitle_Pro, lbl_SideFanSpeedValue_Pro, lbl_SideFanHeightTitle_Pro,
                  lbl_SideFanHeightValue_Pro, lbl_SideFanLayerTitle_Pro, lbl_SideFanLayerValue_Pro},
                 true);
        break;
    default: break;
    }

    // The lbl_Others label follows the seam rows, so it disappears when the file states no seam
    // preference. A row added beneath it would need to join this condition.
    const bool seam = !info.seamCornerPreference.isEmpty();
    setShown({lbl_SeamCornerPreferenceTitle_Pro, lbl_SeamCornerPreferenceValue_Pro, lbl_Others}, seam);
    if (seam)
        lbl_SeamCornerPreferenceValue_Pro->setText(
            tr(info.seamCornerPreference == QLatin1String("0") ? "Smart Hiding" : "Random"));

    if (!info.topFillExtrusionWidth.isEmpty())
        lbl_topBottomLineWidthValue->setText(dropZeros(info.topFillExtrusionWidth) + kMmUnit);
    if (!info.infillExtrusionWidth.isEmpty())
        lbl_infillLineWidthValue->setText(dropZeros(info.infillExtrusionWidth) + kMmUnit);
    if (!info.perimeterExtrusionWidth.isEmpty())
        lbl_shellLineWidthValue->setText(dropZeros(info.perimeterExtrusionWidth) + kMmUnit);
    // The non-zero test also covers a missing top width and prevents a division by zero. For
    // widths 0.5 and 0.4 the quotient is 1.25, giving "125 %".
    if (!info.firstLayerExtrusionWidth.isEmpty() && toDouble(info.topFillExtrusionWidth) != 0) {
        const double ratioValue =
            QString::number(toDouble(info.firstLayerExtrusionWidth) / toDouble(info.topFillExtrusionWidth), 'f', 2).toDouble();
        lbl_initialLineWidthRatioValue->setText(QString::number(int(ratioValue * 100)) + kPercent);
    }

    // The two inkjet settings are independent, and their shared title shows as soon as either is
    // present.
    const bool inset = !info.insetDistanceOfColorInkjet.isEmpty();
    const bool thickness = !info.colorInkjetThickness.isEmpty();
    setShown({lbl_InsetDistanceOfColorInkjetTitle, lbl_InsetDistanceOfColorInkjetValue}, inset);
    setShown({lbl_colorInkjetThicknessTitle, lbl_colorInkjetThicknessValue}, thickness);
    setShown({lbl_ColorInkjetTitle}, inset || thickness);
    if (inset)
        lbl_InsetDistanceOfColorInkjetValue->setText(info.insetDistanceOfColorInkjet + QStringLiteral("mm"));
    if (thickness)
        lbl_colorInkjetThicknessValue->setText(info.colorInkjetThickness + kMmUnit);
    // The C field decides for all eight widgets; M, Y and K are not tested for being empty.
    const bool capacities = !info.adjustInkjetCapacityC.isEmpty();
    setShown({lbl_adjustInkjetCapacityCTitle, lbl_adjustInkjetCapacityCValue, lbl_adjustInkjetCapacityMTitle,
              lbl_adjustInkjetCapacityMValue, lbl_adjustInkjetCapacityYTitle, lbl_adjustInkjetCapacityYValue,
              lbl_adjustInkjetCapacityKTitle, lbl_adjustInkjetCapacityKValue},
             capacities);
    if (capacities) {
        lbl_adjustInkjetCapacityCValue->setText(info.adjustInkjetCapacityC + kPercent);
        lbl_adjustInkjetCapacityMValue->setText(info.adjustInkjetCapacityM + kPercent);
        lbl_adjustInkjetCapacityYValue->setText(info.adjustInkjetCapacityY + kPercent);
        lbl_adjustInkjetCapacityKValue->setText(info.adjustInkjetCapacityK + kPercent);
    }
    // Only the presence of the field counts, not its content, so a stated "0" also reads as yes.
    const bool resize = !info.resizeCleaningWall.isEmpty();
    setShown({lbl_resizeCleaningWallTitle, lbl_resizeCleaningWallValue}, resize);
    lbl_resizeCleaningWallValue->setText(tr(resize ? "B_YES" : "B_NO"));
    const bool wallSize = !info.multiColorSkirtWall.isEmpty();
    setShown({lbl_cleanWallSizeTitle, lbl_cleanWallSizeValue}, wallSize);
    if (wallSize)
        lbl_cleanWallSizeValue->setText(info.multiColorSkirtWall + kMmUnit);

    // This code is longer than the "ts1FPEA0" used elsewhere in the file, so it admits fewer
    // variants. The texts below are written for every model, and visibility alone keeps them off
    // the page.
    const bool junction = printFileModelCode.contains(QLatin1String("ts1FPEA000"));
    setShown({lbl_printbedCompensationTitle, lbl_printbedCompensationValue, lbl_adjustJunctionTitle,
              lbl_adjustJunctionValue},
             junction);
    lbl_printbedCompensationValue->setText(tr(info.g29Leveling ? "B_YES" : "B_NO"));
    lbl_adjustJunctionValue->setText(tr(info.adjustJunction == QLatin1String("1") ? "B_YES" : "B_NO"));
}

// Visibility depends on the model list and basicMode together. Listed models swap the temperature
// adjustment for the retraction rows in basic mode and show the bridge row in professional mode.
// Unlisted models get both groups in basic mode and are left unchanged in professional mode.
// Running fillProcessRows() afterwards could hide the bridge rows again.
void RedEzuzaru::fillSimpleSettingRows()
{
    const QString &code = printFileModelCode;
    const bool member = containsAny(code, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0", "ts1JSOA0", "ts1JPWA0",
                                           "ts1JA0A0", "ts1MX0B0", "zu1DA3V0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0",
                                           "ts1JPXD0", "ts1FPEA0"});
    const std::initializer_list<QWidget *> retraction = {lbl_RetractSpeedTitle, lbl_RetractSpeedValue,
                             lbl_RetractLengthTitle, lbl_RetractLengthValue};
    if (member) {
        if (basicMode) {
            setShown({lbl_TemperatureAdjustTitle, lbl_TemperatureAdjustValue}, false);
            setShown(retraction, true);
        } else {
            // Shows the professional bridge row even if fillProcessRows() left it hidden because
            // the file did not state the setting.
            setShown({lbl_BridgeDetectTitle_Pro, lbl_BridgeDetectValue_Pro}, true);
        }
        // For zu1DA3V0 both pages' bridge rows are shown whatever basicMode says. That in turn
        // lets fillSupportDetailRows() show the bridge ratio rows.
        if (code.contains(QLatin1String("zu1DA3V0")))
            setShown({lbl_BridgeDetectTitle, lbl_BridgeDetectValue, lbl_BridgeDetectTitle_Pro, lbl_BridgeDetectValue_Pro},
                     true);
    } else if (basicMode) {
        setShown({lbl_TemperatureAdjustTitle, lbl_TemperatureAdjustValue}, true);
        setShown(retraction, true);
    }
}

// Fills the support, raft, detail and nozzle-cleaning rows from printFileInfo, without needing the
// nozzle roles. It asks isVisibleTo(page_ObjectInfo) about the bridge title, which tells whether
// the row would show if that page were shown, so the answer holds while the page itself is off
// screen. The bridge rows must therefore have their final state before this runs.
void RedEzuzaru::fillSupportDetailRows()
{
    const PrintFileInfo &info = printFileInfo;
    if (!info.supportMaterialThreshold.isEmpty())
        setTexts({lbl_SupportsOverhangThresholdValue, lbl_SupportsOverhangThresholdValue_Pro},
                 QStringLiteral("%1°").arg(info.supportMaterialThreshold));
    if (!info.supportMaterialInterfaceLayers.isEmpty())
        setTexts({lbl_SupportsGapValue, lbl_SupportsGapValue_Pro},
                 info.supportMaterialInterfaceLayers + QLatin1Char(' ') + tr("Layers"));
    // Always written, with a missing value shown as 0, unlike the rows around it that keep their
    // text when the field is empty.
    setTexts({lbl_ExtendSupportsValue, lbl_ExtendSupportsValue_Pro},
             (info.supportMaterialExpand.isEmpty() ? QStringLiteral("0") : info.supportMaterialExpand) + kMmUnit);
    // Only "3" counts as yes; every other stated value reads as no.
    if (!info.supportMaterialBottomSolid.isEmpty())
        lbl_SupportsBaseValue_Pro->setText(tr(info.supportMaterialBottomSolid == QLatin1String("3") ? "B_YES" : "B_NO"));
    if (!info.extrusionMultiplierSupport.isEmpty())
        lbl_SupportsExtrusionValue_Pro->setText(percentText(info.extrusionMultiplierSupport) + kPercent);
    if (!info.raftDensity.isEmpty())
        lbl_RaftDensityValue_Pro->setText(percentText(dropZeros(info.raftDensity)) + kPercent);
    if (!info.extrusionMultiplierRaft.isEmpty())
        lbl_RaftExtrusionValue_Pro->setText(percentText(info.extrusionMultiplierRaft) + kPercent);
    if (!info.raftExpand.isEmpty())
        lbl_RaftExtandValue->setText(dropZeros(info.raftExpand) + kMmUnit);
    if (!info.supportMaterialAngle.isEmpty())
        lbl_SupportsAngleValue_Pro->setText(QStringLiteral("%1°").arg(info.supportMaterialAngle));
    if (!info.supportMaterialNoSpacingBelowArea.isEmpty())
        lbl_SupportSmallAreaValue_Pro->setText(QStringLiteral("%1 mm²").arg(info.supportMaterialNoSpacingBelowArea));

    // These rows are shown for every file, whether or not it states a resolution; the same holds
    // for the avoid-crossing rows below.
    setShown({lbl_DetailThresholdTitle, lbl_DetailThresholdValue, lbl_DetailThresholdTitle_Pro,
              lbl_DetailThresholdValue_Pro},
             true);
    if (!info.resolution.isEmpty())
        setTexts({lbl_DetailThresholdValue, lbl_DetailThresholdValue_Pro}, sixDigits(toDouble(info.resolution)) + kMmUnit);
    setShown({lbl_AvoidCrossingTitle_Pro, lbl_AvoidCrossingValue_Pro}, true);
    if (!info.avoidCrossingPerimeters.isEmpty())
        lbl_AvoidCrossingValue_Pro->setText(tr(info.avoidCrossingPerimeters == QLatin1String("0") ? "B_NO" : "B_YES"));

    const std::initializer_list<QWidget *> ratioRows = {lbl_BridgeExtrusionRatioTitle, lbl_BridgeExtrusionRatioValue,
                            lbl_BridgeExtrusionRatioTitle_Pro, lbl_BridgeExtrusionRatioValue_Pro};
    if (!info.bridgeFlowRatio.isEmpty()) {
        if (info.bridgeDetect != QLatin1String("0"))
            setTexts({lbl_BridgeExtrusionRatioValue, lbl_BridgeExtrusionRatioValue_Pro},
                     percentText(info.bridgeFlowRatio) + kPercent);
        else
            setShown(ratioRows, false);
    }
    // Both pages' ratio rows follow the basic bridge-detection row: the
    // professional one shows for any file stating bridge detection, and most
    // of those carry no ratio.
    setShown(ratioRows, lbl_BridgeDetectTitle->isVisibleTo(page_ObjectInfo));

    lbl_InnerShellsValue_Pro->setText(info.inset.isEmpty() ? QStringLiteral("0.0 ") + tr("mm")
                                                           : QStringLiteral("%1").arg(info.inset + QLatin1Char(' ') + tr("mm")));
    setShown({lbl_InsetHoleTitle_Pro, lbl_InsetHoleValue_Pro}, false);

    // The number of entries carries the meaning. An empty list hides all rows, one entry shows the
    // main row as no, and two or more show it as yes with the first two entries as X and Y.
    // Entries after the second are ignored.
    const QStringList &walls = info.cleaningNozzleWall;
    const std::initializer_list<QWidget *> wallRows = {lbl_CleanNozzleWallTitle, lbl_CleanNozzleWallValue,
                           lbl_CleanNozzleWallTitle_Pro, lbl_CleanNozzleWallValue_Pro};
    const std::initializer_list<QWidget *> wallXY = {lbl_CleanNozzleWallTitleX, lbl_CleanNozzleWallValueX,
                         lbl_CleanNozzleWallTitleY, lbl_CleanNozzleWallValueY, lbl_CleanNozzleWallTitleX_Pro,
                         lbl_CleanNozzleWallValueX_Pro, lbl_CleanNozzleWallTitleY_Pro, lbl_CleanNozzleWallValueY_Pro};
    setShown(wallRows, !walls.isEmpty());
    setShown(wallXY, walls.size() >= 2);
    if (walls.size() == 1)
        setTexts({lbl_CleanNozzleWallValue, lbl_CleanNozzleWallValue_Pro}, tr("B_NO"));
    if (walls.size() >= 2) {
        setTexts({lbl_CleanNozzleWallValue, lbl_CleanNozzleWallValue_Pro}, tr("B_YES"));
        setTexts({lbl_CleanNozzleWallValueX, lbl_CleanNozzleWallValueX_Pro}, walls.at(0));
        setTexts({lbl_CleanNozzleWallValueY, lbl_CleanNozzleWallValueY_Pro}, walls.at(1));
    }
    setShown({lbl_ReinforcementTitle_Pro, lbl_ReinforcementEnableTitle_Pro, lbl_ReinforcementEnableValue_Pro,
              lbl_ReinforcementTypeTitle_Pro, lbl_ReinforcementTypeValue_Pro, lbl_ReinforcementN1Title_Pro,
              lbl_ReinforcementN1Value_Pro, lbl_ReinforcementN2Title_Pro, lbl_ReinforcementN2Value_Pro},
             false);
}
