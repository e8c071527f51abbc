#include "engines/VEZAdav_64/ResultArrays.h"

#include "engines/VEZAdav_64/VEZAdav_64.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vezadav {
namespace {

std::mutex g_lock;
std::vector<void *> g_arrays;

} // namespace

void ResultArrays::adviseHugePages(void *block, std::size_t bytes)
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

void *ResultArrays::allocateBytes(std::size_t bytes)
{
    void *block = std::calloc(1, bytes);
    if (!block)
        throw std::bad_alloc();
    adviseHugePages(block, bytes);
    std::lock_guard<std::mutex> locker(g_lock);
    g_arrays.push_back(block);
    return block;
}

void ResultArrays::releaseAll()
{
    std::vector<void *> arrays;
    {
        std::lock_guard<std::mutex> locker(g_lock);
        arrays.swap(g_arrays);
    }
    for (void *block : arrays)
        std::free(block);
}

std::size_t ResultArrays::liveCount()
{
    std::lock_guard<std::mutex> locker(g_lock);
    return g_arrays.size();
}

} // namespace vezadav

extern "C" {

void freeVertexArray(void)
{
    vezadav::ResultArrays::releaseAll();
}

void freeAllArray(void)
{
    vezadav::ResultArrays::releaseAll();
}

} // extern "C"
