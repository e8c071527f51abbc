// The record detail dialog filled from a history entry: facts, rating,
// note and every slice setting, in the words of the settings summary.

#include "history/HistoryParameter.h"
#include "records/ModelCodeTests.h"

#include "app/ScreenDensity.h"
#include "app/core/PrinterCatalogue.h"
#include "history/HistoryParameterForm.h"
#include "history/PrintSettingWords.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

using PrintSettingWords::WordContext;

namespace {

// Turns one history entry into label texts and row visibility on the record dialog. Control runs
// from initial, which takes the first entry, through selectRecordPrinter, which fills
// recordPrinter from the printer catalogue, to showEntry, which writes the rows of both pages.
// recordPrinter is shared state and has to be chosen first, because the speed words, the bed
// temperatures and the support extruder rows depend on it. showEntry ends with showSecondNozzle,
// which either prefixes texts already in the labels or hides the second nozzle's labels, so it has
// to stay last. In many fields 999 keeps a value from being written or hides its row.
QString num(double v) { return QString::number(v, 'g', 6); }
// Integers print in full, while the double overload keeps six significant digits: 0.07 * 100 shows
// as 7 despite its binary rounding error, but 1234567.0 would show as 1.23457e+06.
QString num(int v) { return QString::number(v); }
// translate returns the key itself when the HistoryParameter context has no entry for it, so a
// mistyped key appears on screen as it is written here.
QString parameterWord(const char *key) { return QCoreApplication::translate("HistoryParameter", key); }
// The colon and the trailing space belong to the key, so changing them here without the
// translation files loses the translated prefix.
QString nozzle2(const QString &text) { return parameterWord("Nozzle2: ") + text; }
QString parameterYesNo(bool yes) { return parameterWord(yes ? "B_YES" : "B_NO"); }

// Shell and layer words in this dialog's context.
QString layers(int n)
{
    // The context object needs a name to live until the return below has run; an unnamed temporary
    // would be destroyed before layersText is called.
    const WordContext context("HistoryParameter");
    return PrintSettingWords::layersText(n);
}

QString shellWord(int n)
{
    const WordContext context("HistoryParameter");
    return PrintSettingWords::shellWords(n);
}

// Null for a code outside 0..5.
QString patternWord(int code)
{
    // The position in this table is the stored pattern code, so new words can only go at the end,
    // together with a wider range check below.
    static const char *const words[] = {"L_RECTILINEAR", "L_HONEYCOMB", "Gyroid", "Concentric", "Cellular",
                                        "Light weight"};
    // The range is checked before the table is read. Code 2 gives the word for Gyroid, while 6 or
    // 999 gives a null string, which showEntry tests for so that it keeps the label's present
    // text.
    return code >= 0 && code <= 5 ? parameterWord(words[code]) : QString();
}

using modelcodes::startsWithAny;

} // namespace

// Builds a word and a rounded percentage from a fraction, such as the medium word with "(25%)" for
// 0.25. The word follows the unrounded value and the number the rounded one.
QString HistoryParameter::fillDensityText(double fraction)
{
    // NaN needs its own test because every comparison with it is false; without this it would fall
    // through all the limits below and be called solid.
    if (std::isnan(fraction) || fraction < 0)
        return QString();
    const double p = fraction * 100;
    const QString n = QString::number(p, 'f', 0);
    // Testing the rounded text sends tiny fractions here too: 0.004 becomes 0.4, rounds to "0" and
    // reads as hollow instead of a small density of 0%.
    if (fraction == 0 || n == QLatin1String("0"))
        return parameterWord("FILL_DENSITY_HOLLOW") + QStringLiteral(" (0%)");
    // Each limit belongs to the higher class: 0.2 is medium, 0.5 is large and 0.9 is solid.
    // Because p is not rounded, 0.196 gives the small word next to "20%".
    const char *key = p < 20 ? "FILL_DENSITY_SMALL" : p < 50 ? "FILL_DENSITY_MEDIUM"
                      : p < 90 ? "FILL_DENSITY_LARGE" : "FILL_DENSITY_SOLID";
    return parameterWord(key) + QStringLiteral(" (") + n + QStringLiteral("%)");
}

// Loads the catalogue and copies the first printer that lists the record's model into
// recordPrinter. When none matches, recordPrinter keeps the value it had, and the rest of the
// dialog works with that.
void HistoryParameter::selectRecordPrinter(const QString &modelCode)
{
    QFile file(voz::printerCatalogueResource());
    // A resource that fails to open is not an error here: the search below then runs over whatever
    // printerCatalogue already holds. The records are appended, so another call adds them again.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        printerCatalogue += voz::readPrinterCatalogue(file.readAll());
    // The catalogue is searched by the first eight characters, so zu1DA3V000 is looked up as
    // zu1DA3V0. A shorter code is used whole.
    const QString key = modelCode.size() > 7 ? modelCode.left(8) : modelCode;
    for (const PrinterModelRecord &printer : qAsConst(printerCatalogue)) {
        if (printer.PrinterModels.contains(key)) {
            recordPrinter = printer;
            return;
        }
    }
}

// Collects the printer's and the record's values for speedWords and puts the answer in the basic
// page's speed label. It reads recordPrinter, so selectRecordPrinter has to come first.
void HistoryParameter::SetBasicSpeed(double layerHeight, int infillSpeed, QString material, double nozzleDiameter,
                                     int shellSpeed)
{
    const WordContext context("HistoryParameter");
    PrintSettingWords::SpeedInputs in;
    in.advanced = recordPrinter.PrintSpeedAdvanced;
    in.modelCode = recordPrinter.File3wModelName;
    in.material = material;
    in.layerHeight = layerHeight;
    in.nozzleDiameter = nozzleDiameter;
    in.infillSpeed = infillSpeed;
    in.shellSpeed = shellSpeed;
    in.historyRules = true;
    // A null answer leaves the label's present text in place. setNozzle2Speed later prefixes
    // whatever stands there, so this call has to come before it.
    const QString text = PrintSettingWords::speedWords(in);
    if (!text.isNull())
        ui->label("lbl_SpeedValue")->setText(text);
}

// Only the infill speed and the material decide the second nozzle's words; the unnamed parameters
// are ignored.
void HistoryParameter::setNozzle2Speed(double, int infillSpeed, QString material, double, int)
{
    const WordContext context("HistoryParameter");
    QLabel *first = ui->label("lbl_SpeedValue");
    QLabel *second = ui->label("lbl_SpeedValue_2");
    second->setText(PrintSettingWords::secondNozzleSpeedWords(material, infillSpeed));
    // The prefix goes in front of the label's current text, so this may run only once per fill; a
    // second run would produce the Nozzle1 prefix twice.
    first->setText(parameterWord("Nozzle1: ") + first->text());
    second->setText(nozzle2(second->text()));
}

// Entry point for filling the dialog. Only the first entry is shown, however many are passed.
void HistoryParameter::initial(QVector<_SliceParaHistory_t> entries, QPixmap preview)
{
    const int step = voz::densityStep(1, 2);
    // The search covers labels at every depth and comes before the empty check, so a form without
    // a record gets the adjusted fonts too. Each new font is derived from the label's current one.
    for (QLabel *l : findChildren<QLabel *>())
        l->setFont(voz::reducedFont(l->font(), step));
    // A record that could not be read shows the form as it is.
    if (entries.isEmpty())
        return;
    // The reference points into the by-value parameter, so it stays valid through showEntry but
    // must not be kept after this method returns.
    const _SliceParaHistory_t &h = entries.first();
    selectRecordPrinter(h.p.m);
    ui->lbl_PreivewImage->setPixmap(preview);
    showEntry(h);
}

// Writes every row for both pages, whichever one is visible, and sets visibility apart from text.
// Hidden labels may therefore hold text that does not apply to the record.
void HistoryParameter::showEntry(const _SliceParaHistory_t &h)
{
    auto L = [this](const char *name) { return ui->label(name); };
    // These helpers pass each name to ui->label without testing the result, so every name in the
    // lists below has to exist in the form.
    auto show = [&](std::initializer_list<const char *> names, bool visible) {
        for (const char *name : names)
            L(name)->setVisible(visible);
    };
    auto set = [&](std::initializer_list<const char *> names, const QString &text) {
        for (const char *name : names)
            L(name)->setText(text);
    };
    // This is the model name from the catalogue, while h.p.m is the code stored in the record. The
    // bed and support extruder sections test the former, the bridge, chamber and second nozzle
    // sections the latter.
    const QString catalogueModel = recordPrinter.File3wModelName;

    // Mode: the basic or the detailed page.
    if (h.mf.m == 0) {
        // Mode 0 selects the basic page and hides the nozzle temperatures. A mode other than 0 or
        // 1 leaves both page and visibility as they are.
        ui->stackedWidget->setCurrentIndex(0);
        show({"lbl_NozzleTempTitle", "lbl_NozzleTempValue", "lbl_NozzleTempValue_2", "lbl_NozzleFirstLayerTempTitle",
              "lbl_NozzleFirstLayerTempValue", "lbl_NozzleFirstLayerTempValue_2"}, false);
    } else if (h.mf.m == 1) {
        ui->stackedWidget->setCurrentIndex(1);
        show({"lbl_NozzleTempTitle", "lbl_NozzleTempValue", "lbl_NozzleFirstLayerTempTitle",
              "lbl_NozzleFirstLayerTempValue"}, true);
        // Hidden for now: showSecondNozzle shows these two again in mode 1 when the record has
        // second nozzle settings.
        show({"lbl_NozzleTempValue_2", "lbl_NozzleFirstLayerTempValue_2"}, false);
    }

    set({"lbl_FileNameValue"}, h.mf.on);
    set({"lbl_FileformatValue"}, h.mf.of);
    set({"lbl_MaterialValue"}, h.n2.c.isEmpty() ? h.p.c : h.p.c + QLatin1Char(',') + h.n2.c);
    set({"lbl_DimentsionX"}, h.mf.osl);
    set({"lbl_DimentsionY"}, h.mf.osw);
    set({"lbl_DimentsionZ"}, h.mf.osh);
    set({"lbl_PrinterTypeValue"}, getPrinterByModelName(h.p.m));
    set({"lbl_NozzleTempValue"}, num(h.t.n) + QStringLiteral("°C"));
    set({"lbl_NozzleFirstLayerTempValue"}, num(h.t.nf) + QStringLiteral("°C"));
    // Both 0 and 999 keep the label's present text, so neither is displayed as a temperature.
    if (h.n2.n != 0 && h.n2.n != 999)
        set({"lbl_NozzleTempValue_2"}, nozzle2(num(h.n2.n) + QStringLiteral("°C")));
    if (h.n2.nf != 0 && h.n2.nf != 999)
        set({"lbl_NozzleFirstLayerTempValue_2"}, nozzle2(num(h.n2.nf) + QStringLiteral("°C")));

    // Bed temperatures: detailed mode on printers with a heated bed.
    const bool heatedBed = (startsWithAny(catalogueModel, {"ts1SW0A0", "tsF1WSA0", "tsF1W0A0", "zu1DA3V0"})
                            || catalogueModel == QLatin1String("DudidarER10")
                            || catalogueModel == QLatin1String("ZezovorUZ10"))
                           && h.mf.m == 1;
    // The condition includes mode 1, so in basic mode the else branch hides all six bed labels
    // even on a printer from the list.
    if (heatedBed) {
        set({"lbl_Heated_Bed_TemperatureValue"}, num(h.t.h) + QStringLiteral("°C"));
        set({"lbl_Heated_Bed_Temperature_FirstLayerValue"}, num(h.t.hf) + QStringLiteral("°C"));
        show({"lbl_Heated_Bed_TemperatureTitle", "lbl_Heated_Bed_TemperatureValue",
              "lbl_Heated_Bed_Temperature_FirstLayerTitle", "lbl_Heated_Bed_Temperature_FirstLayerValue"}, true);
        // The layer row appears only for a value above zero; otherwise its text is left alone and
        // the pair is hidden.
        if (h.t.cl > 0)
            set({"lbl_Heated_Bed_Temperature_SpecificLayerValue"}, num(h.t.cl) + QLatin1Char(' ') + parameterWord("Layer"));
        show({"lbl_Heated_Bed_Temperature_SpecificLayerTitle", "lbl_Heated_Bed_Temperature_SpecificLayerValue"},
             h.t.cl > 0);
    } else {
        show({"lbl_Heated_Bed_TemperatureTitle", "lbl_Heated_Bed_TemperatureValue",
              "lbl_Heated_Bed_Temperature_FirstLayerTitle", "lbl_Heated_Bed_Temperature_FirstLayerValue",
              "lbl_Heated_Bed_Temperature_SpecificLayerTitle", "lbl_Heated_Bed_Temperature_SpecificLayerValue"},
             false);
    }
    set({"lbl_EstimatedTimeValue"}, h.p.et);

    // Note and rating.
    ui->btn_NoteEdit->hide();
    ui->textEdit_Note->setReadOnly(true);
    ui->textEdit_Note->setStyleSheet(QString());
    // An empty note hides the whole editor and leaves recordNote unchanged.
    if (h.mf.sc.isEmpty()) {
        ui->widget_NoteEdit->hide();
    } else {
        recordNote = h.mf.sc;
        ui->widget_NoteEdit->show();
        // setPlainText emits textChanged before it returns. The flag is up for exactly that time,
        // so code reached from the signal can tell this fill from typing.
        fillingNote = true;
        ui->textEdit_Note->setPlainText(h.mf.sc);
        fillingNote = false;
    }
    recordRating = h.mf.ssn;
    // The range check protects the access to starButtons: a rating of 3 fills buttons 0 to 2,
    // while 0 or 6 changes none of them.
    if (recordRating >= 1 && recordRating <= 5) {
        for (int i = 0; i < recordRating; ++i) {
            starButtons[i]->setIcon(QIcon(QStringLiteral(":/History/Resource/btn-star-full.png")));
            starButtons[i]->setStatusTip(QStringLiteral("1"));
        }
    }

    // Infill, shells, heights, speed, temperature adjustment, retraction.
    set({"lbl_InfillDensityValue", "lbl_InfillDensityValue_Pro"}, fillDensityText(h.g.id));
    // With 999 the conversion is skipped; it would otherwise read as a solid fill of 99900%.
    if (h.n2.id != 999)
        set({"lbl_InfillDensityValue_2", "lbl_InfillDensityValue_Pro_2"}, nozzle2(fillDensityText(h.n2.id)));
    // An unknown code yields a null string, and the labels on both pages then keep their text
    // instead of being blanked.
    if (!patternWord(h.g.it).isNull())
        set({"lbl_InfillPatternValue", "lbl_fill_patternValue"}, patternWord(h.g.it));
    if (h.n2.it != 999 && !patternWord(h.n2.it).isNull())
        set({"lbl_InfillPatternValue_2", "lbl_fill_patternValue_2"}, nozzle2(patternWord(h.n2.it)));
    set({"lbl_ShellsValue"}, shellWord(h.g.s));
    set({"lbl_ShellsValue_2"}, nozzle2(shellWord(h.n2.shn)));
    set({"lbl_ShellsValue_Pro"}, layers(h.g.s));
    set({"lbl_ShellsValue_Pro_2"}, nozzle2(layers(h.n2.shn)));
    set({"lbl_Shell_TopSurfaceValue"}, layers(h.g.t));
    set({"lbl_Shell_TopSurfaceValue_2"}, nozzle2(layers(h.n2.sht)));
    set({"lbl_Shell_BottomValue"}, layers(h.g.b));
    set({"lbl_Shell_BottomValue_2"}, nozzle2(layers(h.n2.shb)));
    set({"lbl_LayerHeightValue", "lbl_LayerHeightValue_Pro"}, num(h.g.l) + QStringLiteral(" mm"));
    set({"lbl_FirstLayerHeightValue", "lbl_FirstLayerHeightValue_Pro"}, num(h.g.fl) + QStringLiteral(" mm"));
    // Mind the order: infill speed comes before the material and shell speed comes last. Both are
    // plain ints, so the compiler would not notice if they were swapped.
    SetBasicSpeed(h.g.l, h.sp.ifn, h.p.c, h.p.n, h.sp.pn);
    set({"lbl_TemperatureAdjustValue"}, (h.t.f == 999 ? QStringLiteral("0") : num(h.t.f)) + QStringLiteral(" (±°C)"));
    set({"lbl_RetractLengthValue"}, num(h.re.r) + QStringLiteral(" mm"));
    set({"lbl_RetractSpeedValue"}, num(h.sp.r) + QStringLiteral(" mm/s"));
    set({"lbl_RetractLengthValue_2"}, nozzle2(num(h.n2.rl) + QStringLiteral(" mm")));
    set({"lbl_RetractSpeedValue_2"}, nozzle2(num(h.n2.rs) + QStringLiteral(" mm/s")));

    // Detail threshold, avoid crossing, nozzle diameter.
    const bool threshold = h.mf.dt != 0;
    // A threshold of zero hides the rows on both pages, and the value is then not written.
    show({"lbl_DetailThresholdTitle", "lbl_DetailThresholdValue", "lbl_DetailThresholdTitle_Pro",
          "lbl_DetailThresholdValue_Pro"}, threshold);
    if (threshold)
        set({"lbl_DetailThresholdValue", "lbl_DetailThresholdValue_Pro"}, num(h.mf.dt) + QStringLiteral(" mm"));
    // There are three cases: empty hides the row, "N" reads as no, and any other text reads as
    // yes.
    if (h.avoidCrossing.isEmpty()) {
        show({"lbl_AvoidCrossingTitle_Pro", "lbl_AvoidCrossingValue_Pro"}, false);
        set({"lbl_AvoidCrossingValue_Pro"}, QStringLiteral("Null"));
    } else {
        show({"lbl_AvoidCrossingTitle_Pro", "lbl_AvoidCrossingValue_Pro"}, true);
        set({"lbl_AvoidCrossingValue_Pro"}, parameterYesNo(h.avoidCrossing != QLatin1String("N")));
    }
    set({"lbl_NozzleDiameterValue"}, num(h.p.n));
    show({"lbl_ChamberTitle", "lbl_ChamberValue", "lbl_BridgeDetectTitle", "lbl_BridgeDetectValue"}, false);

    // Bridge detection, idle temperature and chamber: zu1DA3V0 printers only.
    const char *bridgeDetect[] = {"lbl_BridgeDetectTitle", "lbl_BridgeDetectValue", "lbl_BridgeDetectTitle_Pro",
                                  "lbl_BridgeDetectValue_Pro"};
    const char *bridgeRatio[] = {"lbl_BridgeExtrusionRatioTitle", "lbl_BridgeExtrusionRatioValue",
                                 "lbl_BridgeExtrusionRatioTitle_Pro", "lbl_BridgeExtrusionRatioValue_Pro"};
    const char *chamber[] = {"lbl_ChamberTitle", "lbl_ChamberValue", "lbl_ChamberTitle_Pro", "lbl_ChamberValue_Pro"};
    // The arrays reach this helper as bare pointers, so the count has to be given by hand and must
    // follow any change in an array's length.
    auto showAll = [&](const char *const *names, int count, bool visible) {
        for (int i = 0; i < count; ++i)
            L(names[i])->setVisible(visible);
    };
    // This matches the code anywhere in the record's model, so zu1DA3V000 qualifies as well as the
    // bare zu1DA3V0.
    if (h.p.m.contains(QLatin1String("zu1DA3V0"))) {
        if (h.g.brd.isEmpty()) {
            showAll(bridgeDetect, 4, false);
            showAll(bridgeRatio, 4, false);
        } else {
            showAll(bridgeDetect, 4, true);
            set({"lbl_BridgeDetectValue", "lbl_BridgeDetectValue_Pro"}, parameterYesNo(h.g.brd == QLatin1String("Y")));
        }
        // Decided after the bridge detection above, so a ratio that is present brings its rows
        // back even when that branch has hidden them. The value is a fraction: 1.2 is shown as
        // "120 %".
        if (h.g.bex != 999) {
            showAll(bridgeRatio, 4, true);
            set({"lbl_BridgeExtrusionRatioValue", "lbl_BridgeExtrusionRatioValue_Pro"},
                num(h.g.bex * 100) + QStringLiteral(" %"));
        }
        // An empty text means no row at all; "0" reads as no and anything else as yes.
        const bool idle = !h.idleTemperatureControl.isEmpty();
        show({"lbl_IdleTemperatureControlTitle_Pro", "lbl_IdleTemperatureControlValue_Pro"}, idle);
        if (idle)
            set({"lbl_IdleTemperatureControlValue_Pro"},
                parameterWord(h.idleTemperatureControl == QLatin1String("0") ? "No" : "Yes"));
        // The rows depend on the text being present, and only "1" reads as yes.
        showAll(chamber, 4, !h.t.ch.isEmpty());
        if (!h.t.ch.isEmpty())
            set({"lbl_ChamberValue", "lbl_ChamberValue_Pro"}, parameterYesNo(h.t.ch == QLatin1String("1")));
    } else {
        showAll(bridgeDetect, 4, false);
        showAll(bridgeRatio, 4, false);
        showAll(chamber, 4, false);
        show({"lbl_IdleTemperatureControlTitle_Pro", "lbl_IdleTemperatureControlValue_Pro"}, false);
    }

    // Supports.
    const bool supports = h.su.s != QLatin1String("N");
    set({"lbl_SupportsValue", "lbl_SupportsValue_Pro"}, parameterYesNo(supports));
    // One switch covers the support details on both pages. The extruder rows are narrowed down
    // further below, so that section has to follow this one.
    show({"lbl_DensityOfSupportsTitle", "lbl_DensityOfSupportsValue", "lbl_DensityOfSupportsTitle_Pro",
          "lbl_DensityOfSupportsValue_Pro", "lbl_SupportsExtruderTitle", "lbl_SupportsExtruderValue",
          "lbl_SupportsOverhangThresholdTitle", "lbl_SupportsOverhangThresholdValue",
          "lbl_SupportsOverhangThresholdTitle_Pro", "lbl_SupportsOverhangThresholdValue_Pro", "lbl_SupportsGapTitle",
          "lbl_SupportsGapValue", "lbl_SupportsGapTitle_Pro", "lbl_SupportsGapValue_Pro", "lbl_ExtendSupportsTitle",
          "lbl_ExtendSupportsValue", "lbl_ExtendSupportsTitle_Pro", "lbl_ExtendSupportsValue_Pro",
          "lbl_SupportsExtrusionTitle_Pro", "lbl_SupportsExtrusionValue_Pro", "lbl_SupportsAngleTitle_Pro",
          "lbl_SupportsAngleValue_Pro"},
         supports);
    // Kept out of the list above because the type rows also need a type in the record, not just
    // supports switched on.
    show({"lbl_SupportTypeTitle", "lbl_SupportTypeValue", "lbl_SupportTypeTitle_Pro", "lbl_SupportTypeValue_Pro"},
         supports && !h.su.st.isEmpty());
    const char *extruder[] = {"lbl_SupportsExtruderTitle", "lbl_SupportsExtruderValue",
                              "lbl_SupportsExtruderTitle_Pro", "lbl_SupportsExtruderValue_Pro"};
    // Only this model may show the extruder rows. Values 1 to 3 pick a suffix, so 3 reads entry 2
    // and names both extruders; 999 hides the rows, and any other value changes neither text nor
    // visibility.
    if (catalogueModel.contains(QLatin1String("zu1DA3V0"))) {
        if (h.su.set >= 1 && h.su.set <= 3) {
            static const char *const suffix[] = {" 1", " 2", " 1 && 2"};
            set({"lbl_SupportsExtruderValue", "lbl_SupportsExtruderValue_Pro"},
                parameterWord("L_EXTRUDER") + QLatin1String(suffix[h.su.set - 1]));
        } else if (h.su.set == 999) {
            showAll(extruder, 4, false);
        }
    } else {
        showAll(extruder, 4, false);
    }
    // An empty type has its row hidden above, so with supports on "N/A" is seen only for a type
    // that is none of these three.
    const QString supportType = h.su.st == QLatin1String("rectilinear") ? parameterWord("L_RECTILINEAR")
                                : h.su.st == QLatin1String("concentric") ? parameterWord("Follow Contour")
                                : h.su.st == QLatin1String("honeycomb")  ? parameterWord("L_HONEYCOMB")
                                                                         : QStringLiteral("N/A");
    set({"lbl_SupportTypeValue", "lbl_SupportTypeValue_Pro"}, supportType);

    // Raft.
    set({"lbl_RaftTypeValue", "lbl_RaftTypeValue_Pro"},
        h.su.rt == QLatin1String("rectilinear") ? parameterWord("L_RECTILINEAR") : parameterWord("Grid"));
    // An absent raft entry is kept apart from a raft switched off: empty gives "N/A", "N" gives
    // no, and other text gives yes.
    const QString raft = h.su.r.isEmpty() ? QStringLiteral("N/A") : parameterYesNo(h.su.r != QLatin1String("N"));
    set({"lbl_RaftValue", "lbl_RaftValue_Pro"}, raft);
    // The details need a raft that is on and has a type. Their texts are written below in any
    // case. The raft density is scaled from a fraction to percent there, while the two extrusion
    // values get the percent sign without scaling.
    show({"lbl_RaftGapTitle", "lbl_RaftGapValue", "lbl_RaftGapTitle_Pro", "lbl_RaftGapValue_Pro", "lbl_RaftTypeTitle",
          "lbl_RaftTypeValue", "lbl_RaftTypeTitle_Pro", "lbl_RaftTypeValue_Pro", "lbl_RaftDensityTitle_Pro",
          "lbl_RaftDensityValue_Pro", "lbl_RaftExtrusionTitle_Pro", "lbl_RaftExtrusionValue_Pro"},
         !h.su.r.isEmpty() && h.su.r != QLatin1String("N") && !h.su.rt.isEmpty());
    set({"lbl_RaftGapValue", "lbl_RaftGapValue_Pro"}, num(h.su.rg) + QStringLiteral(" mm"));
    set({"lbl_RaftDensityValue_Pro"}, num(h.su.rd * 100) + QStringLiteral(" %"));
    set({"lbl_RaftExtrusionValue_Pro"}, num(h.su.rem) + QStringLiteral(" %"));
    set({"lbl_SupportsExtrusionValue_Pro"}, num(h.su.sem) + QStringLiteral(" %"));
    set({"lbl_SupportsAngleValue_Pro"}, QStringLiteral("%1°").arg(h.su.san));
    set({"lbl_SupportsGapValue", "lbl_SupportsGapValue_Pro"}, layers(h.su.sg));
    set({"lbl_SupportsOverhangThresholdValue", "lbl_SupportsOverhangThresholdValue_Pro"},
        QStringLiteral("%1°").arg(h.su.ot));
    set({"lbl_ExtendSupportsValue", "lbl_ExtendSupportsValue_Pro"}, QStringLiteral("%1 mm").arg(h.su.ex));
    // The comparisons are exact, so only 0.15, 0.17 and 0.2 get a word. For 0.18 the basic label
    // keeps its text, while the detailed one shows "18 %".
    if (h.su.d - 0.15 == 0)
        set({"lbl_DensityOfSupportsValue"}, parameterWord("FILL_DENSITY_SMALL"));
    else if (h.su.d == 0.17)
        set({"lbl_DensityOfSupportsValue"}, parameterWord("FILL_DENSITY_MEDIUM"));
    else if (h.su.d == 0.2)
        set({"lbl_DensityOfSupportsValue"}, parameterWord("FILL_DENSITY_LARGE"));
    set({"lbl_DensityOfSupportsValue_Pro"}, num(h.su.d * 100) + QStringLiteral(" %"));

    // Brim.
    const bool brim = h.su.bw != 999;
    set({"lbl_BrimValue", "lbl_BrimValue_Pro"}, parameterYesNo(brim));
    // A width of 999 counts as no brim: the answer reads no, and the width rows are hidden and not
    // rewritten.
    show({"lbl_BrimWidthTitle", "lbl_BrimWidthValue", "lbl_BrimWidthTitle_Pro", "lbl_BrimWidthValue_Pro"}, brim);
    if (brim)
        set({"lbl_BrimWidthValue", "lbl_BrimWidthValue_Pro"}, num(h.su.bw) + QStringLiteral(" mm"));
    show({"lbl_BrimTitle_Pro", "lbl_BrimValue_Pro"}, true);

    // Detailed speeds, retraction and extrusion.
    const QString speed = QStringLiteral(" mm/s"), mm = QStringLiteral(" mm");
    // One row of the table below: a value label with its speed, then the second nozzle's label
    // with its own.
    struct Pair { const char *first; int v1; const char *second; int v2; };
    const Pair speeds[] = {
        {"lbl_SpeedNormalValue", h.sp.pn, "lbl_SpeedNormalValue_2", h.n2.pn},
        {"lbl_ShellsSurfaceValue", h.sp.ps, "lbl_ShellsSurfaceValue_2", h.n2.ps},
        {"lbl_ShellDetailValue", h.sp.ra, "lbl_ShellDetailValue_2", h.n2.pr},
        {"lbl_InFillDefaultValue", h.sp.ifn, "lbl_InFillDefaultValue_2", h.n2.ifn},
        {"lbl_InFillTopSurfaceValue", h.sp.it, "lbl_InFillTopSurfaceValue_2", h.n2.ift},
        {"lbl_InFillSolidValue", h.sp.s, "lbl_InFillSolidValue_2", h.n2.ifs},
        {"lbl_RetractSpeedValue_Pro", h.sp.r, "lbl_RetractSpeedValue_Pro_2", h.n2.rs},
    };
    // The second nozzle's texts are written for every record, even one without such settings;
    // showSecondNozzle decides afterwards whether they are seen.
    for (const Pair &p : speeds) {
        set({p.first}, num(p.v1) + speed);
        set({p.second}, nozzle2(num(p.v2) + speed));
    }
    set({"lbl_bridge_speedValue"}, num(h.sp.br) + speed);
    set({"lbl_travel_speedValue"}, num(h.sp.m) + speed);
    set({"lbl_bottomLayer_speedValue"}, num(h.sp.bo) + speed);
    set({"lbl_RetractLengthValue_Pro"}, num(h.re.r) + mm);
    set({"lbl_RetractLengthValue_Pro_2"}, nozzle2(num(h.n2.rl) + mm));
    set({"lbl_ActivateThresholdValue"}, num(h.re.a) + mm);
    set({"lbl_ExtruderLIftingValue"}, num(h.re.n) + mm);
    set({"lbl_AfterTravelValue"}, num(h.re.ad) + mm);
    set({"lbl_AfterTravelValue_2"}, nozzle2(num(h.n2.ad) + mm));
    set({"lbl_AutoSpeedValue"}, parameterYesNo(h.sp.a == QLatin1String("Y")));
    set({"lbl_RetractBeginningValue"}, parameterYesNo(h.re.rb == QLatin1String("Y")));
    set({"lbl_DisableRetractionValue"}, parameterYesNo(h.re.d == QLatin1String("Y")));
    set({"lbl_ShellExtrusionRatioValue"}, num(h.ex.s * 100) + QStringLiteral(" %"));
    set({"lbl_InfillExtrusionRatioValue"}, num(h.ex.i * 100) + QStringLiteral(" %"));

    // Gap fill and the second nozzle's ratios.
    show({"lbl_GapFillExtrusionRatioTitle_Pro", "lbl_GapFillExtrusionRatioValue_Pro"}, h.g.sex != 999);
    // This ratio is shown as it is stored, unlike the shell and infill ratios, which are
    // multiplied by 100.
    if (h.g.sex != 999)
        set({"lbl_GapFillExtrusionRatioValue_Pro"}, num(h.g.sex) + QStringLiteral(" %"));
    // With 999 no text is written. The visibility set here and for the two ratios below is
    // provisional, since showSecondNozzle sets it again for all three labels.
    if (h.n2.g == 999) {
        L("lbl_GapFillExtrusionRatioValue_Pro_2")->hide();
    } else {
        set({"lbl_GapFillExtrusionRatioValue_Pro_2"}, nozzle2(num(h.n2.g) + QStringLiteral(" %")));
        L("lbl_GapFillExtrusionRatioValue_Pro_2")->setVisible(h.p.m.startsWith(QLatin1String("zu1DA3V0")));
    }
    L("lbl_ShellExtrusionRatioValue_2")->setVisible(h.n2.exs != 999);
    if (h.n2.exs != 999)
        set({"lbl_ShellExtrusionRatioValue_2"}, nozzle2(num(h.n2.exs * 100) + QStringLiteral(" %")));
    L("lbl_InfillExtrusionRatioValue_2")->setVisible(h.n2.exi != 999);
    if (h.n2.exi != 999)
        set({"lbl_InfillExtrusionRatioValue_2"}, nozzle2(num(h.n2.exi * 100) + QStringLiteral(" %")));
    set({"lbl_InnerShellsValue_Pro"}, (h.g.in == 999 ? QStringLiteral("0") : num(h.g.in)) + mm);

    // Tabs: no ironing or reinforcement; no Others without a seam preference.
    ui->tabWidget_2->removeTab(6);
    // The higher index goes first because removing a tab shifts those after it: taking out 5 first
    // would move the old 6 to 5. The indices fit the untouched tab set, so filling the same dialog
    // twice would remove other tabs.
    ui->tabWidget_2->removeTab(5);
    // Looked up by its page widget instead of a fixed number, so the two removals above do not
    // affect which tab goes.
    if (h.g.scp.isEmpty())
        ui->tabWidget_2->removeTab(ui->tabWidget_2->indexOf(findChild<QWidget *>(QStringLiteral("tab_10"))));
    else
        set({"lbl_SeamCornerPreferenceValue_Pro"}, parameterWord(h.g.scp == QLatin1String("0") ? "Smart Hiding" : "Random"));

    // Has to come after every text above, because it puts the first nozzle's prefix in front of
    // what the labels now contain.
    showSecondNozzle(h);
}

// Settles the second nozzle's labels in one of two ways: show them and mark the first nozzle's
// values, or hide them all. The texts themselves come from showEntry, apart from the speed words.
void HistoryParameter::showSecondNozzle(const _SliceParaHistory_t &h)
{
    auto L = [this](const char *name) { return ui->label(name); };
    // Reads the label back and prefixes it, so a label may pass through here only once; "3 mm"
    // would otherwise collect the prefix twice.
    auto prefix = [&](const char *name) { L(name)->setText(parameterWord("Nozzle1: ") + L(name)->text()); };
    // This asks for the full code zu1DA3V000, not just the shorter zu1DA3V0 tested elsewhere, and
    // also for a second infill density other than 999.
    if (h.p.m == QLatin1String("zu1DA3V000") && h.n2.id != 999) {
        L("lbl_ShellsValue_Pro_2")->show();
        L("lbl_ShellsValue_2")->show();
        prefix("lbl_ShellsValue_Pro");
        prefix("lbl_ShellsValue");
        const char *pairs[][2] = {{"lbl_Shell_TopSurfaceValue", "lbl_Shell_TopSurfaceValue_2"},
                                  {"lbl_Shell_BottomValue", "lbl_Shell_BottomValue_2"},
                                  {"lbl_InfillDensityValue", "lbl_InfillDensityValue_2"},
                                  {"lbl_InfillDensityValue_Pro", "lbl_InfillDensityValue_Pro_2"},
                                  {"lbl_fill_patternValue", "lbl_fill_patternValue_2"},
                                  {"lbl_InfillPatternValue", "lbl_InfillPatternValue_2"}};
        // In each pair the second label only has to be shown, as nozzle2 has already marked its
        // text; the first still needs its prefix.
        for (const auto &p : pairs) {
            L(p[1])->show();
            prefix(p[0]);
        }
        // The temperature rows belong to detailed mode, so the second values stay hidden in basic
        // mode. The prefixes that follow are added in both modes, which does no harm to hidden
        // labels.
        if (h.mf.m == 1) {
            L("lbl_NozzleTempValue_2")->show();
            L("lbl_NozzleFirstLayerTempValue_2")->show();
        }
        prefix("lbl_NozzleTempValue");
        prefix("lbl_NozzleFirstLayerTempValue");
        const char *speedPairs[][2] = {{"lbl_SpeedNormalValue", "lbl_SpeedNormalValue_2"},
                                       {"lbl_ShellsSurfaceValue", "lbl_ShellsSurfaceValue_2"},
                                       {"lbl_ShellDetailValue", "lbl_ShellDetailValue_2"},
                                       {"lbl_InFillDefaultValue", "lbl_InFillDefaultValue_2"},
                                       {"lbl_InFillTopSurfaceValue", "lbl_InFillTopSurfaceValue_2"},
                                       {"lbl_InFillSolidValue", "lbl_InFillSolidValue_2"},
                                       {"lbl_RetractSpeedValue_Pro", "lbl_RetractSpeedValue_Pro_2"}};
        for (const auto &p : speedPairs) {
            L(p[1])->show();
            prefix(p[0]);
        }
        prefix("lbl_RetractLengthValue");
        prefix("lbl_RetractSpeedValue");
        const char *lastPairs[][2] = {{"lbl_RetractLengthValue_Pro", "lbl_RetractLengthValue_Pro_2"},
                                      {"lbl_AfterTravelValue", "lbl_AfterTravelValue_2"},
                                      {"lbl_ShellExtrusionRatioValue", "lbl_ShellExtrusionRatioValue_2"},
                                      {"lbl_GapFillExtrusionRatioValue_Pro", "lbl_GapFillExtrusionRatioValue_Pro_2"},
                                      {"lbl_InfillExtrusionRatioValue", "lbl_InfillExtrusionRatioValue_2"}};
        for (const auto &p : lastPairs) {
            L(p[1])->show();
            prefix(p[0]);
        }
        // Relies on SetBasicSpeed having filled the first speed label, which this call prefixes
        // itself; the label must therefore stay out of the lists above.
        setNozzle2Speed(h.g.l, h.n2.ifn, h.n2.c, h.p.n, h.n2.pn);
        // Leaving here is what keeps the labels just shown from being hidden again by the loop
        // below.
        return;
    }
    // Records without second nozzle settings still had texts written to these labels, so each has
    // to be hidden by name. A new second nozzle label must be added here too, or it would show up
    // for single nozzle records.
    for (const char *name :
         {"lbl_NozzleTempValue_2", "lbl_NozzleFirstLayerTempValue_2", "lbl_ShellsValue_Pro_2",
          "lbl_Shell_TopSurfaceValue_2", "lbl_Shell_BottomValue_2", "lbl_InfillDensityValue_Pro_2",
          "lbl_fill_patternValue_2", "lbl_InfillDensityValue_2", "lbl_InfillPatternValue_2", "lbl_SpeedValue_2",
          "lbl_ShellsValue_2", "lbl_SpeedNormalValue_2", "lbl_ShellsSurfaceValue_2", "lbl_ShellDetailValue_2",
          "lbl_InFillDefaultValue_2", "lbl_InFillTopSurfaceValue_2", "lbl_InFillSolidValue_2",
          "lbl_RetractLengthValue_2", "lbl_RetractSpeedValue_2", "lbl_RetractSpeedValue_Pro_2",
          "lbl_RetractLengthValue_Pro_2", "lbl_AfterTravelValue_2", "lbl_ShellExtrusionRatioValue_2",
          "lbl_GapFillExtrusionRatioValue_Pro_2", "lbl_InfillExtrusionRatioValue_2"})
        L(name)->hide();
}
