#pragma once

#include "preview/gcode/GcodeLineStore.h"
#include "records/PrintJobParameters.h"
#include "records/PrinterModelRecord.h"

#include <QString>
#include <QStringList>

// Process-wide state shared by nearly every subsystem.

// The data folder; empty until the main window's constructor settles it.
extern QString dataFolder;

// The selected printer model; the record's defaults until a printer is chosen.
extern PrinterModelRecord currentPrinter;

// The selected printer's model code, such as "ts1MW0C000". Model-dependent
// code tests it by case-sensitive substring against ModelCodeTable.
inline const QString &currentModelCode() { return currentPrinter.File3wModelName; }

// Whether the selected model code contains `code` (so also every longer code).
inline bool currentModelHas(const char *code) { return currentModelCode().contains(QLatin1String(code)); }

// Index (0 to 12) of the installed user-interface language.
extern int uiLanguage;

// Two-nozzle printing state of the current printer: set while a nozzle mode
// or the nozzle type restricts the print zone (the build-volume check keeps it).
extern bool dualNozzleMode;

// While dualNozzleMode is on: every object and support uses one nozzle.
extern bool g_singleNozzleInUse;
// Synchronous two-nozzle printing (nozzle mode 4); the slicing run reads it.
extern bool isSyncPrinting;
// The loaded print file carries colour data.
extern bool colorFileLoaded;
// A textured object of the plate has an image texture: colour slicing uses
// the OBJ working file instead of the PLY one.
extern bool hasTexturedMaterial;

// The model code in the "machine" header line of the G-code shown in the
// toolpath preview.
extern QString printFileModelCode;

// Raised before a slicing run that needs smart-infill data for nozzle 1 or 2.
extern bool smartInfillNozzle1;
extern bool smartInfillNozzle2;

// The job parameters of the loaded print file; the print-information update
// fills them and the print worker hands a copy to the printer-control library.
extern PrintJobParameters printJobParameters;

// The print G-code as lines (empty lines kept): the slicing worker and the
// G-code import replace it whole; the preview and the print-file writers
// read it.
extern GcodeLineStore GcodeTemporary;
// The second G-code of a slice: the second head's of synchronous printing,
// or the first pass's of a two-pass colour slice.
extern GcodeLineStore GcodeTemporary2;
