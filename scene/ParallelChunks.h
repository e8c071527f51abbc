#pragma once
// Per-corner passes over a large mesh (normals, bounds, centring) split over
// a few threads. Each chunk is a contiguous range handled by one thread and
// written only by it, so a pass gives the same values as run in one piece.
// Small meshes run on the calling thread: starting threads would cost more
// than the pass.
#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace voz {

// Below this many items a pass runs on the calling thread.
constexpr std::size_t kParallelPassMinimum = 1 << 16;

// How many chunks a pass over count items is split into (1 for small ones).
inline std::size_t parallelChunkCount(std::size_t count)
{
    if (count < kParallelPassMinimum)
        return 1;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min({cores, std::size_t(8), count / (kParallelPassMinimum / 2)}));
}

// Calls pass(chunk, begin, end) for every chunk of [0, count), chunk 0 on
// the calling thread, and returns when all have run. chunks comes from
// parallelChunkCount, so per-chunk results can be kept in a vector that size;
// such chunks are never empty.
template <typename Pass>
void forEachChunk(std::size_t count, std::size_t chunks, const Pass &pass)
{
    if (chunks <= 1) {
        pass(std::size_t(0), std::size_t(0), count);
        return;
    }
    const std::size_t step = (count + chunks - 1) / chunks;
    std::vector<std::thread> threads;
    threads.reserve(chunks - 1);
    for (std::size_t k = 1; k < chunks; ++k) {
        const std::size_t begin = std::min(count, k * step);
        const std::size_t end = std::min(count, begin + step);
        try {
            threads.emplace_back([&pass, k, begin, end] { pass(k, begin, end); });
        } catch (const std::system_error &) {
            pass(k, begin, end);  // no thread to be had: the chunk runs here
        }
    }
    pass(std::size_t(0), std::size_t(0), std::min(count, step));
    for (std::thread &t : threads)
        t.join();
}

template <typename Pass>
void forEachChunk(std::size_t count, const Pass &pass)
{
    forEachChunk(count, parallelChunkCount(count), pass);
}

}  // namespace voz
