/*
 * Wraps each network name in its own object; duplicates stay, and no names give an empty array.
 */
#include "controller/json/WirelessApListJson.h"

#include <QJsonArray>

QJsonObject WirelessApListJson::build(const QStringList &names)
{
    QJsonArray list;
    for (const QString &name : names)
        list.append(QJsonObject {{"ssid", name}});
    return {{"WirelessAPs", list}};
}
