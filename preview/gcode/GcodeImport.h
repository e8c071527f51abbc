#pragma once

#include "preview/gcode/GcodeLineStore.h"
#include "preview/gcode/TemperatureLimits.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What the import writes into the header of a G-code file from another slicer.
struct GcodeImportSettings
{
    int layerCount = 0;
    double nozzleDiameter = 0.4;
    QString nozzleTypeCode;
    TemperatureLimits limits;
};

// A temperature the printer model does not accept: flag "MIN" or "MAX" and the
// value found in the file. An empty flag means nothing to report.
struct TemperatureNoticeFlag
{
    QString flag;
    QString value;
};

// Turns a G-code file, possibly made by another slicer, into the print G-code
// this program sends: header keys adjusted or a full header put in front, and
// nozzle and bed temperatures held to the model's limits. Construction scans
// the text; the caller asks the user about changed temperatures (needsNotice)
// and then takes output(). Plain logic, no widgets.
class GcodeImport
{
public:
    GcodeImport(const QString &text, const GcodeImportSettings &settings);

    // Reads a file as UTF-8 up to its first NUL byte; false when it cannot be opened.
    static bool readText(const QString &path, QString &text);
    // Writes the text as Latin-1 through a temporary file renamed over path;
    // on any failure the previous file stays and the result is false.
    static bool writePrintFile(const QString &path, const QString &text);
    // The lines of the process-wide G-code store: split at LF, empty parts kept.
    static GcodeLineStore splitLines(const QString &text);

    bool needsNotice() const { return !nozzleChange.flag.isEmpty() || !bedChange.flag.isEmpty(); }
    TemperatureNoticeFlag nozzleNotice() const { return nozzleChange; }
    TemperatureNoticeFlag bedNotice() const { return bedChange; }

    // The print G-code. Out-of-limit temperatures are rewritten only when the
    // user accepted the notice; without a notice there is nothing to rewrite.
    QString output(bool noticeAccepted) const;

    // The header block put in front of a file without the program's header.
    QString headerBlock() const;

private:
    enum Kind { SetNozzle, WaitNozzle, WaitBed, SetBed, KindCount };

    struct ValueEdit
    {
        int position;
        int length;
        QString replacement;
    };

    void scanWindow();
    void checkTemperatures();
    void normaliseNozzleCommand(int pos);
    void normaliseBedCommand(int pos);
    void holdWithinLimits(int pos, int low, int high, TemperatureNoticeFlag &change);
    QString rewriteTemperatureCommands(bool insertMissing) const;
    void insertMissingCommands(QString &text) const;
    void insertM191(QString &text) const;
    bool heatsAtStartUp(const QString &word) const;
    int heldValue(int kind, const QString &line) const;

    QString text;
    GcodeImportSettings settings;

    int windowEnd = 0;  // where the scan window ends in the text, after its header edits
    bool headerFound = false;
    bool curaPlain = false;
    bool curaWithG21 = false;
    QString printTimeLine = QStringLiteral("; print_time = ");
    QString filamentLine = QStringLiteral("; total_filament = ");
    bool found[KindCount] = {false, false, false, false};
    QString foundLine[KindCount];  // last command line of each kind in the window

    QVector<ValueEdit> edits;
    TemperatureNoticeFlag nozzleChange;
    TemperatureNoticeFlag bedChange;
};
