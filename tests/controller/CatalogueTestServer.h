#pragma once

#include <QHash>
#include <QStringList>
#include <QTcpServer>

// A small HTTP server on loopback that answers GET requests with fixture
// bodies by path; any other path gets 404. It remembers the request targets.
class CatalogueTestServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit CatalogueTestServer(QObject *parent = nullptr);
    bool start();
    QString baseAddress() const;
    void serve(const QString &path, const QByteArray &body) { m_bodies.insert(path, body); }
    QStringList requests() const { return m_requests; }

private:
    void answer(class QTcpSocket *socket);

    QHash<QString, QByteArray> m_bodies;
    QStringList m_requests;
};
