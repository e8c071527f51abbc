// Connection, selection, host registration, discovery and polling exports.

#include "controller/interface/RERuzeririzur.h"

#include "controller/core/LibraryState.h"
#include "controller/core/PrinterModelTable.h"
#include "controller/core/VEKmain.h"

#include <QMutexLocker>
#include <cstring>

using namespace reruz;

namespace {

// Forgets the selected printer's address and marks the record disconnected.
void forgetSelectedAddress()
{
    // One lock covers all three changes, so a reader that takes it never sees the address gone
    // while the record still says connected. The other fields of both records stay as they were.
    QMutexLocker locker(&g_printerStateLock);
    g_currentPrinter.ipv4.clear();
    g_currentPrinter.portName.clear();
    g_DEZAdiderarInfo.isConnected = false;
}

} // namespace

extern "C" {

// A null argument becomes empty text before it reaches the scheduler. Text from the host is read
// in the local 8-bit encoding.
int openWithIP4(const char *ip, const char *port)
{
    return VEKmain::instance().openWithIP4(QString::fromLocal8Bit(ip ? ip : ""), QString::fromLocal8Bit(port ? port : ""));
}

int openWithSerialPort(const char *port)
{
    return VEKmain::instance().openWithSerialPort(QString::fromLocal8Bit(port ? port : ""));
}

int ClosePortAndWifi()
{
    VEKmain::instance().closePortAndWifi();
    return 0;
}

// Stops the timers before the address they poll is cleared. It does not go through
// closePortAndWifi, and the worker threads keep running.
int CloseAll()
{
    VEKmain::instance().stopAllTimers();
    forgetSelectedAddress();
    return 0;
}

// Ends the listener and both status polls but makes no call to stop discovery, which CloseAll does
// by stopping every timer.
int closeScheduledListener()
{
    VEKmain::instance().stopScheduledListener();
    VEKmain::instance().stopSerialTimer();
    VEKmain::instance().stopWifiTimer();
    forgetSelectedAddress();
    return 0;
}

int initialize(const HostInfo *host)
{
    // A missing host, a zero hostCode or an empty name is refused with -2, and the values of an
    // earlier successful call stay in place.
    if (!host || host->hostCode == 0 || host->hostName[0] == '\0')
        return -2;
    // strnlen ends at the size of the field, so a name that fills hostName without a terminating
    // zero is not read past its end. Unlike the connection texts, the name is UTF-8.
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
    // The result depends on what the table holds after the replacement: -1 when it is empty, 0
    // otherwise.
    return PrinterModelTable::instance().models().isEmpty() ? -1 : 0;
}

void setSoftwareInfo(SoftwareInfo info)
{
    g_softwareInfo = info;
}

void setReceivePrinterListCallBack(PrinterListCallback callback)
{
    VEKmain::instance().setReceivePrinterListCallBack(callback);
}

// The scheduler's own result is handed on, as it is for startScheduledListener.
int startScheduledDiscovery(int intervalMs)
{
    return VEKmain::instance().startScheduledDiscovery(intervalMs);
}

void stopScheduledDiscovery()
{
    VEKmain::instance().stopScheduledDiscovery();
}

bool isScheduledDiscovering()
{
    return VEKmain::instance().isScheduledDiscovering();
}

int startScheduledListener(int intervalMs)
{
    return VEKmain::instance().startScheduledListener(intervalMs);
}

void stopScheduledListener()
{
    VEKmain::instance().stopScheduledListener();
}

bool isScheduledListening()
{
    return VEKmain::instance().isScheduledListening();
}

bool isSerialTimering()
{
    return VEKmain::instance().isSerialTimering();
}

bool isWifiTimering()
{
    return VEKmain::instance().isWifiTimering();
}

void stopSerialTimer()
{
    VEKmain::instance().stopSerialTimer();
}

void stopWifiTimer()
{
    VEKmain::instance().stopWifiTimer();
}

void sendQueryCommand(const char *command)
{
    // A null command is still forwarded, as empty text.
    VEKmain::instance().sendQueryCommand(QString::fromLocal8Bit(command ? command : ""));
}

} // extern "C"

// Stands outside the extern "C" block and so has C++ linkage, which keeps its symbol apart from
// the C runtime function of the same name. It does the same as CloseAll.
int close()
{
    return CloseAll();
}
