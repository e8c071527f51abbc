#pragma once

#include "records/PrintJobParameters.h"
#include "records/PrinterModelRecord.h"

#include <QString>

// Process-wide state shared by nearly every subsystem.

// The data folder; empty until the main window's constructor settles it.
extern QString dataFolder;

// The selected printer model; the record's defaults until a printer is chosen.
extern PrinterModelRecord currentPrinter;

// The selected printer's model code, such as "ts1MW0C000". Model-dependent
// code tests it by case-sensitive substring against ModelCodeTable.
inline const QString &currentModelCode() { return currentPrinter.File3wModelName; }

// Index (0 to 12) of the installed user-interface language.
extern int uiLanguage;

// Two-nozzle printing state of the current printer.
extern bool dualNozzleMode;

// The model code in the "machine" header line of the G-code shown in the
// toolpath preview.
extern QString printFileModelCode;

// Raised before a slicing run that needs smart-infill data for nozzle 1 or 2.
extern bool smartInfillNozzle1;
extern bool smartInfillNozzle2;

// The job parameters of the loaded print file; the print-information update
// fills them and the print worker hands a copy to the printer-control library.
extern PrintJobParameters printJobParameters;
