#pragma once
// Large mesh buffers are reserved under huge-page advice: a million-triangle
// load then faults in several fold fewer pages.
#include "platform/HugePages.h"

#include <cstddef>

using voz::platform::adviseHugePages;

template <typename Vector>
void reserveLarge(Vector &v, std::size_t count)
{
    const bool fresh = std::size_t(v.capacity()) < count;
    v.reserve(decltype(v.capacity())(count));
    if (fresh)
        adviseHugePages(v.data() + v.size(), std::size_t(v.capacity() - v.size()) * sizeof(*v.data()));
}

// A copy of a large buffer, made under the same advice.
template <typename Vector, typename Source>
Vector copyLarge(const Source &from)
{
    Vector to;
    reserveLarge(to, std::size_t(from.size()));
    to.assign(from.begin(), from.end());
    return to;
}
