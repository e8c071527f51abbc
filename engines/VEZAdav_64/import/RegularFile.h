#pragma once
// Model files and the files they name are outside data: a path may name a
// FIFO, which would keep an open waiting for ever (where no cancel or time
// limit reaches it), or a device, which never ends. Only a regular file is
// opened, and without waiting. Header-only: the reader program and the
// libraries share it.
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vezadav {

// A descriptor for reading the file at `path`, in blocking mode, when it is
// a regular file; -1 otherwise (errno says why, EACCES when it is no
// regular file). `info`, when given, receives its status.
inline int openRegularFile(const char *path, struct stat *info = nullptr)
{
    if (!path)
        return -1;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat own;
    struct stat &status = info ? *info : own;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

// Whether `path` names a regular file that may be opened for reading.
inline bool isReadableRegularFile(const char *path)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

} // namespace vezadav
