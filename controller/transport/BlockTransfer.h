#pragma once

#include "controller/transport/UploadPlan.h"

#include <functional>

namespace reruz {

// What one reply wait saw: 0 accepted, 1 refused or silent, -1 give up
// (error, abort, link gone), and how the wait ended: with an answer, with
// the time run out and nothing at all from the printer, with the link gone
// (connection closed, port vanished) or with a cancel request.
struct WaitResult
{
    enum class End { Answer, Silence, LinkGone, Cancelled };
    WaitResult(int code, End end = End::Answer) : code(code), end(end) {}
    bool silent() const { return end == End::Silence; }
    int code;
    End end;
};

// The transport side of one upload, supplied by VEKserial or VEKwifi.
struct UploadLink
{
    // Serial: set the port up and open it (false: nothing can be sent).
    // Network: connect; a failed connection shows in the first wait.
    std::function<bool()> open;
    std::function<void(const QByteArray &)> writeAndFlush;
    std::function<WaitResult()> waitAnnounce;
    std::function<WaitResult(bool resend)> waitBlock;
    // Watches the link for ms after the finish line went, taking whatever
    // the printer says; false when it was closed, reset or gone meanwhile,
    // or when a cancel request came.
    std::function<bool(int ms)> holdsAfterFinish;
    std::function<void()> close;
    std::function<void()> beforeResend;   // log lines, where the kind has them
    std::function<void()> beforeBlock;    // before a block's first send, where the kind logs it
    // The network firmware upload clears the connection flag only when its
    // announce fails; a block given up leaves it to the next poll.
    bool blockFailureKeepsConnectionFlag = false;
};

// How the conversation ends after the last block.
struct UploadEnding
{
    // A printer has written a received file well within this time after the
    // finish line: the test printer keeps a 64 MB package in about 0.1 s, a
    // printer's memory card is many times slower, and a printer that dropped
    // a file was seen to hang up as late as 2 s after the last block.
    static constexpr int kFileWriteMs = 3000;

    int pauseBeforeFinishMs = 0;
    int pauseAfterFinishMs = 0;
    bool closeAfterFinish = true;
    // The printer says nothing after the finish line, so the upload counts
    // only once the printer has kept the link up while it wrote the file:
    // with this set, the link is watched through the pause after the line,
    // or this long when the pause is shorter, and a link closed or reset
    // meanwhile fails the upload. 0: not watched (a printer may well restart
    // once it has new firmware).
    int finishWatchMs = 0;

    // An ending whose printer must still be there once it wrote the file.
    static UploadEnding watched(int pauseAfterFinishMs)
    {
        UploadEnding ending;
        ending.pauseAfterFinishMs = pauseAfterFinishMs;
        ending.finishWatchMs = kFileWriteMs;
        return ending;
    }
};

// Runs the announce, block and finish conversation of one upload. A block
// is counted only when the printer accepted it ("ok"); a refusal makes it go
// again, at most ten more times, then the transfer fails. A block wait that
// runs out with nothing at all from the printer ends the transfer: the wait
// is already as long as a slow printer needs, and a block resent into the
// silence of a stalled printer only multiplies the stall. The progress
// counter reaches 100 only once the upload counts, so a failed one never
// reads 100; why it failed is left in UploadFailureRecord.
class BlockTransfer
{
public:
    static constexpr int kMaxResends = 10;

    using ProgressSink = std::function<void(int percent)>;
    using Disconnected = std::function<void()>;

    // 0 when the finish line was sent, -1 otherwise.
    static int run(const UploadPlan &plan, const UploadLink &link, const UploadEnding &ending,
                   const ProgressSink &progress, const Disconnected &markDisconnected);

    static int percent(qint64 sent, qint64 total, bool integerArithmetic);
};

} // namespace reruz
