#pragma once

#include "controller/core/LibraryState.h"

#include <QMutexLocker>

namespace reruz {

// The two values an upload shares with other threads: the caller's progress
// counter (read by its GUI thread while the upload runs) and the status
// record's connection flag. Both may live in g_DEZAdiderarInfo, so they are
// written under its lock, the counter also atomically for plain readers.
inline void storeProgress(int *progress, int percent)
{
    if (!progress)
        return;
    QMutexLocker locker(&g_printerStateLock);
    __atomic_store_n(progress, percent, __ATOMIC_RELEASE);
}

inline void clearConnectionFlag(bool *isConnected)
{
    if (!isConnected)
        return;
    QMutexLocker locker(&g_printerStateLock);
    *isConnected = false;
}

} // namespace reruz
