#pragma once

#include <cstdint>

// What an optional host hands to initialize().
struct HostInfo
{
    int32_t hostCode = 0;       // must be non-zero
    uint8_t hostFlag = 0;
    char hostName[256] = {};    // NUL-terminated
};
