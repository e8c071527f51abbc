#pragma once

#include <QSharedMemory>
#include <QString>
#include <QSystemSemaphore>

namespace voz::platform {

// Refuses a second instance: a system semaphore guards a one-byte shared
// memory segment keyed by the semaphore's key followed by "1". The segment
// exists while an instance runs. System V segments outlive a killed process
// on Linux, so a segment that no live process holds is cleared first;
// otherwise a crash would lock the user out for good.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &key);
    ~SingleInstanceGuard() = default;

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    bool anotherInstanceRuns() const { return m_anotherInstance; }

private:
    bool attachUnlessStale();

    QSystemSemaphore m_semaphore;
    QSharedMemory m_segment;
    bool m_anotherInstance = false;
};

} // namespace voz::platform
