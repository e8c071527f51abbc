#include "AddressPolicy.h"

#include <QUdpSocket>

bool AddressPolicy::mayListenOn(const QHostAddress &address)
{
    if (address.isLoopback())
        return true;
    if (address == QHostAddress::Any || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6
        || address.isMulticast())
        return false;
    // Only an address this machine holds, or a network's broadcast address
    // (where discovery broadcasts arrive), can be bound: one that routes
    // elsewhere cannot. A test network gives a simulated printer its address
    // with a local route, so no list of interface addresses names it.
    QUdpSocket probe;
    return probe.bind(address, 0);
}

bool AddressPolicy::mayAnswer(const QHostAddress &sender, const QHostAddress &listening)
{
    bool ok = false;
    const QHostAddress peer(sender.toIPv4Address(&ok));
    if (!ok)
        return false;
    if (peer.isLoopback())
        return true;
    return peer.isInSubnet(listening, 24);
}
