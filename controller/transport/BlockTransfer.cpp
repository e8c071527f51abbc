#include "controller/transport/BlockTransfer.h"

#include "controller/transport/BlockFrame.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/TimingProfile.h"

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

int BlockTransfer::run(const UploadPlan &plan, const UploadLink &link, const UploadEnding &ending,
                       const ProgressSink &progress, const Disconnected &markDisconnected)
{
    auto giveUp = [&](bool duringBlocks) {
        link.close();
        if (markDisconnected && !(duringBlocks && link.blockFailureKeepsConnectionFlag))
            markDisconnected();
        return -1;
    };

    if (!link.open())
        return giveUp(false);
    link.writeAndFlush(CommandLine::bytes(plan.announce));
    if (link.waitAnnounce().code < 0)
        return giveUp(false);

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
        for (int resends = 0; reply.code == 1 && !reply.silent && resends < kMaxResends; ++resends) {
            if (link.beforeResend)
                link.beforeResend();
            link.writeAndFlush(frame);
            reply = link.waitBlock(true);
        }
        if (reply.code != 0)
            return giveUp(true);
        sent += n;
        ++index;
        if (progress)
            progress(percent(sent, total, plan.integerProgress));
    }

    if (ending.pauseBeforeFinishMs > 0)
        QThread::msleep(ulong(TimingProfile::ms(ending.pauseBeforeFinishMs)));
    link.writeAndFlush(CommandLine::bytes(CommandLine::finish()));
    if (ending.finishWatchMs > 0 && link.holdsAfterFinish) {
        const int watchMs = std::max(ending.pauseAfterFinishMs, ending.finishWatchMs);
        if (!link.holdsAfterFinish(TimingProfile::ms(watchMs)))
            return giveUp(false);
    } else if (ending.pauseAfterFinishMs > 0) {
        QThread::msleep(ulong(TimingProfile::ms(ending.pauseAfterFinishMs)));
    }
    if (ending.closeAfterFinish)
        link.close();
    return 0;
}

} // namespace reruz
