#include "app/core/ProcessState.h"

QString dataFolder;
PrinterModelRecord currentPrinter;
PrintJobParameters printJobParameters;
int uiLanguage = 0;
bool dualNozzleMode = false;
bool smartInfillNozzle1 = false;
bool buildZoneFlag = false;
bool smartInfillNozzle2 = false;
