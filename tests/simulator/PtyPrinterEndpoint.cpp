/*
 * Passes bytes between a pseudo-terminal and an ExchangeSession. The socket notifier wakes the
 * read loop, which feeds the session, and the session writes its replies to the master side
 * through a callback. A second callback lets the session hang up the line, after which m_master is
 * -1.
 */
#include "PtyPrinterEndpoint.h"

#include "ExchangeSession.h"
#include "SimulatedPrinter.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PtyPrinterEndpoint::PtyPrinterEndpoint(SimulatedPrinter &printer, QObject *parent)
    : QObject(parent), m_printer(printer)
{
}

PtyPrinterEndpoint::~PtyPrinterEndpoint()
{
    // The notifier goes first, so that it does not watch a descriptor already closed.
    delete m_notifier;
    if (m_master >= 0)
        ::close(m_master);
    if (m_heldPort >= 0)
        ::close(m_heldPort);
    if (!m_linkPath.isEmpty())
        QFile::remove(m_linkPath);
}

bool PtyPrinterEndpoint::open(const QString &linkPath)
{
    // Non-blocking, so the loop in readCommands() ends when no bytes are left instead of holding
    // up the event loop.
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_portPath = QString::fromLocal8Bit(ptsname(m_master));
    m_heldPort = ::open(ptsname(m_master), O_RDWR | O_NOCTTY);
    if (m_heldPort >= 0) {
        // Raw mode stops the terminal from echoing bytes back or translating line breaks.
        termios raw {};
        tcgetattr(m_heldPort, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_heldPort, TCSANOW, &raw);
    }
    if (!linkPath.isEmpty()) {
        // QFile::link() does not replace an existing name, so a link left by an earlier run has to
        // go first.
        QFile::remove(linkPath);
        if (!QFile::link(m_portPath, linkPath)) {
            m_error = QStringLiteral("cannot link %1").arg(linkPath);
            return false;
        }
        // Set only once the link exists, since the destructor removes whatever this path names.
        m_linkPath = linkPath;
    }
    const int master = m_master;
    m_session = new ExchangeSession(
        m_printer,
        [master](const QByteArray &bytes) {
            const ssize_t written = ::write(master, bytes.constData(), size_t(bytes.size()));
            Q_UNUSED(written)
        },
        [] {}, true, this, [this] { hangUp(); });
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyPrinterEndpoint::readCommands);
    return true;
}

void PtyPrinterEndpoint::hangUp()
{
    // As a printer unplugged: the port side reads and writes fail from now on.
    m_notifier->setEnabled(false);
    ::close(m_master);
    m_master = -1;
}

void PtyPrinterEndpoint::readCommands()
{
    char buffer[4096];
    // Tested before each read, because hangUp(), which the session can call, sets m_master to -1.
    while (m_master >= 0) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        m_session->feed(QByteArray(buffer, int(n)));
    }
}
