#include "controller/network/WirelessNetworkList.h"

#include "platform/WirelessNetworks.h"

QStringList WirelessNetworkList::current()
{
    // Networks in range without a profile count as not yet configured and
    // come first; those the PC keeps a profile for follow.
    const QStringList known = voz::WirelessNetworks::profiles();
    QVector<Candidate> withoutProfile;
    QVector<Candidate> withProfile;
    for (const voz::VisibleNetwork &network : voz::WirelessNetworks::visible()) {
        const Candidate candidate {network.ssid, QStringLiteral("WLAN")};
        (known.contains(network.ssid) ? withProfile : withoutProfile).append(candidate);
    }
    return select(withoutProfile, withProfile);
}

QStringList WirelessNetworkList::select(const QVector<Candidate> &withoutProfile,
                                        const QVector<Candidate> &withProfile)
{
    QStringList names;
    for (const QVector<Candidate> *group : {&withoutProfile, &withProfile}) {
        for (const Candidate &candidate : *group) {
            if (candidate.bearerTypeName == QLatin1String("WLAN") && !candidate.name.trimmed().isEmpty())
                names.append(candidate.name);
        }
    }
    return names;
}
