/*
 * Schedules the background work of the library: discovery passes and status polls, each kind with
 * its own thread and timer. A pass copies what it needs from the shared state, talks to the
 * printer without g_printerStateLock, then takes the lock again to publish the result. m_jobsLock
 * guards the timers and threads, g_printerStateLock the selection, the status record, the printer
 * list and the host callback. Opening a printer sets the selection, runs a discovery pass on the
 * calling thread and fills in the details from the list it produced.
 */
#include "controller/core/VEKmain.h"

#include "controller/core/DiscoveryMerge.h"
#include "controller/core/LibraryState.h"
#include "controller/json/PrinterListJson.h"
#include "controller/log/LibraryLog.h"
#include "controller/transport/TimingProfile.h"
#include "controller/transport/VEKserial.h"
#include "controller/transport/VEKwifi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QMutexLocker>
#include <algorithm>

using namespace reruz;

namespace {

constexpr int kMinimumIntervalMs = 3000;
constexpr int kNetworkPollIntervalMs = 2000;

// Releases the lock before returning, so callers that go on to take m_jobsLock do not hold both at
// once.
int connectionType()
{
    QMutexLocker locker(&g_printerStateLock);
    return g_currentPrinter.connectionType;
}

// The status fields a full serial reply fills again.
void resetSerialStatusFields(PrintingInfo &info)
{
    info.ColorInkKValue.clear();
    info.KVlue.clear();
    info.PrinterIP.clear();
    info.WirelessAPssid.clear();
    info.MacAddress.clear();
    info.EthernetIP.clear();
    info.EthernetMacAddress.clear();
    info.rssiValue.clear();
    info.PrinterCustomerName.clear();
    info.wifiBoxSN.clear();
    info.wifiBoxFirmwareVersion.clear();
    info.isSDCardExisting = true;
    info.isFilamentInserted = true;
    info.isFilamentInserted_fm = true;
    info.isFilament1Inserted = true;
    info.isFilament2Inserted = true;
    info.printReceivable = 0;
    info.printServerCount = 1;
}

// What a poll without a usable line says: busy when the printer answered,
// gone when the query could not be sent.
void markSilentPoll(bool answered)
{
    QMutexLocker locker(&g_printerStateLock);
    g_DEZAdiderarInfo.isConnected = answered;
    g_DEZAdiderarInfo._printStatus = answered ? QStringLiteral("busy") : QString();
}

// Copies a discovered printer into the selection (not its own name or the
// time it was seen); the caller holds g_printerStateLock.
void adoptSelection(const DiscoveredPrinter &entry, bool withWifiBox)
{
    g_currentPrinter.portName = entry.portName;
    g_currentPrinter.connectionType = entry.connectionType;
    g_currentPrinter.ipv4 = entry.ipv4;
    g_currentPrinter.VID_PID = entry.VID_PID;
    g_currentPrinter.PrinterName = entry.PrinterName;
    g_currentPrinter.SN = entry.SN;
    // Opening by serial port passes false, which leaves the two Wi-Fi box fields as they were.
    if (withWifiBox) {
        g_currentPrinter.WiFiBoxFWversion = entry.WiFiBoxFWversion;
        g_currentPrinter.WiFiBoxPrinterName = entry.WiFiBoxPrinterName;
    }
}

} // namespace

VEKmain &VEKmain::instance()
{
    static VEKmain scheduler;
    return scheduler;
}

VEKmain::VEKmain()
{
    // The threads are only created here and start with the first startPeriodic; after endThread
    // the same objects are started again.
    m_discovery.thread = new QThread(this);
    m_wifiPoll.thread = new QThread(this);
    m_serialPoll.thread = new QThread(this);
}

VEKmain::~VEKmain()
{
    // A QThread must not be destroyed while it runs, so the jobs are ended before the base class
    // deletes these children.
    for (Periodic *job : {&m_discovery, &m_wifiPoll, &m_serialPoll})
        endThread(*job);
}

void VEKmain::ensureCoreApplication()
{
    // Hosts that do not use the framework still need one for timers and
    // event loops; it lives as long as the process.
    if (!QCoreApplication::instance()) {
        // Static because QCoreApplication keeps a reference to argc for as long as it exists.
        static int argc = 0;
        new QCoreApplication(argc, nullptr);
    }
}

void VEKmain::setReceivePrinterListCallBack(HostCallback callback)
{
    QMutexLocker locker(&g_printerStateLock);
    m_callback = callback;
}

int VEKmain::passCount() const
{
    return m_passes.load();
}

bool VEKmain::threadRuns(const Periodic &job)
{
    return job.thread->isRunning();
}

// Stops the ticks but keeps the timer and its thread, and does not interrupt a pass already
// running. A QTimer may only be stopped from its own thread, hence the queued call while that
// thread runs.
void VEKmain::stopTimer(Periodic &job)
{
    job.active = false;
    if (!job.timer)
        return;
    if (threadRuns(job))
        QMetaObject::invokeMethod(job.timer, &QTimer::stop, Qt::QueuedConnection);
    else
        job.timer->stop();
}

// Removes the timer and ends the thread. Called from another thread, it blocks until a running
// pass has returned, so the caller must not hold g_printerStateLock: the pass needs that lock to
// finish.
void VEKmain::endThread(Periodic &job)
{
    job.active = false;
    QTimer *timer = job.timer;
    job.timer = nullptr;
    if (QThread::currentThread() == job.thread) {
        // Asked from a pass on that thread: the loop ends when the pass returns.
        delete timer;
        job.thread->quit();
        return;
    }
    // The timer belongs to its thread and goes with it.
    if (timer && threadRuns(job))
        QMetaObject::invokeMethod(timer, [timer] { delete timer; }, Qt::BlockingQueuedConnection);
    else
        delete timer;
    job.thread->quit();
    job.thread->wait();
}

// Callers hold m_jobsLock. On a running thread the deletion of the old timer is queued ahead of
// the start of the new one, so the two do not tick side by side.
void VEKmain::startPeriodic(Periodic &job, int intervalMs, std::function<void()> work)
{
    ensureCoreApplication();
    // The timer it replaces must not keep working on its own.
    if (QTimer *old = job.timer) {
        if (threadRuns(job))
            QMetaObject::invokeMethod(old, [old] { delete old; }, Qt::QueuedConnection);
        else
            delete old;
    }
    auto *timer = new QTimer;
    timer->setInterval(intervalMs);
    // Having the timer as context ends the connection with it, and the direct connection runs the
    // work where timeout is emitted, on job.thread.
    connect(timer, &QTimer::timeout, timer, std::move(work), Qt::DirectConnection);
    // An object can only be moved away by the thread it lives in, so this is done right here on
    // the creating thread.
    timer->moveToThread(job.thread);
    job.timer = timer;
    job.active = true;
    job.thread->start();
    // Started on its own thread, which owns it from now on.
    QMetaObject::invokeMethod(timer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

// Zero runs one pass on the calling thread and returns after it. Other values are raised to at
// least 3000 before TimingProfile::ms is applied: 1000 becomes 3000, 5000 stays.
int VEKmain::startScheduledDiscovery(int ms)
{
    if (ms == 0) {
        gDiscoveryVoid();
        return 0;
    }
    QMutexLocker locker(&m_jobsLock);
    endThread(m_discovery);
    startPeriodic(m_discovery, TimingProfile::ms(std::max(ms, kMinimumIntervalMs)), [this] { gDiscoveryVoid(); });
    return 0;
}

void VEKmain::stopScheduledDiscovery()
{
    QMutexLocker locker(&m_jobsLock);
    endThread(m_discovery);
}

bool VEKmain::isScheduledDiscovering()
{
    QMutexLocker locker(&m_jobsLock);
    return threadRuns(m_discovery);
}

// A connection type other than 0 and 1 is returned as the result and nothing starts. The minimum
// of 3000 applies to serial polls; a network poll uses its fixed 2000 whatever nonzero ms is
// given.
int VEKmain::startScheduledListener(int ms)
{
    const int type = connectionType();
    if (type != 0 && type != 1)
        return type;
    if (ms == 0) {
        if (type == 0)
            gSerialListener(QStringLiteral("a"));
        else
            gWifiListener(QStringLiteral("a"));
        return 0;
    }
    QMutexLocker locker(&m_jobsLock);
    if (type == 0)
        startPeriodic(m_serialPoll, TimingProfile::ms(std::max(ms, kMinimumIntervalMs)),
                      [this] { gSerialListener(QStringLiteral("a")); });
    else
        startPeriodic(m_wifiPoll, TimingProfile::ms(kNetworkPollIntervalMs),
                      [this] { gWifiListener(QStringLiteral("a")); });
    return 0;
}

// The connection type at this moment decides which poll stops, so call it before the selection
// changes kind.
void VEKmain::stopScheduledListener()
{
    const int type = connectionType();
    QMutexLocker locker(&m_jobsLock);
    if (type == 0)
        stopTimer(m_serialPoll);
    else if (type == 1)
        stopTimer(m_wifiPoll);
}

bool VEKmain::isScheduledListening()
{
    const int type = connectionType();
    QMutexLocker locker(&m_jobsLock);
    // All three are needed: stopTimer leaves the timer and a running thread but clears active,
    // while endThread also removes the timer.
    if (type == 0)
        return m_serialPoll.timer && m_serialPoll.active && threadRuns(m_serialPoll);
    if (type == 1)
        return m_wifiPoll.timer && m_wifiPoll.active && threadRuns(m_wifiPoll);
    return false;
}

// Tells whether the thread runs, not whether the timer ticks: after stopTimer this can still be
// true while isScheduledListening is already false.
bool VEKmain::isSerialTimering()
{
    QMutexLocker locker(&m_jobsLock);
    return threadRuns(m_serialPoll);
}

bool VEKmain::isWifiTimering()
{
    QMutexLocker locker(&m_jobsLock);
    return threadRuns(m_wifiPoll);
}

void VEKmain::stopSerialTimer()
{
    QMutexLocker locker(&m_jobsLock);
    endThread(m_serialPoll);
}

void VEKmain::stopWifiTimer()
{
    QMutexLocker locker(&m_jobsLock);
    endThread(m_wifiPoll);
}

// Halts the timers without waiting for their threads, unlike stopSerialTimer and stopWifiTimer,
// which end the thread.
void VEKmain::stopAllTimers()
{
    QMutexLocker locker(&m_jobsLock);
    stopTimer(m_discovery);
    stopTimer(m_serialPoll);
    stopTimer(m_wifiPoll);
}

// Works on a copy of the list and stores it back whole, so readers see either the previous result
// or the finished one, not a half-merged state.
void VEKmain::gDiscoveryVoid()
{
    QVector<DiscoveredPrinter> known;
    {
        QMutexLocker locker(&g_printerStateLock);
        known = g_discoveredPrinters;
    }
    // Taken before the scans and used by expire at the end, so the time the scans take does not
    // shift the reference point.
    const QDateTime passTime = LibraryLog::currentTime();
    DiscoveryMerge::mergeSerialPorts(known, VEKserial::listPorts());
    QVector<DiscoveredPrinter> replies;
    {
        VEKwifi wifi;
        replies = wifi.discover();
    }
    DiscoveryMerge::mergeNetworkReplies(known, replies, LibraryLog::currentTime());
    DiscoveryMerge::expire(known, passTime);

    HostCallback callback = nullptr;
    {
        QMutexLocker locker(&g_printerStateLock);
        g_discoveredPrinters = known;
        callback = m_callback;
    }
    // Counted after the list is published, so whoever sees the new count finds the new list in
    // place.
    ++m_passes;
    // Called without g_printerStateLock, so the host may call functions that take it. The text
    // belongs to a local buffer and is valid only during the call; a host that needs it longer
    // must copy it.
    if (callback) {
        const QByteArray json = QJsonDocument(PrinterListJson::printers(known)).toJson(QJsonDocument::Compact);
        callback(json.constData());
    }
}

void VEKmain::gSerialListener(const QString &command)
{
    QString portName;
    {
        QMutexLocker locker(&g_printerStateLock);
        portName = g_currentPrinter.portName;
        if (portName.isEmpty()) {
            g_DEZAdiderarInfo.isConnected = false;
            return;
        }
        // The reset comes before the query, so a field missing from the reply shows its default
        // instead of an old value. "F" keeps the fields as they are.
        if (command != QLatin1String("F"))
            resetSerialStatusFields(g_DEZAdiderarInfo);
    }
    VEKserial serial;
    const QStringList lines = serial.query(portName, command);
    for (int i = 0; i < lines.size(); ++i)
        qDebug().noquote() << QStringLiteral("tResultValue[%1] %2").arg(i).arg(lines[i]);
    if (!lines.isEmpty()) {
        QMutexLocker locker(&g_printerStateLock);
        g_DEZAdiderarInfo.isConnected = true;
        g_DEZAdiderarInfo.PrinterIP.clear();
        V3Parse(lines);
        return;
    }
    // For "F" an empty answer still counts as connected and leaves the print status alone; other
    // commands go on to the busy-or-gone decision.
    if (command == QLatin1String("F")) {
        QMutexLocker locker(&g_printerStateLock);
        g_DEZAdiderarInfo.isConnected = true;
        return;
    }
    markSilentPoll(serial.replied == 1);
}

void VEKmain::gWifiListener(const QString &command)
{
    DiscoveredPrinter selected;
    {
        QMutexLocker locker(&g_printerStateLock);
        selected = g_currentPrinter;
        // A network query needs both address and port name; with either empty the status becomes
        // disconnected and nothing is sent.
        if (selected.ipv4.isEmpty() || selected.portName.isEmpty()) {
            g_DEZAdiderarInfo.isConnected = false;
            return;
        }
    }
    VEKwifi wifi;
    const QStringList lines = wifi.query(selected.ipv4, selected.portName, command);
    if (!lines.isEmpty()) {
        QMutexLocker locker(&g_printerStateLock);
        g_DEZAdiderarInfo.isConnected = true;
        // Address and serial number are taken from the copied selection, so they match the printer
        // that was queried even if the selection has changed since.
        g_DEZAdiderarInfo.PrinterIP = selected.ipv4;
        g_DEZAdiderarInfo.wifiBoxSN = selected.SN;
        V3Parse(lines);
        return;
    }
    markSilentPoll(wifi.replied == 1);
}

// The address is selected before the pass, and the first list entry with the same ip then supplies
// the rest; the port is not compared. On -1 the address, port and type set here remain selected.
int VEKmain::openWithIP4(const QString &ip, const QString &port)
{
    {
        QMutexLocker locker(&g_printerStateLock);
        g_currentPrinter.ipv4 = ip;
        g_currentPrinter.portName = port;
        g_currentPrinter.connectionType = 1;
    }
    gDiscoveryVoid();
    QMutexLocker locker(&g_printerStateLock);
    for (const DiscoveredPrinter &entry : g_discoveredPrinters)
        if (entry.ipv4 == ip) {
            adoptSelection(entry, true);
            return 0;
        }
    return -1;
}

// Works as openWithIP4 does, but matches by port name. A port not found gives -1 and stays
// selected.
int VEKmain::openWithSerialPort(const QString &port)
{
    {
        QMutexLocker locker(&g_printerStateLock);
        g_currentPrinter.portName = port;
        g_currentPrinter.connectionType = 0;
    }
    gDiscoveryVoid();
    QMutexLocker locker(&g_printerStateLock);
    for (const DiscoveredPrinter &entry : g_discoveredPrinters)
        if (entry.portName == port) {
            adoptSelection(entry, false);
            return 0;
        }
    return -1;
}

// Runs the query on the calling thread and returns once it is over; the answer is found in the
// status record, not in a return value.
void VEKmain::sendQueryCommand(const QString &command)
{
    const int type = connectionType();
    if (type == 0)
        gSerialListener(command);
    else if (type == 1)
        gWifiListener(command);
}

// Passes the transport's own result through; with neither connection type it returns 0 without an
// exchange.
int VEKmain::getCameraPhoto(const QString &path)
{
    DiscoveredPrinter selected;
    {
        QMutexLocker locker(&g_printerStateLock);
        selected = g_currentPrinter;
    }
    if (selected.connectionType == 0) {
        VEKserial serial;
        return serial.captureCamera(selected.portName, path);
    }
    if (selected.connectionType == 1) {
        VEKwifi wifi;
        return wifi.captureCamera(selected.ipv4, selected.portName, path);
    }
    return 0;
}

// Only cancels a wait in the transport; the selection and the scheduled polls stay in place.
void VEKmain::closePortAndWifi()
{
    const int type = connectionType();
    if (type == 0)
        VEKserial().cancelWait();
    else if (type == 1)
        VEKwifi().cancelWait();
}
