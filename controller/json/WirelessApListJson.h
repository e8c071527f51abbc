#pragma once

#include <QJsonObject>
#include <QStringList>

// The wireless-network-list document.
class WirelessApListJson
{
public:
    // {"WirelessAPs":[{"ssid":...}, ...]} in the order given.
    static QJsonObject build(const QStringList &names);
};
