#pragma once

#include <atomic>

namespace reruz {

// Cancel requests posted by ClosePortAndWifi from another thread; the next
// reply wait of that transport takes (reads and clears) the request and fails.
extern std::atomic<bool> g_serialAbort;
extern std::atomic<bool> g_wifiAbort;

// True once per posted request: tests and clears in one exchange.
inline bool takeAbort(std::atomic<bool> &flag)
{
    return flag.exchange(false);
}

} // namespace reruz
