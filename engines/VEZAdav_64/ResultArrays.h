#pragma once

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace vezadav {

// Every array handed to a caller is registered here and stays valid until
// the caller asks for the release of all of them. Thread-safe.
class ResultArrays
{
public:
    // Zero-filled storage for `count` elements (at least one), registered for release.
    template <typename T>
    static T *allocate(std::size_t count)
    {
        return static_cast<T *>(allocateBytes((count ? count : 1) * sizeof(T)));
    }
    // A registered copy of `values`.
    template <typename T>
    static T *copyOf(const std::vector<T> &values)
    {
        T *out = allocate<T>(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            out[i] = values[i];
        return out;
    }
    static void releaseAll();
    static std::size_t liveCount();

private:
    static void *allocateBytes(std::size_t bytes);
};

} // namespace vezadav
