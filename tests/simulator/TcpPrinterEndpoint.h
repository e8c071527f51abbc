#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class SimulatedPrinter;

// The printer's command port: one connection per command, as the library
// makes them. Listens only on the address it is given.
class TcpPrinterEndpoint : public QObject
{
    Q_OBJECT

public:
    TcpPrinterEndpoint(SimulatedPrinter &printer, QObject *parent = nullptr);

    // Port 0 picks a free port; the printer's identity learns the real one.
    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    void acceptConnections();

    SimulatedPrinter &m_printer;
    QTcpServer m_server;
};
