/*
 * Wraps the discovered printers in an object with the single key Printers, copying nine fields of
 * each entry. Nothing is filtered or merged, so a printer found twice is listed twice, and an
 * empty search gives {"Printers":[]}.
 */
#include "controller/json/PrinterListJson.h"

#include <QJsonArray>

QJsonObject PrinterListJson::printers(const QVector<DiscoveredPrinter> &found)
{
    QJsonArray list;
    for (const DiscoveredPrinter &p : found) {
        list.append(QJsonObject {{"connectionType", p.connectionType},
                                 {"ipv4", p.ipv4},
                                 {"portName", p.portName},
                                 {"PrinterName", p.PrinterName},
                                 {"VID_PID", p.VID_PID},
                                 {"CusName", p.CusName},
                                 {"SN", p.SN},
                                 {"WiFiBoxFWversion", p.WiFiBoxFWversion},
                                 {"WiFiBoxPrinterName", p.WiFiBoxPrinterName}});
    }
    return {{"Printers", list}};
}
