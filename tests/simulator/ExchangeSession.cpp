/*
 * Runs a conversation in two modes: text commands collect in m_pending until a quiet timer calls
 * answer(), while upload frames go straight to the receiver and are acknowledged at once. An
 * accepted announce switches to the second mode; the last block or an abandoned transfer switches
 * back. The fault plan can bend either mode. Both m_closed and m_deaf make feed() ignore input,
 * but only m_closed also stops reply pieces still waiting.
 */
#include "ExchangeSession.h"

#include "SimulatedPrinter.h"

#include <QRandomGenerator>

namespace {
constexpr int kCommandPauseMs = 25;
}

ExchangeSession::ExchangeSession(SimulatedPrinter &printer, Writer write, Closer close, bool faultPerCommand,
                                 QObject *parent, Closer goAway)
    : QObject(parent), m_printer(printer), m_write(std::move(write)), m_close(std::move(close)),
      m_goAway(std::move(goAway)), m_faultPerCommand(faultPerCommand)
{
    // One plan covers a whole connection; in per-command mode answer() takes one for each command
    // instead.
    if (!m_faultPerCommand)
        m_plan = m_printer.takeFault();
    m_commandEnd.setSingleShot(true);
    m_commandEnd.setInterval(kCommandPauseMs);
    connect(&m_commandEnd, &QTimer::timeout, this, &ExchangeSession::answer);
}

void ExchangeSession::feed(const QByteArray &bytes)
{
    if (m_closed)
        return;
    m_printer.countReceived(bytes.size());
    // Judged on the bytes before this chunk, so the chunk that crosses the limit is not itself
    // taken for a new command.
    const bool stalled = m_plan.stallAfterBytes >= 0 && m_received >= m_plan.stallAfterBytes;
    if (m_faultPerCommand && (stalled || m_deaf) && bytes.startsWith("DAZe3/")
        && !bytes.startsWith("DAZe3/uploadDidFinish")) {
        // Over a pseudo-terminal a fault lasts one command: the next command
        // finds the printer back, and the transfer cut short is given up.
        m_deaf = false;
        m_received = 0;
        m_plan = FaultPlan {};
        if (m_upload.isReceiving())
            m_upload.abandon();
    }
    if (m_deaf)
        return;
    // Limits act on whole chunks: with dropAfterBytes at 1000, chunks of 600 and 500 bytes reach
    // 1100, and the second is discarded entirely.
    m_received += bytes.size();
    if (m_plan.dropAfterBytes >= 0 && m_received >= m_plan.dropAfterBytes) {
        hangUp();
        return;
    }
    if (m_plan.stallAfterBytes >= 0 && m_received >= m_plan.stallAfterBytes)
        return;   // a printer that stopped answering mid-transfer
    // A command where a frame should begin: the sender gave its transfer up.
    if (m_upload.isReceiving() && m_upload.atFrameBoundary() && bytes.startsWith("DAZe3/"))
        m_upload.abandon();
    if (m_upload.isReceiving()) {
        // Frames are binary and answered as soon as each is complete.
        QByteArray replies = m_upload.feed(bytes, m_plan.blockReply);
        // The receiver has already taken the frames; only the acknowledgement changes.
        if (m_plan.refuseBlocks)
            replies.replace("ok\n", "E35\n");
        const bool completed = !m_upload.isReceiving();
        collectFinishedUpload();
        if (completed && m_plan.silentAfterUpload) {
            m_deaf = true;
            return;
        }
        if (!replies.isEmpty())
            m_write(replies);
        if (completed && m_plan.goneAfterUpload) {
            // Deaf from now on; off the line now or after the delay.
            m_pending.clear();
            // Set after the last reply is written, because from here on feed() ignores input and
            // waiting pieces are dropped.
            m_closed = true;
            QTimer::singleShot(m_plan.goneDelayMs, this, [this] { (m_goAway ? m_goAway : m_close)(); });
        }
        return;
    }
    m_pending += bytes;
    m_commandEnd.start();
}

void ExchangeSession::finishPending()
{
    if (m_pending.isEmpty() || m_upload.isReceiving())
        return;
    // Without this the timer would fire later and run answer() with nothing pending.
    m_commandEnd.stop();
    m_printer.reply(m_pending);
    m_pending.clear();
}

void ExchangeSession::collectFinishedUpload()
{
    UploadReceiver::File file;
    if (m_upload.takeFinished(&file))
        m_printer.storeUpload(file);
}

void ExchangeSession::answer()
{
    const QByteArray command = m_pending;
    m_pending.clear();
    // In this mode the byte limits count from each command, not from the start of the session.
    if (m_faultPerCommand)
        m_received = 0;
    if (m_faultPerCommand)
        m_plan = m_printer.takeFault();
    if (m_plan.drop) {
        hangUp();
        return;
    }
    if (m_plan.silent)
        return;
    QByteArray reply;
    if (m_plan.refuseE35) {
        reply = "E35\n";
    } else if (!m_plan.commandReply.isEmpty()) {
        reply = m_plan.commandReply;
    } else if (m_plan.garbage) {
        reply.resize(64);
        for (char &c : reply)
            c = char(QRandomGenerator::global()->bounded(256));
    } else {
        reply = m_printer.reply(command);
        if (UploadReceiver::isAnnounce(command)) {
            if (m_upload.start(command))
                collectFinishedUpload();
            else
                reply = "E0\n";
        }
    }
    // The session is the timer's context, so deleting it cancels a delayed reply.
    QTimer::singleShot(m_plan.delayMs, this, [this, reply] { writeInPieces(reply); });
}

void ExchangeSession::hangUp()
{
    // A connection ends for good; a pseudo-terminal only loses this command.
    m_pending.clear();
    if (!m_faultPerCommand)
        m_closed = true;
    m_close();
}

void ExchangeSession::writeInPieces(const QByteArray &reply)
{
    if (m_closed)
        return;
    // With splitBytes at 10, a 25-byte reply goes out as 10, 10 and 5 bytes; zero or less sends it
    // whole.
    const int piece = m_plan.splitBytes > 0 ? m_plan.splitBytes : reply.size();
    m_write(reply.left(piece));
    if (reply.size() > piece)
        QTimer::singleShot(m_plan.pieceGapMs, this, [this, rest = reply.mid(piece)] { writeInPieces(rest); });
}
