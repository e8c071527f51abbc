// Printer operations, print jobs, firmware, Wi-Fi configuration, and the
// print-server queue, material exchange and the rated print's record.

#include "controller/interface/RERuzeririzur.h"

#include "controller/core/LibraryState.h"
#include "controller/core/PrintJobSender.h"
#include "controller/core/PrinterCommands.h"
#include "controller/core/PrintParameterRecord.h"
#include "controller/core/PrintServerQueue.h"
#include "controller/core/SendPrintParameterLog.h"
#include "controller/core/WorkingFolder.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/UploadFailure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>

using namespace reruz;

namespace {

// Decodes with the system's local 8-bit encoding, and turns null into an empty string so that
// callers can validate the value without a separate null check.
QString text(const char *value)
{
    return QString::fromLocal8Bit(value ? value : "");
}

// Same null rule as text(), but the bytes are read as UTF-8. The two are not interchangeable for
// non-ASCII input where the local encoding is something else.
QString utf8(const char *value)
{
    return QString::fromUtf8(value ? value : "");
}

// The filament and device information of the printer, for support.
void writeFilamentInfo(const QString &folder)
{
    // Both fetches finish before the state lock is taken further down, so other users of that lock
    // do not wait for them.
    const QString filament = PrinterCommands::fetchInfo(QStringLiteral("filament"));
    const QString info = PrinterCommands::fetchInfo(QStringLiteral("info"));
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be created
    // ends the report here.
    if (!QDir().mkpath(folder))
        return;
    const QString path = QDir(folder).filePath(QStringLiteral("filamentInfo.txt"));
    // The file is opened for appending below, so the old one is removed first; otherwise each
    // report would pile up behind the previous one.
    QFile::remove(path);
    QString lastFilamentLine;
    {
        // Copies the shared line inside its own scope, which releases the lock before the text is
        // built and the file written.
        QMutexLocker locker(&g_printerStateLock);
        lastFilamentLine = g_replyParserState.filamentReplyLine;
    }
    // With a stored line A, filament text B and info text C, the body is a line break, A, a blank
    // line, B and then C on the next line. The leading break puts A on the line below the
    // timestamp.
    const QString body = QLatin1Char('\n') + lastFilamentLine + QStringLiteral("\n\n") + filament
                         + QLatin1Char('\n') + info;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    // The text is written as Latin-1, so characters outside that set do not survive in the report.
    file.write((QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                + QStringLiteral(" Log : ") + body + QLatin1Char('\n'))
                   .toLatin1());
}

} // namespace

extern "C" {

int autolevel_on_Mini() { return PrinterCommands::config(QStringLiteral("autolevel:on")); }
int autolevel_off_Mini() { return PrinterCommands::config(QStringLiteral("autolevel:off")); }
int buzzer_on_Mini() { return PrinterCommands::config(QStringLiteral("buzzer:on")); }
int buzzer_off_Mini() { return PrinterCommands::config(QStringLiteral("buzzer:off")); }
int restoredefault_Mini() { return PrinterCommands::config(QStringLiteral("restoredefault:on")); }
int print_pause_Mini() { return PrinterCommands::config(QStringLiteral("print:[pause]")); }
int print_resume_Mini() { return PrinterCommands::config(QStringLiteral("print:[resume]")); }
int print_cancel_Mini() { return PrinterCommands::config(QStringLiteral("print:[cancel]")); }
int print_complete_Mini() { return PrinterCommands::config(QStringLiteral("print:[complete]")); }

int zOffset_set_Mini(int value)
{
    // The square brackets are part of the command: a value of -5 is sent as zoffset:set:[-5].
    return PrinterCommands::config(QStringLiteral("zoffset:set:[%1]").arg(value));
}

int zOffset_up_Mini() { return PrinterCommands::action(QStringLiteral("zoffset:up")); }
int zOffset_down_Mini() { return PrinterCommands::action(QStringLiteral("zoffset:down")); }
int calibrate_start_Mini() { return PrinterCommands::action(QStringLiteral("calibratejr:new")); }
int calibrate_continue_Mini() { return PrinterCommands::action(QStringLiteral("calibratejr:detectorok")); }
int calibrate_release_Mini() { return PrinterCommands::action(QStringLiteral("calibratejr:release")); }

// Unlike its neighbours it passes two verbs, and their order matters because each belongs to one
// transport.
int calibrate_cancel_Nano()
{
    // The two transports' firmware name the verb differently.
    return PrinterCommands::action(QStringLiteral("calibratejr:continue"), QStringLiteral("calibratejr:cancel"));
}

int cleanNozzle_start_Mini() { return PrinterCommands::action(QStringLiteral("cleannozzle:new")); }
int cleanNozzle_cancel_Mini() { return PrinterCommands::action(QStringLiteral("cleannozzle:cancel")); }
int loadFilament_start_Mini() { return PrinterCommands::action(QStringLiteral("load:new")); }
int loadFilament_retry_Mini() { return PrinterCommands::action(QStringLiteral("load:retry")); }
int loadFilament_cancel_Mini() { return PrinterCommands::action(QStringLiteral("load:cancel")); }
int unloadFilament_start_Mini() { return PrinterCommands::action(QStringLiteral("unload:new")); }
// The printer has no retry verb for unloading: a retry starts it again.
int unloadFilament_retry_Mini() { return PrinterCommands::action(QStringLiteral("unload:new")); }
int unloadFilament_cancel_Mini() { return PrinterCommands::action(QStringLiteral("unload:cancel")); }
int home_Mini() { return PrinterCommands::action(QStringLiteral("home")); }

// The three values are pasted into JSON text without escaping, so they must pass isValidJog first;
// a rejected value returns -1 and nothing is sent. If accepted, axis x, direction + and length 10
// give jog:{"axis":"x","dir":"+","len":"10"}.
int jog_Mini(const char *axis, const char *direction, const char *length)
{
    const QString a = text(axis), d = text(direction), l = text(length);
    if (!PrinterCommands::isValidJog(a, d, l))
        return -1;
    return PrinterCommands::action(QStringLiteral("jog:{\"axis\":\"%1\",\"dir\":\"%2\",\"len\":\"%3\"}").arg(a, d, l));
}

int setWebCamOnOff(int mode) { return PrinterCommands::setWebcam(mode); }
int engrave_placeobject() { return PrinterCommands::placeEngraving(); }
int capturePrintingModel(const char *file) { return PrinterCommands::fetchPrintingModel(text(file)); }

int writeForFWLog(const char *folder)
{
    writeFilamentInfo(text(folder));
    return 0;
}

// The path is read in the local encoding, whereas PrintServerUpload expects UTF-8.
int printFile(const char *path, int *progress, PrintJobParameters parameters)
{
    return PrintJobSender::send(text(path), progress, parameters);
}

int PrintServerUpload(const char *path, int previewSize, const char *fileTime, const char *accountId,
                      const char *password, int *progress, PrintJobParameters)
{
    return PrintServerQueue::upload(utf8(path), previewSize, utf8(fileTime), utf8(accountId), utf8(password),
                                    progress);
}

// Ask on the thread that made the upload, before it starts another one. The cast lets the enum
// value cross the C interface as a plain int.
int lastUploadFailure()
{
    return int(UploadFailureRecord::last());
}

int PrintServerPause() { return PrintServerQueue::runVerb(QStringLiteral("PrintServerPause")); }
int PrintServerResume() { return PrintServerQueue::runVerb(QStringLiteral("PrintServerResume")); }
// The verb sent differs from the exported name, so renaming one must not change the other.
int ClearPrintQueue() { return PrintServerQueue::runVerb(QStringLiteral("EmptyPrintQueue")); }

// The colon belongs to the verb string and the job object follows it directly. The same pattern
// serves the other calls that take a job id.
int PriorityTop(int jobId)
{
    return PrintServerQueue::runVerb(QStringLiteral("PriorityTOP:") + PrintServerQueue::jobIdObject(jobId));
}

int PriorityUp(int jobId)
{
    return PrintServerQueue::runVerb(QStringLiteral("PriorityUP:") + PrintServerQueue::jobIdObject(jobId));
}

int PriorityDown(int jobId)
{
    return PrintServerQueue::runVerb(QStringLiteral("PriorityDOWN:") + PrintServerQueue::jobIdObject(jobId));
}

// Pausing, resuming and deleting a single job send the account and password along with the id,
// while the priority calls send the id alone.
int QueueJobPause(int jobId, const char *accountId, const char *password)
{
    return PrintServerQueue::runVerb(QStringLiteral("QueueJobPause:")
                                     + PrintServerQueue::jobAccessObject(jobId, utf8(accountId), utf8(password)));
}

int QueueJobResume(int jobId, const char *accountId, const char *password)
{
    return PrintServerQueue::runVerb(QStringLiteral("QueueJobResume:")
                                     + PrintServerQueue::jobAccessObject(jobId, utf8(accountId), utf8(password)));
}

int QueueJobDelete(int jobId, const char *accountId, const char *password)
{
    return PrintServerQueue::runVerb(QStringLiteral("Delete:")
                                     + PrintServerQueue::jobAccessObject(jobId, utf8(accountId), utf8(password)));
}

int CheckPrintServerStatus(int first, int second, const char *status)
{
    return PrintServerQueue::checkStatus(first, second, utf8(status));
}

int getFufureFilament(const char *name)
{
    return PrintServerQueue::queryMaterial(utf8(name));
}

int setFufureFilament(const char *path)
{
    return PrintServerQueue::sendMaterial(utf8(path));
}

int upgradeFW(const char *imagePath, int *progress)
{
    return PrinterCommands::upgradeFirmware(text(imagePath), progress);
}

int SendPrinterName(const char *name)
{
    return PrinterCommands::setPrinterName(text(name));
}

int setDHCPEnabled(bool on)
{
    return PrinterCommands::networkConfig(on ? QStringLiteral("DHCPopen") : QStringLiteral("DHCPclose"));
}

// The address is appended to the command as it stands, so it has to pass the value check first.
// Null arrives at that check as an empty string.
int setStaticIP(const char *address)
{
    const QString value = text(address);
    if (!CommandLine::isSafeValue(value))
        return -1;
    return PrinterCommands::networkConfig(QStringLiteral("staticIP:") + value);
}

int switchToAPMode()
{
    return PrinterCommands::networkConfig(QStringLiteral("switchAP"));
}

// Sends the same switchAP text as switchToAPMode, but through configAcked instead of
// networkConfig.
int switchToAPModePro()
{
    return PrinterCommands::configAcked(QStringLiteral("switchAP"));
}

// The fields are separated by commas and read by position, so both values are checked before
// anything is sent. An ssid of a and a key of b give switchSTA,DHCPopen,a,b. Both go into one
// arg() call, which fills the places together; with chained calls, a %2 inside the ssid would be
// replaced by the key.
int switchToSTAMode(const char *ssid, const char *key)
{
    const QStringList values {text(ssid), text(key)};
    for (const QString &value : values)
        if (!CommandLine::isSafeValue(value))
            return -1;
    return PrinterCommands::networkConfig(QStringLiteral("switchSTA,DHCPopen,%1,%2").arg(values[0], values[1]));
}

// The fixed-address form switches DHCP off and adds three fields after the key, in the order
// address, mask, gateway. One refused value among the five stops the whole command with -1.
int switchToSTAModeByStaticIP(const char *ssid, const char *key, const char *address, const char *mask,
                              const char *gateway)
{
    const QStringList values {text(ssid), text(key), text(address), text(mask), text(gateway)};
    for (const QString &value : values)
        if (!CommandLine::isSafeValue(value))
            return -1;
    return PrinterCommands::networkConfig(QStringLiteral("switchSTA,DHCPclose,%1,%2,%3,%4,%5")
                                              .arg(values[0], values[1], values[2], values[3], values[4]));
}

int startWirelessConnection(const char *ssid, const char *key, int mode)
{
    // The address of the old network is stale whatever the join brings.
    {
        // The inner scope drops the lock before joinNetwork runs. Clearing comes ahead of the name
        // check, so a call refused for an empty name has already forgotten the address.
        QMutexLocker locker(&g_printerStateLock);
        g_DEZAdiderarInfo.PrinterIP.clear();
    }
    const QString name = text(ssid);
    if (name.isEmpty())
        return -1;
    // Only the network name is required; a null or empty key is passed on as an empty string.
    return PrinterCommands::joinNetwork(name, text(key), mode);
}

int stopWirelessConnection()
{
    return PrinterCommands::disconnectAp();
}

void sendPrintLog(const char *path)
{
    // The consent check must stay ahead of the save: without consent the call returns before a log
    // object is created or the path is used.
    if (!PrintParameterRecord::consentGiven())
        return;
    SendPrintParameterLog().saveHistory(utf8(path));
}

} // extern "C"
