#include "platform/TcpConnect.h"

#include <QElapsedTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace voz::platform {

namespace {

// The socket address of an address in numbers; its length, 0 for anything else.
socklen_t socketAddress(const QString &address, quint16 port, sockaddr_storage *where)
{
    std::memset(where, 0, sizeof *where);
    const QByteArray text = address.toLatin1();
    auto *in = reinterpret_cast<sockaddr_in *>(where);
    if (::inet_pton(AF_INET, text.constData(), &in->sin_addr) == 1) {
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        return sizeof(sockaddr_in);
    }
    std::memset(where, 0, sizeof *where);
    auto *in6 = reinterpret_cast<sockaddr_in6 *>(where);
    if (::inet_pton(AF_INET6, text.constData(), &in6->sin6_addr) == 1) {
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        return sizeof(sockaddr_in6);
    }
    return 0;
}

} // namespace

bool isNumericAddress(const QString &address)
{
    sockaddr_storage where;
    return socketAddress(address, 0, &where) != 0;
}

qintptr connectTcp(const QString &address, quint16 port, int timeoutMs, int stepMs,
                   const std::function<bool()> &stopRequested)
{
    sockaddr_storage where;
    const socklen_t length = socketAddress(address, port, &where);
    if (length == 0)
        return -1;
    const int fd = ::socket(where.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&where), length) == 0)
        return fd;
    if (errno == EINPROGRESS) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const qint64 left = timeoutMs - waited.elapsed();
            if (left <= 0)
                break;
            pollfd entry {fd, POLLOUT, 0};
            const int ready = ::poll(&entry, 1, int(std::min<qint64>(left, stepMs)));
            if (ready > 0) {
                int error = 0;
                socklen_t size = sizeof error;
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
                    return fd;
                break;
            }
            if (ready < 0 && errno != EINTR)
                break;
            if (stopRequested && stopRequested())
                break;
        }
    }
    ::close(fd);
    return -1;
}

void closeSocket(qintptr descriptor)
{
    ::close(int(descriptor));
}

} // namespace voz::platform
