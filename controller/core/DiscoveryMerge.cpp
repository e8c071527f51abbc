/*
 * Keeps a caller-owned list of printers in step with what discovery just found. The two merge
 * functions give known entries a new lastSeen or append unknown ones, and expire then drops those
 * whose time is too far back. lastSeen is the only link between the two stages, so expire belongs
 * after the merges.
 */
#include "controller/core/DiscoveryMerge.h"

#include "controller/transport/DiscoveryTagTable.h"
#include "controller/transport/TimingProfile.h"

#include <algorithm>

namespace reruz {

namespace {

// Works with the >= in expire: at 1999 ms only 1 whole second has passed and the entry stays, at
// 2000 ms it goes.
constexpr int kSerialLifetimeMs = 2000;    // "more than 1 whole second"
constexpr int kNetworkLifetimeMs = 31000;  // "more than 30 whole seconds"
// Must stay above kNetworkLifetimeMs, so that a moved entry is already too old at the next expire.
constexpr int kMovedAgeMs = 40000;

// The Wi-Fi box is listed only as its reply in the latest pass that found
// anything: every printer found, USB or network, makes its entry go.
void dropWifiBoxEntries(QVector<DiscoveredPrinter> &known)
{
    known.erase(std::remove_if(known.begin(), known.end(),
                               [](const DiscoveredPrinter &entry) {
                                   return entry.PrinterName == DiscoveryTagTable::wifiBoxName();
                               }),
                known.end());
}

} // namespace

void DiscoveryMerge::mergeSerialPorts(QVector<DiscoveredPrinter> &known, const QVector<DiscoveredPrinter> &ports)
{
    if (!ports.isEmpty())
        dropWifiBoxEntries(known);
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
        // Runs for each reply, so a box entry added by one reply is dropped again by the next
        // reply of the same batch.
        dropWifiBoxEntries(known);
        for (DiscoveredPrinter &entry : known) {
            if (!entry.ipv4.isEmpty() && !reply.ipv4.isEmpty() && entry.ipv4 == reply.ipv4) {
                entry.lastSeen = reply.lastSeen;
                matched = true;
            } else if (!entry.WiFiBoxFWversion.isEmpty() && entry.WiFiBoxFWversion == reply.WiFiBoxFWversion) {
                // The entry is backdated by 40 s, past the 31 s limit, so expire removes it. The
                // reply counts as matched and is not added now; a later pass adds the printer at
                // its new address.
                entry.lastSeen = now.addMSecs(-TimingProfile::ms(kMovedAgeMs));
                matched = true;
            }
        }
        if (!matched)
            known.append(reply);
    }
}

void DiscoveryMerge::expire(QVector<DiscoveredPrinter> &known, const QDateTime &passTime)
{
    // Backwards, so that removeAt does not shift entries still to be visited. A null lastSeen
    // gives an age of 0, and the entry stays.
    for (int i = known.size() - 1; i >= 0; --i) {
        const qint64 age = known[i].lastSeen.msecsTo(passTime);
        const int lifetime = TimingProfile::ms(known[i].connectionType == 0 ? kSerialLifetimeMs : kNetworkLifetimeMs);
        if (age >= lifetime)
            known.removeAt(i);
    }
}

} // namespace reruz
