#include "app/core/JoinOnClose.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace voz {

namespace {

struct Registered
{
    QThread *thread;
    std::function<void()> stop;
};

std::vector<Registered> &registered()
{
    static std::vector<Registered> threads;
    return threads;
}

std::vector<std::function<void()>> &plainWorkerStops()
{
    static std::vector<std::function<void()>> stops;
    return stops;
}

// How often a close's wait asks again and looks whether all have ended.
constexpr int kStopLookMs = 10;

} // namespace

JoinOnClose::JoinOnClose(QThread *thread, std::function<void()> stop)
    : m_thread(thread)
{
    registered().push_back({thread, std::move(stop)});
}

JoinOnClose::~JoinOnClose()
{
    auto &threads = registered();
    threads.erase(std::find_if(threads.begin(), threads.end(),
                               [this](const Registered &r) { return r.thread == m_thread; }));
}

JoinPlainWorkersOnClose::JoinPlainWorkersOnClose(std::function<void()> stop)
{
    plainWorkerStops().push_back(std::move(stop));
}

JoinPlainWorkersOnClose::~JoinPlainWorkersOnClose()
{
    plainWorkerStops().pop_back();
}

bool JoinPlainWorkersOnClose::active()
{
    return !plainWorkerStops().empty();
}

const std::function<void()> &JoinPlainWorkersOnClose::currentStop()
{
    return plainWorkerStops().back();
}

void askRegisteredWorkersToStop()
{
    for (const Registered &r : registered()) {
        if (r.stop)
            r.stop();
    }
    // Workers registered while a plain-worker scope lives but not yet
    // started are stopped through the scope's own stop.
    for (const auto &stop : plainWorkerStops()) {
        if (stop)
            stop();
    }
}

bool stopWorkersBeforeRelease(int waitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // A worker that has just ended, whose wait below on this stack has not
    // returned yet, is told as well: the code after that wait must see the
    // close and go no further.
    askRegisteredWorkersToStop();
    for (;;) {
        bool running = false;
        for (const Registered &r : registered()) {
            if (r.thread->isFinished() || !r.thread->isRunning())
                continue;
            running = true;
            if (r.stop)
                r.stop();
        }
        if (!running)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kStopLookMs));
    }
}

} // namespace voz
