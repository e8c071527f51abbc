// Connection, selection, host registration, discovery and polling exports.

#include "controller/interface/RERuzeririzur.h"

#include "controller/core/DiscoveryScheduler.h"
#include "controller/core/LibraryState.h"
#include "controller/core/PrinterModelTable.h"
#include "controller/interface/NotYetAvailable.h"

#include <QMutexLocker>
#include <cstring>

using namespace reruz;

namespace {

// Forgets the selected printer's address and marks the record disconnected.
void forgetSelectedAddress()
{
    QMutexLocker locker(&g_printerStateLock);
    g_currentPrinter.ipv4.clear();
    g_currentPrinter.portName.clear();
    g_DEZAdiderarInfo.isConnected = false;
}

} // namespace

extern "C" {

int openWithIP4(const char *, const char *)
{
    return NotYetAvailable::report("openWithIP4");
}

int openWithSerialPort(const char *)
{
    return NotYetAvailable::report("openWithSerialPort");
}

int ClosePortAndWifi()
{
    // The transports' abort flags arrive with the transports; no wait can run yet.
    QMutexLocker locker(&g_printerStateLock);
    return g_currentPrinter.connectionType;
}

int CloseAll()
{
    DiscoveryScheduler::instance().stop();
    forgetSelectedAddress();
    return 0;
}

int closeScheduledListener()
{
    forgetSelectedAddress();
    return 0;
}

int initialize(const HostInfo *host)
{
    if (!host || host->hostCode == 0 || host->hostName[0] == '\0')
        return -2;
    g_platformTag = QString::fromUtf8(host->hostName, int(strnlen(host->hostName, sizeof host->hostName)));
    g_hostFlag = host->hostFlag;
    return 0;
}

int finalize()
{
    return -2;
}

int initREDezuzarus(QList<PrinterModelRecord> models)
{
    PrinterModelTable::instance().replace(models);
    return PrinterModelTable::instance().models().isEmpty() ? -1 : 0;
}

void setSoftwareInfo(SoftwareInfo info)
{
    g_softwareInfo = info;
}

void setReceivePrinterListCallBack(PrinterListCallback)
{
    NotYetAvailable::report("setReceivePrinterListCallBack");
}

int startScheduledDiscovery(int intervalMs)
{
    if (intervalMs == 0)
        DiscoveryScheduler::instance().runOnePass();
    else
        DiscoveryScheduler::instance().start(intervalMs);
    return 0;
}

void stopScheduledDiscovery()
{
    DiscoveryScheduler::instance().stop();
}

bool isScheduledDiscovering()
{
    return DiscoveryScheduler::instance().isRunning();
}

int startScheduledListener(int)
{
    return NotYetAvailable::report("startScheduledListener");
}

void stopScheduledListener() {}

bool isScheduledListening()
{
    return false;
}

bool isSerialTimering()
{
    return false;
}

bool isWifiTimering()
{
    return false;
}

// No status-poll thread runs yet, so there is nothing to stop.
void stopSerialTimer() {}

void stopWifiTimer() {}

void sendQueryCommand(const char *)
{
    NotYetAvailable::report("sendQueryCommand");
}

} // extern "C"

int close()
{
    return CloseAll();
}
