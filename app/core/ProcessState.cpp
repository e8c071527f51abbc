#include "app/core/ProcessState.h"

QString dataFolder;
PrinterModelRecord currentPrinter;
PrintJobParameters printJobParameters;
int uiLanguage = 0;
bool dualNozzleMode = false;
QString printFileModelCode;
bool smartInfillNozzle1 = false;
bool smartInfillNozzle2 = false;
