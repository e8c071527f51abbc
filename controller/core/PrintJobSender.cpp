/*
 * Prepares a print file and transfers it over serial or Wi-Fi. send wraps upload and saves the
 * parameter record once the transfer has succeeded. upload chooses by file extension what to send,
 * keeps whatever it creates in a temporary folder, then copies the selected printer under
 * g_printerStateLock and transfers. The failure reason is kept apart from the -1 result, in
 * UploadFailureRecord, which starts as NotSent.
 */
#include "controller/core/PrintJobSender.h"

#include "controller/core/LibraryState.h"
#include "controller/core/PrintParameterRecord.h"
#include "controller/core/VEKmain.h"
#include "controller/core/WorkingFolder.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/log/LibraryLog.h"
#include "controller/transport/VEKserial.h"
#include "controller/transport/UploadFailure.h"
#include "controller/transport/VEKwifi.h"
#include "platform/ShortPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTextStream>

namespace reruz {

namespace {

// Matched as case-sensitive substrings, so "VozovezA10" also covers any longer name that contains
// it.
const QStringList &decryptedModels()
{
    static const QStringList models {QStringLiteral("VozovezA10"), QStringLiteral("VozovezA10a"),
                                     QStringLiteral("VozovezA10sa"), QStringLiteral("tsF100A0"),
                                     QStringLiteral("tsF10SA0")};
    return models;
}

} // namespace

// readable is written in every case and tells a file that could not be opened from one that names
// no such model; both return false.
bool PrintJobSender::printsDecrypted(const QString &decryptedPath, bool *readable)
{
    QFile file(decryptedPath);
    *readable = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*readable)
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Spaces go first, so that "machine = tsF100A0" is found as "machine=tsF100A0".
        const QString line = in.readLine().remove(QLatin1Char(' '));
        if (!line.contains(QLatin1String("machine=")))
            continue;
        for (const QString &model : decryptedModels())
            if (line.contains(model))
                return true;
        return false;
    }
    return false;
}

int PrintJobSender::send(const QString &path, int *progress, const PrintJobParameters &job)
{
    const int result = upload(path, progress);
    // Gets the user's own path; the prepared copy was deleted when upload returned.
    if (result == 0 && leavesRecord(path, job))
        VEKmain::instance().savePrintParameterLog(job, path);
    return result;
}

bool PrintJobSender::leavesRecord(const QString &path, const PrintJobParameters &job)
{
    static const QStringList engravingFiles {QStringLiteral("engraving.gcode"), QStringLiteral("engravingsc.gcode"),
                                             QStringLiteral("engravings.3cp")};
    // Names are compared exactly, including case. Consent is checked last, so an engraving or 2cp
    // job does not read the settings.
    if (engravingFiles.contains(QFileInfo(path).fileName()) || job.fileName == QLatin1String("2cp"))
        return false;
    return PrintParameterRecord::consentGiven();
}

int PrintJobSender::upload(const QString &path, int *progress)
{
    // Until the transfer runs and says otherwise, nothing went.
    UploadFailureRecord::set(UploadFailure::NotSent);
    const QString workingFolder = voz::platform::shortPath(WorkingFolder::path());
    if (!QFileInfo::exists(path))
        return -1;
    LibraryLog::writeLog(QStringLiteral("Beg pDecrypt"));

    // QTemporaryDir does not create missing parent folders, so the working folder must exist
    // first.
    QDir().mkpath(workingFolder);
    // Deleted with its contents when upload returns. It has to stay in scope through the transfer,
    // because toSend may point into it.
    QTemporaryDir privateFolder(workingFolder + QStringLiteral("/print-XXXXXX"));
    if (!privateFolder.isValid())
        return -1;

    QString toSend = path;
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".3cp"))) {
        // A colour package goes as it is.
    } else if (lower.endsWith(QLatin1String(".gcode"))) {
        // Encrypt a private copy under the same name; the user's file stays plain.
        const QString copy = privateFolder.filePath(QFileInfo(path).fileName());
        // Input and output are the same path, so the copy is encrypted in place. If copying or
        // encrypting fails, the job ends here instead of sending the plain text.
        if (!QFile::copy(path, copy) || VEKcrypt::encryptWithFile(copy, copy, kDefaultPrintFileTag) != 0)
            return -1;
        toSend = copy;
    } else {
        const QString decrypted = privateFolder.filePath(QStringLiteral("0_decrypted.3w"));
        // For other extensions, a file that does not decrypt, or that decrypts but names none of
        // the listed models, is sent as the user gave it. Only a listed model switches toSend to
        // the decrypted copy.
        if (VEKcrypt::decryptWithFile(path, decrypted) == 0) {
            bool readable = false;
            const bool plain = printsDecrypted(decrypted, &readable);
            // Decryption reported success but its output cannot be opened, so the model is unknown
            // and the job stops.
            if (!readable)
                return -1;
            if (plain)
                toSend = decrypted;
        }
    }

    DiscoveredPrinter printer;
    {
        // Works on a copy, so a change of selection during the transfer does not redirect this
        // job, and the lock is not held meanwhile.
        QMutexLocker locker(&g_printerStateLock);
        printer = g_currentPrinter;
    }
    if (printer.connectionType == 0) {
        LibraryLog::writeLog(QStringLiteral("Begin send file via USB"));
        // Called without the lock; the connection state is read afterwards and feeds the log line
        // below.
        VEKmain::instance().gSerialListener(QStringLiteral("a"));
        bool connected = false;
        {
            QMutexLocker locker(&g_printerStateLock);
            g_DEZAdiderarInfo.transmitPercentage = 0;
            connected = g_DEZAdiderarInfo.isConnected;
        }
        LibraryLog::writeLog(QStringLiteral("_portName=%1,pFilePath=%2,isConnected=%3")
                                 .arg(printer.portName, toSend, QString::number(connected ? 1 : 0)));
        VEKserial serial;
        if (serial.send_File_to_Print(printer.portName, toSend, progress, &g_DEZAdiderarInfo.isConnected) != 0) {
            LibraryLog::writeLog(QStringLiteral("Send File fail!"));
            return -1;
        }
        LibraryLog::writeLog(QStringLiteral("pFilePath=%1, decrypted=%2")
                                 .arg(toSend, privateFolder.filePath(QStringLiteral("0_decrypted.3w"))));
        return 0;
    }
    if (printer.connectionType == 1) {
        LibraryLog::writeLog(QStringLiteral("Begin send file via Wi-Fi"));
        {
            QMutexLocker locker(&g_printerStateLock);
            g_DEZAdiderarInfo.transmitPercentage = 0;
        }
        VEKwifi wifi;
        // Every non-zero transfer result becomes -1, the one failure value send returns.
        return wifi.sendFile(printer.ipv4, printer.portName, toSend, progress, &g_DEZAdiderarInfo.isConnected) == 0
                   ? 0
                   : -1;
    }
    // Reached when the connection type is neither 0 nor 1, so no transfer was tried.
    UploadFailureRecord::set(UploadFailure::Unreachable);
    return -1;
}

} // namespace reruz
