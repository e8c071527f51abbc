#include "platform/FileCopy.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace voz::platform {

bool copyFileNoReplace(const QString &from, const QString &to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    if (::fstat(in, &info) != 0) {
        ::close(in);
        return false;
    }
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    off_t left = info.st_size;
    bool ok = true;
    while (left > 0) {
        const ssize_t moved = ::copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
        if (moved <= 0) {
            ok = false;
            break;
        }
        left -= moved;
    }
    ::close(in);
    ::close(out);
    if (!ok) {
        // Filesystems without in-kernel copies take the ordinary road.
        QFile::remove(to);
        return QFile::copy(from, to);
    }
    return true;
}

bool linkOrCopyFile(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    return copyFileNoReplace(from, to);
}

} // namespace voz::platform
