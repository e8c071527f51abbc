#pragma once
// After a large structure of many small blocks is freed, the C library keeps
// the pages for later allocations; handing them back keeps a process that
// opens one large file after another at the footprint of one. A no-op where
// the C library has no such call.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace voz::platform {

inline void returnFreedHeapToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace voz::platform
