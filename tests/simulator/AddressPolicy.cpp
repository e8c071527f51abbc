#include "AddressPolicy.h"

#include <QNetworkInterface>

bool AddressPolicy::mayListenOn(const QHostAddress &address)
{
    if (address.isLoopback())
        return true;
    if (address == QHostAddress::Any || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6)
        return false;
    for (const QHostAddress &local : QNetworkInterface::allAddresses())
        if (local.isEqual(address, QHostAddress::ConvertV4MappedToIPv4))
            return true;
    // A network's broadcast address, so discovery broadcasts arrive.
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            if (entry.broadcast() == address)
                return true;
    return false;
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
