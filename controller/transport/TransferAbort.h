#pragma once

#include <atomic>

namespace reruz {

// Cancel requests posted by ClosePortAndWifi from another thread; the next
// reply wait of that transport takes (reads and clears) the request and fails.
extern std::atomic<bool> g_serialAbort;
extern std::atomic<bool> g_wifiAbort;

// How long a cancel request may wait while a long wait (a hanging connect,
// the watch after an upload) runs: such waits go in steps of this length.
constexpr int kAbortStepMs = 20;

// True once per posted request: tests and clears in one exchange.
inline bool takeAbort(std::atomic<bool> &flag)
{
    return flag.exchange(false);
}

} // namespace reruz
