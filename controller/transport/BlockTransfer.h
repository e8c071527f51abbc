#pragma once

#include "controller/transport/UploadPlan.h"

#include <functional>

namespace reruz {

// The transport side of one upload, supplied by VEKserial or VEKwifi.
struct UploadLink
{
    // Serial: set the port up and open it (false: nothing can be sent).
    // Network: connect; a failed connection shows in the first wait.
    std::function<bool()> open;
    std::function<void(const QByteArray &)> writeAndFlush;
    // 0 accepted, 1 refused or silent, -1 give up (error, abort, link gone).
    std::function<int()> waitAnnounce;
    std::function<int(bool resend)> waitBlock;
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
    int pauseBeforeFinishMs = 0;
    int pauseAfterFinishMs = 0;
    bool closeAfterFinish = true;
};

// Runs the announce, block and finish conversation of one upload. A block
// is counted only when the printer accepted it ("ok"); a refusal or silence
// makes it go again, at most ten more times, then the transfer fails.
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
