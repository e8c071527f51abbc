/*
 * Carries out printer operations over a single TCP socket: command lines, status and info queries,
 * camera pictures and block uploads. An operation connects afresh, writes its line and gathers the
 * reply in a blocking loop. Uploads reuse the same connect, write and wait methods, handed to
 * BlockTransfer as callbacks in an UploadLink. Cancelling works through the shared flag
 * g_wifiAbort: cancelWait sets it, and the loops that poll it stop and report failure. Several
 * operations clear the flag before they start, so that an old cancel does not end them.
 */
#include "controller/transport/VEKwifi.h"

#include "controller/log/LibraryLog.h"
#include "controller/protocol/StatusFileHook.h"
#include "controller/transport/BlockTransfer.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/ReplyText.h"
#include "controller/transport/TimingProfile.h"
#include "controller/transport/TransferAbort.h"
#include "controller/transport/UploadOutputs.h"
#include "platform/TcpConnect.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <memory>

using namespace reruz;

namespace {

constexpr int kConnectWaitMs = 30000;
// The longest a printer takes over one reply, a slow one writing a large
// upload block included; an upload block unanswered this long means the
// printer stalled, and the upload ends.
constexpr int kReplyWaitMs = 30000;
// Once a reply has begun, this much silence ends it.
constexpr int kReplySettleMs = 1000;
// Raw values: readUntilSilence and the loops that use these apply TimingProfile::ms themselves, so
// a caller must not scale them first.
constexpr int kActionSilenceMs = 1700;
constexpr int kInfoSilenceMs = 600;
constexpr int kNetworkQuerySilenceMs = 1000;
constexpr int kNetworkCameraSilenceMs = 2000;

void logLine(const QString &text)
{
    LibraryLog::writeLog(text);
}

} // namespace

// The socket is a child of this object, so Qt deletes it and the destructor has nothing to
// release.
VEKwifi::VEKwifi(QObject *parent) : QObject(parent), socket(new QTcpSocket(this)) {}

VEKwifi::~VEKwifi() = default;

QDateTime VEKwifi::currentTime()
{
    return LibraryLog::currentTime();
}

bool VEKwifi::isJobQueueVerb(const QString &verb)
{
    return CommandLine::isJobQueueVerb(verb);
}

// Returns nothing; callers read the outcome from socket->state(). Aborting first drops any earlier
// connection together with its unread bytes, so an old reply cannot be taken for the answer to the
// next command.
void VEKwifi::connectPrinter(const QString &address, const QString &port)
{
    socket->abort();
    // Text that is not a number, or one above 65535, turns into port 0.
    const quint16 portNumber = quint16(port.toUShort());
    const int limit = TimingProfile::ms(kConnectWaitMs);
    // Host names need Qt's lookup, so they take the plain connect, which a cancel cannot cut
    // short.
    if (!voz::platform::isNumericAddress(address)) {
        socket->connectToHost(address, portNumber, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        socket->waitForConnected(limit);
        return;
    }
    // Qt's connect wait cannot be left early, so a printer that leaves the
    // connect unanswered would hold CANCEL for the whole wait. The connect is
    // made here instead, and a cancel request ends it. The request is looked
    // at only once a step has passed unanswered, so one left over from
    // earlier never stops a printer that answers; and it is left for the
    // exchange's reply wait to take, so a status poll connecting at the same
    // moment cannot swallow the user's CANCEL.
    const qintptr connected = voz::platform::connectTcp(address, portNumber, limit, kAbortStepMs,
                                                        [] { return g_wifiAbort.load(); });
    // A negative value means no connection was made. Once the socket adopts the descriptor it also
    // closes it; if it refuses, the descriptor still belongs to this method and would leak unless
    // closed here.
    if (connected >= 0 && !socket->setSocketDescriptor(connected, QAbstractSocket::ConnectedState))
        voz::platform::closeSocket(connected);
}

void VEKwifi::writeAndFlush(const QByteArray &bytes)
{
    // Nothing goes to a printer the connect did not reach.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // write only queues the bytes in Qt's buffer; the loop below pushes them out. Its limit
    // applies to each wait rather than to the whole transfer, so a large block may take longer as
    // long as some bytes keep moving.
    socket->write(bytes);
    socket->flush();
    // Blocking use: push the bytes out before the caller waits or closes.
    while (socket->bytesToWrite() > 0 && socket->state() == QAbstractSocket::ConnectedState)
        if (!socket->waitForBytesWritten(TimingProfile::ms(kReplyWaitMs)))
            break;
}

// Ends the connection in order, so that queued bytes still go out, then aborts to drop whatever is
// left. It does no harm on a socket that never connected, which lets failure paths call it too.
void VEKwifi::closeConnection()
{
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->disconnectFromHost();
        // disconnectFromHost may finish at once, and Qt does not allow waitForDisconnected on an
        // unconnected socket.
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(TimingProfile::ms(kReplySettleMs));
    }
    socket->abort();
}

// On 0 the connection stays open for the reply and the caller has to close it; on -1 the socket is
// already aborted. The 0 means connected and written out as far as possible, not that the printer
// accepted the line.
int VEKwifi::sendLine(const QString &address, const QString &port, const QString &line)
{
    connectPrinter(address, port);
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        return -1;
    }
    logLine(QStringLiteral("Command: ") + line);
    writeAndFlush(CommandLine::bytes(line));
    return 0;
}

int VEKwifi::sendAction(const QString &address, const QString &port, const QString &verb)
{
    return sendLine(address, port, CommandLine::action(verb));
}

int VEKwifi::sendConfig(const QString &address, const QString &port, const QString &setting)
{
    return sendLine(address, port, CommandLine::config(setting));
}

int VEKwifi::sendQuery(const QString &address, const QString &port, const QString &code)
{
    return sendLine(address, port, CommandLine::query(code));
}

int VEKwifi::waitForReply(const QString &expected)
{
    return awaitReply(expected, false);
}

int VEKwifi::waitForBlockReply(const QString &expected)
{
    return awaitReply(expected, true);
}

// Gathers bytes and judges the whole buffer again after each arrival, so an answer split over two
// packets can still be recognised. The lenient flag changes only what an error or unknown text
// yields: "E0" gives -1 in strict mode and 1 in lenient mode, both with End::Answer.
int VEKwifi::awaitReply(const QString &expected, bool lenient, WaitResult::End *end)
{
    const QByteArray token = expected.toUtf8();
    auto ended = [end](WaitResult::End how, int code) {
        if (end)
            *end = how;
        return code;
    };
    QByteArray buffer;
    QElapsedTimer total;
    total.start();
    QElapsedTimer sinceData;
    // What a reply that is neither the token nor a refusal means.
    auto otherText = [&] {
        if (lenient)
            return ended(WaitResult::End::Answer, 1);
        // Drops a cancel that came in while this reply was failing, so that it does not end the
        // next wait.
        g_wifiAbort.store(false);
        return ended(WaitResult::End::Answer, -1);
    };
    for (;;) {
        // Looked at before any data, so a cancel wins over a reply that has already arrived.
        if (takeAbort(g_wifiAbort))
            return ended(WaitResult::End::Cancelled, -1);
        if (!socket->isValid() || !socket->isOpen())
            return ended(WaitResult::End::LinkGone, -1);
        // The wait is only 1 ms long, so the cancel flag and both time limits are checked again
        // almost at once.
        if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(1)) {
            // The second look at bytesAvailable matters: a printer may answer and close together,
            // and those last bytes must be read first. Text gathered earlier without a verdict
            // does not count, so a close gives -1 even in lenient mode.
            if (socket->state() != QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
                return ended(WaitResult::End::LinkGone, -1);
            // sinceData is started by the first bytes, so the test for an empty buffer has to come
            // before its elapsed time is read.
            if (!buffer.isEmpty() && sinceData.elapsed() >= TimingProfile::ms(kReplySettleMs))
                return otherText();
            // Code 1 here means that nothing came at all, the same number as a refusal;
            // End::Silence is what tells them apart.
            if (total.elapsed() >= TimingProfile::ms(kReplyWaitMs)) {
                if (!buffer.isEmpty())
                    return otherText();
                return ended(WaitResult::End::Silence, 1);
            }
            continue;
        }
        buffer += socket->readAll();
        sinceData.start();
        // The order of the checks is the rule: error, then refusal, then success. A reply holding
        // both an "ok" line and "E35" therefore never counts as accepted.
        const CommandLine::ReplyVerdict verdict = CommandLine::judgeReply(buffer, {token});
        if (verdict == CommandLine::ReplyVerdict::Error)
            return otherText();
        // Over the network an "E35" anywhere in the reply is a refusal.
        if (verdict == CommandLine::ReplyVerdict::Refused || buffer.contains("E35"))
            return ended(WaitResult::End::Answer, 1);
        if (verdict == CommandLine::ReplyVerdict::Accepted)
            return ended(WaitResult::End::Answer, 0);
    }
}

// The limit applies to each gap between arrivals, not to the total, so a printer that keeps
// talking extends the read. A closed connection ends it as well, and the result is empty if
// nothing came.
QByteArray VEKwifi::readUntilSilence(int silenceMs, bool stopAtStatusEnd)
{
    QByteArray buffer;
    while (socket->bytesAvailable() > 0 || socket->waitForReadyRead(TimingProfile::ms(silenceMs))) {
        buffer += socket->readAll();
        if (stopAtStatusEnd && QString::fromUtf8(buffer).trimmed().endsWith(QLatin1Char('$')))
            break;
    }
    return buffer;
}

int VEKwifi::runAction(const QString &address, const QString &port, const QString &verb)
{
    // Job queue verbs need an explicit "ok". Other verbs are read until the printer falls silent
    // and fail only on a refusal line, so they succeed without an "ok".
    if (CommandLine::isJobQueueVerb(verb)) {
        if (sendAction(address, port, verb) != 0)
            return -1;
        const int reply = waitForReply(QStringLiteral("ok"));
        closeConnection();
        return reply == 0 ? 0 : -1;
    }
    if (sendAction(address, port, verb) != 0) {
        closeConnection();
        return -1;
    }
    // The printer reports a procedure's progress; a refusal or error among
    // what it says means the action did not start.
    const QByteArray reply = readUntilSilence(kActionSilenceMs, false);
    closeConnection();
    return CommandLine::hasRefusalLine(reply) ? -1 : 0;
}

// The reply is not read: 0 says that the line was sent, not that the printer took the setting.
// acknowledged is the variant that waits for "ok".
int VEKwifi::runConfig(const QString &address, const QString &port, const QString &setting)
{
    const int sent = sendConfig(address, port, setting);
    closeConnection();
    return sent == 0 ? 0 : -1;
}

// Folds a refusal and a time-out, both 1 from waitForReply, into -1, so callers see just 0 or -1.
// The connection is closed on every path.
int VEKwifi::acknowledged(const QString &address, const QString &port, const QString &setting)
{
    int result = -1;
    if (sendConfig(address, port, setting) == 0)
        result = waitForReply(QStringLiteral("ok")) == 0 ? 0 : -1;
    closeConnection();
    return result;
}

int VEKwifi::runConfigAcked(const QString &address, const QString &port, const QString &setting)
{
    return acknowledged(address, port, setting);
}

int VEKwifi::setWebcam(const QString &address, const QString &port, int mode)
{
    // Mode 0 switches on and 1 switches off: 0 sends webcam[on], 1 sends webcam[off], and any
    // other value sends webcam[] with nothing between the brackets.
    const QString state = mode == 0 ? QStringLiteral("on") : mode == 1 ? QStringLiteral("off") : QString();
    return acknowledged(address, port, QStringLiteral("webcam[") + state + QLatin1Char(']'));
}

int VEKwifi::joinNetwork(const QString &address, const QString &port, const QString &ssid, const QString &key,
                         int mode)
{
    // Checked before connecting, because both values go unescaped into a line whose fields are
    // divided by commas and brackets.
    if (!CommandLine::isSafeValue(ssid) || !CommandLine::isSafeValue(key))
        return -1;
    // The form of arg with several strings fills all places in one pass, so a network name
    // containing "%2" is not itself expanded. Chained arg calls would lose that.
    return acknowledged(address, port,
                        QStringLiteral("ssid:[%1,%2,%3]").arg(ssid, key, QString::number(mode)));
}

int VEKwifi::disconnectAp(const QString &address, const QString &port)
{
    return acknowledged(address, port, QStringLiteral("disconnectap"));
}

QString VEKwifi::fetchInfo(const QString &address, const QString &port, const QString &setting)
{
    if (sendConfig(address, port, setting) != 0) {
        closeConnection();
        return QString();
    }
    // Kept across the passes, so a match may be pieced together from several arrivals. A connected
    // but silent printer is given five waits of 600 ms, 3 seconds before scaling, and a cancel is
    // noticed between passes.
    QByteArray buffer;
    for (int pass = 0; pass < 5; ++pass) {
        if (takeAbort(g_wifiAbort))
            return QString();
        QString result;
        while (result.isEmpty()
               && (socket->bytesAvailable() > 0 || socket->waitForReadyRead(TimingProfile::ms(kInfoSilenceMs)))) {
            buffer += socket->readAll();
            const QString match = ReplyText::infoOrFilament(buffer);
            if (!match.isEmpty())
                result = match;
        }
        if (!result.isEmpty())
            return result;
        if (socket->state() != QAbstractSocket::ConnectedState)
            break;
    }
    return QString();
}

QStringList VEKwifi::query(const QString &address, const QString &port, const QString &code)
{
    if (sendQuery(address, port, code) != 0) {
        // Resets the mark of an earlier successful query on the same object.
        replied = 0;
        return {};
    }
    const bool rawBytes = code.contains(QLatin1String("g:"));
    QStringList lines;
    QByteArray buffer;
    QString text;
    while (socket->bytesAvailable() > 0 || socket->waitForReadyRead(TimingProfile::ms(kNetworkQuerySilenceMs))) {
        buffer += socket->readAll();
        if (rawBytes) {
            // Each arrival adds a line holding everything received so far: bytes 01 02 followed by
            // 03 give "g:0102" and then "g:010203", so the last line is the complete one. Hex text
            // never ends in '$', so raw replies end by silence.
            text = QStringLiteral("g:") + QString::fromLatin1(buffer.toHex());
            lines << text;
        } else {
            text = QString::fromUtf8(buffer);
            logLine(QStringLiteral("receive: ") + text);
        }
        if (text.trimmed().endsWith(QLatin1Char('$')))
            break;
    }
    if (!rawBytes) {
        // Runs before the split because the hook is given the text by pointer and may change it.
        StatusFileHook::apply(&text);
        lines << ReplyText::statusLines(text);
    }
    replied = 1;
    closeConnection();
    return lines;
}

int VEKwifi::captureCamera(const QString &address, const QString &port, const QString &targetPath)
{
    // A cancel left from earlier would end the connect below if the printer does not answer it
    // within the first step.
    g_wifiAbort.store(false);
    logLine(QStringLiteral("Command: ") + CommandLine::cameraFetch());
    connectPrinter(address, port);
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        return -1;
    }
    writeAndFlush(CommandLine::bytes(CommandLine::cameraFetch()));
    const QByteArray picture = readUntilSilence(kNetworkCameraSilenceMs, false);
    closeConnection();
    logLine(QStringLiteral("receive: ") + QString::fromUtf8(picture));
    return ReplyText::storeCameraPicture(picture, targetPath);
}

// Only sets the flag; the operation stops when its own loop next looks. The flag is shared, so the
// request also reaches an operation running in another VEKwifi object.
void VEKwifi::cancelWait()
{
    g_wifiAbort.store(true);
}

UploadLink VEKwifi::uploadLink(const QString &address, const QString &port)
{
    UploadLink link;
    link.open = [this, address, port] {
        connectPrinter(address, port);
        // A failed connect is not reported here. writeAndFlush then sends nothing, and the
        // announce wait returns LinkGone, or Cancelled if the connect was ended by a cancel, since
        // that flag is still set.
        return true;
    };
    link.writeAndFlush = [this](const QByteArray &bytes) { writeAndFlush(bytes); };
    link.waitAnnounce = [this] { return strictWait(); };
    // A block's first answer may be anything short of "ok"; a resend must be
    // answered "ok" or "E35".
    link.waitBlock = [this](bool resend) {
        WaitResult::End end = WaitResult::End::Answer;
        // A first send is lenient, so "E0" gives 1 and the block can go again; on a resend the
        // same text gives -1.
        const int code = awaitReply(QStringLiteral("ok"), !resend, &end);
        return WaitResult(code, end);
    };
    link.holdsAfterFinish = [this](int ms) { return holdsConnection(ms); };
    link.close = [this] { closeConnection(); };
    link.beforeResend = [] {
        logLine(QStringLiteral("-----------------"));
        logLine(QStringLiteral("resend"));
        logLine(QStringLiteral("-----------------"));
    };
    return link;
}

// Keeps the ending beside the code, because code 1 alone could mean a refusal or silence.
WaitResult VEKwifi::strictWait()
{
    WaitResult::End end = WaitResult::End::Answer;
    const int code = awaitReply(QStringLiteral("ok"), false, &end);
    return WaitResult(code, end);
}

// With 0 ms this is a single check of the connection and the cancel flag. Longer waits run in
// steps of at most kAbortStepMs, which bounds how late a cancel is noticed.
bool VEKwifi::holdsConnection(int ms)
{
    QElapsedTimer watch;
    watch.start();
    while (socket->state() == QAbstractSocket::ConnectedState) {
        if (takeAbort(g_wifiAbort))
            return false;
        const qint64 left = ms - watch.elapsed();
        if (left <= 0)
            return true;
        // A closed or reset connection ends the wait early and leaves the
        // socket unconnected; anything the printer says is of no further use.
        if (socket->waitForReadyRead(int(std::min<qint64>(left, kAbortStepMs))))
            socket->readAll();
    }
    return false;
}

int VEKwifi::sendFile(const QString &address, const QString &port, const QString &path, int *progress,
                      bool *isConnected)
{
    // Cleared before the connect, so an old cancel ends neither the connect nor the first reply
    // wait.
    g_wifiAbort.store(false);
    const UploadPlan plan = UploadPlan::printFile(path, UploadPlan::Link::Network);
    // Closed after the finish line, so the line reaches the printer before the socket goes.
    return BlockTransfer::run(
        plan, uploadLink(address, port), UploadEnding::watched(0),
        [progress](int percent) { storeProgress(progress, percent); },
        [isConnected] { clearConnectionFlag(isConnected); });
}

int VEKwifi::sendFirmware(const QString &address, const QString &port, const QString &path, int *progress,
                          bool *isConnected)
{
    const UploadPlan plan = UploadPlan::firmware(path, UploadPlan::Link::Network);
    UploadLink link = uploadLink(address, port);
    logAnnounceAndFinish(link, QStringLiteral("Command: ") + plan.loggedAnnounce);
    // Among the uploads here, only firmware sets this.
    link.blockFailureKeepsConnectionFlag = true;
    UploadEnding ending;
    ending.pauseAfterFinishMs = 500;
    return BlockTransfer::run(
        plan, link, ending, [progress](int percent) { storeProgress(progress, percent); },
        [isConnected] { clearConnectionFlag(isConnected); });
}

int VEKwifi::sendPrintServerFile(const QString &address, const QString &port, const QString &path,
                                 qint32 previewSize, const QString &fileTime, const QString &accountId,
                                 const QString &password, int *progress, bool *isConnected)
{
    g_wifiAbort.store(false);
    const UploadPlan plan = UploadPlan::printServerJob(
        path, UploadPlan::JobHeader {previewSize, fileTime, accountId, password}, UploadPlan::Link::Network);
    UploadLink link = uploadLink(address, port);
    // The print server wants a definite answer to every block, and its
    // resends go unlogged.
    link.waitBlock = [this](bool) { return strictWait(); };
    link.beforeResend = nullptr;
    // The log gets loggedAnnounce, a text kept apart from the announce that is sent, because the
    // job header carries a password.
    logAnnounceAndFinish(link, QStringLiteral("Command: ") + plan.loggedAnnounce);
    return BlockTransfer::run(
        plan, link, UploadEnding::watched(1000), [progress](int percent) { storeProgress(progress, percent); },
        [isConnected] { clearConnectionFlag(isConnected); });
}

int VEKwifi::sendMaterialFile(const QString &address, const QString &port, const QString &path)
{
    g_wifiAbort.store(false);
    const UploadPlan plan = UploadPlan::materialFile(path);
    UploadLink link = uploadLink(address, port);
    logAnnounceAndFinish(link, QStringLiteral("send job 1 times: ") + plan.loggedAnnounce);
    // The count sits behind a shared pointer because copying a std::function copies its captures,
    // and all copies must advance one number. It starts at 1 for the announce, so the first block
    // is logged as 2 and the next as 3.
    auto sends = std::make_shared<int>(1);
    link.beforeBlock = [sends] { logLine(QStringLiteral("send job %1 times: ").arg(++*sends)); };
    return BlockTransfer::run(plan, link, UploadEnding::watched(0), nullptr, nullptr);
}

// Wraps the open and write steps already in the link, so it must be called after both are set;
// assigning either later would discard the logging. The old functions are copied out first, since
// a wrapper that called link.open itself would recurse without end.
void VEKwifi::logAnnounceAndFinish(UploadLink &link, const QString &announceLine)
{
    const auto connectFirst = link.open;
    link.open = [connectFirst, announceLine] {
        const bool opened = connectFirst();
        logLine(announceLine);
        return opened;
    };
    const auto write = link.writeAndFlush;
    link.writeAndFlush = [write](const QByteArray &bytes) {
        // The finish line is recognised by comparing the whole write, so it has to be written in a
        // call of its own to be logged.
        if (bytes == CommandLine::bytes(CommandLine::finish()))
            logLine(QStringLiteral("Command: ") + CommandLine::finish());
        write(bytes);
    };
}

QByteArray VEKwifi::queryMaterial(const QString &address, const QString &port, const QString &name)
{
    constexpr int kMaterialSilenceMs = 600;
    // Up to three waits of 600 ms, 1.8 seconds before scaling, are allowed for the first byte.
    // Once data has come, a single silent wait ends the reply.
    constexpr int kEmptyWaits = 3;
    connectPrinter(address, port);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        const QString line = CommandLine::materialQuery(name);
        logLine(QStringLiteral("Command: ") + line);
        writeAndFlush(CommandLine::bytes(line));
    }
    QByteArray reply;
    int emptyWaits = 0;
    // Also entered when the connect failed: waits on an unconnected socket fail at once, so the
    // loop soon ends with an empty reply.
    while (true) {
        if (socket->bytesAvailable() > 0 || socket->waitForReadyRead(TimingProfile::ms(kMaterialSilenceMs))) {
            reply += socket->readAll();
            continue;
        }
        if (!reply.isEmpty() || ++emptyWaits >= kEmptyWaits)
            break;
    }
    closeConnection();
    return reply;
}
