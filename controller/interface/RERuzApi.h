#pragma once

// Marks what the printer-control library exports; everything else stays hidden.
#if defined(RERUZERIRIZUR_BUILD)
#define RERUZ_API __attribute__((visibility("default")))
#else
#define RERUZ_API
#endif
