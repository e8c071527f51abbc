#pragma once

#include "records/PrinterModelRecord.h"

#include <QString>
#include <QStringList>

// The words in which a print record's stored settings are shown: density,
// speed, shell, yes/no and temperature texts, reinforcement and the printer's
// display name. Words are translated in the context "RatingDialog". A null
// result means "leave the label as it is".
namespace PrintSettingWords {

QString word(const char *key);

// Words are translated in another context while one of these lives.
class WordContext
{
public:
    explicit WordContext(const char *context);
    ~WordContext();
    WordContext(const WordContext &) = delete;
    WordContext &operator=(const WordContext &) = delete;

private:
    const char *previous;
};

// At most six significant digits, no trailing zeros (0.2, 1e-05, 2).
QString shortForm(double value);
// Rounded to a whole number, no decimals.
QString wholeForm(double value);
// "3 layers".
QString layersText(int value);
// "Y" gives Yes, anything else No.
QString yesNo(const QString &flag);

// Hollow (0%), Low, Medium, High or Solid with the whole percentage; null
// for a negative density.
QString densityWords(double fraction);
// Thin, Normal, Thick for 1 to 3, else the layers text.
QString shellWords(int shells);

struct SpeedInputs
{
    bool advanced = false;      // the printer's PrintSpeedAdvanced flag
    QString modelCode;
    QString material;           // the material text (a second material joined by a comma)
    double layerHeight = 0;
    double nozzleDiameter = 0;
    int infillSpeed = 0;
    int shellSpeed = 0;
    // The history's detail rules: a PC row for advanced printers and the
    // material rows for zu1DA3V0 printers without PrintSpeedAdvanced.
    bool historyRules = false;
};
QString speedWords(const SpeedInputs &in);
// 20 Low, 30 Standard, 40 Fast, else the number.
QString pcWords(int speed);
// The speed word of a zu1DA3V0 nozzle by its material.
QString secondNozzleSpeedWords(const QString &material, int speed);

// "N/A" up to 40 degrees, else "41 °C".
QString bedTemperature(int degrees);
// 0 and 999 give "0 (±°C)", else "-5 (±°C)".
QString temperatureAdjustment(int degrees);
// "p.c" alone, or "p.c,n2.c" when a second material is named.
QString materialText(const QString &first, const QString &second);

// The catalogue name of the model code's first 8 characters ("Junior"
// shortened to "Jr."), "All" for "FXX", "--" for none, else the code.
QString printerDisplayName(const QString &modelCode, const PrinterModelList &catalogue);

// The reinforcement rows of a comma-separated reinforcement text.
struct Reinforcement
{
    bool anyShown = false;      // title, enable title and value
    bool detailsShown = false;  // type and the two layer rows
    QString enabled;            // Yes / No
    QString type;               // null: leave the type label as it is
    QString normalLayers;       // null: leave as it is
    QString reinforcedLayers;   // null: leave as it is
};
Reinforcement reinforcement(const QString &text);

} // namespace PrintSettingWords
