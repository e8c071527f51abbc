/*
 * Accepts command connections and gives each one its own ExchangeSession, which is fed the
 * socket's bytes and is handed two callbacks, one to write and one to drop the connection.
 */
#include "TcpPrinterEndpoint.h"

#include "AddressPolicy.h"
#include "ExchangeSession.h"
#include "SimulatedPrinter.h"

#include <QTcpSocket>

TcpPrinterEndpoint::TcpPrinterEndpoint(SimulatedPrinter &printer, QObject *parent)
    : QObject(parent), m_printer(printer)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TcpPrinterEndpoint::acceptConnections);
}

bool TcpPrinterEndpoint::listen(const QHostAddress &address, quint16 port)
{
    if (!AddressPolicy::mayListenOn(address))
        return false;
    if (!m_server.listen(address, port))
        return false;
    m_printer.setCommandPort(m_server.serverPort());
    return true;
}

void TcpPrinterEndpoint::acceptConnections()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *session = new ExchangeSession(
            m_printer, [socket](const QByteArray &bytes) { socket->write(bytes); socket->flush(); },
            [socket] { socket->abort(); socket->deleteLater(); }, false, socket);
        connect(socket, &QTcpSocket::readyRead, session, [socket, session] { session->feed(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, session, [socket, session] {
            // Bytes still buffered when the peer closes are fed first, so finishPending runs after
            // everything that arrived.
            session->feed(socket->readAll());
            session->finishPending();
            socket->deleteLater();
        });
    }
}
