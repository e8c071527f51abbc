#pragma once
// How every benchmark states a figure: the figure, its goal beside it,
// whether it is met, and the cores and load it was measured beside; medians
// of several runs.
#include "MachineLoad.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// Prints "WHAT: FIGURE (goal <= GOAL): met [cores C of N, load L1 L5 L15]"
// (>= for atLeast) and says whether the goal is met.
inline bool judge(const char *what, double figure, double goal, const char *unit = "x", bool atLeast = false)
{
    const bool met = atLeast ? figure >= goal : figure <= goal;
    std::printf("%s: %.2f%s (goal %s %.2f%s): %s [%s]\n", what, figure, unit, atLeast ? ">=" : "<=", goal, unit,
                met ? "met" : "not met", machineLoad().constData());
    std::fflush(stdout);
    return met;
}

// The median of the values (the lower middle one of an even count); -1 for none.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

}  // namespace bench
