#pragma once

#include "controller/core/DiscoveredPrinter.h"
#include "controller/transport/BlockTransfer.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVector>

class QTcpSocket;

// The printer protocol over TCP, one connection per command line, and UDP
// discovery. Built on the stack for one operation and dropped afterwards.
// Results: 0 success, -1 failure, 1 where a wait tells a refusal ("E35") or
// silence apart.
class VEKwifi : public QObject
{
    Q_OBJECT

public:
    explicit VEKwifi(QObject *parent = nullptr);
    ~VEKwifi() override;

    int replied = 0;                   // 1 once a status reply was read and split
    QVector<DiscoveredPrinter> found;  // the last discovery's printers

    void connectPrinter(const QString &address, const QString &port);
    int sendAction(const QString &address, const QString &port, const QString &verb);
    int sendConfig(const QString &address, const QString &port, const QString &setting);
    int sendQuery(const QString &address, const QString &port, const QString &code);

    // Gathers the reply until a line opens with the expected word (0), it
    // holds a refusal "E35" (1), an error "E0" or other text that then falls
    // silent (-1), or the time-out passes without data (1). A refusal or an
    // error counts before the expected word. Abort and a closed socket give -1.
    int waitForReply(const QString &expected);
    // As waitForReply, but everything short of the expected text, abort or
    // a closed socket is 1 (the block goes again).
    int waitForBlockReply(const QString &expected);

    int runAction(const QString &address, const QString &port, const QString &verb);
    int runConfig(const QString &address, const QString &port, const QString &setting);
    int runConfigAcked(const QString &address, const QString &port, const QString &setting);
    int setWebcam(const QString &address, const QString &port, int mode);
    int joinNetwork(const QString &address, const QString &port, const QString &ssid, const QString &key, int mode);
    int disconnectAp(const QString &address, const QString &port);
    QString fetchInfo(const QString &address, const QString &port, const QString &setting);
    QStringList query(const QString &address, const QString &port, const QString &code);
    int captureCamera(const QString &address, const QString &port, const QString &targetPath);
    void cancelWait();

    QVector<DiscoveredPrinter> discover();
    static QString netmaskOf(const QString &address);
    static quint32 ipv4ToNumber(const QString &dotted);
    static QDateTime currentTime();

    int sendFile(const QString &address, const QString &port, const QString &path, int *progress, bool *isConnected);
    int sendFirmware(const QString &address, const QString &port, const QString &path, int *progress,
                     bool *isConnected);
    // A job for the printer's print server; the password goes only to the printer, never to the log.
    int sendPrintServerFile(const QString &address, const QString &port, const QString &path, qint32 previewSize,
                            const QString &fileTime, const QString &accountId, const QString &password,
                            int *progress, bool *isConnected);
    int sendMaterialFile(const QString &address, const QString &port, const QString &path);
    // Asks for the material data of name; the reply gathered until the
    // printer falls silent (three empty waits before anything came).
    QByteArray queryMaterial(const QString &address, const QString &port, const QString &name);

    static bool isJobQueueVerb(const QString &verb);

private:
    int sendLine(const QString &address, const QString &port, const QString &line);
    // end, when given, tells how the wait ended (answer, silence, link gone, cancel).
    int awaitReply(const QString &expected, bool lenient, reruz::WaitResult::End *end = nullptr);
    QByteArray readUntilSilence(int silenceMs, bool stopAtStatusEnd);
    void writeAndFlush(const QByteArray &bytes);
    void closeConnection();
    reruz::UploadLink uploadLink(const QString &address, const QString &port);
    reruz::WaitResult strictWait();
    // True when the connection is still up after ms.
    bool holdsConnection(int ms);
    // Logs the given line once connected, before the announce, and the finish line before it goes.
    static void logAnnounceAndFinish(reruz::UploadLink &link, const QString &announceLine);
    int acknowledged(const QString &address, const QString &port, const QString &setting);

    QTcpSocket *socket;
};
