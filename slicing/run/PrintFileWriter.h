#pragma once

// Turns the sliced G-code lines into the print files of the data folder:
// the encrypted print file "0.3w" (through "1.3w", its plain text), the
// encrypted header "header.3w" of the colour-package printers, their copies
// for the package builder in "ColorTemp", "ColorTempK" or "SyncTemp", and
// the plain "0.gcode". Failures are reported by message number (the caller
// shows the numbered warning) and returned as the failing step's code.

#include "preview/gcode/GcodeLineStore.h"

#include <QString>

#include <functional>

class QIODevice;

class PrintFileWriter
{
public:
    static constexpr unsigned HeaderMode = 0x46313030;
    static constexpr unsigned PlainMode = 0x464A7250;

    QString folder;             // the data folder
    QString slicingOutput;      // the model's print-file extension
    QString modelCode;
    bool multiPartPackage = false;  // two-part colour package: first G-code is K01
    bool syncPrinting = false;
    // Encrypts source into target in the given mode; 0 on success.
    std::function<int(const QString &source, const QString &target, unsigned mode)> encrypt;
    // Shows message number (2 to 5) with the code.
    std::function<void(int message, int code)> report;

    // The first print file; with a second G-code (two-part package or
    // synchronous printing) also the second. 0 on success.
    int writeFirst(const GcodeLineStore &lines, const GcodeLineStore &secondLines);
    int writeSecond(const GcodeLineStore &lines, const QString &firstTotalFilament);
    // "0.gcode": the recognised header lines up to the "G21" line, then
    // every line. -1 when the file cannot be written.
    int writePlainGcode(const GcodeLineStore &lines) const;

    // The models whose second print file has a header.
    static bool secondWriterHasHeader(const QString &modelCode);

private:
    QString path(const QString &name) const { return folder + QLatin1Char('/') + name; }
    // Writes the plain text "1.3w" from the first line with ";", and gives
    // the total filament value met in it. False when it could not be written.
    bool writePlainText(const GcodeLineStore &lines, QString &totalFilament) const;
    // Writes a work file of the folder whole or not at all; one that could
    // not be written leaves no file of its name (not even an earlier one).
    bool writeWorkFile(const QString &name, const std::function<bool(QIODevice &)> &write) const;
    void copyIfPossible(const QString &from, const QString &to) const;
};
