#pragma once
// Progress percentage that a reader or writer fills on a worker thread while
// the GUI thread polls it. Relaxed stores and loads are enough: the value is
// only shown.
#include <atomic>

using ProgressCounter = std::atomic<int>;

// start + (end - start) * done / total in single precision, truncated.
inline int progressValue(unsigned start, unsigned end, double done, double total)
{
    if (total <= 0)
        return int(start);
    return int(float(start) + float(float(end) - float(start)) * float(done / total));
}
