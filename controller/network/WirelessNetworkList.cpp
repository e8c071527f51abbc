#include "controller/network/WirelessNetworkList.h"

#include <QNetworkConfigurationManager>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

QStringList WirelessNetworkList::current()
{
    QNetworkConfigurationManager manager;
    QVector<Candidate> withoutProfile;
    QVector<Candidate> withProfile;
    for (const QNetworkConfiguration &config : manager.allConfigurations()) {
        const Candidate candidate {config.name(), config.bearerTypeName()};
        if (config.state() == QNetworkConfiguration::Undefined)
            withoutProfile.append(candidate);
        else if (config.state().testFlag(QNetworkConfiguration::Discovered))
            withProfile.append(candidate);
    }
    return select(withoutProfile, withProfile);
}

QT_WARNING_POP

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
