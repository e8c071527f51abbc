#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One moment of a simulated printer's state, as its status reply reports it.
struct PrinterSnapshot
{
    QString status = QStringLiteral("9511");      // 9511 ready, 9501 heating, 9505 printing, 9601 paused, 9508 finished
    QString subStatus = QStringLiteral("0");
    int printReceivable = 1;
    int bedTemperature = 20;
    int nozzle1Temperature = 20;
    int nozzle2Temperature = 0;
    int percent = 0;
    int elapsed = 0;
    int estimated = 0;
    int totalLayers = 0;
    int currentLayer = 0;
    int gcodeLine = 0;
    QString errorNumbers = QStringLiteral("0");   // decimal numbers as the printer sends them
    QString nozzleType = QStringLiteral("42");
    QString nozzleSerial = QStringLiteral("N1-A2-B3-C4-D5-E6-1500");
    QString nozzle2Type;                          // empty: a one-nozzle printer
    QString nozzle2Serial = QStringLiteral("N2-A2-B3-C4-D5-E6-900");
    QStringList spoolSerials {QStringLiteral("RAP3SIM001")};
    QVector<int> spoolRemaining {150000};
    bool sdCard = true;
    bool filamentInserted = true;
    bool buzzer = true;
    QString zOffset = QStringLiteral("0.0");
    QString printFile;                            // the file of the last print, reported to query "Z"
    int complete = 0;                             // not 0 once that print is complete
    // Colour-ink cartridges, black first (K, C, M, Y); none reported while empty.
    // A serial "XXX" is an empty slot.
    QStringList inkSerials;
    QStringList inkRemaining;                     // percent left, as text
    QVector<int> inkAvailable;                    // cartridges fitted per colour
    // Which spool feeds each nozzle ("2" spool 1, "3" spool 2, "0" none); not reported while empty.
    QString nozzle1Filament;
    QString nozzle2Filament;
    int filamentInsertedFm = -1;                  // the "fm" switch; -1 not reported
};
