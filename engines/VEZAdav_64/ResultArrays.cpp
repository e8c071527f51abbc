#include "engines/VEZAdav_64/ResultArrays.h"

#include "engines/VEZAdav_64/VEZAdav_64.h"
#include "platform/HugePages.h"

#include <cstring>
#include <mutex>
#include <new>

namespace vezadav {
namespace {

std::mutex g_lock;
std::vector<void *> g_arrays;

} // namespace

void *ResultArrays::allocateBytes(std::size_t bytes)
{
    void *block = std::calloc(1, bytes);
    if (!block)
        throw std::bad_alloc();
    voz::platform::adviseHugePages(block, bytes);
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
