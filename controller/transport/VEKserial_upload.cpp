// Block uploads over USB serial.

#include "controller/transport/VEKserial.h"

#include "controller/log/LibraryLog.h"
#include "controller/transport/BlockTransfer.h"
#include "controller/transport/TransferAbort.h"
#include "controller/transport/UploadOutputs.h"

#include <QElapsedTimer>
#include <algorithm>

using namespace reruz;

namespace {

// Also the reply limit for print-server jobs and material files, not for print files alone.
constexpr int kPrintFileWaitMs = 600;
// Five times the print-file limit; it covers the announce as well as each block of a firmware
// upload.
constexpr int kFirmwareWaitMs = 3000;

int runWithOutputs(const UploadPlan &plan, const UploadLink &link, const UploadEnding &ending, int *progress,
                   bool *isConnected)
{
    // The lambdas hold the caller's raw pointers, so both targets must stay valid until the upload
    // has returned.
    return BlockTransfer::run(
        plan, link, ending, [progress](int percent) { storeProgress(progress, percent); },
        [isConnected] { clearConnectionFlag(isConnected); });
}

} // namespace

// Every callback captures this, so the link must not outlive the object; portName is copied into
// the open step.
UploadLink VEKserial::uploadLink(const QString &portName, int waitMs)
{
    UploadLink link;
    link.open = [this, portName] {
        setupPort(portName);
        return openPort();
    };
    link.writeAndFlush = [this](const QByteArray &bytes) { writeAndFlush(bytes); };
    link.waitAnnounce = [this, waitMs] { return serialWait(waitMs); };
    // The resend flag is ignored: over serial a first block and a repeated one are judged by the
    // same wait.
    link.waitBlock = [this, waitMs](bool) { return serialWait(waitMs); };
    link.holdsAfterFinish = [this](int ms) { return portHolds(ms); };
    link.close = [this] { port.close(); };
    return link;
}

// Pairs the reply code with how the wait ended, because -1 alone cannot tell an "E0" answer from
// silence, a cancel or a lost port.
WaitResult VEKserial::serialWait(int waitMs)
{
    WaitResult::End end = WaitResult::End::Answer;
    const int code = CheckReceiveValue(waitMs, &end);
    return WaitResult(code, end);
}

// Waits in steps of at most kAbortStepMs, so a cancel or a vanished port is noticed before the
// full time is up. Both are checked ahead of the clock, so even a wait of 0 ms reports a missing
// port as false. Bytes that arrive meanwhile are read and dropped.
bool VEKserial::portHolds(int ms)
{
    QElapsedTimer watch;
    watch.start();
    for (;;) {
        if (portGone())
            return false;
        if (takeAbort(g_serialAbort))
            return false;
        const qint64 left = ms - watch.elapsed();
        if (left <= 0)
            return true;
        if (port.waitForReadyRead(int(std::min<qint64>(left, kAbortStepMs))))
            port.readAll();
    }
}

int VEKserial::send_File_to_Print(const QString &portName, const QString &path, int *progress, bool *isConnected)
{
    // Clears a cancel left over from an earlier operation, which would otherwise end this upload
    // at its first wait.
    g_serialAbort.store(false);
    const UploadPlan plan = UploadPlan::printFile(path, UploadPlan::Link::Serial);
    return runWithOutputs(plan, uploadLink(portName, kPrintFileWaitMs), UploadEnding::watched(500), progress,
                          isConnected);
}

int VEKserial::sendFirmware(const QString &portName, const QString &path, int *progress, bool *isConnected)
{
    g_serialAbort.store(false);
    const UploadPlan plan = UploadPlan::firmware(path, UploadPlan::Link::Serial);
    UploadLink link = uploadLink(portName, kFirmwareWaitMs);
    // Replaces the shared announce wait to add logging; the reply is passed on unchanged, also
    // when it is negative. Capturing plan by reference works because plan is declared before link
    // and lives until the upload returns.
    link.waitAnnounce = [this, &plan] {
        LibraryLog::writeLog(QStringLiteral("sendData=\"%1\"").arg(plan.announce));
        const WaitResult reply = serialWait(kFirmwareWaitMs);
        if (reply.code < 0)
            LibraryLog::writeLog(QStringLiteral("#572 response=\"ignore title return -1\""));
        return reply;
    };
    // Not watched after the finish line: the printer may restart at once with its new firmware.
    UploadEnding ending;
    ending.pauseBeforeFinishMs = 100;
    ending.pauseAfterFinishMs = 500;
    return runWithOutputs(plan, link, ending, progress, isConnected);
}

int VEKserial::sendPrintServerFile(const QString &portName, const QString &path, qint32 previewSize,
                                   const QString &fileTime, const QString &accountId, const QString &password,
                                   int *progress, bool *isConnected)
{
    g_serialAbort.store(false);
    const UploadPlan plan = UploadPlan::printServerJob(
        path, UploadPlan::JobHeader {previewSize, fileTime, accountId, password}, UploadPlan::Link::Serial);
    return runWithOutputs(plan, uploadLink(portName, kPrintFileWaitMs), UploadEnding::watched(500), progress,
                          isConnected);
}

int VEKserial::sendMaterialFile(const QString &portName, const QString &path)
{
    g_serialAbort.store(false);
    // No callbacks are given, as this call has neither a progress value nor a connection flag to
    // update.
    return BlockTransfer::run(UploadPlan::materialFile(path), uploadLink(portName, kPrintFileWaitMs),
                              UploadEnding::watched(500), nullptr, nullptr);
}
