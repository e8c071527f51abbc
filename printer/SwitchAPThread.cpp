/*
 * Finds the name of the box's access point in the printer list, tells the box to change mode, then
 * waits for that network to appear and joins it. The name has to come first, since the later steps
 * know the network by nothing else. Each pause is a waitSteps call that ends the run when a stop
 * was asked for.
 */
#include "printer/SwitchAPThread.h"

#include "controller/interface/RERuzeririzur.h"
#include "platform/WirelessNetworks.h"
#include "printer/PrinterInfo.h"
#include "printer/WifiBoxValues.h"

SwitchAPThread::~SwitchAPThread()
{
    // QThread must not be destroyed while running, and run() uses printerInfo, a member of this
    // class, so the run is ended here, before the members go.
    requestStop();
    wait();
}

void SwitchAPThread::run()
{
    printerInfo = std::make_unique<PrinterInfo>();
    startScheduledListener(0);
    printerInfo->updatePrinterInfo();
    const QString boxIp = printerInfo->printerIp;

    QString boxSSID;
    // Up to ten list updates with 100 steps of 10 ms between them; the run goes on with an empty
    // name if none matches.
    for (int attempt = 0; attempt < 10 && boxSSID.isEmpty(); ++attempt) {
        printerInfo = std::make_unique<PrinterInfo>();
        printerInfo->updatePrinterList();
        for (const PrinterListEntry &entry : printerInfo->printerList)
            if (!entry.ipv4.isEmpty() && entry.ipv4 == boxIp) {
                boxSSID = entry.CusName;
                break;
            }
        if (boxSSID.isEmpty() && !waitSteps(100))
            return;
    }

    wifiBoxConnectResult = switchToAPMode();
    if (!waitSteps(500))
        return;
    if (wifiBoxConnectResult < 0) {
        wifiBoxConnectResult = -1;
        return;
    }
    if (!waitSteps(500))
        return;
    wifiBoxConnectResult = -1;
    // A box whose access point was never named: nothing to join.
    if (boxSSID.isEmpty())
        return;
    for (int attempt = 0; attempt < 10; ++attempt) {
        for (const voz::VisibleNetwork &network : voz::WirelessNetworks::visible())
            if (network.ssid == boxSSID) {
                voz::WirelessNetworks::join(boxSSID);
                wifiBoxConnectResult = 0;
                waitSteps(100);
                return;
            }
        if (!waitSteps(100))
            return;
    }
}
