#pragma once

#include "controller/core/DiscoveredPrinter.h"
#include "controller/transport/BlockTransfer.h"

#include <QDateTime>
#include <QObject>
#include <QSerialPort>
#include <QStringList>
#include <QVector>


// The printer protocol over a USB serial port: the same command lines as
// over TCP, with the serial waits, tokens and one repeat of a command the
// printer did not answer. Built on the stack for one operation.
class VEKserial : public QObject
{
    Q_OBJECT

public:
    explicit VEKserial(QObject *parent = nullptr);
    ~VEKserial() override;

    int replied = 0;   // 1 once a status reply was read and split

    void setupPort(const QString &portName);
    int sendAction(const QString &portName, const QString &verb);
    int sendConfig(const QString &portName, const QString &setting);
    int sendQuery(const QString &portName, const QString &code);
    int sendFetch(const QString &portName, const QString &fileName);

    // 0 "ok", 1 "E35", -1 "E0", silence, abort or the port gone; the reply
    // is gathered over the whole call. "E0" and "E35" count before "ok".
    // end, when given, tells how the wait ended (answer, silence, port gone, cancel).
    int CheckReceiveValue(int waitMs, reruz::WaitResult::End *end = nullptr);
    // Tokens separated by "§"; a reply starting "E0\n" or "E35" fails at once.
    bool waitForToken(const QString &tokens);
    bool waitForAnyReply();

    int runAction(const QString &portName, const QString &verb);
    int runConfig(const QString &portName, const QString &setting);
    int runConfigAcked(const QString &portName, const QString &setting);
    int setWebcam(const QString &portName, int mode);
    int setPrinterName(const QString &portName, const QString &name);
    int joinNetwork(const QString &portName, const QString &ssid, const QString &key, int mode);
    int disconnectAp(const QString &portName);
    QString fetchInfo(const QString &portName, const QString &setting);
    QStringList query(const QString &portName, const QString &code);
    int captureCamera(const QString &portName, const QString &targetPath);
    void cancelWait();

    static QVector<DiscoveredPrinter> listPorts();
    static QDateTime currentTime();

    int send_File_to_Print(const QString &portName, const QString &path, int *progress, bool *isConnected);
    int sendFirmware(const QString &portName, const QString &path, int *progress, bool *isConnected);
    // A job for the printer's print server; the password goes only to the printer, never to the log.
    int sendPrintServerFile(const QString &portName, const QString &path, qint32 previewSize,
                            const QString &fileTime, const QString &accountId, const QString &password,
                            int *progress, bool *isConnected);
    int sendMaterialFile(const QString &portName, const QString &path);
    // Asks for the material data of name; the reply gathered until the port
    // falls silent.
    QByteArray queryMaterial(const QString &portName, const QString &name);

private:
    int sendLine(const QString &portName, const QString &line);
    bool openPort();
    void writeAndFlush(const QByteArray &bytes);
    QByteArray readUntilSilence(int silenceMs, bool stopAtStatusEnd);
    reruz::UploadLink uploadLink(const QString &portName, int waitMs);
    // True when the port still works after ms.
    bool portHolds(int ms);
    bool portGone() const;
    reruz::WaitResult serialWait(int waitMs);
    int sendAndAcknowledge(const QString &portName, const QString &setting);
    // Sends the line again after a failed wait, and waits once more.
    template <typename Wait>
    int repeatOnce(const QString &portName, const QString &line, Wait wait);

    QSerialPort port;
    bool portInfoValid = false;   // the system (or a test) knows the port by that name
};
