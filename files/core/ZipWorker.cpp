#include "files/core/ZipWorker.h"

#include "platform/ZipArchiver.h"

void ZipWorker::run()
{
    const int code = m_extract
                         ? voz::platform::zipExtract(m_archive, m_source, {QStringLiteral("*.jbg")})
                         : voz::platform::zipAddFolder(m_archive, m_source);
    result.store(code, std::memory_order_relaxed);
    succeeded.store(code == 0, std::memory_order_relaxed);
    done.store(true, std::memory_order_release);
}
