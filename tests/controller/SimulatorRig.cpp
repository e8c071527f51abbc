/*
 * Runs printer endpoints on a worker thread while the printers themselves belong to the rig.
 * Endpoints are created and deleted through onRigThread(), as children of one context object
 * living on that thread. Each such call waits for completion, so lambdas may capture locals by
 * reference.
 */
#include "SimulatorRig.h"

#include "PtyPrinterEndpoint.h"
#include "TcpPrinterEndpoint.h"
#include "UdpDiscoveryEndpoint.h"

SimulatorRig::SimulatorRig()
{
    m_thread.start();
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
}

SimulatorRig::~SimulatorRig()
{
    // The context must go while the thread still runs its event loop: this blocking call would
    // never return after quit(). Its endpoints die with it, before the printers they refer to.
    onRigThread([this] { delete m_context; });
    m_thread.quit();
    m_thread.wait();
}

template <typename Work>
void SimulatorRig::onRigThread(Work work)
{
    QMetaObject::invokeMethod(m_context, work, Qt::BlockingQueuedConnection);
}

SimulatedPrinter &SimulatorRig::addNetworkPrinter(PrinterIdentity identity, StatusScript script)
{
    // Separate allocation keeps returned references valid when the vector grows.
    m_printers.push_back(std::make_unique<SimulatedPrinter>(identity, script));
    SimulatedPrinter &printer = *m_printers.back();
    onRigThread([&] {
        auto *endpoint = new TcpPrinterEndpoint(printer, m_context);
        endpoint->listen(QHostAddress(identity.address), 0);
    });
    m_networkPrinters.push_back(&printer);
    return printer;
}

SimulatedPrinter &SimulatorRig::addSerialPrinter(QString *portPath, StatusScript script)
{
    m_printers.push_back(std::make_unique<SimulatedPrinter>(PrinterIdentity {}, script));
    SimulatedPrinter &printer = *m_printers.back();
    onRigThread([&] {
        auto *tty = new PtyPrinterEndpoint(printer, m_context);
        if (tty->open())
            *portPath = tty->portPath();
    });
    return printer;
}

bool SimulatorRig::answerDiscoveryOn(const QHostAddress &address)
{
    bool listening = false;
    onRigThread([&] {
        auto *discovery = new UdpDiscoveryEndpoint(m_context);
        // Printers added after this call are not known to this endpoint.
        for (SimulatedPrinter *printer : m_networkPrinters)
            discovery->addPrinter(*printer);
        listening = discovery->listen(address);
    });
    return listening;
}

void SimulatorRig::stopAnsweringDiscovery()
{
    onRigThread([&] {
        qDeleteAll(m_context->findChildren<UdpDiscoveryEndpoint *>(QString(), Qt::FindDirectChildrenOnly));
    });
}
