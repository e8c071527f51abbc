#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The names of the wireless networks the PC sees: first those without a
// profile yet, then those with one. Not de-duplicated.
class WirelessNetworkList
{
public:
    struct Candidate
    {
        QString name;
        QString bearerTypeName;
    };

    // Asks the platform's wireless layer.
    static QStringList current();
    // Keeps WLAN entries with a name that is not blank, untrimmed, in order.
    static QStringList select(const QVector<Candidate> &withoutProfile,
                              const QVector<Candidate> &withProfile);
};
