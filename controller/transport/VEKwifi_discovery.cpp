// UDP discovery: one broadcast per local IPv4 network, then the replies.

#include "controller/transport/VEKwifi.h"

#include "controller/core/PrinterModelTable.h"
#include "controller/transport/DiscoveryReplyReader.h"
#include "controller/transport/DiscoveryTagTable.h"
#include "controller/transport/TimingProfile.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

using namespace reruz;

namespace {

constexpr quint16 kDiscoveryPort = 18500;
// Counts from the last batch of replies, not from the probe, so a network that keeps answering is
// listened to for longer than this.
constexpr int kReplySilenceMs = 1000;

// The PC's own IPv4 addresses, each with the network entry it belongs to.
// Read from the interfaces (a look-up of the host name often yields only a
// loop-back alias on this platform).
QVector<QNetworkAddressEntry> localNetworks()
{
    QVector<QNetworkAddressEntry> networks;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (!(iface.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            // Keeps IPv4 only, since the broadcast sum in discover() works on four dotted numbers.
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip == QHostAddress(QHostAddress::LocalHost)
                || ip.toString().split(QLatin1Char('.')).size() != 4)
                continue;
            networks << entry;
        }
    }
    return networks;
}

// The inverse of ipv4ToNumber(): 3232235903 gives 192.168.1.127. The top byte needs no mask
// because the value is unsigned and 32 bits wide.
QString numberToIpv4(quint32 value)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(value >> 24)
        .arg((value >> 16) & 0xff)
        .arg((value >> 8) & 0xff)
        .arg(value & 0xff);
}

} // namespace

// Empty when no interface has the address, which ipv4ToNumber() turns into 0.
QString VEKwifi::netmaskOf(const QString &address)
{
    QString mask;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            if (entry.ip().toString() == address)
                mask = entry.netmask().toString();
    return mask;
}

quint32 VEKwifi::ipv4ToNumber(const QString &dotted)
{
    if (dotted.isEmpty())
        return 0;
    quint32 number = 0;
    for (const QString &part : dotted.split(QLatin1Char('.')))
        number = number * 256 + part.toUInt();
    return number;
}

// Blocks the caller while it asks the networks one after another; the replies of all of them
// gather in found.
QVector<DiscoveredPrinter> VEKwifi::discover()
{
    static const QByteArray probe = "REDEZUZARU";
    for (const QNetworkAddressEntry &network : localNetworks()) {
        const QString address = network.ip().toString();
        const QString mask = netmaskOf(address);
        const QString broadcast = numberToIpv4(ipv4ToNumber(address) | ~ipv4ToNumber(mask));

        auto *udp = new QUdpSocket(this);
        // The same port is bound here and addressed in the broadcast. Sharing lets the bind
        // succeed beside another socket that shares this port as well.
        udp->bind(QHostAddress::AnyIPv4, kDiscoveryPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        udp->writeDatagram(probe, QHostAddress(broadcast), kDiscoveryPort);
        while (udp->waitForReadyRead(TimingProfile::ms(kReplySilenceMs))) {
            while (udp->hasPendingDatagrams()) {
                const QNetworkDatagram datagram = udp->receiveDatagram(udp->pendingDatagramSize());
                const auto outcome = DiscoveryReplyReader::read(
                    datagram.data(), datagram.senderAddress(), network,
                    DiscoveryTagTable::build(PrinterModelTable::instance().models()), currentTime(), &found);
                // Leaves the inner loop only; the wait above then starts again.
                if (outcome == DiscoveryReplyReader::Outcome::Dropped)
                    break;
            }
        }
        // Replies after the wait are not read; the next network gets its own socket.
        udp->close();
    }
    return found;
}
