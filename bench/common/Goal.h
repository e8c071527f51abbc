#pragma once
// How every benchmark states a figure: the figure, its goal beside it, and
// whether it is met; medians of several runs.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// Prints "WHAT: FIGURE (goal <= GOAL): met" (>= for atLeast) and says
// whether the goal is met.
inline bool judge(const char *what, double figure, double goal, const char *unit = "x", bool atLeast = false)
{
    const bool met = atLeast ? figure >= goal : figure <= goal;
    std::printf("%s: %.2f%s (goal %s %.2f%s): %s\n", what, figure, unit, atLeast ? ">=" : "<=", goal, unit,
                met ? "met" : "not met");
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
