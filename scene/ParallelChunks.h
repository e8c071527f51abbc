#pragma once
// Per-corner passes over a large mesh (normals, bounds, centring) split over
// a few threads. Each chunk is a contiguous range handled by one thread and
// written only by it, so a pass gives the same values as run in one piece.
// Small meshes run on the calling thread: starting threads would cost more
// than the pass.
#include "platform/WorkerThreads.h"

#include <algorithm>
#include <cstddef>

namespace voz {

// Below this many items a pass runs on the calling thread.
constexpr std::size_t kParallelPassMinimum = 1 << 16;

// How many chunks a pass over count items is split into (1 for small ones).
inline std::size_t parallelChunkCount(std::size_t count)
{
    if (count < kParallelPassMinimum)
        return 1;
    return std::min<std::size_t>(8, std::size_t(platform::workerCount(count, kParallelPassMinimum / 2)));
}

// Calls pass(chunk, begin, end) for every chunk of [0, count), chunk 0 on
// the calling thread, and returns when all have run. chunks comes from
// parallelChunkCount, so per-chunk results can be kept in a vector that size;
// such chunks are never empty.
template <typename Pass>
void forEachChunk(std::size_t count, std::size_t chunks, const Pass &pass)
{
    const int workers = int(std::max<std::size_t>(1, chunks));
    platform::runOnWorkers(workers, [&](int w) {
        pass(std::size_t(w), platform::shareBegin(count, w, workers), platform::shareBegin(count, w + 1, workers));
    });
}

template <typename Pass>
void forEachChunk(std::size_t count, const Pass &pass)
{
    forEachChunk(count, parallelChunkCount(count), pass);
}

}  // namespace voz
