#include "platform/SingleInstanceGuard.h"

#include <QFile>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace voz::platform {

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
    : m_semaphore(key, 1, QSystemSemaphore::Open)
    , m_segment(key + QLatin1Char('1'))
{
    m_semaphore.acquire();
    if (attachUnlessStale()) {
        m_anotherInstance = true;
    } else {
        m_segment.create(1, QSharedMemory::ReadWrite);
    }
    m_semaphore.release();
}

// Attaches to the segment; returns true only when another live process holds
// it too. A segment nobody else is attached to was left by an instance that
// died without cleaning up: it is detached, which removes it.
bool SingleInstanceGuard::attachUnlessStale()
{
    if (!m_segment.attach(QSharedMemory::ReadWrite))
        return false;

    const QByteArray keyFile = QFile::encodeName(m_segment.nativeKey());
    const key_t sysvKey = ::ftok(keyFile.constData(), 'Q');
    const int id = sysvKey == -1 ? -1 : ::shmget(sysvKey, 0, 0400);
    struct shmid_ds info {};
    if (id == -1 || ::shmctl(id, IPC_STAT, &info) == -1)
        return true;
    if (info.shm_nattch > 1)
        return true;

    m_segment.detach();
    if (::shmctl(id, IPC_STAT, &info) == 0 && info.shm_nattch == 0)
        ::shmctl(id, IPC_RMID, nullptr);
    return false;
}

} // namespace voz::platform
