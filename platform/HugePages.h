#pragma once
// Large buffers written once, front to back, right after they are allocated
// fault in far fewer pages when the kernel is asked for huge pages before the
// first write. Header-only, so that the engine stand-ins, which link no code
// of the program, share it too. A no-op for small blocks and where the kernel
// offers no such advice.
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

} // namespace voz::platform
