/*
 * Turns the stored numbers and codes of a print's settings into display text. speedWords picks a
 * list of speeds by model code, material, layer height and nozzle, and the list helpers look for
 * an exact match in it, falling back to the number with its unit. Translated words go through
 * word(), which reads the shared wordContext; a WordContext object swaps that for as long as it
 * lives, so it must exist while the texts are being made.
 */
#include "history/PrintSettingWords.h"
#include "records/ModelCodeTests.h"

#include <QCoreApplication>

#include <cmath>

namespace PrintSettingWords {

namespace {

// Keys by position in a speed list: lists of three speeds go with kSlow, lists of four with
// kLayer. A list longer than its array would index past the end.
const char *const kSlow[] = {"SPEED_SLOW", "SPEED_NORMAL", "SPEED_FAST"};
const char *const kLayer[] = {"SPEED1_LOW", "SPEED1_MEDIUM", "SPEED1_HIGH", "SPEED1_FAST"};

// A speed no word names, shown as what it is: a speed, with its unit.
QString speedNumber(int speed)
{
    return QString::number(speed) + QStringLiteral(" mm/s");
}

// The word of the listed speed that equals speed; null when none does.
QString listedWord(int speed, std::initializer_list<int> speeds, bool layerWords)
{
    // With {15, 35, 40} and speed 35 the index is 1, so kSlow gives SPEED_NORMAL. Speed 34 matches
    // nothing and gives null.
    int i = 0;
    for (int s : speeds) {
        if (s == speed)
            return word(layerWords ? kLayer[i] : kSlow[i]);
        ++i;
    }
    return QString();
}

// The word of the listed speed that equals speed; the speed otherwise.
QString listed(int speed, std::initializer_list<int> speeds, bool layerWords)
{
    const QString text = listedWord(speed, speeds, layerWords);
    return text.isNull() ? speedNumber(speed) : text;
}

// The Mini printers' words, those of the print-file information: a record
// holds twice the speed the words name (the file's own speed on the "C0"
// and "B0" models, the doubled one the others print with), so the half is
// compared; a speed no word names shows as recorded.
QString miniWords(const QString &code, const QString &material, double layerHeight, int speed)
{
    // Integer halving drops an odd unit: 70 and 71 both give 35, which for PETG at 0.3 layers is
    // SPEED_FAST.
    const int half = speed > 0 ? speed / 2 : speed;
    // Coarse prints have three speeds and fine ones four; ts1MX0B0 uses the three at any layer
    // height.
    const bool coarse = layerHeight > 0.2 || code.startsWith(QLatin1String("ts1MX0B0"));
    QString text;
    if (material == QLatin1String("PETG"))
        text = coarse ? listedWord(half, {15, 30, 35}, false) : listedWord(half, {15, 30, 35, 40}, true);
    else if (material == QLatin1String("VUR Carbon Fiber") || material == QLatin1String("Premium Metallic PLA"))
        text = coarse ? listedWord(half, {10, 15, 30}, false) : listedWord(half, {10, 15, 30, 50}, true);
    else
        text = coarse ? listedWord(half, {15, 35, 40}, false) : listedWord(half, {15, 35, 40, 50}, true);
    return text.isNull() ? speedNumber(speed) : text;
}

using modelcodes::startsWithAny;

} // namespace

namespace {
const char *wordContext = "RatingDialog";
}

// Contexts nest: each object keeps the one it replaced and its destructor puts it back, so objects
// must end in reverse order of creation, as locals do. Only the pointer is kept, so the context
// string must outlive the object.
WordContext::WordContext(const char *context) : previous(wordContext)
{
    wordContext = context;
}

WordContext::~WordContext()
{
    wordContext = previous;
}

QString word(const char *key)
{
    return QCoreApplication::translate(wordContext, key);
}

QString shortForm(double value)
{
    return QString::number(value, 'g', 6);
}

QString wholeForm(double value)
{
    // std::round takes halves away from zero, so 12.5 becomes 13. A small negative value can come
    // out as "-0", which densityWords allows for.
    return QString::number(std::round(value), 'f', 0);
}

QString layersText(int value)
{
    return QString::number(value) + QLatin1Char(' ') + word("Layers");
}

QString yesNo(const QString &flag)
{
    return word(flag == QLatin1String("Y") ? "B_YES" : "B_NO");
}

QString densityWords(double fraction)
{
    const QString percent = wholeForm(fraction * 100);
    // The rounded text decides on hollow, so a fraction of 0.004 reads 0% and not as a small fill.
    if (percent == QLatin1String("0") || percent == QLatin1String("-0"))
        return word("FILL_DENSITY_HOLLOW") + QStringLiteral(" (0%)");
    // The bands use the unrounded value: 0.196 is 19.6, which takes the small word although the
    // percentage beside it reads 20.
    const double v = fraction * 100;
    const char *key = nullptr;
    if (v > 0 && v < 20)
        key = "FILL_DENSITY_SMALL";
    else if (v >= 20 && v < 50)
        key = "FILL_DENSITY_MEDIUM";
    else if (v >= 50 && v < 90)
        key = "FILL_DENSITY_LARGE";
    else if (v >= 90)
        key = "FILL_DENSITY_SOLID";
    if (!key)
        return QString();
    return word(key) + QStringLiteral(" (") + percent + QStringLiteral("%)");
}

QString shellWords(int shells)
{
    switch (shells) {
    case 1: return word("SHELLS_THIN");
    case 2: return word("SHELLS_NORMAL");
    case 3: return word("SHELLS_THICK");
    default: return layersText(shells);
    }
}

QString speedWords(const SpeedInputs &in)
{
    const QString &code = in.modelCode;
    // Materials are compared whole, so a text with two materials joined by a comma matches no
    // single name and takes the general row.
    const bool petg = in.material == QLatin1String("PETG");
    const int I = in.infillSpeed;
    const double L = in.layerHeight;
    // An exact comparison: it holds for a diameter parsed from "0.4", but not for a float 0.4
    // widened to double.
    const bool nozzle04 = in.nozzleDiameter == 0.4;
    if (in.advanced) {
        // A layer height of 0.3 already counts as coarse here; in the other rows that look at the
        // height the limit is 0.2, and 0.2 itself is still fine.
        if (code.startsWith(QLatin1String("ro1RE0R0")))
            return L < 0.3 ? listed(I, {30, 70, 80, 100}, true) : listed(I, {30, 70, 80}, false);
        if (code.startsWith(QLatin1String("ts1JA0A0"))) {
            if (petg)
                return L <= 0.2 ? listed(I, {35, 50, 60, 70}, true) : listed(I, {35, 50, 60}, false);
            return L <= 0.2 ? listed(I, {50, 65, 70, 120}, true) : listed(I, {50, 65, 70}, false);
        }
        if (startsWithAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1JCXA0", "vo1VE7D0", "de1ZE1Z0"}))
            return listed(I, {30, 40, 60}, false);
        if (startsWithAny(code, {"ts1MW0A0", "ts1MX0A0", "ts1MW0C0", "ts1MX0B0"})) {
            // These models have words for the 0.4 nozzle only; another nozzle gives null, not the
            // number.
            if (!nozzle04)
                return QString();
            return miniWords(code, in.material, L, I);
        }
        if (petg)
            return L <= 0.2 ? listed(I, {15, 30, 35, 40}, true) : listed(I, {15, 30, 35}, false);
        // Stands after the model rows, so the models that returned above never use the PC words.
        if (in.historyRules && in.material == QLatin1String("PC"))
            return pcWords(I);
        return L <= 0.2 ? listed(I, {15, 35, 40, 50}, true) : listed(I, {15, 35, 40}, false);
    }
    if (code == QLatin1String("VorevozJR20W"))
        return listed(I, {15, 30, 45}, false);
    // Without historyRules a zu1DA3V0 code goes on to the 30, 45, 60 list below.
    if (in.historyRules && code.startsWith(QLatin1String("zu1DA3V0")))
        return secondNozzleSpeedWords(in.material, I);
    if (!code.startsWith(QLatin1String("ro1RE0R0")))
        return listed(I, {30, 45, 60}, false);
    // Only ro1RE0R0 codes get this far. With another nozzle and no PETG the infill speed alone
    // picks the word.
    if (!nozzle04 && !petg)
        return listed(I, {20, 30, 50}, false);
    const int P = in.shellSpeed;
    // Infill speed 20 is shared by two words, so the shell speed splits them: 10 is slow, 15 is
    // normal, anything else shows "20 mm/s". Infill speed 25 is fast at any shell speed here,
    // whereas the PETG branch below first requires a shell speed of 10 or 15.
    if (nozzle04) {
        if (I == 20)
            return P == 10 ? word("SPEED_SLOW") : P == 15 ? word("SPEED_NORMAL") : speedNumber(I);
        if (I == 25)
            return word("SPEED_FAST");
        return speedNumber(I);
    }
    // Another nozzle with PETG: the shell speed picks the word.
    if (P != 10 && P != 15)
        return QString();
    if (I == 20)
        return word(P == 10 ? "SPEED_SLOW" : "SPEED_NORMAL");
    if (I == 25)
        return word("SPEED_FAST");
    return speedNumber(I);
}

QString pcWords(int speed)
{
    switch (speed) {
    case 20: return word("SPEED1_LOW");
    case 30: return word("SPEED_NORMAL");
    case 40: return word("SPEED1_FAST");
    default: return speedNumber(speed);
    }
}

QString secondNozzleSpeedWords(const QString &material, int speed)
{
    auto is = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            if (material == QLatin1String(name))
                return true;
        return false;
    };
    // The fast word goes with the lowest speed here.
    auto reversed = [&](int fast, int normal, int slow) {
        return speed == fast ? word("SPEED_FAST") : speed == normal ? word("SPEED_NORMAL")
                             : speed == slow ? word("SPEED_SLOW") : speedNumber(speed);
    };
    if (is({"ABS", "Tough PLA", "PLA", "PETG", "Water_Soluble"}))
        return reversed(30, 60, 80);
    if (is({"Flexible", "Premium Metallic PLA"}))
        return reversed(20, 30, 60);
    if (is({"VUR Carbon Fiber"}))
        return reversed(30, 40, 60);
    if (is({"PC"}))
        return pcWords(speed);
    // Materials not named above, joined pairs among them, return to the usual order: 50 slow, 60
    // normal, 70 fast.
    return listed(speed, {50, 60, 70}, false);
}

QString bedTemperature(int degrees)
{
    return degrees <= 40 ? QStringLiteral("N/A") : QString::number(degrees) + QStringLiteral(" \u00b0C");
}

QString temperatureAdjustment(int degrees)
{
    if (degrees == 0 || degrees == 999)
        return QStringLiteral("0 (\u00b1\u00b0C)");
    return QString::number(degrees) + QStringLiteral(" (\u00b1\u00b0C)");
}

QString materialText(const QString &first, const QString &second)
{
    return second.isEmpty() ? first : first + QLatin1Char(',') + second;
}

QString printerDisplayName(const QString &modelCode, const PrinterModelList &catalogue)
{
    if (modelCode == QLatin1String("FXX"))
        return word("All");
    // Must come before the search: every name starts with an empty prefix, so an empty code would
    // take the first catalogue entry.
    if (modelCode.isEmpty())
        return QStringLiteral("--");
    // A code shorter than 8 characters is used whole, and the first catalogue name that begins
    // with it wins. The printer name is copied before the replacement because the catalogue is
    // const.
    const QString prefix = modelCode.left(8);
    for (const PrinterModelRecord &printer : catalogue)
        if (printer.File3wModelName.startsWith(prefix))
            return QString(printer.PrinterName).replace(QStringLiteral("Junior"), QStringLiteral("Jr."));
    return modelCode;
}

Reinforcement reinforcement(const QString &text)
{
    Reinforcement r;
    if (text.isEmpty())
        return r;
    r.anyShown = true;
    // Parts count by position: 0 is the normal layer count, 2 the type, 3 the reinforced layer
    // count; part 1 is not shown. "4,1,2,3" gives Yes, 4 layers, Infill Only and 3 layers.
    const QStringList parts = text.split(QLatin1Char(','));
    // A text without a comma means no reinforcement: the enable row says No and the detail rows
    // stay hidden.
    if (parts.size() < 2) {
        r.enabled = word("B_NO");
        return r;
    }
    r.enabled = word("B_YES");
    r.detailsShown = true;
    r.normalLayers = parts.at(0) + QLatin1Char(' ') + word("Layers");
    // A list of two or three parts names no type and no second layer count.
    if (parts.size() >= 3) {
        // toInt gives 0 for text that is no number, so such a part reads as Layer. A number
        // outside 0 to 2 leaves the type null.
        switch (parts.at(2).toInt()) {
        case 0: r.type = word("Layer"); break;
        case 1: r.type = word("Shell Only"); break;
        case 2: r.type = word("Infill Only"); break;
        default: break;
        }
    } else {
        r.type = QStringLiteral("--");
    }
    r.reinforcedLayers = parts.size() >= 4 ? parts.at(3) + QLatin1Char(' ') + word("Layers") : QStringLiteral("--");
    return r;
}

} // namespace PrintSettingWords
