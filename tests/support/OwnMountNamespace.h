#pragma once
// Disks that take no file (a read-only folder, a full disk) as tests need
// them: file systems mounted in a mount namespace of the test process's own,
// so that nothing is seen outside it and everything goes when the test
// ends. Root cannot be stopped by a folder's permissions alone, so a test
// that wants a refused write mounts one.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace voz::test {

inline bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Enters a mount namespace of its own; call it in main, before any thread
// starts. A user without root rights maps itself to root of a user
// namespace first.
inline bool enterOwnMountNamespace()
{
    if (geteuid() != 0) {
        const QByteArray uid = QByteArray::number(uint(geteuid())), gid = QByteArray::number(uint(getegid()));
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeProcFile("/proc/self/setgroups", "deny")
            || !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1")
            || !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A tmpfs of `size` (as mount takes it: "64k", "2m") on the existing
// folder, read-only or not.
inline bool mountSmallDisk(const QString &folder, const char *size, bool readOnly = false)
{
    const QByteArray options = QByteArray("size=") + size;
    return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                 options.constData())
           == 0;
}

// Fills the disk that holds `folder` up to its last byte.
inline void fillDisk(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(1 << 16, 'x');
    while (filler.write(block) > 0 && filler.flush()) {
    }
}

inline void unmountDisk(const QString &folder)
{
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

} // namespace voz::test
