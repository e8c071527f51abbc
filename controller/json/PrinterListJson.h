#pragma once

#include "controller/core/DiscoveredPrinter.h"

#include <QJsonObject>
#include <QStringList>
#include <QVector>

// The printer-list and wireless-network-list documents.
class PrinterListJson
{
public:
    // {"Printers":[...]} with every discovered printer, in list order.
    static QJsonObject printers(const QVector<DiscoveredPrinter> &found);
    // {"WirelessAPs":[{"ssid":...}, ...]} in the order given.
    static QJsonObject wirelessNetworks(const QStringList &names);
};
