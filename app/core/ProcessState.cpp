/*
 * Gives the process-wide state its single definition and its starting values: language index 0,
 * all flags off, texts empty.
 */
#include "app/core/ProcessState.h"

QString dataFolder;
PrinterModelRecord currentPrinter;
PrintJobParameters printJobParameters;
int uiLanguage = 0;
bool dualNozzleMode = false;
bool g_singleNozzleInUse = false;
bool isSyncPrinting = false;
bool colorFileLoaded = false;
bool hasTexturedMaterial = false;
QString printFileModelCode;
bool smartInfillNozzle1 = false;
bool smartInfillNozzle2 = false;

GcodeLineStore GcodeTemporary;
GcodeLineStore GcodeTemporary2;
