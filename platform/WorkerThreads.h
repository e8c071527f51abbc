#pragma once
// Splitting one pass over a large mesh across the machine's cores.
// Header-only, so that the engine stand-ins, which link no code of the
// program, share it too.

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>
#if defined(__linux__)
#include <sched.h>
#endif

namespace voz::platform {

// The cores this process may run on: the C++ library counts every core of
// the machine, even those the process is kept off.
inline std::size_t usableCores()
{
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return std::size_t(CPU_COUNT(&allowed));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// How many workers a pass over `items` deserves: one for a small pass, where
// starting threads costs more than it saves, up to one a usable core.
inline int workerCount(std::size_t items, std::size_t itemsPerWorker)
{
    const std::size_t cores = usableCores();
    const std::size_t wanted = std::max<std::size_t>(1, items / std::max<std::size_t>(1, itemsPerWorker));
    return int(std::min(cores, wanted));
}

// Runs work(0) .. work(workers - 1), the first on the calling thread, and
// returns when all have finished. When the system refuses a thread, the
// calling thread does that share itself, so the pass never goes short.
template <typename Work>
void runOnWorkers(int workers, const Work &work)
{
    // Joined however the calling thread's share ends.
    struct Threads : std::vector<std::thread>
    {
        ~Threads()
        {
            for (std::thread &t : *this)
                t.join();
        }
    } threads;
    std::vector<int> leftOver;
    leftOver.reserve(std::size_t(std::max(workers, 1)));
    threads.reserve(std::size_t(std::max(workers, 1)));
    for (int w = 1; w < workers; ++w) {
        try {
            threads.emplace_back(work, w);
        } catch (const std::system_error &) {
            leftOver.push_back(w);
        }
    }
    work(0);
    for (int w : leftOver)
        work(w);
}

// The share [begin, end) of `items` that worker `w` of `workers` takes.
inline std::size_t shareBegin(std::size_t items, int w, int workers)
{
    return items / std::size_t(workers) * std::size_t(w) + std::min<std::size_t>(std::size_t(w), items % std::size_t(workers));
}

} // namespace voz::platform
