// The status documents the information exports hand to the host.

#include "controller/core/VEKmain.h"

#include "controller/core/LibraryState.h"
#include "controller/json/PrinterInfoJson.h"
#include "controller/json/PrinterListJson.h"
#include "controller/json/WirelessApListJson.h"
#include "controller/network/WirelessNetworkList.h"

#include <QJsonDocument>
#include <QMutexLocker>

using namespace reruz;

QByteArray VEKmain::getPrinterInfoJson() const
{
    QJsonObject document;
    {
        // The lock covers the reading of both globals, so the document shows one state of the
        // printer. The text is produced after the lock is released, which keeps the waiting of
        // other users of the state short.
        QMutexLocker locker(&g_printerStateLock);
        document = PrinterInfoJson::build(g_DEZAdiderarInfo, g_currentPrinter.connectionType);
    }
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QByteArray VEKmain::getPrinterListJson() const
{
    QVector<DiscoveredPrinter> found;
    {
        // Copying a QVector shares its data until one side changes, so the lock is held briefly
        // and the JSON is built from a list that a later discovery cannot alter.
        QMutexLocker locker(&g_printerStateLock);
        found = g_discoveredPrinters;
    }
    return QJsonDocument(PrinterListJson::printers(found)).toJson(QJsonDocument::Compact);
}

QByteArray VEKmain::getWirelessApListJson() const
{
    return QJsonDocument(WirelessApListJson::build(WirelessNetworkList::current())).toJson(QJsonDocument::Compact);
}
