#pragma once
// Resident memory of this process from /proc/self/status, for benchmarks.
#include <fstream>
#include <string>

namespace bench {

// A "Vm..." line of /proc/self/status, in KiB.
inline long statusKiB(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == field) {
            status >> value;
            break;
        }
        status.ignore(1 << 16, '\n');
    }
    return value;
}

// Peak resident set size since the last reset, and the current one.
inline long peakRssKiB() { return statusKiB("VmHWM:"); }
inline long currentRssKiB() { return statusKiB("VmRSS:"); }
inline void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
