#include "platform/WholeFileWrite.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace voz::platform {

namespace {

// A temporary's name: the target's, this mark, and mkostemp's six characters.
constexpr char kPartialMark[] = ".partial-";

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

WholeFileWrite::WholeFileWrite(const QString &target)
    : m_target(QFile::encodeName(target))
{
    QByteArray name = m_target + kPartialMark + "XXXXXX";
    m_handle = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_handle < 0)
        return;
    m_temporary = name;
    // The descriptor is closed here, where its error is seen.
    if (!m_file.open(m_handle, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        discard();
}

WholeFileWrite::~WholeFileWrite()
{
    discard();
}

bool WholeFileWrite::isOpen() const
{
    return m_handle >= 0;
}

QString WholeFileWrite::temporaryPath() const
{
    return QFile::decodeName(m_temporary);
}

bool WholeFileWrite::commit(Existing existing)
{
    if (!isOpen())
        return false;
    const bool written = m_file.flush() && m_file.error() == QFileDevice::NoError
                         && ::fchmod(m_handle, 0644) == 0;
    m_file.close();
    const bool closed = ::close(m_handle) == 0;
    m_handle = -1;
    const bool named = written && closed
                       && (existing == Existing::Kept ? publishNoReplace(m_temporary, m_target)
                                                      : ::rename(m_temporary.constData(), m_target.constData()) == 0);
    if (named)
        m_temporary.clear();
    discard();
    return named;
}

void WholeFileWrite::discard()
{
    if (m_file.isOpen())
        m_file.close();
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

bool writeWholeFile(const QString &target, const std::function<bool(QIODevice &)> &write)
{
    WholeFileWrite out(target);
    return out.isOpen() && write(out.file()) && out.commit();
}

bool writeWholeFile(const QString &target, const QByteArray &bytes)
{
    return writeWholeFile(target, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

bool isPartialFileName(const QString &fileName)
{
    static const QRegularExpression partial(QStringLiteral("^.+\\.partial-[A-Za-z0-9]{6}$"));
    return partial.match(fileName).hasMatch();
}

} // namespace voz::platform
