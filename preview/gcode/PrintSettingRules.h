#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// Rules shared by the main window's print-information pages and the
// print-file information panels: how a header value becomes a shown text.
// Words come back as translation keys; each caller translates them in its
// own context. No widgets here.
namespace PrintSettingRules {

constexpr int kNoPosition = -1;

// Every ".000" removed.
QString dropZeros(QString text);
// The character at index 4 removed ("1.000" -> "1.00"), and the two at 3
// and 4 ("1.000" -> "1.0"). A cut that would change the value or leave a
// bare point gives the number without trailing zeros instead.
QString cutFour(const QString &text);
QString cutThree(const QString &text);
// Up to six significant digits, no trailing zeros ("60", "105", "0.95").
QString sixDigits(double value);
// A number read as a decimal; text that is no number counts as 0. Integer
// reading accepts only integer text ("4.5" counts as 0).
double toDouble(const QString &text);
int toInt(const QString &text);

// Model-code tests against several codes.
bool containsAny(const QString &code, std::initializer_list<const char *> parts);
bool startsWithAny(const QString &code, std::initializer_list<const char *> prefixes);
// A ratio as a percentage number: ×100, six significant digits ("95").
QString percentText(const QString &ratio);
// Without a trailing "00" of its decimals ("0.500" -> "0.5"); integers keep
// their zeros.
QString withoutTrailingZeroPair(QString text);

// Entry p of a comma list; entry 0 when p is no position or past the end.
QString entry(const QStringList &list, int position);

// The list positions of nozzle 1 and nozzle 2 in a two-nozzle file.
struct NozzleRoles
{
    int first = kNoPosition;
    int second = kNoPosition;
    bool both() const { return first != kNoPosition && second != kNoPosition; }
};
// Single-nozzle printer: none. Two nozzles printing one file each, or no
// "materialid": nozzle 1 at 0. Otherwise the places of "0" and "1" in
// "materialid".
NozzleRoles nozzleRoles(bool doubleHead, bool bothNozzles, const QString &materialId);
// The first "materialid" entry as a number: the list entry of the nozzle a
// single-material print uses.
int usedNozzleIndex(const QString &materialId);

// Entry of nozzle 1, then "," and the entry of nozzle 2 when both nozzles
// print and both positions are known; each entry through `word`.
QString pairText(const QString &value, const NozzleRoles &roles, bool bothNozzles,
                 const std::function<QString(const QString &)> &word = {});

// Infill density of a fraction: key and its " (n%)" suffix; an empty key
// for a negative value.
struct DensityWord
{
    const char *key = nullptr;
    QString suffix;
};
DensityWord fillDensityWord(const QString &value);
// "0.15", "0.17", "0.20" as low, medium, high; nullptr for anything else.
const char *supportDensityKey(const QString &value);
// "1", "2", "3" as thin, normal, thick; nullptr for anything else.
const char *shellKey(const QString &value);
// Words of each shell entry that has one, joined by ",".
QStringList shellEntryKeys(const QString &listText);
// Infill pattern code: rectilinear, honeycomb, gyroid, concentric, cellular;
// code 5 is the lightweight infill, named as such or as rectilinear.
const char *infillPatternKey(int code, bool lightweightHasOwnWord);
// "rectilinear", "concentric", "honeycomb"; nullptr for anything else.
const char *supportPatternKey(const QString &pattern);

// What the print-speed label shows. The window's pages and the panels each
// have their own table of model groups.
enum class SpeedTable { Window, Panel };
struct SpeedInputs
{
    QString recordCode;      // model code of the file's printer entry
    bool advancedSpeeds = false;
    bool basicMode = false;
    QString speedText;       // the "speed" value without ".000"
    QString material1;
    QString material2;
    double layerHeight = 0;
    QString nozzleDiameter;
    QString perimeterSpeed;  // as stored ("10.000")
};
// A null text: the label is not written. Keys are passed through `tr`.
QString speedLabel(const SpeedInputs &in, SpeedTable table, const std::function<QString(const char *)> &tr);

// Ink use of a colour cartridge in percent: pixels × drop picolitres over
// the usable capacity in millilitres.
double inkPercent(double pixels, double dropPicolitres, double usableMillilitres);

} // namespace PrintSettingRules

// The nozzle roles of the file the main window shows.
struct PrintInformationRoles
{
    bool doubleHead = false;   // the file's printer has two nozzles
    bool bothNozzles = false;  // both nozzles print this job
    PrintSettingRules::NozzleRoles nozzles;
    int usedIndex = 0;         // list entry of the nozzle a single-material print uses
};
