// Printer operations, print jobs, the print-server queue, firmware, Wi-Fi
// configuration and material exchange. The transports behind them are not in
// the library yet: each call reports that and fails.

#include "controller/interface/RERuzeririzur.h"

#include "controller/core/LibraryState.h"
#include "controller/interface/NotYetAvailable.h"

#include <QMutexLocker>


extern "C" {

RERUZ_UNAVAILABLE(autolevel_on_Mini)
RERUZ_UNAVAILABLE(autolevel_off_Mini)
RERUZ_UNAVAILABLE(buzzer_on_Mini)
RERUZ_UNAVAILABLE(buzzer_off_Mini)
RERUZ_UNAVAILABLE(restoredefault_Mini)
RERUZ_UNAVAILABLE(calibrate_start_Mini)
RERUZ_UNAVAILABLE(calibrate_continue_Mini)
RERUZ_UNAVAILABLE(calibrate_release_Mini)
RERUZ_UNAVAILABLE(calibrate_cancel_Nano)
RERUZ_UNAVAILABLE(cleanNozzle_start_Mini)
RERUZ_UNAVAILABLE(cleanNozzle_cancel_Mini)
RERUZ_UNAVAILABLE(loadFilament_start_Mini)
RERUZ_UNAVAILABLE(loadFilament_retry_Mini)
RERUZ_UNAVAILABLE(loadFilament_cancel_Mini)
RERUZ_UNAVAILABLE(unloadFilament_start_Mini)
RERUZ_UNAVAILABLE(unloadFilament_retry_Mini)
RERUZ_UNAVAILABLE(unloadFilament_cancel_Mini)
RERUZ_UNAVAILABLE(home_Mini)
RERUZ_UNAVAILABLE(jog_Mini, const char *, const char *, const char *)
RERUZ_UNAVAILABLE(zOffset_up_Mini)
RERUZ_UNAVAILABLE(zOffset_down_Mini)
RERUZ_UNAVAILABLE(zOffset_set_Mini, int)
RERUZ_UNAVAILABLE(print_pause_Mini)
RERUZ_UNAVAILABLE(print_resume_Mini)
RERUZ_UNAVAILABLE(print_cancel_Mini)
RERUZ_UNAVAILABLE(print_complete_Mini)
RERUZ_UNAVAILABLE(setWebCamOnOff, int)
RERUZ_UNAVAILABLE(engrave_placeobject)
RERUZ_UNAVAILABLE(capturePrintingModel, const char *)
RERUZ_UNAVAILABLE(writeForFWLog, const char *)

RERUZ_UNAVAILABLE(printFile, const char *, int *, PrintJobParameters)
RERUZ_UNAVAILABLE(PrintServerUpload, const char *, int, const char *, const char *, const char *, int *,
                  PrintJobParameters)
RERUZ_UNAVAILABLE(PrintServerPause)
RERUZ_UNAVAILABLE(PrintServerResume)
RERUZ_UNAVAILABLE(ClearPrintQueue)
RERUZ_UNAVAILABLE(PriorityTop, int)
RERUZ_UNAVAILABLE(PriorityUp, int)
RERUZ_UNAVAILABLE(PriorityDown, int)
RERUZ_UNAVAILABLE(QueueJobPause, int, const char *, const char *)
RERUZ_UNAVAILABLE(QueueJobResume, int, const char *, const char *)
RERUZ_UNAVAILABLE(QueueJobDelete, int, const char *, const char *)
RERUZ_UNAVAILABLE(CheckPrintServerStatus, int, int, const char *)

RERUZ_UNAVAILABLE(upgradeFW, const char *, int *)
RERUZ_UNAVAILABLE(SendPrinterName, const char *)
RERUZ_UNAVAILABLE(setDHCPEnabled, bool)
RERUZ_UNAVAILABLE(setStaticIP, const char *)
RERUZ_UNAVAILABLE(switchToAPMode)
RERUZ_UNAVAILABLE(switchToAPModePro)
RERUZ_UNAVAILABLE(switchToSTAMode, const char *, const char *)
RERUZ_UNAVAILABLE(switchToSTAModeByStaticIP, const char *, const char *, const char *, const char *,
                  const char *)
RERUZ_UNAVAILABLE(stopWirelessConnection)
RERUZ_UNAVAILABLE(getFufureFilament, const char *)
RERUZ_UNAVAILABLE(setFufureFilament, const char *)

int startWirelessConnection(const char *, const char *, int)
{
    // The address of the old network is stale whatever the join brings.
    {
        QMutexLocker locker(&reruz::g_printerStateLock);
        reruz::g_DEZAdiderarInfo.PrinterIP.clear();
    }
    return NotYetAvailable::report("startWirelessConnection");
}

void sendPrintLog(const char *)
{
    NotYetAvailable::report("sendPrintLog");
}

} // extern "C"
