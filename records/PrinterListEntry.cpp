/*
 * Turns one JSON object of the printer list into a typed entry by looking up fixed key names,
 * without reporting missing or mistyped values.
 */
#include "records/PrinterListEntry.h"

#include <QJsonObject>

PrinterListEntry PrinterListEntry::fromJson(const QJsonObject &printer)
{
    PrinterListEntry entry;
    // No text is converted: a number 1 gives 1, but the string "1" or a fraction such as 1.5 gives
    // 0.
    entry.connectionType = printer.value(QLatin1String("connectionType")).toInt();
    entry.CusName = printer.value(QLatin1String("CusName")).toString();
    entry.PrinterName = printer.value(QLatin1String("PrinterName")).toString();
    entry.VID_PID = printer.value(QLatin1String("VID_PID")).toString();
    entry.portName = printer.value(QLatin1String("portName")).toString();
    entry.ipv4 = printer.value(QLatin1String("ipv4")).toString();
    // A serial number sent as a JSON number, not a string, ends up empty here.
    entry.SN = printer.value(QLatin1String("SN")).toString();
    entry.WiFiBoxFWversion = printer.value(QLatin1String("WiFiBoxFWversion")).toString();
    entry.WiFiBoxPrinterName = printer.value(QLatin1String("WiFiBoxPrinterName")).toString();
    return entry;
}
