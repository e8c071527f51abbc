#pragma once
// Resident memory of this process, or of a child, from /proc/PID/status.
#include <fstream>
#include <string>

namespace bench {

// A "Vm..." line of /proc/PID/status (of this process without a pid), in
// KiB; -1 when the process is gone.
inline long statusKiB(const std::string &field, int pid = 0)
{
    std::ifstream status(pid > 0 ? "/proc/" + std::to_string(pid) + "/status" : std::string("/proc/self/status"));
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
