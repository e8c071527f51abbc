#include "printer/BackgroundJoin.h"

#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"
#include "platform/WirelessNetworks.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <memory>

namespace voz {

bool joinInBackground(const QString &ssid, int waitMs, const std::function<void(int seconds)> &shown,
                      const std::function<bool()> &cancelled)
{
    std::atomic<bool> stop {false};
    std::atomic<bool> joined {false};
    const std::unique_ptr<QThread> worker(
        QThread::create([&] { joined = WirelessNetworks::join(ssid, QString(), waitMs, &stop); }));
    QElapsedTimer clock;
    clock.start();
    int seconds = 0;
    if (shown)
        shown(seconds);
    worker->start();
    // A cancel stops the client; the wait still runs until the worker has
    // returned, which is at once.
    const WaitEnd end = waitUntil([&] {
        if (!stop && cancelled && cancelled())
            stop = true;
        const int now = int(clock.elapsed() / 1000);
        if (shown && now != seconds)
            shown(seconds = now);
        return worker->isFinished();
    });
    // The window's close stops the client as a cancel does.
    if (end == WaitEnd::Closing) {
        stop = true;
        joinWorkerAfterClose(*worker);
        return false;
    }
    worker->wait();
    return joined && !stop;
}

} // namespace voz
