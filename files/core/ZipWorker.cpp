#include "files/core/ZipWorker.h"

#include "platform/ZipArchiver.h"

void ZipWorker::run()
{
    // Unpacking belongs to the opening of packages; this worker only packs.
    const int result = m_extract ? 1 : voz::platform::zipAddFolder(m_archive, m_source);
    succeeded.store(result == 0, std::memory_order_relaxed);
    done.store(true, std::memory_order_release);
}
