#include "LocalHttpsServer.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTimer>

#include <memory>

bool LocalHttpsServer::start(const QString &folder)
{
    certPath = folder + QStringLiteral("/cert.pem");
    const QString keyPath = folder + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", keyPath, "-out", certPath});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return false;
    certificate = QSslCertificate::fromPath(certPath).value(0);
    QFile keyFile(keyPath);
    if (!keyFile.open(QIODevice::ReadOnly))
        return false;
    key = QSslKey(&keyFile, QSsl::Rsa);
    return !certificate.isNull() && !key.isNull() && listen(QHostAddress::LocalHost);
}

QString LocalHttpsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void LocalHttpsServer::incomingConnection(qintptr handle)
{
    auto *socket = new QSslSocket(this);
    socket->setSocketDescriptor(handle);
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(key);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        buffer->remove(0, end + 4);
        Request request;
        request.target = QString::fromUtf8(lines.first().split(' ').value(1));
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        requests.append(request);
        const Response response = handler ? handler(request) : Response{200, "{}", {}, false};
        if (response.silent) {
            silentSockets.append(socket);
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\nContent-Length: "
                          + QByteArray::number(response.declaredLength >= 0 ? response.declaredLength : response.body.size())
                          + "\r\nConnection: close\r\n";
        for (const auto &header : response.headers)
            head += header.first + ": " + header.second + "\r\n";
        if (response.splitAt >= 0 && response.splitAt < response.body.size()) {
            socket->write(head + "\r\n" + response.body.left(response.splitAt));
            socket->flush();
            const QByteArray rest = response.body.mid(response.splitAt);
            QTimer::singleShot(150, socket, [socket, rest] {
                socket->write(rest);
                socket->disconnectFromHost();
            });
            return;
        }
        socket->write(head + "\r\n" + response.body);
        socket->disconnectFromHost();
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void LocalHttpsServer::dropSilent()
{
    for (const QPointer<QSslSocket> &socket : qAsConst(silentSockets))
        if (socket)
            socket->abort();
    silentSockets.clear();
}
