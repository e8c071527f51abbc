#pragma once

#include "CommandReaction.h"
#include "FaultPlan.h"
#include "NozzleCleaning.h"
#include "SimulatedPrintServer.h"
#include "PrinterIdentity.h"
#include "SetupFeatures.h"
#include "WifiFeatures.h"
#include "StatusScript.h"
#include "UploadReceiver.h"

#include <QByteArray>
#include <QMutex>
#include <QQueue>
#include <functional>

// One simulated printer: its identity, its scripted state and the faults
// queued for its next connections. Turns one command line into the bytes a
// printer would answer; the endpoints carry them over TCP or a pseudo-terminal.
class SimulatedPrinter
{
public:
    explicit SimulatedPrinter(PrinterIdentity identity, StatusScript script = StatusScript());

    const PrinterIdentity &identity() const { return m_identity; }
    // Replaces the scripted run; the next status query reports its first step.
    void setScript(const StatusScript &script);
    void setCommandPort(quint16 port) { m_identity.commandPort = port; }
    // The model text status replies report from the next query on.
    void setModelCode(const QString &code);
    // The Wi-Fi box's own name its discovery replies carry from the next one on.
    void setRelayName(const QString &name);

    // The reply to one command line ("DAZe3/query=a", "DAZe3/action=...", ...).
    QByteArray reply(const QByteArray &command);

    // Faults for the next connections, one plan each, in order.
    void queueFault(const FaultPlan &plan);
    FaultPlan takeFault();

    // Files received by block uploads, in arrival order; with a store
    // folder set, each is also written there under its plain file name.
    void storeUpload(const UploadReceiver::File &file);
    QList<UploadReceiver::File> uploads() const;
    void setStoreFolder(const QString &folder);
    // Called with every completed upload, e.g. to decrypt and check a print
    // file with the print-file crypto stand-in; the printer itself keeps the
    // bytes as received.
    using UploadHook = std::function<void(const UploadReceiver::File &)>;
    void setUploadHook(UploadHook hook);

    // The answer to a material query ("DAZe3/materialupload=NAME").
    void setMaterialReply(const QByteArray &reply);

    // Dashboard tests drive the reported state directly: a new script starts
    // at its first step and ends any reaction to earlier commands; a printer
    // that ignores control commands acknowledges them without changing state.
    void setIgnoresControl(bool ignores);

    int statusQueries() const;
    // Bytes that reached the printer over every connection, those it left
    // unanswered (silent, stalled) included: a sender's resends show here.
    void countReceived(qint64 bytes);
    qint64 bytesReceived() const;
    QList<QByteArray> commandsSeen() const;
    QByteArray lastCommand() const;   // empty before the first
    // A Wi-Fi box restarting after a firmware upload (see WifiFeatures).
    bool isRestarting() const;
    // The status the next query would report.
    QString currentStatus() const;
    // The file of the print a completed upload started; empty when none.
    QString printingUpload() const;

    // Print-server queue and nozzle cleaning; callers lock nothing themselves,
    // tests set them up before the program talks to the printer.
    SimulatedPrintServer &printServer() { return m_printServer; }
    NozzleCleaning &nozzleCleaning() { return m_cleaning; }
    // Calibration, Z offset, switches, camera and firmware restart; set up
    // before the printer is used (not guarded against concurrent change).
    SetupFeatures &setupFeatures() { return m_setup; }
    WifiFeatures &wifiFeatures() { return m_wifi; }

private:
    PrinterSnapshot stateAt(int query) const;   // under m_lock

    PrinterIdentity m_identity;
    StatusScript m_script;
    CommandReaction m_reaction;
    mutable QMutex m_lock;
    int m_statusQueries = 0;
    qint64 m_bytesReceived = 0;
    QQueue<FaultPlan> m_faults;
    QList<QByteArray> m_commands;
    QList<UploadReceiver::File> m_uploads;
    QString m_storeFolder;
    QByteArray m_materialReply = "material:{}\n";
    bool m_ignoresControl = false;
    UploadHook m_uploadHook;
    QString m_printingUpload;
    int m_uploadQuery = 0;
    QString m_lastPrint;   // a finished upload confirmed by a control command
    // Print-server queue and nozzle cleaning.
    SimulatedPrintServer m_printServer;
    NozzleCleaning m_cleaning;
    SetupFeatures m_setup;
    WifiFeatures m_wifi;
};
