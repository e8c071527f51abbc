#pragma once

#include "controller/core/DiscoveredPrinter.h"

#include <QVector>

namespace reruz {

// Folds one discovery pass into the list of known printers, then ages out
// the printers that stopped answering.
class DiscoveryMerge
{
public:
    // Serial ports: an entry with the same name and port is refreshed,
    // an unknown port is added. Any port found drops the Wi-Fi box entries,
    // as a network reply does.
    static void mergeSerialPorts(QVector<DiscoveredPrinter> &known, const QVector<DiscoveredPrinter> &ports);
    // Network replies. Wi-Fi box entries are dropped so the box is listed as
    // its latest reply; a printer seen at a new address (same module
    // firmware) has its old entry aged out and is added under the new one.
    // Addresses are compared only when both are set, so a serial entry is
    // never refreshed by a network reply.
    static void mergeNetworkReplies(QVector<DiscoveredPrinter> &known, const QVector<DiscoveredPrinter> &replies,
                                    const QDateTime &now);
    // Serial entries older than the pass by more than 1 whole second, others
    // by more than 30, are removed.
    static void expire(QVector<DiscoveredPrinter> &known, const QDateTime &passTime);
};

} // namespace reruz
