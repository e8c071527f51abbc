#include "MeshToolsPreload.h"

#include "controller/interface/RERuzeririzur.h"

#include <chrono>
#include <future>
#include <mutex>

namespace {

struct Preload
{
    std::mutex mutex;
    std::shared_future<void> load;  // valid once started
};

Preload &preload()
{
    static Preload p;
    return p;
}

}  // namespace

void preloadMeshTools()
{
    Preload &p = preload();
    const std::lock_guard<std::mutex> lock(p.mutex);
    if (p.load.valid())
        return;
    // A check without a mesh loads the library, looks nothing up and
    // changes nothing; without the library it simply fails.
    p.load = std::async(std::launch::async, [] {
                 meshReduceDetectFromData(nullptr, nullptr, nullptr, nullptr, nullptr);
             }).share();
}

void waitForMeshToolsPreload()
{
    Preload &p = preload();
    std::shared_future<void> load;
    {
        const std::lock_guard<std::mutex> lock(p.mutex);
        load = p.load;
    }
    if (load.valid())
        load.wait();
}

bool meshToolsPreloadRunning()
{
    Preload &p = preload();
    const std::lock_guard<std::mutex> lock(p.mutex);
    return p.load.valid() && p.load.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool meshToolsPreloaded()
{
    Preload &p = preload();
    const std::lock_guard<std::mutex> lock(p.mutex);
    return p.load.valid() && p.load.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
