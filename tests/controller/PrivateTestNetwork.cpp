/*
 * Puts the process into a fresh network namespace, builds a veth pair there with ip commands and
 * confirms the result from the interface list. enter() has to succeed before addAddress(), whose
 * commands name vzt0. Later checks read the live interfaces, so no state is kept here.
 */
#include "PrivateTestNetwork.h"

#include <QNetworkInterface>
#include <cstdlib>
#include <sched.h>

bool PrivateTestNetwork::enter(QString *error)
{
    // unshare() moves only the calling thread; threads already running would stay in the old
    // network, while later threads and child processes inherit the new one.
    if (unshare(CLONE_NEWNET) != 0) {
        *error = QStringLiteral("no private network namespace (needs root or CAP_SYS_ADMIN)");
        return false;
    }
    const int status = std::system("ip link set lo up"
                                   " && ip link add vzt0 type veth peer name vzt1"
                                   " && ip addr add 10.213.7.1/24 dev vzt0"
                                   " && ip link set vzt0 up && ip link set vzt1 up");
    if (status != 0) {
        *error = QStringLiteral("could not set up the test network");
        return false;
    }
    return isSealed();
}

namespace {

// The test pair's network, and the devices' own access-point network (their
// fixed addresses 192.168.1.x), which exists only inside the namespace.
bool isTestAddress(const QHostAddress &ip)
{
    return ip.isInSubnet(QHostAddress(QStringLiteral("10.213.7.0")), 24)
        || ip.isInSubnet(QHostAddress(QStringLiteral("192.168.1.0")), 24);
}

} // namespace

bool PrivateTestNetwork::isSealed()
{
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const QString name = iface.name();
        if (name != QLatin1String("lo") && name != QLatin1String("vzt0") && name != QLatin1String("vzt1"))
            return false;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback() && !isTestAddress(ip))
                return false;
        }
    }
    return true;
}

namespace {

// Whether this machine holds an address of its own in ip's /24 network.
bool holdsAddressInNetworkOf(const QHostAddress &ip)
{
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.ip().isInSubnet(ip, 24))
                return true;
    return false;
}

} // namespace

bool PrivateTestNetwork::addAddress(const QString &address)
{
    const QHostAddress ip(address);
    // The machine's own address in the 192.168.1.x network is refused, since a printer using it
    // could not be told apart from this machine.
    if (!isTestAddress(ip) || ip == QHostAddress(QString::fromLatin1(kDeviceNetworkOwnAddress)))
        return false;
    QByteArray command;
    if (!holdsAddressInNetworkOf(ip))
        command = QByteArray("ip addr add ") + kDeviceNetworkOwnAddress + "/24 dev vzt0 && ";
    command += "ip route add local " + address.toLatin1() + "/32 dev vzt0";
    return std::system(command.constData()) == 0;
}
