#include "platform/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace voz::platform {

namespace {

// The per-user runtime folder when the session has one, else the temp folder.
QString lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

} // namespace

QString SingleInstanceGuard::lockFilePath(const QString &key)
{
    QString name = key;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return lockFolder() + QLatin1Char('/') + name + QStringLiteral(".lock");
}

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
{
    const QByteArray path = QFile::encodeName(lockFilePath(key));
    // Close-on-exec: helper programs the instance starts must not keep the
    // lock alive after it ends.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd == -1)
        return; // no lock possible: never keep the user out for that
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result == -1 && errno == EINTR);
    if (result == -1 && errno == EWOULDBLOCK) {
        m_anotherInstance = true;
        ::close(fd);
        return;
    }
    m_fd = fd;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

void SingleInstanceGuard::release()
{
    const int fd = m_fd.exchange(-1);
    if (fd != -1)
        ::close(fd);
}

} // namespace voz::platform
