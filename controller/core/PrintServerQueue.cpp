/*
 * Carries out single exchanges with the selected printer, over Wi-Fi or USB serial, and builds the
 * small JSON texts and the busy-or-ready answer that belong to its job queue. Each exchange copies
 * the selection, picks the transport by its connection type and answers 0 or -1.
 * g_printerStateLock is held only to copy the selection, reset the percentage or parse a reply,
 * not while the transport talks to the printer.
 */
#include "controller/core/PrintServerQueue.h"

#include "controller/core/LibraryState.h"
#include "controller/core/PrinterCommands.h"
#include "controller/log/LibraryLog.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/UploadFailure.h"
#include "controller/transport/VEKserial.h"
#include "controller/transport/VEKwifi.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

namespace reruz {

namespace {


void resetTransmitPercentage()
{
    QMutexLocker locker(&g_printerStateLock);
    g_DEZAdiderarInfo.transmitPercentage = 0;
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

int PrintServerQueue::runVerb(const QString &verb)
{
    const DiscoveredPrinter printer = PrinterCommands::selected();
    if (printer.connectionType == kNetworkConnection) {
        // Cleared before the transport starts, so a figure left by an earlier transfer does not
        // show up during this action.
        resetTransmitPercentage();
        VEKwifi wifi;
        return wifi.runAction(printer.ipv4, printer.portName, verb) == 0 ? 0 : -1;
    }
    if (printer.connectionType == kSerialConnection) {
        VEKserial serial;
        return serial.runAction(printer.portName, verb) == 0 ? 0 : -1;
    }
    return -1;
}

QString PrintServerQueue::jobIdObject(int jobId)
{
    return compact(QJsonObject {{QStringLiteral("jobId"), jobId}});
}

QString PrintServerQueue::jobAccessObject(int jobId, const QString &accountId, const QString &password)
{
    // QJsonObject keeps its keys sorted, capitals first, so job 7 with "a" and "b" becomes
    // {"ID":"a","PW":"b","jobId":7}. The password stands in the result as plain text.
    return compact(QJsonObject {{QStringLiteral("ID"), accountId},
                                {QStringLiteral("PW"), password},
                                {QStringLiteral("jobId"), jobId}});
}

// The two numbers outrank the text: 1, 2, "9511" gives 1, while 1, 0, "9511" and 0, 2, "9511" both
// give -1. Without that match a status other than "9511", an empty one included, counts as busy.
int PrintServerQueue::checkStatus(int first, int second, const QString &status)
{
    if (first == 1 && second > 0)
        return 1;
    return status == QLatin1String("9511") ? -1 : 1;
}

int PrintServerQueue::upload(const QString &path, qint32 previewSize, const QString &fileTime,
                             const QString &accountId, const QString &password, int *progress)
{
    // Until the transfer runs and says otherwise, nothing went.
    UploadFailureRecord::set(UploadFailure::NotSent);
    // Leaves NotSent as the recorded reason, whereas an unusable connection type records
    // Unreachable at the end; the -1 alone does not tell the two apart.
    if (!QFileInfo::exists(path))
        return -1;
    const DiscoveredPrinter printer = PrinterCommands::selected();
    if (printer.connectionType == kSerialConnection) {
        resetTransmitPercentage();
        VEKserial serial;
        if (serial.sendPrintServerFile(printer.portName, path, previewSize, fileTime, accountId, password, progress,
                                       &g_DEZAdiderarInfo.isConnected)
            != 0) {
            LibraryLog::writeLog(QStringLiteral("Send File fail!"));
            return -1;
        }
        return 0;
    }
    if (printer.connectionType == kNetworkConnection) {
        LibraryLog::writeLog(QStringLiteral("Begin send file via Wi-Fi"));
        resetTransmitPercentage();
        VEKwifi wifi;
        return wifi.sendPrintServerFile(printer.ipv4, printer.portName, path, previewSize, fileTime, accountId,
                                        password, progress, &g_DEZAdiderarInfo.isConnected)
                       == 0
                   ? 0
                   : -1;
    }
    UploadFailureRecord::set(UploadFailure::Unreachable);
    return -1;
}

int PrintServerQueue::sendMaterial(const QString &path)
{
    // A missing file would go as an empty one.
    if (!QFileInfo(path).isFile())
        return -1;
    const DiscoveredPrinter printer = PrinterCommands::selected();
    if (printer.connectionType == kSerialConnection)
        return VEKserial().sendMaterialFile(printer.portName, path) == 0 ? 0 : -1;
    if (printer.connectionType == kNetworkConnection)
        return VEKwifi().sendMaterialFile(printer.ipv4, printer.portName, path) == 0 ? 0 : -1;
    return -1;
}

int PrintServerQueue::queryMaterial(const QString &name)
{
    if (!CommandLine::isSafeValue(name))
        return -1;
    const DiscoveredPrinter printer = PrinterCommands::selected();
    QByteArray reply;
    if (printer.connectionType == kSerialConnection)
        reply = VEKserial().queryMaterial(printer.portName, name);
    else if (printer.connectionType == kNetworkConnection)
        reply = VEKwifi().queryMaterial(printer.ipv4, printer.portName, name);
    else
        return -1;
    // The exchange is over by now, so the lock covers the parsing alone. An empty reply is parsed
    // as well and still gives 0.
    QMutexLocker locker(&g_printerStateLock);
    V3Parse(QStringList {QString::fromUtf8(reply)});
    return 0;
}

} // namespace reruz
