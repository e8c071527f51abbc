#pragma once

#include <QString>

#include <atomic>

namespace voz::platform {

// Refuses a second instance. The first instance holds an exclusive lock on a
// file named after the key in the user's runtime folder; the kernel drops the
// lock when the process ends, however it ends, so a crash never locks the
// user out and there is nothing stale to clear. Keys of unrelated programs or
// test runs cannot collide, as System V keys derived from file inodes can.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &key);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    bool anotherInstanceRuns() const { return m_anotherInstance; }

    // Lets a new start in while this one still ends (its close has begun).
    // Any thread; once.
    void release();

    // The lock file used for a key.
    static QString lockFilePath(const QString &key);

private:
    std::atomic<int> m_fd {-1};
    bool m_anotherInstance = false;
};

} // namespace voz::platform
