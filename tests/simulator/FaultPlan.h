#pragma once

#include <QByteArray>
#include <QString>

// Misbehaviour injected into one connection (one command over a pseudo-terminal).
// Text form, parts separated by ";": "delay=MS", "split=BYTES", "gap=MS" (between pieces), "e35",
// "silent", "garbage", "refuse-blocks" (every upload block answered "E35"),
// "drop" (close without answering), "drop=BYTES"
// (close once that many bytes were received, as in the middle of an upload),
// "stall=BYTES" (once that many bytes were received, answer nothing more and keep the connection open),
// "block-reply=TEXT" (every upload block answered TEXT and a line break, its data not kept),
// "reply=TEXT" (the command answered TEXT and a line break in place of its own answer, and not acted on),
// "gone-after-upload" (once the last block of an upload is answered, the printer goes away without
// reading anything more: the connection closes, the pseudo-terminal hangs up for good),
// "gone-after-upload=MS" (the same, MS after the last block was answered; what arrives meanwhile,
// the finish line included, is not read),
// "silent-after-upload" (the whole file is kept, but the last block and all that follows go unanswered,
// the connection left open: a printer switched off or cut off from the network at that moment).
struct FaultPlan
{
    int delayMs = 0;
    int splitBytes = 0;        // write the reply in pieces of this size
    int pieceGapMs = 20;       // pause between those pieces
    bool refuseE35 = false;
    bool silent = false;
    bool garbage = false;
    bool drop = false;
    int dropAfterBytes = -1;
    bool refuseBlocks = false;
    int stallAfterBytes = -1;
    QByteArray blockReply;
    QByteArray commandReply;
    bool goneAfterUpload = false;
    int goneDelayMs = 0;       // how long after the last block it goes
    bool silentAfterUpload = false;

    static bool parse(const QString &text, FaultPlan *plan, QString *error);
    bool isNone() const;
};
