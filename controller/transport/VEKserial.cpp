/*
 * Runs commands against a printer on a serial port. A command configures and opens the port,
 * writes one line, and then waits for the kind of reply that command expects; many actions and
 * settings are sent a second time if the first attempt fails. The port is a member that stays open
 * after a successful send, because the wait that follows reads from it, and failure paths
 * generally close it. Several waits also watch the process-wide cancel flag, which another thread
 * may set.
 */
#include "controller/transport/VEKserial.h"

#include "controller/log/LibraryLog.h"
#include "controller/protocol/StatusFileHook.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/ReplyText.h"
#include "controller/transport/SerialPortCatalog.h"
#include "controller/transport/TimingProfile.h"
#include "controller/transport/TransferAbort.h"

#include <QFile>
#include <QThread>

using namespace reruz;

namespace {

// Nominal limits for a silent printer are passes times wait: 60 x 600 ms is 36 s for a token, 10
// passes make 6 s, 3 passes 1.8 s. Arriving data restarts the current wait, so a talking printer
// can take longer.
constexpr int kTokenWaitMs = 600;
constexpr int kTokenPasses = 60;
constexpr int kCheckPasses = 10;
constexpr int kInfoPasses = 3;
constexpr int kSerialQuerySilenceMs = 1000;
constexpr int kSerialCameraSilenceMs = 3000;

bool isZOffsetVerb(const QString &verb)
{
    return verb == QLatin1String("zoffset:down") || verb == QLatin1String("zoffset:up");
}


} // namespace

VEKserial::VEKserial(QObject *parent) : QObject(parent) {}

VEKserial::~VEKserial()
{
    port.close();
}

QDateTime VEKserial::currentTime()
{
    return LibraryLog::currentTime();
}

void VEKserial::setupPort(const QString &name)
{
    port.setPortName(name);
    port.setParity(QSerialPort::NoParity);
    port.setDataBits(QSerialPort::Data8);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    // Looked up once per set-up and then used by the wait loops as a stored answer; it does not
    // notice a port that vanishes later.
    portInfoValid = SerialPortCatalog::isKnown(name);
    port.setBaudRate(QSerialPort::Baud115200);
}

bool VEKserial::openPort()
{
    // A port that is already open is kept as it is, so a caller that wants a fresh connection must
    // close it first.
    if (!port.isOpen())
        port.open(QIODevice::ReadWrite);
    return port.isOpen();
}

void VEKserial::writeAndFlush(const QByteArray &bytes)
{
    port.write(bytes);
    port.flush();
    // Ends when the buffer is empty or when one wait of up to 3 s brings no progress. No result is
    // reported, so a failed write shows up only as a missing reply.
    while (port.bytesToWrite() > 0 && port.waitForBytesWritten(TimingProfile::ms(3000))) {
    }
}

// Returns 0 with the port left open for the reply, or -1 with it closed. 0 means that the line was
// handed to an open port, not that the printer took it.
int VEKserial::sendLine(const QString &portName, const QString &line)
{
    setupPort(portName);
    if (!openPort()) {
        port.close();
        return -1;
    }
    writeAndFlush(CommandLine::bytes(line));
    return 0;
}

int VEKserial::sendAction(const QString &portName, const QString &verb)
{
    return sendLine(portName, CommandLine::action(verb));
}

int VEKserial::sendConfig(const QString &portName, const QString &setting)
{
    return sendLine(portName, CommandLine::config(setting));
}

int VEKserial::sendQuery(const QString &portName, const QString &code)
{
    return sendLine(portName, CommandLine::query(code));
}

int VEKserial::sendFetch(const QString &portName, const QString &fileName)
{
    return sendLine(portName, CommandLine::fetchFile(fileName));
}

bool VEKserial::portGone() const
{
    // A printer unplugged or switched off leaves the port with an error (or
    // closed) as soon as it is read or written.
    const QSerialPort::SerialPortError error = port.error();
    return !port.isOpen() || error == QSerialPort::ResourceError || error == QSerialPort::WriteError
           || error == QSerialPort::ReadError;
}

// Waits for "ok" and returns 0 when accepted, 1 when refused, and -1 for an error, a cancel, a
// lost link or no verdict. Since -1 covers so many cases, the optional `end` tells them apart. The
// cancel flag is looked at between passes, so a request may wait for the current silence to run
// out.
int VEKserial::CheckReceiveValue(int waitMs, WaitResult::End *end)
{
    auto ended = [end](WaitResult::End how, int code) {
        if (end)
            *end = how;
        return code;
    };
    QByteArray buffer;
    for (int pass = 0; pass < kCheckPasses; ++pass) {
        if (!portInfoValid) {
            LibraryLog::writeLog(QStringLiteral("response=\"isValid1\""));
            return ended(WaitResult::End::LinkGone, -1);
        }
        if (takeAbort(g_serialAbort)) {
            LibraryLog::writeLog(QStringLiteral("response=\"CloseSerialPort\""));
            return ended(WaitResult::End::Cancelled, -1);
        }
        const int wait = TimingProfile::ms(waitMs);
        // bytesAvailable() comes first because waitForReadyRead() waits for new data and would sit
        // out its time with bytes already buffered.
        while (port.bytesAvailable() > 0 || port.waitForReadyRead(wait)) {
            // The description taken at set-up; asking the system again for
            // every chunk would cost more than the chunk.
            if (!portInfoValid || port.error() == QSerialPort::ResourceError) {
                LibraryLog::writeLog(QStringLiteral("response=\"isValid\""));
                return ended(WaitResult::End::LinkGone, -1);
            }
            // The verdict is taken on everything received so far, so a word split over two reads
            // is still recognised.
            buffer += port.readAll();
            switch (CommandLine::judgeReply(buffer, {"ok"})) {
            case CommandLine::ReplyVerdict::Error:
                return ended(WaitResult::End::Answer, -1);
            case CommandLine::ReplyVerdict::Refused:
                return ended(WaitResult::End::Answer, 1);
            case CommandLine::ReplyVerdict::Accepted:
                return ended(WaitResult::End::Answer, 0);
            case CommandLine::ReplyVerdict::Pending:
                break;
            }
        }
        if (portGone())
            return ended(WaitResult::End::LinkGone, -1);
    }
    // All passes are used up: with no bytes at all it was silence, while bytes that never gave a
    // verdict are reported as Answer, still with -1.
    return ended(buffer.isEmpty() ? WaitResult::End::Silence : WaitResult::End::Answer, -1);
}

// Takes several tokens in one string, separated by the section sign U+00A7, and judges the growing
// buffer after each read. False covers refusal, error, cancel, an unknown port and running out of
// passes alike, so the caller cannot tell them apart.
bool VEKserial::waitForToken(const QString &tokens)
{
    QList<QByteArray> wanted;
    for (const QString &token : tokens.split(QChar(0x00A7)))
        wanted << token.toUtf8();
    QByteArray buffer;
    for (int pass = 0; pass < kTokenPasses; ++pass) {
        if (!portInfoValid || takeAbort(g_serialAbort))
            return false;
        while (port.bytesAvailable() > 0 || port.waitForReadyRead(TimingProfile::ms(kTokenWaitMs))) {
            buffer += port.readAll();
            // An error or a refusal ends the wait at once, even one that
            // says a token ("E35 busy, stat 9505").
            const CommandLine::ReplyVerdict verdict = CommandLine::judgeReply(buffer, wanted);
            if (verdict != CommandLine::ReplyVerdict::Pending)
                return verdict == CommandLine::ReplyVerdict::Accepted;
        }
    }
    return false;
}

// For commands where any byte counts as success; the content is read only to empty the buffer.
bool VEKserial::waitForAnyReply()
{
    for (int pass = 0; pass < kTokenPasses; ++pass)
        if (port.bytesAvailable() > 0 || port.waitForReadyRead(TimingProfile::ms(kTokenWaitMs))) {
            port.readAll();
            return true;
        }
    return false;
}

// Sends the line a second and last time and applies the caller's wait to the new reply. Success
// leaves the port open; failure returns -1 with it closed.
template <typename Wait>
int VEKserial::repeatOnce(const QString &portName, const QString &line, Wait wait)
{
    // Forces sendLine() to reopen the port, which openPort() would otherwise keep in its present
    // state.
    port.close();
    if (sendLine(portName, line) != 0)
        return -1;
    if (wait())
        return 0;
    port.close();
    return -1;
}

// The verb decides what counts as success: any reply for a z offset step, an accepted "ok" for job
// queue verbs, and "stat" for the rest. With a silent printer, a "stat" action can take about 72
// s, two waits of 36 s.
int VEKserial::runAction(const QString &portName, const QString &verb)
{
    const QString line = CommandLine::action(verb);
    auto waitStat = [this] { return waitForToken(QStringLiteral("stat")); };
    auto waitAny = [this] { return waitForAnyReply(); };
    if (sendLine(portName, line) != 0) {
        if (isZOffsetVerb(verb))
            return repeatOnce(portName, line, waitAny);
        return repeatOnce(portName, line, waitStat);
    }
    if (isZOffsetVerb(verb))
        return waitForAnyReply() ? 0 : repeatOnce(portName, line, waitAny);
    if (CommandLine::isJobQueueVerb(verb)) {
        const int first = CheckReceiveValue(kTokenWaitMs);
        if (first == 0)
            return 0;
        // Only a clear refusal is repeated. After an error, silence or cancel the job command is
        // not sent again, as the printer may already have acted on it.
        if (first == 1)
            return repeatOnce(portName, line, [this] { return CheckReceiveValue(kTokenWaitMs) == 0; });
        port.close();
        return -1;
    }
    return waitStat() ? 0 : repeatOnce(portName, line, waitStat);
}

int VEKserial::runConfig(const QString &portName, const QString &setting)
{
    const QString line = CommandLine::config(setting);
    auto waitOk = [this] { return waitForToken(QStringLiteral("ok")); };
    if (sendLine(portName, line) != 0)
        return repeatOnce(portName, line, waitOk);
    // Placing an object accepts "stat" or "ok" and is never repeated once the line has gone out;
    // other settings want "ok" and get a second try.
    if (setting == QLatin1String("engrave:placeobject")) {
        if (waitForToken(QStringLiteral("stat") + QChar(0x00A7) + QStringLiteral("ok")))
            return 0;
        port.close();
        return -1;
    }
    return waitOk() ? 0 : repeatOnce(portName, line, waitOk);
}

// One attempt without a repeat: the line is sent and "ok" awaited, with the port closed on failure
// and left open on success.
int VEKserial::sendAndAcknowledge(const QString &portName, const QString &setting)
{
    if (sendConfig(portName, setting) == 0 && waitForToken(QStringLiteral("ok")))
        return 0;
    port.close();
    return -1;
}

int VEKserial::runConfigAcked(const QString &portName, const QString &setting)
{
    return sendAndAcknowledge(portName, setting);
}

int VEKserial::setWebcam(const QString &portName, int mode)
{
    // Mode 0 sends "webcam[on]" and mode 1 "webcam[off]"; other values send empty brackets,
    // "webcam[]".
    const QString state = mode == 0 ? QStringLiteral("on") : mode == 1 ? QStringLiteral("off") : QString();
    return sendAndAcknowledge(portName, QStringLiteral("webcam[") + state + QLatin1Char(']'));
}

int VEKserial::setPrinterName(const QString &portName, const QString &name)
{
    // Checked before the port is touched, so a rejected name sends nothing and leaves the port as
    // it was.
    if (!CommandLine::isSafeValue(name))
        return -1;
    return sendAndAcknowledge(portName, QStringLiteral("name:[") + name + QLatin1Char(']'));
}

int VEKserial::joinNetwork(const QString &portName, const QString &ssid, const QString &key, int mode)
{
    if (!CommandLine::isSafeValue(ssid) || !CommandLine::isSafeValue(key))
        return -1;
    // The three values are filled in by a single arg() call; chained calls would also replace a
    // "%2" that happens to be part of the network name.
    return sendAndAcknowledge(portName, QStringLiteral("ssid:[%1,%2,%3]").arg(ssid, key, QString::number(mode)));
}

int VEKserial::disconnectAp(const QString &portName)
{
    return sendAndAcknowledge(portName, QStringLiteral("disconnectap"));
}

// Returns the information or filament text, or an empty string when sending fails, the wait is
// cancelled or nothing matching arrives.
QString VEKserial::fetchInfo(const QString &portName, const QString &setting)
{
    if (sendConfig(portName, setting) != 0) {
        port.close();
        return QString();
    }
    QByteArray buffer;
    for (int pass = 0; pass < kInfoPasses; ++pass) {
        if (!portInfoValid || takeAbort(g_serialAbort)) {
            port.close();
            return QString();
        }
        QString result;
        while (port.bytesAvailable() > 0 || port.waitForReadyRead(TimingProfile::ms(kTokenWaitMs))) {
            buffer += port.readAll();
            const QString match = ReplyText::infoOrFilament(buffer);
            // Reading goes on after a match, because a "filament:" reply matches as soon as its
            // prefix is there and the rest may still be on its way. The latest match is returned
            // once the line falls quiet for 600 ms.
            if (!match.isEmpty())
                result = match;
        }
        if (!result.isEmpty())
            return result;
    }
    return QString();
}

// Collects bytes until nothing arrives for silenceMs, or earlier at a trailing "$" if the caller
// asks for it. An empty result means that nothing came within the first wait.
QByteArray VEKserial::readUntilSilence(int silenceMs, bool stopAtStatusEnd)
{
    QByteArray buffer;
    while (port.bytesAvailable() > 0 || port.waitForReadyRead(TimingProfile::ms(silenceMs))) {
        buffer += port.readAll();
        if (stopAtStatusEnd && QString::fromUtf8(buffer).trimmed().endsWith(QLatin1Char('$')))
            break;
    }
    return buffer;
}

QStringList VEKserial::query(const QString &portName, const QString &code)
{
    if (sendQuery(portName, code) != 0) {
        // Tells the caller that the query could not be sent. The 1 set at the end means that it
        // went out, even if the reply was empty.
        replied = 0;
        port.close();
        return {};
    }
    const bool rawBytes = code.contains(QLatin1String("g:"));
    QStringList lines;
    QByteArray buffer;
    QString text;
    while (port.bytesAvailable() > 0 || port.waitForReadyRead(TimingProfile::ms(kSerialQuerySilenceMs))) {
        buffer += port.readAll();
        text = rawBytes ? QStringLiteral("g:") + QString::fromLatin1(buffer.toHex()) : QString::fromUtf8(buffer);
        // Each read adds a line with the whole reply so far: bytes 01 and then 02 give "g:01" and
        // "g:0102", so the last line is the complete one. Hex text never ends in "$", so only
        // silence ends this kind of read.
        if (rawBytes)
            lines << text;
        if (text.trimmed().endsWith(QLatin1Char('$')))
            break;
    }
    if (!rawBytes) {
        // Runs before the split because it is given the text itself and may change it.
        StatusFileHook::apply(&text);
        lines << ReplyText::statusLines(text);
    }
    replied = 1;
    port.close();
    return lines;
}

int VEKserial::captureCamera(const QString &portName, const QString &targetPath)
{
    setupPort(portName);
    if (!openPort()) {
        port.close();
        return -1;
    }
    writeAndFlush(CommandLine::bytes(CommandLine::cameraFetch()));
    // Picture data may contain any byte, "$" included, so only 3 s of silence marks its end.
    const QByteArray picture = readUntilSilence(kSerialCameraSilenceMs, false);
    // Closed before storing, so the port is not held during the pause that storeCameraPicture()
    // makes.
    port.close();
    return ReplyText::storeCameraPicture(picture, targetPath);
}

void VEKserial::cancelWait()
{
    // The request stays posted until a wait takes it, so one made while no wait is running ends
    // the next wait that checks the flag.
    g_serialAbort.store(true);
}

QVector<DiscoveredPrinter> VEKserial::listPorts()
{
    QVector<DiscoveredPrinter> ports;
    for (const SerialPortEntry &entry : SerialPortCatalog::ports()) {
        DiscoveredPrinter record;
        // Serial records carry 0 here; printers found by discovery carry 1.
        record.connectionType = 0;
        record.PrinterName = entry.description;
        // The IDs are lower-case hex without leading zeros: 0x0123 and 0x00ab give VID_123 and
        // PID_ab. The text itself holds two backslashes after USB.
        record.VID_PID = QStringLiteral("USB\\\\VID_%1&PID_%2")
                             .arg(QString::number(entry.vendorId, 16), QString::number(entry.productId, 16));
        record.portName = entry.portName;
        record.lastSeen = currentTime();
        ports << record;
    }
    return ports;
}

// Returns the raw reply, read until 600 ms of silence. A port that did not open and a printer that
// did not answer both give an empty array.
QByteArray VEKserial::queryMaterial(const QString &portName, const QString &name)
{
    constexpr int kMaterialSilenceMs = 600;
    setupPort(portName);
    if (!openPort())
        port.close();
    // A port that did not open fails the write and the wait at once.
    writeAndFlush(CommandLine::bytes(CommandLine::materialQuery(name)));
    const QByteArray reply = readUntilSilence(kMaterialSilenceMs, false);
    port.close();
    return reply;
}
