#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <memory>
#include <vector>

class SimulatedPrinter;

// Answers discovery broadcasts for one or several simulated printers. Each
// reply goes back to the probe's sender only, from the printer's own address.
class UdpDiscoveryEndpoint : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kDiscoveryPort = 18500;

    explicit UdpDiscoveryEndpoint(QObject *parent = nullptr);

    void addPrinter(SimulatedPrinter &printer);
    // The address probes arrive at: a printer's address, or its network's
    // broadcast address inside a test namespace.
    bool listen(const QHostAddress &address, quint16 port = kDiscoveryPort);
    quint16 port() const { return m_probes.localPort(); }
    int probesAnswered() const { return m_answered; }

private:
    void readProbes();

    QUdpSocket m_probes;
    QHostAddress m_listening;
    std::vector<SimulatedPrinter *> m_printers;
    std::vector<std::unique_ptr<QUdpSocket>> m_senders;
    int m_answered = 0;
};
