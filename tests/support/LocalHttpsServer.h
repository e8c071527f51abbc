#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>

// A local HTTPS server for tests: a self-signed certificate for 127.0.0.1
// made with openssl, every request recorded, each answered by a handler.
class LocalHttpsServer : public QTcpServer
{
public:
    struct Request
    {
        QString target;                     // path and query
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray header(const char *name) const { return headers.value(QByteArray(name).toLower()); }
        QString path() const { return target.section(QLatin1Char('?'), 0, 0); }
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool silent = false; // never answer
        qint64 declaredLength = -1; // a Content-Length other than the body's (a cut-off body)
        int splitAt = -1; // the body's first splitAt bytes now, the rest a moment later
    };
    using Handler = std::function<Response(const Request &)>;

    // Makes the certificate in folder and listens on 127.0.0.1.
    bool start(const QString &folder);
    QString baseUrl() const;
    // Closes the connections held open by silent responses.
    void dropSilent();
    QString certificatePath() const { return certPath; }

    Handler handler;
    QList<Request> requests;
    QSslCertificate certificate;
    QSslKey key;

protected:
    void incomingConnection(qintptr handle) override;

private:
    QString certPath;
    QList<QPointer<QSslSocket>> silentSockets;
};
