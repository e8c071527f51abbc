#pragma once

#include "FaultPlan.h"
#include "UploadReceiver.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>

class SimulatedPrinter;

// One conversation with a client: gathers the bytes of a command line (sent
// without terminator, so a short pause ends it), asks the printer for its
// reply and writes it back, bent by the fault plan in force.
class ExchangeSession : public QObject
{
    Q_OBJECT

public:
    using Writer = std::function<void(const QByteArray &)>;
    using Closer = std::function<void()>;

    // With faultPerCommand, every command takes the next queued fault plan
    // (a pseudo-terminal has no connections); otherwise one plan for the session.
    // close drops one connection (or, on a pseudo-terminal, one command);
    // goAway takes the printer off the line for good (by default as close).
    ExchangeSession(SimulatedPrinter &printer, Writer write, Closer close, bool faultPerCommand,
                    QObject *parent = nullptr, Closer goAway = Closer());

    void feed(const QByteArray &bytes);
    // The client hung up: a command it sent without waiting for the
    // answer (a setting) still reaches the printer.
    void finishPending();

private:
    void answer();
    void hangUp();
    void collectFinishedUpload();
    void writeInPieces(const QByteArray &reply);

    SimulatedPrinter &m_printer;
    Writer m_write;
    Closer m_close;
    Closer m_goAway;
    bool m_faultPerCommand;
    FaultPlan m_plan;
    QByteArray m_pending;
    qint64 m_received = 0;
    bool m_closed = false;
    // Silent once an upload's last block arrived (a printer switched off or
    // cut off with the whole file kept).
    bool m_deaf = false;
    QTimer m_commandEnd;
    UploadReceiver m_upload;
};
