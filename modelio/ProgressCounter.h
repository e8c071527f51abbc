#pragma once
// Progress percentage that a reader or writer fills on a worker thread while
// the GUI thread polls it. Relaxed stores and loads are enough: the value is
// only shown. And the cancel flag the GUI thread sets for such a worker.
#include <atomic>

using ProgressCounter = std::atomic<int>;

// start + (end - start) * done / total in single precision, truncated.
inline int progressValue(unsigned start, unsigned end, double done, double total)
{
    if (total <= 0)
        return int(start);
    return int(float(start) + float(float(end) - float(start)) * float(done / total));
}

// A cancel a worker thread looks at while the GUI thread may set it; the
// mesh-tools library reads it as a plain int.
using CancelFlag = std::atomic<int>;
static_assert(sizeof(CancelFlag) == sizeof(int) && CancelFlag::is_always_lock_free,
              "the mesh-tools library reads the cancel flag as a plain int");
