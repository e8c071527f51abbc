#pragma once
// Large mesh buffers are reserved under huge-page advice, and their pages
// are faulted in by several threads before the buffer is filled: a
// million-triangle load then faults in several fold fewer pages, and not
// one after another.
#include "HugePages.h"

#include <cstddef>
#include <type_traits>

using voz::platform::adviseHugePages;

template <typename Vector>
void reserveLarge(Vector &v, std::size_t count)
{
    const bool fresh = std::size_t(v.capacity()) < count;
    v.reserve(decltype(v.capacity())(count));
    if (fresh) {
        // Only the room past the elements: nothing is constructed there yet.
        static_assert(std::is_trivially_copyable<std::decay_t<decltype(*v.data())>>::value,
                      "the room of a large buffer is written before its elements are made");
        void *room = v.data() + v.size();
        const std::size_t bytes = std::size_t(v.capacity() - v.size()) * sizeof(*v.data());
        adviseHugePages(room, bytes);
        voz::platform::faultInPages(room, bytes);
    }
}

// Sized to count elements, made as reserveLarge makes the room: the
// elements are zeros, in pages already faulted in.
template <typename Vector>
void resizeLarge(Vector &v, std::size_t count)
{
    reserveLarge(v, count);
    v.resize(decltype(v.size())(count));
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
