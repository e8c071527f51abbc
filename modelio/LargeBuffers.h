#pragma once
// Large mesh buffers are written once, front to back, right after they are
// allocated. Asking the kernel for huge pages before the first write cuts the
// page faults of a million-triangle load several fold; elsewhere it is a no-op.
#include <cstddef>

void adviseHugePages(void *data, std::size_t bytes);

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
