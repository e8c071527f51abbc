// The process-wide print-job record filled from the loaded print file, and
// the colour-ink estimate handed to the printer-control library.
#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "preview/gcode/PrintSettingRules.h"
#include "printer/PrinterInfo.h"
#include "records/ModelCodeTests.h"

#include <QFileInfo>

// Not the whole namespace: its model-code tests would meet the ones of
// records/ModelCodeTests.h in the files batched after this one.
using PrintSettingRules::dropZeros;
using PrintSettingRules::entry;
using PrintSettingRules::inkPercent;
using PrintSettingRules::kNoPosition;
using PrintSettingRules::toDouble;
using PrintSettingRules::toInt;
using modelcodes::containsAny;
using modelcodes::startsWithAny;

namespace {

// Marks a numeric field that has no value to report. It goes into whole-number and fractional
// fields alike, so code reading the record has to test for 999 before treating a figure as a
// measurement.
constexpr int kAbsent = 999;
// The unretract speeds of both nozzles use this negative marker instead of 999.
constexpr int kAbsentRestart = -999;

// Headers write temperatures as "210" or "210.000"; both are 210 degrees.
int wholeDegrees(const QString &text)
{
    return toInt(dropZeros(text));
}

// Compares text, not numbers: an empty value gives null, exactly "0" gives N, and whatever else is
// there gives Y, so "0.0" would come out as Y.
QString flag(const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("null");
    return value == QLatin1String("0") ? QStringLiteral("N") : QStringLiteral("Y");
}

} // namespace

// Turns the C, M, Y and K counts of the loaded file into percentages of the cartridges. The drop
// figure and the four capacities are settled first, then every stated count goes through the
// estimate lambda. The file's ink type enters the print-job record here, because
// fillPrintJobRecord does not write that field.
void RedEzuzaru::fillInkEstimate()
{
    const PrintFileInfo &info = printFileInfo;
    const QString &code = printFilePrinter.File3wModelName;
    // Start from the state of a file without colour ink, so that rows shown for the previous file
    // disappear. The loop below reverses this as soon as one colour count is present.
    setShown({widget_ColorCurrentInk, line_end2, widget_ColorEstimatedInk, widget_ColorTiTle}, false);
    line_end1->show();

    // An ink type stated in the file decides first: "75" gives 35, other types 26. Without one the
    // model code decides: ts1CP0A0 gives 35, unless the code also contains one of the three
    // excluded names, which brings it back to 26.
    double drop = 26;
    if (info.inkType.isEmpty()) {
        if (code.contains(QLatin1String("ts1CP0A0")) && !containsAny(code, {"ts1CPSA0", "ts1JCXA0", "vo1VE7D0"}))
            drop = 35;
        printJobParameters.inkType = kAbsent;
    } else {
        drop = info.inkType == QLatin1String("75") ? 35 : 26;
        printJobParameters.inkType = toInt(info.inkType);
    }

    // The printer's own capacities stay in its record; the estimate works on
    // a copy.
    const bool connected = printerInfo && printerInfo->isConnected;
    // Order is C, M, Y, K, the same as in inkEstimate. The 40s stand in while no printer is
    // connected.
    double capacity[4] = {40, 40, 40, 40};
    if (printerInfo && connected) {
        const InkCartridgeInfo &ink = printerInfo->inkCartridges;
        capacity[0] = ink.totalCapacityC;
        capacity[1] = ink.totalCapacityM;
        capacity[2] = ink.totalCapacityY;
        capacity[3] = ink.totalCapacityK;
    }
    const bool smallCartridges = code.contains(QLatin1String("ts1MWCA0"));
    // The file's model code decides this, not the connected printer, so it has to come after the
    // capacities were read: 4.5 replaces even reported C, M and Y figures, and 14 replaces the 26
    // or 35 chosen above. K keeps its capacity.
    if (smallCartridges) {
        capacity[0] = capacity[1] = capacity[2] = 4.5;
        drop = 14;
    }

    auto estimate = [&](const QString &pixels, double cartridge) {
        // toLongLong accepts whole numbers alone and returns 0 for text such as "12.5".
        const double count = smallCartridges ? double(pixels.toLongLong()) : toDouble(pixels);
        // Normal cartridges are reckoned with 9 less than their capacity, so the default 40 leaves
        // 31; the small ones count in full, at 4.5.
        const double usable = smallCartridges ? cartridge : cartridge - 9;
        // Rounding through text keeps the stored number equal to the one on the label: 12.3456 is
        // kept as 12.35, not just displayed that way.
        return QString::number(inkPercent(count, drop, usable), 'f', 2).toDouble();
    };
    QLabel *const labels[3] = {lbl_UseColorInkValue_C, lbl_UseColorInkValue_M, lbl_UseColorInkValue_Y};
    const QString *const counts[3] = {&info.pixelsC, &info.pixelsM, &info.pixelsY};
    for (int i = 0; i < 3; ++i) {
        // Reset before the test for an empty count, so a colour this file does not use reports 0
        // and not the previous file's percentage.
        inkEstimate[i] = 0;
        if (counts[i]->isEmpty())
            continue;
        inkEstimate[i] = estimate(*counts[i], capacity[i]);
        labels[i]->setText(QString::number(inkEstimate[i], 'f', 2) + QLatin1Char('%'));
        // One stated colour is enough to bring up the whole block; repeating this for the next
        // colour changes nothing.
        setShown({widget_ColorCurrentInk, line_end2, widget_ColorTiTle, widget_ColorEstimatedInk}, true);
        line_end1->hide();
    }

    inkEstimate[3] = 0;
    if (!info.pixelsK.isEmpty()) {
        // connected can be true only when printerInfo is not null, so this dereference relies on
        // it. Without a connection the model name is empty and the file's code has to decide.
        const QString printerModel = connected ? printerInfo->printerModelName : QString();
        // auto makes this a std::initializer_list whose strings stay alive as long as the
        // variable, so it can be passed to both tests below.
        const auto blackInk = {"ts1CP0A0", "ts1CPSA0", "vo1VE7D0", "ts1JCXA0"};
        // Either source is enough: the connected printer's model must start with one of the names,
        // while the file's code may contain it anywhere.
        if (startsWithAny(printerModel, blackInk) || containsAny(code, blackInk)) {
            setShown({lbl_ink_K, lbl_UseColorInkValue_K}, true);
            inkEstimate[3] = estimate(info.pixelsK, capacity[3]);
            lbl_UseColorInkValue_K->setText(QString::number(inkEstimate[3], 'f', 2) + QLatin1Char('%'));
        } else if (printerModel.startsWith(QLatin1String("ts1MWCA0")) || code.contains(QLatin1String("ts1MWCA0"))) {
            setShown({lbl_ink_K, lbl_UseColorInkValue_K, lbl_NoticeEstimated_K}, false);
        }
    }
    // Runs for files without ink counts too, which hands over four zeros and so replaces the
    // figures of the file before.
    setInkEstimate(inkEstimate[0], inkEstimate[1], inkEstimate[2], inkEstimate[3]);
}

void RedEzuzaru::setTexts(std::initializer_list<QLabel *> labels, const QString &text)
{
    for (QLabel *label : labels)
        label->setText(text);
}

// The pointers are not tested, so the listed widgets must already exist. Labels and frames can be
// mixed because both convert to QWidget.
void RedEzuzaru::setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

// Copies the settings of the loaded file into printJobParameters field by field. Part of the data
// is read back from labels, so those must already show this file when the method runs; the rest
// comes from printFileInfo. The roles argument tells which entry of a comma-separated value
// belongs to which nozzle. Missing values become 999, -999, "null" or "N/A", depending on the
// field.
void RedEzuzaru::fillPrintJobRecord(const PrintInformationRoles &roles)
{
    const PrintFileInfo &info = printFileInfo;
    PrintJobParameters &job = printJobParameters;
    const bool both = roles.bothNozzles;
    const bool twoRoles = roles.nozzles.both();
    const QString &code = printFilePrinter.File3wModelName;

    // Two sets of labels exist, and the model code decides which one is read. Reading the wrong
    // set would record texts that do not belong to this machine. The test uses printFileModelCode,
    // whereas code above holds the name from printFilePrinter.
    const bool proLabels = containsAny(printFileModelCode, {"ZezovorUZ10", "DudidarER10", "ts1JP0A0", "ts1SW0A0",
                                                            "ts1JSOA0", "zu1DA3V0", "ts1JPWA0", "ts1JA0A0"});
    auto shown = [proLabels](QLabel *basic, QLabel *pro) { return (proLabels ? pro : basic)->text(); };

    const QString material = shown(lbl_MaterialValue, lbl_MaterialValue_Pro);
    // Splits at the first comma only: "A,B,C" gives "A" for the first material and "B,C" for the
    // second.
    if (material.contains(QLatin1Char(','))) {
        job.materialFirst = material.section(QLatin1Char(','), 0, 0);
        job.materialSecond = material.section(QLatin1Char(','), 1);
    } else {
        job.materialFirst = material;
    }
    job.machine = printFileModelCode.isEmpty() ? QStringLiteral("null") : printFileModelCode;
    job.printerName = currentPrinter.PrinterName.isEmpty() ? QStringLiteral("null") : currentPrinter.PrinterName;
    // text() returns a copy, so removing the spaces does not alter the label. They go first so
    // that " -- " is still recognised as the placeholder for no diameter.
    const QString diameter = shown(lbl_NozzleDiameterValue, lbl_NozzleDiameterValue_Pro).remove(QLatin1Char(' '));
    job.nozzleDiameter = diameter.isEmpty() || diameter == QLatin1String("--") ? kAbsent : toDouble(diameter);
    job.fileVersion = shown(lbl_FileVersionValue, lbl_FileVersionValue_Pro);
    job.fileName = shown(lbl_FileNameValue, lbl_FileNameValue_Pro);
    job.fileFormat = shown(lbl_FileFormatValue, lbl_FileFormatValue_Pro);
    job.dimensionX = shown(lbl_DimensionValueX, lbl_DimensionValueX_Pro);
    job.dimensionY = shown(lbl_DimensionValueY, lbl_DimensionValueY_Pro);
    job.dimensionZ = shown(lbl_DimensionValueZ, lbl_DimensionValueZ_Pro);
    // The mere presence of this file in the data folder decides; its content is not read.
    job.testEnvironment = QFileInfo::exists(dataFolder + QStringLiteral("/xpyljfxdt.wzq")) ? QStringLiteral("Y")
                                                                                             : QStringLiteral("N");
    job.programVersion = QStringLiteral("VOZazaro V%1 ").arg(QStringLiteral("2.1.2"));
    job.printTime = lbl_PrintTimeValue->text().isEmpty() ? QStringLiteral("null") : lbl_PrintTimeValue->text();
    job.nozzleType = toInt(info.nozzleType);

    // Temperatures.
    job.nozzleTemperatureFirst = 0;
    job.nozzleTemperatureSecond = 0;
    if (info.nozzleTemperature.isEmpty()) {
        job.nozzleTemperatureFirst = job.nozzleTemperatureSecond = kAbsent;
    } else {
        const QStringList list = info.nozzleTemperature.split(QLatin1Char(','));
        job.nozzleTemperatureSecond = kAbsent;
        // When one nozzle of a double head prints, its temperature goes into the first field
        // whichever nozzle it is, and the second stays 999.
        if (roles.doubleHead && !both) {
            job.nozzleTemperatureFirst = wholeDegrees(entry(list, roles.usedIndex));
        } else {
            // split returns at least one entry, so at(0) exists. "210,230" gives 210 and 230;
            // "210" gives 210 and leaves the second at 999.
            job.nozzleTemperatureFirst = wholeDegrees(list.at(0));
            if (list.size() >= 2)
                job.nozzleTemperatureSecond = wholeDegrees(list.at(1));
        }
    }
    job.firstLayerNozzleTemperatureFirst =
        info.nozzleWaitTemperatureFirst.isEmpty() ? kAbsent : wholeDegrees(info.nozzleWaitTemperatureFirst);
    job.firstLayerNozzleTemperatureSecond =
        info.nozzleWaitTemperatureSecond.isEmpty() ? kAbsent : wholeDegrees(info.nozzleWaitTemperatureSecond);
    job.bedTemperature = job.firstLayerBedTemperature = job.bedTemperatureChangeLayer = 0;
    // Keeps two cases apart: 999 means the machine has no heated bed rows, while 0 means it has
    // them but the file states no value.
    if (!hasHeatedBedRows()) {
        job.bedTemperature = job.firstLayerBedTemperature = job.bedTemperatureChangeLayer = kAbsent;
    } else {
        if (!info.bedTemperature.isEmpty())
            job.bedTemperature = wholeDegrees(info.bedTemperature);
        if (!info.bedWaitTemperature.isEmpty())
            job.firstLayerBedTemperature = wholeDegrees(info.bedWaitTemperature);
        if (!info.bedTemperatureChangeLayer.isEmpty())
            job.bedTemperatureChangeLayer = toInt(info.bedTemperatureChangeLayer);
    }
    job.temperatureNote = QStringLiteral("null");
    // Works on a copy because remove changes the string in place and info is const.
    job.fineTuneTemperature = toInt(QString(info.fineTuneTemperature).remove(QLatin1Char(' ')));

    // Per-nozzle lists: nozzle 1's entry, and nozzle 2's when both print.
    auto first = [&](const QString &value) { return entry(value.split(QLatin1Char(',')), roles.nozzles.first); };
    // Returns an empty string both for a missing value and possibly for an empty entry, so the
    // caller has to go by present. That is true only when a double head prints with both nozzles,
    // both have a role and the file gives some text.
    auto second = [&](const QString &value, bool &present) {
        present = roles.doubleHead && both && twoRoles && !value.isEmpty();
        return present ? entry(value.split(QLatin1Char(',')), roles.nozzles.second) : QString();
    };
    bool present = false;
    job.infillPatternFirst = toInt(first(info.fillPattern));
    job.topSolidLayersFirst = toInt(first(info.topSolidLayers));
    job.bottomSolidLayersFirst = toInt(first(info.bottomSolidLayers));
    job.layerHeight = toDouble(info.layerHeight);
    job.shellsFirst = toInt(first(info.shells));
    job.fillDensityFirst = toDouble(first(info.fillDensity));
    const QString ironingRest = info.ironing.mid(1);
    job.ironing = ironingRest.isEmpty() ? QStringLiteral("null")
                                        : (ironingRest.mid(1) != QLatin1String("0") ? QStringLiteral("Y") : QStringLiteral("N"));
    // Speed and line width are recorded only together with a Y; otherwise both become 999, even if
    // the file contains figures for them.
    const bool ironing = job.ironing == QLatin1String("Y");
    job.ironingSpeed = ironing ? toInt(dropZeros(info.ironingSpeed)) : kAbsent;
    // The width is written as a percentage, so "15%" is recorded as 15.
    job.ironingLineWidth = ironing ? toInt(QString(info.topInfillExtrusionWidth).remove(QLatin1Char('%'))) : kAbsent;
    job.firstLayerHeight = toDouble(info.firstLayerHeight);
    job.advancedMode = basicMode ? 0 : 1;
    job.resolution = toDouble(info.resolution);
    // A missing value counts as N here, unlike in flag(), which would give "null". The next field
    // uses "N/A" for the same case, so the three spellings are not interchangeable.
    job.avoidCrossingPerimeters = !info.avoidCrossingPerimeters.isEmpty() && info.avoidCrossingPerimeters != QLatin1String("0")
                                      ? QStringLiteral("Y") : QStringLiteral("N");
    job.bridgeDetect = info.bridgeDetect.isEmpty() ? QStringLiteral("N/A") : flag(info.bridgeDetect);

    // Speeds: doubled for the models that store half figures.
    const bool doubled = doublesPrintSpeeds();
    // When both nozzles print, the first entry of the list is taken: "45,50" gives 45, or 90 on a
    // doubling model. Otherwise the text is converted as a whole.
    auto speed = [&](const QString &value) {
        const QString part = both ? value.split(QLatin1Char(',')).first() : value;
        // Doubles before cutting to a whole number, so that a stored 22.5 becomes 45; cutting
        // first would give 44.
        return doubled ? int(toDouble(part) * 2) : toInt(dropZeros(part));
    };
    job.topSolidInfillSpeedFirst = speed(info.topSolidInfillSpeed);
    job.solidInfillSpeedFirst = speed(info.solidInfillSpeed);
    // On a double head this speed is looked up by the position of nozzle 1 through first(), where
    // the speeds around it simply take the leading entry.
    job.perimeterSpeedFirst = roles.doubleHead ? (doubled ? int(toDouble(first(info.perimeterSpeed)) * 2)
                                                          : toInt(dropZeros(first(info.perimeterSpeed))))
                                               : speed(info.perimeterSpeed);
    job.printSpeedFirst = speed(info.speed);
    job.externalPerimeterSpeedFirst = speed(info.externalPerimeterSpeed);
    job.smallPerimeterSpeedFirst = speed(info.smallPerimeterSpeed);
    // Bridge, travel and first-layer speeds are single values for the whole machine, so no list is
    // split here.
    job.bridgeSpeed = doubled ? int(toDouble(info.bridgeSpeed) * 2) : toInt(dropZeros(info.bridgeSpeed));
    job.travelSpeed = doubled ? int(toDouble(info.travelSpeed) * 2) : toInt(dropZeros(info.travelSpeed));
    job.firstLayerSpeed = doubled ? int(toDouble(info.firstLayerSpeed) * 2) : toInt(dropZeros(info.firstLayerSpeed));

    // Shared by retracting and unretracting. The order of the tests matters: a single working
    // nozzle of a double head picks its own entry before the two-entry rule can take the leading
    // one.
    auto retractSpeed = [&](const QString &value) {
        const QStringList list = value.split(QLatin1Char(','));
        if (roles.doubleHead && !both)
            return int(toDouble(dropZeros(entry(list, roles.usedIndex))));
        if (list.size() == 2 && roles.nozzles.first != kNoPosition)
            return int(toDouble(dropZeros(list.at(0))));
        // Reached mainly with a single number. Doubling applies on this path alone: "30" becomes
        // 60 on a model that doubles, while entries taken from a list above are kept as written.
        const double number = toDouble(dropZeros(value));
        return int(doublesRetractSpeeds() ? number * 2 : number);
    };
    job.retractSpeedFirst = retractSpeed(info.retractSpeed);
    // The empty case is caught before the lambda, which would otherwise turn missing text into an
    // ordinary number.
    job.unretractSpeedFirst = info.unretractSpeed.isEmpty() ? kAbsentRestart : retractSpeed(info.unretractSpeed);
    job.speedLimitOpen = info.speedLimitOpen == QLatin1String("1") ? QStringLiteral("Y") : QStringLiteral("N");

    job.raft = flag(info.raftLayers);
    // A brim of width 0 is no brim, so it is recorded as 999 just like a missing width.
    job.brimWidth = info.brimWidth.isEmpty() || toDouble(info.brimWidth) == 0 ? kAbsent : toDouble(info.brimWidth);
    job.supportDensity = toDouble(info.supportDensity);
    job.support = flag(info.supportMaterial);
    job.supportMaterialThreshold = toInt(info.supportMaterialThreshold);
    job.supportMaterialInterfaceLayers = toInt(info.supportMaterialInterfaceLayers);
    job.supportMaterialExpand = toInt(info.supportMaterialExpand);
    job.supportMaterialPattern = info.supportMaterialPattern.isEmpty() ? QStringLiteral("null") : info.supportMaterialPattern;
    // flag() answers "null" for a missing layer count, so pattern and gap are dropped in that case
    // as well as for "0".
    const bool raft = job.raft == QLatin1String("Y");
    job.raftPattern = raft ? info.raftPattern : QStringLiteral("null");
    job.raftGap = raft ? toDouble(info.raftGap) : kAbsent;

    const QStringList lengths = info.retractLength.split(QLatin1Char(','));
    // A single length serves whichever nozzle prints. With a list, a lone nozzle of a double head
    // uses its own entry.
    if (lengths.size() < 2)
        job.retractLengthFirst = toDouble(info.retractLength);
    else if (roles.doubleHead && !both)
        job.retractLengthFirst = toDouble(entry(lengths, roles.usedIndex));
    else if (roles.nozzles.first != kNoPosition)
        job.retractLengthFirst = toDouble(lengths.at(0));
    job.retractBeforeTravel = toInt(dropZeros(info.retractBeforeTravel));
    job.retractLift = toDouble(info.retractLift);
    const QStringList restarts = info.retractRestartExtra.split(QLatin1Char(','));
    // If nozzle 1 has no position, the second entry moves into the first field, since that is the
    // nozzle in use. at(1) is valid there because shorter lists were handled one branch earlier.
    if (roles.doubleHead && !both)
        job.retractRestartExtraFirst = toDouble(entry(restarts, roles.usedIndex));
    else if (restarts.size() < 2)
        job.retractRestartExtraFirst = toDouble(info.retractRestartExtra);
    else if (roles.nozzles.first == kNoPosition)
        job.retractRestartExtraFirst = toDouble(restarts.at(1));
    else
        job.retractRestartExtraFirst = toDouble(restarts.at(0));
    job.retractLayerChange = flag(info.retractLayerChange);
    job.onlyRetractWhenCrossingPerimeters = flag(info.onlyRetractWhenCrossingPerimeters);
    job.extrusionMultiplierPerimeterFirst = toDouble(first(info.extrusionMultiplierPerimeter));
    job.extrusionMultiplierInfillFirst = toDouble(first(info.extrusionMultiplierInfill));

    // Nozzle 2: what the file does not give for it is unstated, never the
    // previous file's value.
    QString value = second(info.shells, present);
    // present belongs to the second() call directly above and is overwritten by the next one, so
    // each pair of lines has to stay together.
    job.shellsSecond = present ? toInt(value) : kAbsent;
    value = second(info.topSolidLayers, present);
    job.topSolidLayersSecond = present ? toInt(value) : kAbsent;
    value = second(info.bottomSolidLayers, present);
    job.bottomSolidLayersSecond = present ? toInt(value) : kAbsent;
    value = second(info.fillDensity, present);
    job.fillDensitySecond = present ? toDouble(value) : kAbsent;
    value = second(info.fillPattern, present);
    job.infillPatternSecond = present ? toInt(value) : kAbsent;
    // Writes the field on every path, so nothing is left over from an earlier file.
    auto speedSecond = [&](const QString &text, int &field) {
        if (!both || text.isEmpty()) {
            field = kAbsent;
            return;
        }
        const QStringList list = text.split(QLatin1Char(','));
        // Needs exactly two entries and a model that does not double: "45,50" gives 50, while
        // "45", "45,50,55" or a doubling model gives 999.
        field = list.size() == 2 && !doubled ? toInt(dropZeros(list.at(1))) : kAbsent;
    };
    speedSecond(info.externalPerimeterSpeed, job.externalPerimeterSpeedSecond);
    speedSecond(info.smallPerimeterSpeed, job.smallPerimeterSpeedSecond);
    speedSecond(info.speed, job.printSpeedSecond);
    speedSecond(info.topSolidInfillSpeed, job.topSolidInfillSpeedSecond);
    speedSecond(info.solidInfillSpeed, job.solidInfillSpeedSecond);
    // Goes through second(), so the nozzle's position picks the entry and the list need not have
    // exactly two.
    value = second(info.perimeterSpeed, present);
    job.perimeterSpeedSecond = present ? toInt(dropZeros(value)) : kAbsent;
    const QStringList retractSpeeds = info.retractSpeed.split(QLatin1Char(','));
    // True when nozzle 2 takes part, either alone or with nozzle 1. If nozzle 1 prints alone, the
    // second entries of the lists are ignored.
    const bool secondEntry = roles.nozzles.first == kNoPosition || twoRoles;
    job.retractSpeedSecond = retractSpeeds.size() == 2 && secondEntry ? toInt(dropZeros(retractSpeeds.at(1))) : kAbsent;
    job.retractLengthSecond = lengths.size() == 2 && secondEntry ? toDouble(lengths.at(1)) : kAbsent;
    const QStringList unretractSpeeds = info.unretractSpeed.split(QLatin1Char(','));
    job.unretractSpeedSecond =
        unretractSpeeds.size() == 2 && secondEntry ? toInt(dropZeros(unretractSpeeds.at(1))) : kAbsentRestart;
    // Asks for both roles, not for secondEntry: a nozzle working alone already has its figure in
    // retractRestartExtraFirst.
    job.retractRestartExtraSecond = restarts.size() == 2 && twoRoles ? toDouble(restarts.at(1)) : kAbsent;
    value = second(info.extrusionMultiplierPerimeter, present);
    job.extrusionMultiplierPerimeterSecond = present ? toDouble(value) : kAbsent;
    value = second(info.extrusionMultiplierInfill, present);
    job.extrusionMultiplierInfillSecond = present ? toDouble(value) : kAbsent;

    job.chamberHeating = info.modeFlags.chamberHeating ? QStringLiteral("Y") : QStringLiteral("N/A");
    // Only an explicit "0" suppresses the ratio; with bridgeDetect missing it is still converted.
    job.bridgeFlowRatio = info.bridgeDetect != QLatin1String("0") ? toDouble(info.bridgeFlowRatio) : kAbsent;
    const QStringList gapFill = info.extrusionMultiplierGapFill.split(QLatin1Char(','));
    // The file holds fractions and the record percentages: "0.95,1.1" becomes 95 and 110. An empty
    // text still splits into one entry, so at(0) exists. The 999 for a missing second entry is not
    // multiplied.
    job.gapFillExtrusionPercentFirst = toDouble(gapFill.at(0)) * 100;
    job.gapFillExtrusionPercentSecond = gapFill.size() >= 2 ? toDouble(gapFill.at(1)) * 100 : kAbsent;
    job.raftDensity = toDouble(dropZeros(info.raftDensity));
    // This field is spelled Yes and No, not Y and N, and "3" is the one value that counts as Yes.
    job.supportBottomSolid = info.supportMaterialBottomSolid.isEmpty()
                                 ? QStringLiteral("N/A")
                                 : (info.supportMaterialBottomSolid == QLatin1String("3") ? QStringLiteral("Yes")
                                                                                          : QStringLiteral("No"));
    job.supportExtrusionPercent = toDouble(info.extrusionMultiplierSupport) * 100;
    job.raftExtrusionPercent = toDouble(info.extrusionMultiplierRaft) * 100;
    job.supportMaterialAngle = toInt(info.supportMaterialAngle);
    job.inset = toDouble(info.inset);
    if (code.contains(QLatin1String("zu1DA3V0"))) {
        const int extruder = toInt(info.supportMaterialExtruder);
        // Numbers other than 2 and 3 are folded into 1, so 0 or 7 is recorded as 1.
        job.supportMaterialExtruder = extruder == 2 || extruder == 3 ? extruder : 1;
    }
    // These two fields are text, so the marker for no value is the string "999" here.
    job.reinforcement = QStringLiteral("999");
    const QStringList &walls = info.cleaningNozzleWall;
    // No entry gives "999", a single one gives "0" whatever it says, and from two upwards the
    // first two are joined: "a", "b", "c" becomes "a,b".
    job.cleaningNozzleWall = walls.isEmpty() ? QStringLiteral("999")
                             : walls.size() == 1 ? QStringLiteral("0")
                                                 : walls.at(0) + QLatin1Char(',') + walls.at(1);
    job.seamCornerPreference = info.seamCornerPreference;
}
