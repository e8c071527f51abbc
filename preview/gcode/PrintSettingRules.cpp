#include "preview/gcode/PrintSettingRules.h"

#include <cmath>
#include <initializer_list>

namespace PrintSettingRules {

QString dropZeros(QString text)
{
    return text.remove(QStringLiteral(".000"));
}

namespace {

// A cut keeps the shown text when it still reads as the same number and
// does not end in a bare point; otherwise the plain number is shown.
QString checkedCut(const QString &text, const QString &cut)
{
    bool textIsNumber = false;
    const double value = text.toDouble(&textIsNumber);
    // Text that is no single number, such as a comma list, cannot be compared by value, so its cut
    // is returned unchecked.
    if (!textIsNumber)
        return cut;
    bool cutIsNumber = false;
    const double cutValue = cut.toDouble(&cutIsNumber);
    // Both tests are needed: "0.12" is not 0.125, and "10." equals 10 but ends in a bare point.
    if (cutIsNumber && cutValue == value && !cut.endsWith(QLatin1Char('.')))
        return cut;
    return sixDigits(value);
}

} // namespace

QString cutFour(const QString &text)
{
    if (text.size() <= 4)
        return text;
    // Drops the fifth character only: "0.200" becomes "0.20", while "0.125" would lose value and
    // is shown as "0.125" again.
    return checkedCut(text, QString(text).remove(4, 1));
}

QString cutThree(const QString &text)
{
    if (text.size() <= 3)
        return text;
    // Drops the fourth and fifth characters: "0.200" becomes "0.2", and "10.00" would become
    // "10.", so it is shown as "10".
    return checkedCut(text, QString(text).remove(3, 2));
}

QString sixDigits(double value)
{
    // Six significant digits without trailing zeros; from a million upwards this switches to
    // exponent form, such as "1e+06".
    return QString::number(value, 'g', 6);
}

double toDouble(const QString &text)
{
    return text.trimmed().toDouble();
}

int toInt(const QString &text)
{
    // Only whole numbers convert: "30.000" is not an integer to Qt and gives 0, just like empty
    // text.
    return text.trimmed().toInt();
}

bool containsAny(const QString &code, std::initializer_list<const char *> parts)
{
    for (const char *part : parts)
        if (code.contains(QLatin1String(part)))
            return true;
    return false;
}

bool startsWithAny(const QString &code, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes)
        if (code.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QString percentText(const QString &ratio)
{
    // Rounding to six digits hides floating point noise: 0.07 * 100 is slightly above 7 but shows
    // as "7".
    return sixDigits(toDouble(ratio) * 100);
}

QString withoutTrailingZeroPair(QString text)
{
    // Exactly one pair of zeros goes, and only after a point: "0.200" gives "0.2", "10.00" gives
    // "10", while "100" and "0.20" stay as they are.
    if (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1String("00"))) {
        text.chop(2);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString entry(const QStringList &list, int position)
{
    if (list.isEmpty())
        return QString();
    // A position of -1, which nozzleRoles() yields for an id that is not found, falls back to the
    // first entry, as does one past the end. So a list with a single value serves both nozzles.
    if (position < 0 || position >= list.size())
        return list.first();
    return list.at(position);
}

NozzleRoles nozzleRoles(bool doubleHead, bool bothNozzles, const QString &materialId)
{
    NozzleRoles roles;
    if (!doubleHead)
        return roles;
    // With one nozzle in use, or no ids to search, the first list entry is the one to show.
    if (!bothNozzles || materialId.isEmpty()) {
        roles.first = 0;
        return roles;
    }
    // The roles are positions in the id list, not nozzle numbers: "1,0" gives first = 1 and second
    // = 0, and an id missing from the list gives -1.
    const QStringList ids = materialId.split(QLatin1Char(','));
    roles.first = ids.indexOf(QStringLiteral("0"));
    roles.second = ids.indexOf(QStringLiteral("1"));
    return roles;
}

int usedNozzleIndex(const QString &materialId)
{
    // Splitting an empty text still yields one empty part, so first() is valid and the result is
    // 0.
    return toInt(materialId.split(QLatin1Char(',')).first());
}

QString pairText(const QString &value, const NozzleRoles &roles, bool bothNozzles,
                 const std::function<QString(const QString &)> &word)
{
    // The output follows the roles, not the stored order: "0.2,0.3" with first = 1 and second = 0
    // is shown as "0.3,0.2". An empty `word` function leaves the parts untranslated.
    const QStringList list = value.split(QLatin1Char(','));
    auto shown = [&word](const QString &text) { return word ? word(text) : text; };
    QString text = shown(entry(list, roles.first));
    if (bothNozzles && roles.both())
        text += QLatin1Char(',') + shown(entry(list, roles.second));
    return text;
}

DensityWord fillDensityWord(const QString &value)
{
    const double percent = toDouble(value) * 100.0;
    const QString rounded = QString::number(percent, 'f', 0);
    // The rounded text is tested too, so 0.004 (0.4%) counts as hollow, and so does text that does
    // not convert.
    if (value == QLatin1String("0.00") || rounded == QLatin1String("0"))
        return {"FILL_DENSITY_HOLLOW", QStringLiteral(" (0%)")};
    const QString suffix = QStringLiteral(" (") + rounded + QStringLiteral("%)");
    // The ranges use the unrounded percentage: 0.196 is 19.6 and takes the small word although its
    // suffix reads 20%. Negative values that do not round to zero match no range and give an empty
    // result.
    if (percent > 0 && percent < 20)
        return {"FILL_DENSITY_SMALL", suffix};
    if (percent >= 20 && percent < 50)
        return {"FILL_DENSITY_MEDIUM", suffix};
    if (percent >= 50 && percent < 90)
        return {"FILL_DENSITY_LARGE", suffix};
    if (percent >= 90)
        return {"FILL_DENSITY_SOLID", suffix};
    return {};
}

const char *supportDensityKey(const QString &value)
{
    // Compared as text, not as a number: "0.20" matches but "0.2" gives null.
    if (value == QLatin1String("0.15"))
        return "FILL_DENSITY_SMALL";
    if (value == QLatin1String("0.17"))
        return "FILL_DENSITY_MEDIUM";
    if (value == QLatin1String("0.20"))
        return "FILL_DENSITY_LARGE";
    return nullptr;
}

const char *shellKey(const QString &value)
{
    if (value == QLatin1String("1"))
        return "SHELLS_THIN";
    if (value == QLatin1String("2"))
        return "SHELLS_NORMAL";
    if (value == QLatin1String("3"))
        return "SHELLS_THICK";
    return nullptr;
}

QStringList shellEntryKeys(const QString &listText)
{
    QStringList keys;
    // Parts without a key are skipped, so the result can be shorter than the list and positions
    // need not line up: "1,5,3" gives two keys.
    for (const QString &part : listText.split(QLatin1Char(',')))
        if (const char *key = shellKey(part))
            keys << QLatin1String(key);
    return keys;
}

const char *infillPatternKey(int code, bool lightweightHasOwnWord)
{
    switch (code) {
    case 1: return "L_HONEYCOMB";
    case 2: return "Gyroid";
    case 3: return "Concentric";
    case 4: return "Cellular";
    // Only code 5 depends on the flag; without it, it shares the word of the unknown codes.
    case 5: return lightweightHasOwnWord ? "Light weight" : "L_RECTILINEAR";
    default: return "L_RECTILINEAR";
    }
}

const char *supportPatternKey(const QString &pattern)
{
    if (pattern == QLatin1String("rectilinear"))
        return "Rectilinear";
    if (pattern == QLatin1String("concentric"))
        return "Follow Contour";
    if (pattern == QLatin1String("honeycomb"))
        return "L_HONEYCOMB";
    return nullptr;
}

namespace {

// Translation keys used by the speed tables below: the first three name the usual slow, normal and
// fast steps, the other four the steps of the finer tables. Some three-step tables also end in F1.
const char *const S = "SPEED_SLOW";
const char *const N = "SPEED_NORMAL";
const char *const F = "SPEED_FAST";
const char *const L1 = "SPEED1_LOW";
const char *const M1 = "SPEED1_MEDIUM";
const char *const H1 = "SPEED1_HIGH";
const char *const F1 = "SPEED1_FAST";

struct Pair
{
    int speed;
    const char *key;
};
using Pairs = std::initializer_list<Pair>;

const char *find(int speed, Pairs pairs)
{
    // Only an exact speed matches: 44 finds nothing in a table of 30, 45 and 60, and the null
    // result makes the callers fall back to other text.
    for (const Pair &pair : pairs)
        if (pair.speed == speed)
            return pair.key;
    return nullptr;
}

bool isAny(const QString &text, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (text == QLatin1String(name))
            return true;
    return false;
}

const char *const kCarbon = "VUR Carbon Fiber";
const char *const kMetallic = "Premium Metallic PLA";

// Picks a table by the start of the record code, then by material, layer height or perimeter
// speed, and looks the speed up in it. The order of the tests matters, since the first branch that
// returns wins and the general tables at the end of each half take what is left. `table` selects
// between two sets of words that differ for some codes.
QString decideSingle(const SpeedInputs &in, SpeedTable table, const std::function<QString(const char *)> &tr)
{
    const QString &code = in.recordCode;
    const QString &m = in.material1;
    // Text that is not a whole number becomes 0, which is in none of the tables, so wherever a
    // table is reached with the stored text as fallback, that text is shown unchanged.
    const int s = toInt(in.speedText);
    const double h = in.layerHeight;
    const QString &p = in.perimeterSpeed;
    const bool window = table == SpeedTable::Window;
    auto word = [&](int speed, Pairs pairs, const QString &fallback) -> QString {
        const char *key = find(speed, pairs);
        return key ? tr(key) : fallback;
    };

    if (in.advancedSpeeds) {
        // The same speed can carry different words: 80 is H1 below a layer height of 0.3, but F
        // from 0.3 upwards.
        if (startsWithAny(code, {"ro1RE0R0", "do1VE0D0"}))
            return h < 0.3 ? word(s, {{30, L1}, {70, M1}, {80, H1}, {100, F1}}, in.speedText)
                           : word(s, {{30, S}, {70, N}, {80, F}}, in.speedText);
        // Outside basic mode this code matches none of the branches below and ends at the general
        // tables of this half.
        if (code.startsWith(QLatin1String("ts1JA0A0")) && in.basicMode) {
            if (m == QLatin1String("PETG"))
                return word(s, {{30, S}, {40, N}, {50, F}}, in.speedText);
            if (isAny(m, {kCarbon, kMetallic}))
                return word(s, {{20, S}, {30, N}, {40, F}}, in.speedText);
            // Only the window knows the step at 85; elsewhere 85 is shown as a number.
            return window ? word(s, {{55, S}, {65, N}, {75, F}, {85, F1}}, in.speedText)
                          : word(s, {{55, S}, {65, N}, {75, F}}, in.speedText);
        }
        if (code.startsWith(QLatin1String("ts1MWCA0"))) {
            if (m == QLatin1String(kCarbon))
                return word(s, {{35, S}, {45, N}, {65, F}}, in.speedText);
            // A speed of 30 is ambiguous here, so the perimeter speed decides between slow and
            // normal. It is compared as text and needs its three decimals.
            if (s == 30) {
                if (p == QLatin1String("30.000") || p == QLatin1String("20.000"))
                    return tr(S);
                if (p == QLatin1String("40.000"))
                    return tr(N);
                return in.speedText;
            }
            return word(s, {{40, N}, {60, F}}, in.speedText);
        }
        // The last prefix counts only outside the window; in the window such a code goes on to the
        // general tables of this half.
        if (window ? startsWithAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1JCXA0", "vo1VE7D0"})
                   : startsWithAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1JCXA0", "vo1VE7D0", "de1ZE1Z0"})) {
            if (m == QLatin1String(kCarbon))
                return word(s, {{35, S}, {45, N}, {65, F}}, in.speedText);
            return word(s, {{30, S}, {40, N}, {60, F}}, in.speedText);
        }
        if (startsWithAny(code, {"ts1MW0A0", "ts1MX0A0", "ts1MW0C0", "ts1MX0B0"})) {
            // An empty result means no word and no number. The test looks for "0.4" anywhere in
            // the text, so a list containing it passes.
            if (!in.nozzleDiameter.contains(QLatin1String("0.4")))
                return QString();
            const bool halved = startsWithAny(code, {"ts1MW0C0", "ts1MX0B0"}) && s > 0;
            // Integer halving drops the remainder: a stored 70 or 71 is looked up as 35.
            const int compared = halved ? s / 2 : s;
            // The panel names the halved figure; the window the stored one.
            const QString fallback = halved && !window ? QString::number(compared) : in.speedText;
            // One code uses the coarse tables at any height; for the others a height of exactly
            // 0.2 is still fine.
            const bool coarse = h > 0.2 || code.startsWith(QLatin1String("ts1MX0B0"));
            if (m == QLatin1String("PETG"))
                return coarse ? word(compared, {{15, S}, {30, N}, {35, F}}, fallback)
                              : word(compared, {{15, L1}, {30, M1}, {35, H1}, {40, F1}}, fallback);
            if (isAny(m, {kCarbon, kMetallic}))
                return coarse ? word(compared, {{10, S}, {15, N}, {30, F}}, fallback)
                              : word(compared, {{10, L1}, {15, M1}, {30, H1}, {50, F1}}, fallback);
            return coarse ? word(compared, {{15, S}, {35, N}, {40, F}}, fallback)
                          : word(compared, {{15, L1}, {35, M1}, {40, H1}, {50, F1}}, fallback);
        }
        // The two views read the same codes differently: with no special material, 50 is S in the
        // window but F1 in the other table.
        if (window) {
            if (startsWithAny(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"})) {
                if (m == QLatin1String(kMetallic))
                    return word(s, {{20, S}, {30, N}, {40, F}}, in.speedText);
                return word(s, {{50, S}, {60, N}, {70, F1}}, in.speedText);
            }
            if (code.startsWith(QLatin1String("ts1FPEA0"))) {
                if (m == QLatin1String("PP GF30"))
                    return word(s, {{20, S}, {30, N}, {40, F}}, in.speedText);
                if (m == QLatin1String("TPU"))
                    return word(s, {{10, S}, {15, N}, {25, F}}, in.speedText);
                if (isAny(m, {"Nylon", "PC", "PAHT CF15"}))
                    return word(s, {{30, S}, {40, N}, {50, F}}, in.speedText);
                return word(s, {{50, S}, {60, N}, {70, F1}}, in.speedText);
            }
        } else if (startsWithAny(code, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1FPEA0"})) {
            if (m == QLatin1String("PETG"))
                return word(s, {{30, S}, {40, N}, {50, F}}, in.speedText);
            return word(s, {{30, S}, {40, N}, {50, F1}}, in.speedText);
        }
        // General tables for advanced speeds. Height decides the scale: 40 is F above 0.2 but H1
        // at 0.2 and below.
        const bool coarse = h > 0.2;
        if (m == QLatin1String("PETG"))
            return coarse ? word(s, {{15, S}, {30, N}, {35, F}}, in.speedText)
                          : word(s, {{15, L1}, {30, M1}, {35, H1}, {40, F1}}, in.speedText);
        return coarse ? word(s, {{15, S}, {35, N}, {40, F}}, in.speedText)
                      : word(s, {{15, L1}, {35, M1}, {40, H1}, {50, F1}}, in.speedText);
    }

    if (startsWithAny(code, {"ro1RE0R0", "do1VE0D0"})) {
        // On these codes a speed of 20 can mean slow or normal, so the perimeter text settles it,
        // while 25 is F unless the PETG branch below returns empty text first.
        const bool slowPerimeter = p == QLatin1String("10.000");
        const bool normalPerimeter = p == QLatin1String("15.000");
        if (m == QLatin1String("PETG") && !in.nozzleDiameter.contains(QLatin1String("0.4"))) {
            if (slowPerimeter)
                return word(s, {{20, S}, {25, F}}, in.speedText);
            if (normalPerimeter)
                return word(s, {{20, N}, {25, F}}, in.speedText);
            return QString();
        }
        if (s == 20)
            return slowPerimeter ? tr(S) : normalPerimeter ? tr(N) : in.speedText;
        return word(s, {{25, F}}, in.speedText);
    }
    // The basic mode test is part of the match; without it the code drops to the default table at
    // the end.
    if (startsWithAny(code, {"ts1JP0A0", "ZezovorUZ10", "DudidarER10"}) && in.basicMode)
        return m == QLatin1String(kCarbon) ? word(s, {{50, S}, {60, N}, {70, F}}, in.speedText)
                                           : word(s, {{20, S}, {30, N}, {40, F}}, in.speedText);
    if (code.startsWith(QLatin1String("ts1JPWA0")) && in.basicMode)
        return m == QLatin1String(kMetallic) ? word(s, {{20, S}, {30, N}, {40, F}}, in.speedText)
                                             : word(s, {{50, S}, {60, N}, {70, F}}, in.speedText);
    if (code.startsWith(QLatin1String("ts1SW0A0")) && in.basicMode) {
        if (isAny(m, {"PETG", "Other Material"}))
            return word(s, {{50, S}, {60, N}, {70, F}}, in.speedText);
        if (m == QLatin1String(kCarbon))
            return word(s, {{35, S}, {45, N}, {55, F}}, in.speedText);
        // In the window TPU has a single named speed, 15; elsewhere it uses the common 20, 30 and
        // 40 table below.
        if (window && m == QLatin1String("TPU"))
            return word(s, {{15, N}}, in.speedText);
        return word(s, {{20, S}, {30, N}, {40, F}}, in.speedText);
    }
    // Default for codes that matched nothing above.
    return word(s, {{30, S}, {45, N}, {60, F}}, in.speedText);
}

// One word per nozzle of the large two-nozzle model.
QString decideTwoNozzles(const SpeedInputs &in, SpeedTable table, const std::function<QString(const char *)> &tr)
{
    // value(0) tolerates a missing entry. Only the first nozzle's words depend on `table`; the
    // second nozzle uses one set for both views.
    const QStringList speeds = in.speedText.split(QLatin1Char(','));
    const int first = toInt(speeds.value(0));
    const QString &m1 = in.material1;
    const char *key = nullptr;
    if (table == SpeedTable::Window) {
        if (isAny(m1, {"ABS", "Tough PLA", "PLA", "PETG", "Water_Soluble"}))
            key = find(first, {{30, F}, {60, N}, {80, S}});
        else if (isAny(m1, {"Flexible", kMetallic}))
            key = find(first, {{20, F}, {30, N}, {60, S}});
        else if (m1 == QLatin1String(kCarbon))
            key = find(first, {{30, F}, {40, N}, {60, S}});
        else if (m1 == QLatin1String("PC"))
            key = find(first, {{20, L1}, {30, N}, {40, F1}});
        else
            key = find(first, {{50, S}, {60, N}, {70, F}});
    } else {
        if (isAny(m1, {"ABS", "PLA", "PETG", "Water_Soluble"}))
            key = find(first, {{50, S}, {60, N}, {70, F}});
        else if (isAny(m1, {"Flexible", kMetallic}))
            key = find(first, {{20, S}, {30, N}, {40, F}});
        else if (m1 == QLatin1String(kCarbon))
            key = find(first, {{30, S}, {40, N}, {50, F}});
        else if (m1 == QLatin1String("PC"))
            key = find(first, {{20, L1}, {30, N}, {40, F1}});
        else
            key = find(first, {{50, S}, {60, N}, {70, F}});
    }
    QString label = key ? tr(key) : in.speedText;
    // A single speed needs a single word, so the second material is not looked at.
    if (speeds.size() < 2)
        return label;

    const int second = toInt(speeds.at(1));
    const QString &m2 = in.material2;
    const char *key2 = nullptr;
    if (isAny(m2, {"ABS", "PLA", "PETG", "Water_Soluble"}))
        key2 = find(second, {{50, S}, {60, N}, {70, F}});
    else if (isAny(m2, {"Flexible", kMetallic}))
        key2 = find(second, {{20, S}, {30, N}, {40, F}});
    else if (m2 == QLatin1String(kCarbon))
        key2 = find(second, {{30, S}, {40, N}, {50, F}});
    else
        key2 = find(second, {{50, S}, {60, N}, {70, F}});
    // If the second speed has no word, the complete stored text replaces both parts, so a found
    // first word is dropped as well.
    return key2 ? label + QLatin1Char(',') + tr(key2) : in.speedText;
}

} // namespace

QString speedLabel(const SpeedInputs &in, SpeedTable table, const std::function<QString(const char *)> &tr)
{
    if (in.speedText.isEmpty())
        return QString();
    // All three conditions must hold for the per-nozzle words; otherwise the text is treated as
    // one speed.
    if (!in.advancedSpeeds && in.recordCode.startsWith(QLatin1String("zu1DA3V0")) && in.basicMode)
        return decideTwoNozzles(in, table, tr);
    return decideSingle(in, table, tr);
}

double inkPercent(double pixels, double dropPicolitres, double usableMillilitres)
{
    // Both volumes are brought to litres before dividing: 1e9 pixels of 10 pl are 0.01 l, which is
    // 25% of 40 ml. The usable volume must not be zero.
    return pixels * dropPicolitres * 1e-12 / (usableMillilitres * 1e-3) * 100.0;
}

} // namespace PrintSettingRules
