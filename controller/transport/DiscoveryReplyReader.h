#pragma once

#include "controller/core/DiscoveredPrinter.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QPair>
#include <QVector>

namespace reruz {

// Turns one discovery reply datagram into printer records.
class DiscoveryReplyReader
{
public:
    enum class Outcome { Listed, Ignored, Dropped };

    using TagTable = QVector<QPair<QString, QString>>;

    // Appends the reply's records to `out`. Dropped: a model tag not in the
    // table (the caller stops reading the pending datagrams). A record is
    // kept only when the address it states is the sender's; the second
    // address of the dual-address models must lie in the receiving network.
    static Outcome read(const QByteArray &datagram, const QHostAddress &sender,
                        const QNetworkAddressEntry &receivingNetwork, const TagTable &tags,
                        const QDateTime &seenAt, QVector<DiscoveredPrinter> *out);
};

} // namespace reruz
