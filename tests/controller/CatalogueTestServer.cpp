/*
 * Answers one HTTP request per connection from the event loop of the thread that owns the server.
 * Each accepted socket feeds answer(), which gathers bytes until the headers are complete, records
 * the target, replies from the served bodies and closes. A client blocking that thread without
 * running its event loop would get no reply.
 */
#include "CatalogueTestServer.h"

#include <QTcpSocket>

CatalogueTestServer::CatalogueTestServer(QObject *parent) : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool CatalogueTestServer::start()
{
    // Port 0 lets the system pick a free port, so baseAddress() is meaningful only after this
    // succeeds.
    return listen(QHostAddress::LocalHost, 0);
}

QString CatalogueTestServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void CatalogueTestServer::answer(QTcpSocket *socket)
{
    // A request may arrive in pieces, so the bytes so far stay on their own socket.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = line.size() > 1 ? QString::fromLatin1(line.at(1)) : QString();
    m_requests << target;
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    const bool known = m_bodies.contains(path);
    const QByteArray body = known ? m_bodies.value(path) : QByteArray("not here");
    socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                  + QByteArray("Content-Type: application/json\r\nConnection: close\r\nContent-Length: ")
                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}
