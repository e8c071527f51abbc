// Printer information, printer list, wireless networks, ink estimate and the
// printer-format table.

#include "controller/interface/RERuzeririzur.h"

#include "controller/core/LibraryState.h"
#include "controller/core/VEKmain.h"
#include "controller/json/JsonHandOver.h"
#include "controller/log/LibraryLog.h"

#include <QMutexLocker>

using namespace reruz;

extern "C" {

void getPrinterInfo(char **out)
{
    JsonHandOver::toCaller(VEKmain::instance().getPrinterInfoJson(), out);
}

void getPrinterList(char **out)
{
    // Held in a local so that the caller and the log get the same text; a second fetch could
    // return a different list.
    const QByteArray text = VEKmain::instance().getPrinterListJson();
    JsonHandOver::toCaller(text, out);
    LibraryLog::writeLog(QStringLiteral("getPrinterList"));
    LibraryLog::writeLog(QString::fromUtf8(text));
}

void getWirelessAPList(char **out)
{
    JsonHandOver::toCaller(VEKmain::instance().getWirelessApListJson(), out);
}

int getCameraPhoto(const char *path)
{
    // A null path becomes an empty string here, because the decoding below needs a real pointer or
    // a literal.
    return VEKmain::instance().getCameraPhoto(QString::fromLocal8Bit(path ? path : ""));
}

void setInkEstimate(double c, double m, double y, double k)
{
    QMutexLocker locker(&g_printerStateLock);
    // Assigns a one-entry list, so the new values replace an earlier estimate instead of adding to
    // it.
    g_DEZAdiderarInfo.inkEstimate = {InkEstimateEntry {c, m, y, k}};
}

int setPrinterFormat(PrinterFormat format)
{
    PrinterFormatTable table;
    table.replace(format);   // built outside the lock; readers never see half a map
    QMutexLocker locker(&g_printerStateLock);
    // Moving keeps the time under the lock short, and the local table is not used afterwards.
    g_printerFormat = std::move(table);
    return 0;
}

} // extern "C"

int getMaterialProfileByPrinterModel(QString, char *&out)
{
    JsonHandOver::toCaller(QByteArrayLiteral("pprinterModel"), &out);
    return 0;
}
