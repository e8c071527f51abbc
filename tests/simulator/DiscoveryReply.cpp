/*
 * Builds the newline-joined discovery answer and recognises the probe that asks for it.
 */
#include "DiscoveryReply.h"

#include <QStringList>

QByteArray DiscoveryReply::build(const PrinterIdentity &id)
{
    // The empty fifth entry still takes up a line, keeping the tag sixth.
    const QStringList fields {QStringLiteral("DEZadiderar"), id.address, QString::number(id.commandPort),
                              id.customerName, QString(), id.discoveryTag, id.relayName,
                              id.moduleFirmware, id.serialNumber};
    return fields.join(QLatin1Char('\n')).toUtf8();
}

bool DiscoveryReply::isProbe(const QByteArray &datagram)
{
    return datagram.toUpper() == "REDEZUZARU";
}
