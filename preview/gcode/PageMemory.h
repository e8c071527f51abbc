#pragma once

#include <cstddef>

// Large arrays straight from the system, in whole pages. Big ones are laid on
// 2 MB boundaries and marked for huge pages, so filling them costs one page
// fault per 2 MB instead of one per 4 KB, which is what the first load of a
// large G-code file waits for otherwise.
namespace PageMemory {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

// At least `bytes` of zeroed memory; throws std::bad_alloc when the system
// has none. `mappedBytes` receives what must later be handed to release().
void *map(std::size_t bytes, std::size_t *mappedBytes);
void release(void *data, std::size_t mappedBytes);
// Hands the whole huge pages inside [data, data + bytes) back to the system
// (their contents become zero); the mapping stays.
void discard(void *data, std::size_t bytes);
// Asks for huge pages on the whole 2 MB pages inside an existing allocation.
void adviseHugePages(const void *data, std::size_t bytes);

} // namespace PageMemory
