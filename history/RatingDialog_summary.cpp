// The rating dialog's summary of the rated print's settings: both summary
// pages filled from the print record's blocks.

#include "history/RatingDialog.h"
#include "app/core/ProgramClose.h"

#include "app/WidgetGroups.h"
#include "dialogs/NozzleMaterialName.h"
#include "history/PrintSettingWords.h"
#include "ui_RatingDialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// One call's values; a block that is missing keeps the previous element's.
struct SettingValues
{
    // mf
    QString on, of, w, osl, osw, osh, ac;
    // Like the other numbers here it starts at 0, which is what the labels show if no element ever
    // brings the block.
    double dt = 0;
    // ex
    QString cnl;
    // Fractions: both are multiplied by 100 for their percent labels, so 0.9 is shown as 90.
    double exS = 0, exI = 0;
    // g
    QString gI, brd;
    // gIt is an index into the infill pattern names, with 999 treated as 0. gS, gT and gB are
    // shown as layer counts, gIs as mm/s and gSl as a percentage.
    int gS = 0, gT = 0, gB = 0, gIt = 0, gIs = 0, gSl = 0;
    double gL = 0, gId = 0, gFl = 0, gBex = 0, gSex = 0, gIn = 0;
    // p
    QString pC, pM;
    // May come from the "g" or the "p" block. 0 hides the nozzle type rows on both pages.
    int nozzleType = 0;
    double pN = 0;
    // re
    QString reRb, reD;
    int reA = 0;
    double reR = 0, reN = 0, reAd = 0;
    // sp
    QString spA;
    // Whole numbers, each shown in mm/s. spIfn and spPn also go into the choice of the speed
    // wording.
    int spPn = 0, spPs = 0, spRa = 0, spIfn = 0, spIt = 0, spS = 0, spBr = 0, spM = 0, spBo = 0, spR = 0;
    // su
    QString suR, suS, suSt, suRt;
    // Two of these treat 999 specially: suSet then hides the support extruder, and suEx is shown
    // as 0 mm.
    int suOt = 0, suSg = 0, suEx = 0, suSan = 0, suSet = 0;
    // The units differ: suD is a fraction multiplied by 100 for display, while suRd, suRem and
    // suSem are shown as percentages just as they are. A suBw of 999 means that no brim is
    // reported.
    double suBw = 0, suD = 0, suRg = 0, suRd = 0, suRem = 0, suSem = 0;
    // t
    QString tCh;
    // tCl is a number of layers, and anything below 1 is shown as N/A. The others are passed on as
    // temperatures or, for tF, as the input of the adjustment text.
    int tH = 0, tN = 0, tF = 0, tNf = 0, tCl = 0, tHf = 0;
    // n2
    QString n2C;
};

// These three never fail: a missing key or a value of another type gives an empty text or 0. So a
// block that is present but lacks a key resets that value, whereas a block that is missing
// altogether keeps it.
QString jsonText(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)).toString(); }
// toInt accepts only whole numbers: 2.5 gives 0, as does a number stored as text.
int whole(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)).toInt(); }
double fraction(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)).toDouble(); }

// Calls read with the block when the element has one (a non-object reads as empty).
template <typename Read>
bool readBlock(const QJsonObject &element, const char *name, Read read)
{
    // A JSON null counts as missing, so the values read before it survive. A block of another
    // wrong type, such as a number, becomes an empty object and sets its values to empty and 0.
    const QJsonValue value = element.value(QLatin1String(name));
    if (value.isUndefined() || value.isNull())
        return false;
    read(value.toObject());
    return true;
}

} // namespace

// Takes the first catalogue entry that has the code; later ones are not looked at. If none has it,
// recordPrinter stays as it was. showPrintSettings relies on File3wModelName and
// PrintSpeedAdvanced from the result, so it must call this before reading them.
void RatingDialog::selectRecordPrinter(const QString &modelCode)
{
    for (const PrinterModelRecord &printer : printerCatalogue) {
        if (!printer.PrinterModels.contains(modelCode))
            continue;
        // The catalogue's fields up to the perimeter-speed flag; the rest stays.
        recordPrinter.PrinterName = printer.PrinterName;
        recordPrinter.PrinterModels = printer.PrinterModels;
        recordPrinter.PrinterId = printer.PrinterId;
        recordPrinter.File3wModelName = printer.File3wModelName;
        recordPrinter.IsVisible = printer.IsVisible;
        recordPrinter.IsDoubleHead = printer.IsDoubleHead;
        recordPrinter.Is3WFileNonZip = printer.Is3WFileNonZip;
        recordPrinter.IsRetract = printer.IsRetract;
        recordPrinter.PrintAreaWidth = printer.PrintAreaWidth;
        recordPrinter.PrintAreaDepth = printer.PrintAreaDepth;
        recordPrinter.PrintAreaHeight = printer.PrintAreaHeight;
        recordPrinter.SWPublishVersion = printer.SWPublishVersion;
        recordPrinter.SupportLaserEngraving = printer.SupportLaserEngraving;
        recordPrinter.NozzleDiameterSetting = printer.NozzleDiameterSetting;
        recordPrinter.FileFormatVersion = printer.FileFormatVersion;
        recordPrinter.PrintNameDrawSize = printer.PrintNameDrawSize;
        recordPrinter.PrintSpeedAdvanced = printer.PrintSpeedAdvanced;
        recordPrinter.PerimeterSpeedAdd = printer.PerimeterSpeedAdd;
        return;
    }
}

QString RatingDialog::getPrinterByModelName(const QString &modelCode) const
{
    // The catalogue is copied into the list type the lookup expects. It is the same catalogue
    // selectRecordPrinter searches, so the name and the settings come from one source.
    return PrintSettingWords::printerDisplayName(modelCode, PrinterModelList(printerCatalogue.begin(), printerCatalogue.end()));
}

voz::WaitEnd RatingDialog::showPrintSettings(const QString &recordTextIn)
{
    // Here only: the words' names would meet other files' in a batched build.
    using namespace PrintSettingWords;
    QString cut = recordTextIn;
    // Cuts off whatever follows the last closing brace, since trailing characters would make the
    // JSON parser reject the text. With {"r":[]} and three stray characters after it, the brace is
    // at index 7 and 8 characters remain. Without a brace the index is -1, so the text becomes
    // empty.
    cut.truncate(cut.lastIndexOf(QLatin1Char('}')) + 1);
    // More than a local step: loadRecord checks this document afterwards, and saveRating adds the
    // rating to it. It must therefore keep the whole record, not just the parts shown here.
    recordDocument = QJsonDocument::fromJson(cut.toUtf8());
    // Text that does not parse ends with Done and leaves the labels alone; loadRecord sees the
    // same condition and does not mark the record as loaded.
    if (!recordDocument.isObject())
        return voz::WaitEnd::Done;
    // A missing "r", or one that is not an array, gives an empty array, so the loop below does not
    // run.
    const QJsonArray elements = recordDocument.object().value(QStringLiteral("r")).toArray();

    // Declared outside the loop so that values add up over the elements. If the first element has
    // only "mf" and the second only "g", the second pass shows both. Every pass writes the labels,
    // so what remains at the end is the state after the last element.
    SettingValues v;
    Ui::RatingDialog &f = *ui;
    for (const QJsonValue &elementValue : elements) {
        const QJsonObject element = elementValue.toObject();
        qDebug() << element;
        if (readBlock(element, "mf", [&v](const QJsonObject &o) {
                v.on = jsonText(o, "on"); v.of = jsonText(o, "of"); v.w = jsonText(o, "w");
                v.osl = jsonText(o, "osl"); v.osw = jsonText(o, "osw"); v.osh = jsonText(o, "osh");
                v.ac = jsonText(o, "ac"); v.dt = fraction(o, "dt");
            })
            && voz::processPendingEvents() == voz::WaitEnd::Closing)
            return voz::WaitEnd::Closing;
        readBlock(element, "ex", [&v](const QJsonObject &o) {
            v.cnl = jsonText(o, "cnl"); v.exS = fraction(o, "s"); v.exI = fraction(o, "i");
        });
        readBlock(element, "g", [&v](const QJsonObject &o) {
            v.gI = jsonText(o, "i"); v.brd = jsonText(o, "brd");
            v.gS = whole(o, "s"); v.gT = whole(o, "t"); v.gB = whole(o, "b"); v.gIt = whole(o, "it");
            v.gIs = whole(o, "is"); v.gSl = whole(o, "sl");
            v.gL = fraction(o, "l"); v.gId = fraction(o, "id"); v.gFl = fraction(o, "fl");
            v.gBex = fraction(o, "bex"); v.gSex = fraction(o, "sex"); v.gIn = fraction(o, "in");
            // The library files the nozzle type under "g"; older records under "p".
            if (o.contains(QLatin1String("nt")))
                v.nozzleType = whole(o, "nt");
        });
        readBlock(element, "p", [&v](const QJsonObject &o) {
            v.pC = jsonText(o, "c"); v.pM = jsonText(o, "m"); v.pN = fraction(o, "n");
            // "p" is read after "g", so when one element has the key in both blocks, the value
            // from "p" stands. When it is only in "g", the check keeps that one.
            if (o.contains(QLatin1String("nt")))
                v.nozzleType = whole(o, "nt");
        });
        readBlock(element, "re", [&v](const QJsonObject &o) {
            v.reRb = jsonText(o, "rb"); v.reD = jsonText(o, "d"); v.reA = whole(o, "a");
            v.reR = fraction(o, "r"); v.reN = fraction(o, "n"); v.reAd = fraction(o, "ad");
        });
        readBlock(element, "sp", [&v](const QJsonObject &o) {
            v.spA = jsonText(o, "a");
            v.spPn = whole(o, "pn"); v.spPs = whole(o, "ps"); v.spRa = whole(o, "ra"); v.spIfn = whole(o, "ifn");
            v.spIt = whole(o, "it"); v.spS = whole(o, "s"); v.spBr = whole(o, "br"); v.spM = whole(o, "m");
            v.spBo = whole(o, "bo"); v.spR = whole(o, "r");
        });
        readBlock(element, "su", [&v](const QJsonObject &o) {
            v.suR = jsonText(o, "r"); v.suS = jsonText(o, "s"); v.suSt = jsonText(o, "st"); v.suRt = jsonText(o, "rt");
            v.suOt = whole(o, "ot"); v.suSg = whole(o, "sg"); v.suEx = whole(o, "ex"); v.suSan = whole(o, "san");
            v.suSet = whole(o, "set");
            v.suBw = fraction(o, "bw"); v.suD = fraction(o, "d"); v.suRg = fraction(o, "rg");
            v.suRd = fraction(o, "rd"); v.suRem = fraction(o, "rem"); v.suSem = fraction(o, "sem");
        });
        readBlock(element, "t", [&v](const QJsonObject &o) {
            v.tCh = jsonText(o, "ch");
            v.tH = whole(o, "h"); v.tN = whole(o, "n"); v.tF = whole(o, "f"); v.tNf = whole(o, "nf");
            v.tCl = whole(o, "cl"); v.tHf = whole(o, "hf");
        });
        readBlock(element, "n2", [&v](const QJsonObject &o) { v.n2C = jsonText(o, "c"); });

        // The material text is built from two codes, one from "p" and one from "n2". It is also an
        // input for the speed wording further down.
        const QString material = materialText(v.pC, v.n2C);
        // Must come before the next line, which reads the model name this call puts into
        // recordPrinter.
        selectRecordPrinter(v.pM);
        const QString model = recordPrinter.File3wModelName;
        // The first four names match as prefixes, so longer model names starting with them count
        // too; the last two must match exactly. An empty model name matches none, so the bed rows
        // are hidden.
        const bool heatedBed = model.startsWith(QLatin1String("ts1SW0A0")) || model.startsWith(QLatin1String("tsF1WSA0"))
                               || model.startsWith(QLatin1String("tsF1W0A0")) || model.startsWith(QLatin1String("zu1DA3V0"))
                               || model == QLatin1String("DudidarER10") || model == QLatin1String("ZezovorUZ10");
        // Decides whether the support extruder and chamber rows can appear at all. Each name
        // starting with this code also passes the heated bed test above.
        const bool dualNozzle = model.contains(QLatin1String("zu1DA3V0"));
        const QString mm = QStringLiteral(" mm"), mms = QStringLiteral(" mm/s"), pct = QStringLiteral(" %");

        // The summary exists twice, as a basic and a _Pro page. Shared values go to both, so a
        // change to one label usually needs the same change to its twin.
        f.lbl_FileNameValue->setText(v.on); f.lbl_FileNameValue_Pro->setText(v.on);
        f.lbl_FileFormatValue->setText(v.of); f.lbl_FileFormatValue_Pro->setText(v.of);
        f.lbl_FileVersionValue->setText(v.w); f.lbl_FileVersionValue_Pro->setText(v.w);
        f.lbl_DimensionValueX->setText(v.osl); f.lbl_DimensionValueY->setText(v.osw); f.lbl_DimensionValueZ->setText(v.osh);
        f.lbl_DimensionValueX_Pro->setText(v.osl); f.lbl_DimensionValueY_Pro->setText(v.osw);
        f.lbl_DimensionValueZ_Pro->setText(v.osh);
        f.lbl_MaterialValue->setText(material); f.lbl_MaterialValue_Pro->setText(material);
        const QString printerName = getPrinterByModelName(v.pM);
        f.lbl_PrinterTypeValue->setText(printerName); f.lbl_PrinterTypeValue_Pro->setText(printerName);
        // Writes the plain number first; further down it is replaced by words if densityWords has
        // some for this value.
        f.lbl_InfillDensityValue->setText(shortForm(v.gId)); f.lbl_InfillDensityValue_Pro->setText(shortForm(v.gId));

        static const char *const kPatterns[] = {"L_RECTILINEAR", "L_HONEYCOMB", "Gyroid", "Concentric", "Cellular",
                                                "Light weight"};
        // 999 is shown like pattern 0. An index of 2 gives "Gyroid", and anything outside 0 to 5
        // leaves both labels as they were, which also keeps the array access within its six
        // entries.
        const int pattern = v.gIt == 999 ? 0 : v.gIt;
        if (pattern >= 0 && pattern <= 5) {
            for (QLabel *label : {f.lbl_InfillPatternValue, f.lbl_fill_patternValue}) {
                label->setText(word(kPatterns[pattern]));
                // The status tip holds the index, which stays the same in every language, unlike
                // the label's text.
                label->setStatusTip(QString::number(pattern));
            }
        }

        // Set in both directions on each pass, since the dialog is reused and an earlier print may
        // have left the rows hidden or shown.
        setAllVisible({f.lbl_Heated_Bed_TemperatureTitle, f.lbl_Heated_Bed_Temperature_FirstLayerTitle,
                    f.lbl_Heated_Bed_Temperature_SpecificLayerTitle, f.lbl_Heated_Bed_TemperatureValue,
                    f.lbl_Heated_Bed_Temperature_FirstLayerValue, f.lbl_Heated_Bed_Temperature_SpecificLayerValue},
                   heatedBed);
        if (heatedBed) {
            f.lbl_Heated_Bed_TemperatureValue->setText(bedTemperature(v.tH));
            f.lbl_Heated_Bed_Temperature_FirstLayerValue->setText(bedTemperature(v.tHf));
            // For tCl = 3 the text names three layers; 0, also the value for a missing key, gives
            // N/A.
            f.lbl_Heated_Bed_Temperature_SpecificLayerValue->setText(v.tCl >= 1 ? layersText(v.tCl)
                                                                                 : QStringLiteral("N/A"));
        }
        f.lbl_NozzleTempValue->setText(QString::number(v.tN) + QStringLiteral(" \u00b0C"));
        f.lbl_NozzleFirstLayerTemp->setText(QString::number(v.tNf) + QStringLiteral(" \u00b0C"));

        // 0 means that no nozzle type was recorded, so titles and values disappear together on
        // both pages and no name is looked up.
        setAllVisible({f.lbl_NozzleTypeTitle, f.lbl_NozzleTypeValue, f.lbl_NozzleTypeTitle_Pro, f.lbl_NozzleTypeValue_Pro},
                   v.nozzleType != 0);
        if (v.nozzleType != 0) {
            const QString nozzle = nozzleMaterialName(QString::number(v.nozzleType));
            f.lbl_NozzleTypeValue->setText(nozzle);
            f.lbl_NozzleTypeValue_Pro->setText(nozzle);
        }

        // The same shell count in two forms: the _Pro page gives the number of layers, the basic
        // page a wording for it.
        f.lbl_ShellsValue_Pro->setText(layersText(v.gS));
        f.lbl_ShellsValue->setText(shellWords(v.gS));
        f.lbl_LayerHeightValue->setText(shortForm(v.gL) + mm); f.lbl_LayerHeightValue_Pro->setText(shortForm(v.gL) + mm);
        f.lbl_FirstLayerHeightValue->setText(shortForm(v.gFl) + mm);
        f.lbl_FirstLayerHeightValue_Pro->setText(shortForm(v.gFl) + mm);
        f.lbl_Shell_TopSurfaceValue->setText(layersText(v.gT));
        f.lbl_Shell_BottomValue->setText(layersText(v.gB));

        // Needs the printer, the material and the values read above, so it can only be filled
        // after selectRecordPrinter and materialText.
        SpeedInputs speed;
        speed.advanced = recordPrinter.PrintSpeedAdvanced;
        speed.modelCode = model;
        speed.material = material;
        speed.layerHeight = v.gL;
        speed.nozzleDiameter = v.pN;
        speed.infillSpeed = v.spIfn;
        speed.shellSpeed = v.spPn;
        const QString speedText = speedWords(speed);
        // A null text means there is no wording for these inputs, and the label then keeps its
        // text. The test is for null rather than empty, because the two are different answers in a
        // QString.
        if (!speedText.isNull())
            f.lbl_SpeedValue->setText(speedText);

        f.lbl_NozzleDiameterValue->setText(shortForm(v.pN)); f.lbl_NozzleDiameterValue_Pro->setText(shortForm(v.pN));
        const QString density = densityWords(v.gId);
        // Runs after the number was written above, so the words win on both pages; a null result
        // leaves the number standing.
        if (!density.isNull()) {
            f.lbl_InfillDensityValue->setText(density);
            f.lbl_InfillDensityValue_Pro->setText(density);
        }

        f.lbl_SpeedNormalValue->setText(QString::number(v.spPn) + mms);
        f.lbl_ShellsSurfaceValue->setText(QString::number(v.spPs) + mms);
        f.lbl_ShellDetailValue->setText(QString::number(v.spRa) + mms);
        f.lbl_InFillDefaultValue->setText(QString::number(v.spIfn) + mms);
        f.lbl_InFillTopSurfaceValue->setText(QString::number(v.spIt) + mms);
        f.lbl_InFillSolidValue->setText(QString::number(v.spS) + mms);
        f.lbl_bridge_speedValue->setText(QString::number(v.spBr) + mms);
        f.lbl_travel_speedValue->setText(QString::number(v.spM) + mms);
        f.lbl_bottomLayer_speedValue->setText(QString::number(v.spBo) + mms);
        f.lbl_RetractSpeedValue->setText(QString::number(v.spR) + mms);
        f.lbl_RetractSpeedValue_Pro->setText(QString::number(v.spR) + mms);
        // Three spellings count as yes: "1", "2" and "Y". Everything else, an empty value
        // included, is shown as no.
        const bool autoSpeed = v.spA == QLatin1String("1") || v.spA == QLatin1String("2") || v.spA == QLatin1String("Y");
        f.lbl_AutoSpeedValue->setText(word(autoSpeed ? "B_YES" : "B_NO"));

        // Supports, then the support extruder over it.
        const std::initializer_list<QWidget *> basicSupportRows {
            f.lbl_DensityOfSupportsTitle, f.lbl_DensityOfSupportsValue, f.lbl_SupportsExtruderTitle,
            f.lbl_SupportsExtruderValue, f.lbl_SupportTypeTitle, f.lbl_SupportTypeValue,
            f.lbl_ExtendSupportsTitle, f.lbl_ExtendSupportsValue};
        const std::initializer_list<QWidget *> basicThresholdRows {
            f.lbl_SupportsOverhangThresholdTitle, f.lbl_SupportsOverhangThresholdValue, f.lbl_SupportsGapTitle,
            f.lbl_SupportsGapValue};
        const std::initializer_list<QWidget *> proSupportRows {
            f.lbl_DensityOfSupportsTitle_Pro, f.lbl_DensityOfSupportsValue_Pro, f.lbl_SupportsExtruderTitle_Pro,
            f.lbl_SupportsExtruderValue_Pro, f.lbl_SupportsOverhangThresholdTitle_Pro,
            f.lbl_SupportsOverhangThresholdValue_Pro, f.lbl_SupportsGapTitle_Pro, f.lbl_SupportsGapValue_Pro,
            f.lbl_SupportTypeTitle_Pro, f.lbl_SupportTypeValue_Pro, f.lbl_ExtendSupportsTitle_Pro,
            f.lbl_ExtendSupportsValue_Pro, f.lbl_SupportsExtrusionTitle_Pro, f.lbl_SupportsExtrusionValue_Pro,
            f.lbl_SupportsAngleTitle_Pro, f.lbl_SupportsAngleValue_Pro};
        // Three cases: an empty value shows N/A, "N" shows no, and any other text counts as
        // supports in use. Only the last shows the detail rows.
        if (v.suS.isEmpty()) {
            f.lbl_SupportsValue->setText(QStringLiteral("N/A"));
            f.lbl_SupportsValue_Pro->setText(QStringLiteral("N/A"));
            setAllVisible(basicSupportRows, false);
            setAllVisible(proSupportRows, false);
        } else if (v.suS == QLatin1String("N")) {
            f.lbl_SupportsValue->setText(word("B_NO"));
            f.lbl_SupportsValue_Pro->setText(word("B_NO"));
            setAllVisible(basicSupportRows, false);
            setAllVisible(basicThresholdRows, false);
            setAllVisible(proSupportRows, false);
        } else {
            f.lbl_SupportsValue->setText(word("B_YES"));
            f.lbl_SupportsValue_Pro->setText(word("B_YES"));
            setAllVisible(basicSupportRows, true);
            setAllVisible(basicThresholdRows, true);
            setAllVisible(proSupportRows, true);
            // Has to follow the three calls above, which show all support rows: it hides the type
            // rows again when the record names no support type.
            setAllVisible({f.lbl_SupportTypeTitle, f.lbl_SupportTypeValue, f.lbl_SupportTypeTitle_Pro,
                        f.lbl_SupportTypeValue_Pro},
                       !v.suSt.isEmpty());
        }
        // These four belong to the summary on every print, so they are shown whatever the support
        // and raft values are.
        setAllVisible({f.lbl_SupportsTitle_Pro, f.lbl_SupportsValue_Pro, f.lbl_RaftTitle_Pro, f.lbl_RaftValue_Pro}, true);

        // The range check guards the array index: suSet 1 gives entry 0, " 1", and 3 gives entry
        // 2, " 1 && 2".
        if (dualNozzle && v.suSet >= 1 && v.suSet <= 3) {
            static const char *const kExtruders[] = {" 1", " 2", " 1 && 2"};
            const QString extruder = word("L_EXTRUDER") + QLatin1String(kExtruders[v.suSet - 1]);
            f.lbl_SupportsExtruderValue->setText(extruder);
            f.lbl_SupportsExtruderValue_Pro->setText(extruder);
        } else if (!dualNozzle || v.suSet == 999) {
            setAllVisible({f.lbl_SupportsExtruderTitle, f.lbl_SupportsExtruderValue, f.lbl_SupportsExtruderTitle_Pro,
                        f.lbl_SupportsExtruderValue_Pro},
                       false);
        }

        const bool ironing = v.gI == QLatin1String("Y");
        f.lbl_IroningValue->setText(word(ironing ? "B_YES" : "B_NO"));
        f.lbl_IroningValue_Pro->setText(word(ironing ? "B_YES" : "B_NO"));
        setAllVisible({f.lbl_IroningLineTitle_Pro, f.lbl_IroningLineValue_Pro, f.lbl_IroningSpeedTitle_Pro,
                    f.lbl_IroningSpeedValue_Pro},
                   ironing);
        // The basic page keeps its ironing rows hidden whatever the record says, although their
        // texts are still written. Only the _Pro page shows ironing.
        setAllVisible({f.lbl_IroningTitle, f.lbl_IroningValue, f.lbl_IroningLineTitle, f.lbl_IroningLineValue,
                    f.lbl_IroningSpeedTitle, f.lbl_IroningSpeedValue},
                   false);

        // Both an empty value and "N" mean no raft; any other text means there is one.
        const bool raft = !v.suR.isEmpty() && v.suR != QLatin1String("N");
        f.lbl_RaftValue->setText(word(raft ? "B_YES" : "B_NO"));
        f.lbl_RaftValue_Pro->setText(word(raft ? "B_YES" : "B_NO"));
        // The raft details need more than the raft itself: with no raft type in the record they
        // stay hidden, while the yes or no above is still shown.
        setAllVisible({f.lbl_RaftGapTitle, f.lbl_RaftGapValue, f.lbl_RaftTypeTitle, f.lbl_RaftTypeValue,
                    f.lbl_RaftGapTitle_Pro, f.lbl_RaftGapValue_Pro, f.lbl_RaftTypeTitle_Pro, f.lbl_RaftTypeValue_Pro,
                    f.lbl_RaftDensityTitle_Pro, f.lbl_RaftDensityValue_Pro, f.lbl_RaftExtrusionTitle_Pro,
                    f.lbl_RaftExtrusionValue_Pro},
                   raft && !v.suRt.isEmpty());

        // 999 stands for no brim here and hides the width rows. A width of 5 gives yes and is
        // shown in mm.
        const bool brim = v.suBw != 999;
        f.lbl_BrimValue->setText(word(brim ? "B_YES" : "B_NO"));
        f.lbl_BrimValue_Pro->setText(word(brim ? "B_YES" : "B_NO"));
        setAllVisible({f.lbl_BrimWidthTitle, f.lbl_BrimWidthValue, f.lbl_BrimWidthTitle_Pro, f.lbl_BrimWidthValue_Pro},
                   brim);
        if (brim) {
            f.lbl_BrimWidthValue->setText(shortForm(v.suBw) + mm);
            f.lbl_BrimWidthValue_Pro->setText(shortForm(v.suBw) + mm);
        }
        // The brim's yes or no on the _Pro page stays visible even without a brim; only the width
        // rows depend on it.
        setAllVisible({f.lbl_BrimTitle_Pro, f.lbl_BrimValue_Pro}, true);

        if (v.suD == 0) {
            f.lbl_DensityOfSupportsValue->setText(QStringLiteral("N/A"));
            f.lbl_DensityOfSupportsValue_Pro->setText(QStringLiteral("N/A"));
        } else {
            // suD is a fraction, so 0.15 is shown as 15 on the _Pro page, while the basic page has
            // words for three particular densities.
            f.lbl_DensityOfSupportsValue_Pro->setText(shortForm(v.suD * 100) + pct);
            // Comparing doubles for equality works because the value comes straight from the JSON
            // text: parsing 0.15 gives the same double as the literal. After any arithmetic on suD
            // this would no longer hold.
            if (v.suD == 0.15)
                f.lbl_DensityOfSupportsValue->setText(word("FILL_DENSITY_SMALL"));
            else if (v.suD == 0.17)
                f.lbl_DensityOfSupportsValue->setText(word("FILL_DENSITY_MEDIUM"));
            else if (v.suD == 0.2)
                f.lbl_DensityOfSupportsValue->setText(word("FILL_DENSITY_LARGE"));
        }

        f.lbl_RetractLengthValue->setText(shortForm(v.reR) + mm);
        f.lbl_RetractLengthValue_Pro->setText(shortForm(v.reR) + mm);
        const QString overhang = QStringLiteral("%1\u00b0").arg(v.suOt);
        f.lbl_SupportsOverhangThresholdValue->setText(overhang);
        f.lbl_SupportsOverhangThresholdValue_Pro->setText(overhang);
        f.lbl_SupportsGapValue->setText(layersText(v.suSg));
        f.lbl_SupportsGapValue_Pro->setText(layersText(v.suSg));
        // 999 is shown as no extension instead of as a length; other numbers appear as they are,
        // so 4 gives "4 mm".
        const QString extend = v.suEx == 999 ? QStringLiteral("0 mm") : QString::number(v.suEx) + mm;
        f.lbl_ExtendSupportsValue->setText(extend);
        f.lbl_ExtendSupportsValue_Pro->setText(extend);
        // No factor of 100 here or in the two lines below, unlike suD: these values already are
        // percentages.
        f.lbl_RaftDensityValue_Pro->setText(shortForm(v.suRd) + pct);
        f.lbl_RaftExtrusionValue_Pro->setText(shortForm(v.suRem) + pct);
        f.lbl_SupportsExtrusionValue_Pro->setText(shortForm(v.suSem) + pct);
        f.lbl_SupportsAngleValue_Pro->setText(QStringLiteral("%1\u00b0").arg(v.suSan));
        // The record's lower-case names are mapped to word keys. An unknown or empty type gives
        // nullptr, so the labels below are not written.
        const char *supportType = v.suSt == QLatin1String("rectilinear") ? "L_RECTILINEAR"
                                  : v.suSt == QLatin1String("concentric") ? "Follow Contour"
                                  : v.suSt == QLatin1String("honeycomb")  ? "L_HONEYCOMB"
                                                                          : nullptr;
        if (supportType) {
            f.lbl_SupportTypeValue->setText(word(supportType));
            f.lbl_SupportTypeValue_Pro->setText(word(supportType));
        }
        // Only "rectilinear" has its own word; every other value is shown as Grid. For an empty
        // type this does not appear, because the raft type rows were hidden above.
        const QString raftType = word(v.suRt == QLatin1String("rectilinear") ? "L_RECTILINEAR" : "Grid");
        f.lbl_RaftTypeValue->setText(raftType);
        f.lbl_RaftTypeValue_Pro->setText(raftType);
        f.lbl_RaftGapValue->setText(shortForm(v.suRg) + mm);
        f.lbl_RaftGapValue_Pro->setText(shortForm(v.suRg) + mm);
        f.lbl_IroningLineValue->setText(QString::number(v.gSl) + pct);
        f.lbl_IroningLineValue_Pro->setText(QString::number(v.gSl) + pct);
        f.lbl_IroningSpeedValue->setText(QString::number(v.gIs) + mms);
        f.lbl_IroningSpeedValue_Pro->setText(QString::number(v.gIs) + mms);
        f.lbl_ActivateThresholdValue->setText(QString::number(v.reA) + mm);
        f.lbl_ExtruderLIftingValue->setText(shortForm(v.reN) + mm);
        f.lbl_AfterTravelValue->setText(shortForm(v.reAd) + mm);
        f.lbl_TemperatureAdjustValue->setText(temperatureAdjustment(v.tF));
        f.lbl_RetractBeginningValue->setText(yesNo(v.reRb));
        f.lbl_DisableRetractionValue->setText(yesNo(v.reD));
        // Stored as a ratio and shown as a percentage: 1.05 is shown as 105. The infill ratio
        // below is treated the same way.
        f.lbl_ShellExtrusionRatioValue->setText(shortForm(v.exS * 100) + pct);
        f.lbl_InfillExtrusionRatioValue->setText(shortForm(v.exI * 100) + pct);
        f.lbl_GapFillExtrusionRatioValue_Pro->setText(shortForm(v.gSex) + pct);

        // The chamber setting applies to dual-nozzle models only, so its text is written only when
        // its rows are shown.
        setAllVisible({f.lbl_ChamberTitle_Pro, f.lbl_ChamberValue_Pro}, dualNozzle);
        if (dualNozzle)
            f.lbl_ChamberValue_Pro->setText(yesNo(v.tCh));
        f.lbl_DetailThresholdValue_Pro->setText(shortForm(v.dt));
        f.lbl_AvoidCrossingValue_Pro->setText(yesNo(v.ac));

        // Only "Y" counts as yes, so an empty or missing value is shown as no.
        const bool bridge = v.brd == QLatin1String("Y");
        f.lbl_BridgeDetectValue_Pro->setText(word(bridge ? "B_YES" : "B_NO"));
        if (bridge) {
            f.lbl_BridgeDetectValue_Pro->show();
            f.lbl_BridgeExtrusionRatioValue_Pro->setText(shortForm(v.gBex * 100) + pct);
        }
        // The extrusion ratio matters only with bridge detection on, so its rows follow that flag.
        // Hiding them on each pass also clears away the rows of an earlier print.
        setAllVisible({f.lbl_BridgeExtrusionRatioTitle_Pro, f.lbl_BridgeExtrusionRatioValue_Pro}, bridge);

        // 999 is shown as 0 mm here as well, as for the support extension.
        f.lbl_InnerShellsValue_Pro->setText(v.gIn == 999 ? QStringLiteral("0 mm") : shortForm(v.gIn) + mm);
        // These rows are hidden for every record, and no value is written to them here.
        setAllVisible({f.lbl_IdleTemperatureControlTitle_Pro, f.lbl_IdleTemperatureControlValue_Pro}, false);

        // One code from the "ex" block decides the whole group. anyShown controls the title and
        // the enabled row, detailsShown the type and the two layer counts, so the group can appear
        // without its details.
        const Reinforcement r = reinforcement(v.cnl);
        setAllVisible({f.lbl_ReinforcementTitle_Pro, f.lbl_ReinforcementEnableTitle_Pro,
                    f.lbl_ReinforcementEnableValue_Pro},
                   r.anyShown);
        setAllVisible({f.lbl_ReinforcementTypeTitle_Pro, f.lbl_ReinforcementTypeValue_Pro,
                    f.lbl_ReinforcementN1Title_Pro, f.lbl_ReinforcementN1Value_Pro, f.lbl_ReinforcementN2Title_Pro,
                    f.lbl_ReinforcementN2Value_Pro},
                   r.detailsShown);
        if (r.anyShown)
            f.lbl_ReinforcementEnableValue_Pro->setText(r.enabled);
        // As with the speed wording, a null text means there is nothing to show for this part, so
        // the label is left alone. The two layer counts below follow the same rule.
        if (!r.type.isNull())
            f.lbl_ReinforcementTypeValue_Pro->setText(r.type);
        if (!r.normalLayers.isNull())
            f.lbl_ReinforcementN1Value_Pro->setText(r.normalLayers);
        if (!r.reinforcedLayers.isNull())
            f.lbl_ReinforcementN2Value_Pro->setText(r.reinforcedLayers);
    }
    // Done means only that the program did not close meanwhile; it is also returned when the
    // record had no elements and no label changed.
    return voz::WaitEnd::Done;
}
