/*
 * Answers a discovery probe once for each added printer that may reply, so one listening socket
 * serves many simulated printers. addPrinter fills two lists that share an index, and readProbes
 * uses that index to pair a printer with the socket that sends its reply.
 */
#include "UdpDiscoveryEndpoint.h"

#include "AddressPolicy.h"
#include "DiscoveryReply.h"
#include "SimulatedPrinter.h"

#include <QNetworkDatagram>

UdpDiscoveryEndpoint::UdpDiscoveryEndpoint(QObject *parent) : QObject(parent)
{
    connect(&m_probes, &QUdpSocket::readyRead, this, &UdpDiscoveryEndpoint::readProbes);
}

void UdpDiscoveryEndpoint::addPrinter(SimulatedPrinter &printer)
{
    auto sender = std::make_unique<QUdpSocket>();
    // Binding to the printer's own address makes the reply come from it; port 0 lets the system
    // pick a port.
    sender->bind(QHostAddress(printer.identity().address), 0);
    m_senders.push_back(std::move(sender));
    // Only a pointer is kept, so the printer must outlive this endpoint.
    m_printers.push_back(&printer);
}

bool UdpDiscoveryEndpoint::listen(const QHostAddress &address, quint16 port)
{
    if (!AddressPolicy::mayListenOn(address))
        return false;
    m_listening = address;
    // Shared, because the library's own discovery socket binds the same port.
    return m_probes.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void UdpDiscoveryEndpoint::readProbes()
{
    while (m_probes.hasPendingDatagrams()) {
        const QNetworkDatagram probe = m_probes.receiveDatagram();
        if (!DiscoveryReply::isProbe(probe.data()))
            continue;
        for (size_t i = 0; i < m_printers.size(); ++i) {
            const QHostAddress own(m_printers[i]->identity().address);
            if (!AddressPolicy::mayAnswer(probe.senderAddress(), own))
                continue;
            if (m_printers[i]->wifiFeatures().isActive() && !m_printers[i]->wifiFeatures().answersDiscovery())
                continue;
            // A copy, so the box firmware goes into this reply without changing the printer.
            PrinterIdentity id = m_printers[i]->identity();
            if (!m_printers[i]->wifiFeatures().boxFirmware().isEmpty())
                id.moduleFirmware = m_printers[i]->wifiFeatures().boxFirmware();
            m_senders[i]->writeDatagram(DiscoveryReply::build(id),
                                        probe.senderAddress(), quint16(probe.senderPort()));
            ++m_answered;
        }
    }
}
