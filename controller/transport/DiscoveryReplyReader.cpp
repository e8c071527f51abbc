/*
 * Parses one newline-separated discovery reply into at most two printer records. The model tag in
 * field 5 is resolved to a display name through the caller's table, and a record is appended once
 * its address check passes. Replies relayed by a WiFi box lay out their fields differently, so
 * that case is settled before the name lookup. Nothing is kept between calls: results go to the
 * caller's vector and the returned outcome.
 */
#include "controller/transport/DiscoveryReplyReader.h"

#include "controller/transport/DiscoveryTagTable.h"

#include <QStringList>

namespace reruz {

namespace {

bool isRelayTag(const QString &tag)
{
    static const QStringList relays {QString(), QStringLiteral("8RM1XP"), QStringLiteral("8RNAXP"),
                                     QStringLiteral("8R1JPP"), QStringLiteral("8R1JAP"), QStringLiteral("8R1J0P")};
    return relays.contains(tag);
}

// Compares the addresses as IPv4 numbers, so an IPv4-mapped IPv6 sender matches the plain dotted
// form. Stated text that does not parse gives 0, which the last condition keeps from matching.
bool sameAddress(const QString &stated, const QHostAddress &sender)
{
    bool ok = false;
    const quint32 senderV4 = sender.toIPv4Address(&ok);
    return ok && QHostAddress(stated).toIPv4Address() == senderV4 && senderV4 != 0;
}

} // namespace

DiscoveryReplyReader::Outcome DiscoveryReplyReader::read(const QByteArray &datagram, const QHostAddress &sender,
                                                         const QNetworkAddressEntry &receivingNetwork,
                                                         const TagTable &tags, const QDateTime &seenAt,
                                                         QVector<DiscoveredPrinter> *out)
{
    const QString text = QString::fromUtf8(datagram);
    if (text.toUpper() == QLatin1String("REDEZUZARU"))
        return Outcome::Ignored;
    const QStringList f = text.split(QLatin1Char('\n'));
    // Covers f[1] to f[5] below; later fields are read only behind their own size test or through
    // value().
    if (f.size() < 6)
        return Outcome::Ignored;

    DiscoveredPrinter record;
    record.connectionType = 1;
    record.lastSeen = seenAt;
    QString tag = f[5].left(6);
    record.CusName = f[3];
    // With 8 fields, tag 8RM1XP becomes 8RWB1, so the lookup below names the box; value(8) then
    // gives an empty SN instead of reading past the end.
    if (f.size() > 7 && isRelayTag(tag)) {
        record.CusName = f[6];
        record.SN = f.value(8);
        record.WiFiBoxPrinterName = f[3];
        tag = QStringLiteral("8RWB1");
    }
    if (f.size() > 6 && (tag == QLatin1String("8RJSPP") || tag == QLatin1String("8RJSNP")))
        record.WiFiBoxFWversion = f[6];

    for (const auto &row : tags)
        if (row.first == tag) {
            record.PrinterName = row.second;
            break;
        }
    // This tag takes its name from the built-in table whatever the caller's table holds, so it is
    // not dropped for lack of a row.
    if (tag == QLatin1String("8RM1JP"))
        record.PrinterName = DiscoveryTagTable::builtInName(tag);
    if (record.PrinterName.isEmpty())
        return Outcome::Dropped;

    record.portName = f[2];
    record.ipv4 = f[1];
    if (f.size() > 8) {
        record.SN = f[8];
        record.WiFiBoxFWversion = f[7];
        record.WiFiBoxPrinterName = f[3];
    }
    const bool usable = !record.ipv4.isEmpty() && record.ipv4 != QLatin1String("0.0.0.0");
    if (usable && sameAddress(record.ipv4, sender))
        out->append(record);

    const bool dualAddress = tag == QLatin1String("8R3PMP") || tag == QLatin1String("9RC70P")
                             || tag == QLatin1String("9RM10P");
    if (dualAddress && f.size() > 9 && f[9] != QLatin1String("0.0.0.0")) {
        const QHostAddress second(f[9]);
        if (!second.isNull() && receivingNetwork.prefixLength() >= 0
            && second.isInSubnet(receivingNetwork.ip(), receivingNetwork.prefixLength())) {
            record.ipv4 = f[9];
            out->append(record);
        }
    }
    // Also returned when an address check kept the record out, so only `out` tells whether
    // something was added.
    return Outcome::Listed;
}

} // namespace reruz
