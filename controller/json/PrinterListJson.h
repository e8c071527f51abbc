#pragma once

#include "controller/core/DiscoveredPrinter.h"

#include <QJsonObject>
#include <QVector>

// The printer-list document.
class PrinterListJson
{
public:
    // {"Printers":[...]} with every discovered printer, in list order.
    static QJsonObject printers(const QVector<DiscoveredPrinter> &found);
};
