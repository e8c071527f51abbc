#pragma once

#include "records/PrintFileInfo.h"

#include <QString>
#include <QStringList>

// Reads the settings header at the start of a G-code ("; key = value" lines,
// ";TIME:" lines and the start commands, up to the first "G1 X" line) into a
// PrintFileInfo and a few numbers. One reader serves one G-code: construct,
// set dualNozzleMode, setLines, readGcodeHeader, then take the results; or,
// for a text too long to hold as QStrings, beginHeader and readHeaderLine a
// line at a time until it returns false.
class GcodeHeaderReader
{
public:
    GcodeHeaderReader() = default;

    void setLines(const QStringList &lines) { m_lines = lines; }
    void readGcodeHeader();
    void beginHeader();
    // False at the line that ends the header (it is not read).
    bool readHeaderLine(QString line);
    PrintFileInfo settings() const { return m_info; }

    QString firstFilamentId() const { return filamentId1; }
    QString secondFilamentId() const { return filamentId2; }
    // Lines not read yet (the header stops at the first "G1 X" line).
    const QStringList &remainingLines() const { return m_lines; }

    int activeNozzle = 1;        // nozzle of a single-material print: 1 or 2 (from "materialid")
    QString machine;             // the header's machine value
    double totalFilament = 0;    // the "total_filament" number as written
    double filamentUsed1 = 0;    // first nozzle's filament / 1000
    double filamentUsed2 = 0;    // second nozzle's filament / 1000
    QString filamentId1;         // first part of "filamentid"
    QString filamentId2;         // second part of "filamentid"
    bool dualNozzleMode = false; // set before reading: reorder per-nozzle speed lists
    bool inchUnits = false;      // copied into the record with the dimension line

    // The value of a header line: from two characters after the first "="
    // to the end (the character after "=" is skipped whatever it is).
    static QString lineValue(const QString &line);

private:
    void clearSettings();
    bool applyHeaderRow(const QString &line);
    void applyModelCommands(const QString &line);
    void applyTemperatureCommands(const QString &line);
    void chooseNozzle(const QString &value);
    QString speedList(const QString &value, const QString &current) const;
    static double dimensionValue(const QString &line, char axis);

    QStringList m_lines;
    PrintFileInfo m_info;
    int m_zeroPosition = 99;     // where "0" stood in the last materialid list (99: nowhere)
    int m_onePosition = 99;      // where "1" stood
};
