/*
 * Defines the process-wide cancel flags, one per link, both initially clear.
 */
#include "controller/transport/TransferAbort.h"

namespace reruz {

std::atomic<bool> g_serialAbort {false};
std::atomic<bool> g_wifiAbort {false};

} // namespace reruz
