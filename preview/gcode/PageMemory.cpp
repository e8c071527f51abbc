/*
 * Maps anonymous private memory with mmap, in small pages below 2 MB and in aligned 2 MB units
 * from there on. The length that map() reports is the one release() needs, since it can exceed the
 * bytes asked for.
 */
#include "preview/gcode/PageMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace PageMemory {

namespace {

std::uintptr_t roundUp(std::uintptr_t value, std::uintptr_t to)
{
    return (value + to - 1) / to * to;
}

std::uintptr_t roundDown(std::uintptr_t value, std::uintptr_t to)
{
    return value / to * to;
}

} // namespace

void *map(std::size_t bytes, std::size_t *mappedBytes)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // mmap refuses a length of zero, so an empty request still gets one page.
    const std::size_t length = roundUp(bytes == 0 ? 1 : bytes, bytes >= kHugePage ? kHugePage : page);
    if (length < kHugePage) {
        void *data = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data == MAP_FAILED)
            throw std::bad_alloc();
        *mappedBytes = length;
        return data;
    }
    // Map one huge page more than needed and trim both ends to a 2 MB start.
    void *raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    // With a mapping at 3 MB and a length of 2 MB, 3 to 7 MB is mapped, the start moves to 4 MB,
    // and 1 MB is cut off at each end.
    const std::uintptr_t aligned = roundUp(start, kHugePage);
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t tail = start + length + kHugePage - (aligned + length);
    if (tail > 0)
        munmap(reinterpret_cast<void *>(aligned + length), tail);
    // Only a hint: the result is ignored because the mapping works with small pages too.
    madvise(reinterpret_cast<void *>(aligned), length, MADV_HUGEPAGE);
    *mappedBytes = length;
    return reinterpret_cast<void *>(aligned);
}

void release(void *data, std::size_t mappedBytes)
{
    if (data)
        munmap(data, mappedBytes);
}

void discard(void *data, std::size_t bytes)
{
    // Rounding inwards protects neighbouring bytes: for 1 to 5 MB only 2 to 4 MB is dropped, and a
    // range without a whole huge page is left alone.
    const auto begin = roundUp(reinterpret_cast<std::uintptr_t>(data), kHugePage);
    const auto end = roundDown(reinterpret_cast<std::uintptr_t>(data) + bytes, kHugePage);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
}

void adviseHugePages(const void *data, std::size_t bytes)
{
    const auto begin = roundUp(reinterpret_cast<std::uintptr_t>(data), kHugePage);
    const auto end = roundDown(reinterpret_cast<std::uintptr_t>(data) + bytes, kHugePage);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace PageMemory
