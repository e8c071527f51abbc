#pragma once

#include "PrinterIdentity.h"
#include "SimulatedPrinter.h"
#include "StatusScript.h"

#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <memory>
#include <vector>

// Simulated printers served from a thread of their own, so the library's
// blocking exchanges on the test's thread get their answers.
class SimulatorRig
{
public:
    SimulatorRig();
    ~SimulatorRig();

    // Listens for commands on the identity's address (port picked freely).
    SimulatedPrinter &addNetworkPrinter(PrinterIdentity identity, StatusScript script = StatusScript());
    // A pseudo-terminal printer; its port path is returned through portPath.
    SimulatedPrinter &addSerialPrinter(QString *portPath, StatusScript script = StatusScript());
    // Answers discovery probes for every network printer added so far.
    bool answerDiscoveryOn(const QHostAddress &address);
    // Every network printer falls silent to discovery (as switched off);
    // answerDiscoveryOn brings them back.
    void stopAnsweringDiscovery();

private:
    template <typename Work>
    void onRigThread(Work work);

    QThread m_thread;
    QObject *m_context = nullptr;   // lives on the rig thread; parent of the endpoints
    std::vector<std::unique_ptr<SimulatedPrinter>> m_printers;
    std::vector<SimulatedPrinter *> m_networkPrinters;
};
