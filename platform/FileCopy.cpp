#include "platform/FileCopy.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace voz::platform {

namespace {

// A temporary's name: the target's, this mark, and mkostemp's six characters.
constexpr char kPartialMark[] = ".partial-";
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

// Gives the complete temporary the target's name, never over an existing
// file: a rename that refuses to replace, or a second name and the first
// one removed where the filesystem cannot rename so.
bool publishNoReplace(const QByteArray &temporary, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(temporary.constData(), target.constData()) != 0)
        return false;
    ::unlink(temporary.constData());
    return true;
}

} // namespace

bool copyFileNoReplace(const QString &from, const QString &to, const std::atomic<bool> *stop)
{
    const QByteArray target = QFile::encodeName(to);
    // As QFile::copy: an existing target is kept.
    if (::access(target.constData(), F_OK) == 0)
        return false;
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    if (::fstat(in, &info) != 0) {
        ::close(in);
        return false;
    }
    QByteArray name = target + kPartialMark + "XXXXXX";
    const int out = ::mkostemp(name.data(), O_CLOEXEC);
    if (out < 0) {
        ::close(in);
        return false;
    }
    const bool whole = moveBytes(in, out, info.st_size, stop) && ::fchmod(out, 0644) == 0;
    ::close(in);
    const bool closed = ::close(out) == 0;
    if (whole && closed && !stopped(stop) && publishNoReplace(name, target))
        return true;
    ::unlink(name.constData());
    return false;
}

bool isPartialCopyName(const QString &fileName)
{
    static const QRegularExpression partial(QStringLiteral("^.+\\.partial-[A-Za-z0-9]{6}$"));
    return partial.match(fileName).hasMatch();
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
