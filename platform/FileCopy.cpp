#include "platform/FileCopy.h"

#include "platform/WholeFileWrite.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace voz::platform {

namespace {

// Bytes moved between two looks at the stop: a few milliseconds of work.
constexpr size_t kStepBytes = 4u << 20;

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// Moves the whole of `in` to `out` in steps; false on an error or a stop.
bool moveBytes(int in, int out, off_t size, const std::atomic<bool> *stop)
{
    off_t left = size;
    bool kernelCopies = true;
    std::vector<char> buffer;
    while (left > 0) {
        if (stopped(stop))
            return false;
        const size_t step = size_t(std::min<off_t>(left, off_t(kStepBytes)));
        if (kernelCopies) {
            const ssize_t moved = ::copy_file_range(in, nullptr, out, nullptr, step, 0);
            if (moved > 0) {
                left -= moved;
                continue;
            }
            if (moved < 0 && errno == EINTR)
                continue;
            // Filesystems without in-kernel copies take the ordinary road,
            // from where the kernel stopped.
            if (moved < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                kernelCopies = false;
                continue;
            }
            return false;
        }
        buffer.resize(step);
        const ssize_t got = ::read(in, buffer.data(), step);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        for (ssize_t written = 0; written < got;) {
            const ssize_t n = ::write(out, buffer.data() + written, size_t(got - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            written += n;
        }
        left -= got;
    }
    return true;
}

} // namespace

bool copyFileNoReplace(const QString &from, const QString &to, const std::atomic<bool> *stop)
{
    // As QFile::copy: an existing target is kept.
    if (::access(QFile::encodeName(to).constData(), F_OK) == 0)
        return false;
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    if (::fstat(in, &info) != 0) {
        ::close(in);
        return false;
    }
    WholeFileWrite out(to);
    const bool whole = out.isOpen() && moveBytes(in, out.file().handle(), info.st_size, stop);
    ::close(in);
    return whole && !stopped(stop) && out.commit(WholeFileWrite::Existing::Kept);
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
