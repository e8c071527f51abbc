#pragma once
// Large buffers written once, front to back, right after they are allocated
// fault in far fewer pages when the kernel is asked for huge pages before the
// first write. Header-only, so that the engine stand-ins, which link no code
// of the program, share it too. A no-op for small blocks and where the kernel
// offers no such advice.
#include "WorkerThreads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace voz::platform {

inline void adviseHugePages(void *block, std::size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::size_t HugePage = 2u << 20;
    if (!block || bytes < 2 * HugePage)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = (std::uintptr_t(block) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(block) + bytes) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

// Writes one byte of every page of a block nothing lives in yet, from several
// threads at once. The kernel clears each page on its first write; for a
// block of tens of megabytes that clearing, page after page on the one
// thread that fills the block, costs more than the filling itself. Small
// blocks are left alone.
inline void faultInPages(void *block, std::size_t bytes)
{
#if defined(__linux__)
    constexpr std::size_t Minimum = 8u << 20;
    constexpr std::size_t PerWorker = 4u << 20;
    if (!block || bytes < Minimum)
        return;
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t pages = (bytes + page - 1) / page;
    const int workers = workerCount(bytes, PerWorker);
    auto *bytesOf = static_cast<volatile unsigned char *>(block);
    runOnWorkers(workers, [&](int w) {
        for (std::size_t p = shareBegin(pages, w, workers); p < shareBegin(pages, w + 1, workers); ++p)
            bytesOf[std::min(p * page, bytes - 1)] = 0;
    });
#else
    (void)block;
    (void)bytes;
#endif
}

// Lets go of the whole pages inside [block, block + bytes) of a read-only
// mapping of a file once they are read: they stay in the page cache but no
// longer count in this process, so a file read through its mapping is never
// resident whole. A later read of them faults them in again.
inline void dropReadPages(const void *block, std::size_t bytes)
{
#if defined(MADV_DONTNEED)
    if (!block || bytes == 0)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = (std::uintptr_t(block) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(block) + bytes) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace voz::platform
