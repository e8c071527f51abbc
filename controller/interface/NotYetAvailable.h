#pragma once

// Reports a call whose subsystem the library does not carry yet: one line to
// the library log and the debug stream; the caller gets its failure result.
class NotYetAvailable
{
public:
    static int report(const char *function);
};

// Defines an export whose subsystem is missing: it fails and says so.
#define RERUZ_UNAVAILABLE(name, ...)                                                    \
    int name(__VA_ARGS__)                                                               \
    {                                                                                   \
        return NotYetAvailable::report(#name);                                          \
    }
