#include "controller/transport/BlockTransfer.h"

#include "controller/transport/BlockFrame.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/TimingProfile.h"
#include "controller/transport/UploadFailure.h"

#include <QThread>
#include <algorithm>

namespace reruz {

int BlockTransfer::percent(qint64 sent, qint64 total, bool integerArithmetic)
{
    if (total <= 0)
        return 100;
    if (integerArithmetic)
        return int(sent * 100 / total);
    return int(float(sent) / float(total) * 100.0f);
}

namespace {

// Why a transfer ended at a wait that did not accept; lastBlockOut when the
// whole file had gone out to the printer.
UploadFailure failureOf(const WaitResult &reply, bool lastBlockOut)
{
    switch (reply.end) {
    case WaitResult::End::Cancelled:
        return UploadFailure::Cancelled;
    case WaitResult::End::Silence:
        return lastBlockOut ? UploadFailure::MayHoldFile : UploadFailure::StoppedAnswering;
    case WaitResult::End::LinkGone:
        return lastBlockOut ? UploadFailure::MayHoldFile : UploadFailure::LinkLost;
    case WaitResult::End::Answer:
        break;
    }
    return UploadFailure::Refused;
}

} // namespace

int BlockTransfer::run(const UploadPlan &plan, const UploadLink &link, const UploadEnding &ending,
                       const ProgressSink &progress, const Disconnected &markDisconnected)
{
    UploadFailureRecord::set(UploadFailure::None);
    auto giveUp = [&](bool duringBlocks, UploadFailure why) {
        UploadFailureRecord::set(why);
        link.close();
        if (markDisconnected && !(duringBlocks && link.blockFailureKeepsConnectionFlag))
            markDisconnected();
        return -1;
    };

    if (!link.open())
        return giveUp(false, UploadFailure::Unreachable);
    link.writeAndFlush(CommandLine::bytes(plan.announce));
    const WaitResult announced = link.waitAnnounce();
    if (announced.code < 0) {
        // Nothing of the file went: a link gone at once was never there.
        const UploadFailure why = announced.end == WaitResult::End::LinkGone ? UploadFailure::Unreachable
                                                                            : failureOf(announced, false);
        return giveUp(false, why);
    }

    const QByteArray &payload = plan.payload;
    const qint64 total = payload.size();
    qint64 sent = 0;
    quint32 index = 0;
    while (sent < total) {
        const int n = int(std::min<qint64>(plan.blockSize, total - sent));
        const QByteArray frame = BlockFrame::build(index, payload.mid(int(sent), n), plan.zeroChecksum);
        if (link.beforeBlock)
            link.beforeBlock();
        link.writeAndFlush(frame);
        WaitResult reply = link.waitBlock(false);
        for (int resends = 0; reply.code == 1 && !reply.silent() && resends < kMaxResends; ++resends) {
            if (link.beforeResend)
                link.beforeResend();
            link.writeAndFlush(frame);
            reply = link.waitBlock(true);
        }
        if (reply.code != 0)
            return giveUp(true, failureOf(reply, sent + n == total));
        sent += n;
        ++index;
        // 100 says the file went; that is known only once the upload counts.
        if (progress)
            progress(std::min(percent(sent, total, plan.integerProgress), 99));
    }

    if (ending.pauseBeforeFinishMs > 0)
        QThread::msleep(ulong(TimingProfile::ms(ending.pauseBeforeFinishMs)));
    link.writeAndFlush(CommandLine::bytes(CommandLine::finish()));
    if (ending.finishWatchMs > 0 && link.holdsAfterFinish) {
        const int watchMs = std::max(ending.pauseAfterFinishMs, ending.finishWatchMs);
        if (!link.holdsAfterFinish(TimingProfile::ms(watchMs)))
            return giveUp(false, UploadFailure::MayHoldFile);
    } else if (ending.pauseAfterFinishMs > 0) {
        QThread::msleep(ulong(TimingProfile::ms(ending.pauseAfterFinishMs)));
    }
    if (ending.closeAfterFinish)
        link.close();
    if (progress && total > 0)
        progress(100);
    return 0;
}

} // namespace reruz
