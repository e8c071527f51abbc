#include "controller/core/DiscoveryMerge.h"

#include "controller/transport/DiscoveryTagTable.h"
#include "controller/transport/TimingProfile.h"

namespace reruz {

namespace {

constexpr int kSerialLifetimeMs = 2000;    // "more than 1 whole second"
constexpr int kNetworkLifetimeMs = 31000;  // "more than 30 whole seconds"
constexpr int kMovedAgeMs = 40000;

} // namespace

void DiscoveryMerge::mergeSerialPorts(QVector<DiscoveredPrinter> &known, const QVector<DiscoveredPrinter> &ports)
{
    for (const DiscoveredPrinter &port : ports) {
        bool matched = false;
        for (DiscoveredPrinter &entry : known)
            if (entry.PrinterName == port.PrinterName && entry.portName == port.portName) {
                entry.lastSeen = port.lastSeen;
                matched = true;
            }
        if (!matched)
            known.append(port);
    }
}

void DiscoveryMerge::mergeNetworkReplies(QVector<DiscoveredPrinter> &known, const QVector<DiscoveredPrinter> &replies,
                                         const QDateTime &now)
{
    for (const DiscoveredPrinter &reply : replies) {
        bool matched = false;
        for (int i = 0; i < known.size();) {
            DiscoveredPrinter &entry = known[i];
            if (entry.PrinterName == DiscoveryTagTable::wifiBoxName()) {
                known.removeAt(i);
                continue;
            }
            if (!entry.ipv4.isEmpty() && !reply.ipv4.isEmpty() && entry.ipv4 == reply.ipv4) {
                entry.lastSeen = reply.lastSeen;
                matched = true;
            } else if (!entry.WiFiBoxFWversion.isEmpty() && entry.WiFiBoxFWversion == reply.WiFiBoxFWversion) {
                entry.lastSeen = now.addMSecs(-TimingProfile::ms(kMovedAgeMs));
                matched = true;
            }
            ++i;
        }
        if (!matched)
            known.append(reply);
    }
}

void DiscoveryMerge::expire(QVector<DiscoveredPrinter> &known, const QDateTime &passTime)
{
    for (int i = known.size() - 1; i >= 0; --i) {
        const qint64 age = known[i].lastSeen.msecsTo(passTime);
        const int lifetime = TimingProfile::ms(known[i].connectionType == 0 ? kSerialLifetimeMs : kNetworkLifetimeMs);
        if (age >= lifetime)
            known.removeAt(i);
    }
}

} // namespace reruz
