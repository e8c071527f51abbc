#pragma once

#include <QString>

class QJsonObject;

// One printer of the printer-control library's printer list. Every field is
// read from the key of the same name in an entry of the list's "Printers"
// array.
struct PrinterListEntry
{
    int connectionType = 0;      // how the printer is reached
    QString CusName;             // the name the user gave the printer
    QString PrinterName;         // the printer's model name as reported
    QString VID_PID;             // USB device identification
    QString portName;            // serial port, or network port
    QString ipv4;                // network address
    QString SN;                  // serial number
    QString WiFiBoxFWversion;    // firmware version of the Wi-Fi box serving the printer
    QString WiFiBoxPrinterName;  // name of the printer behind a Wi-Fi box

    // An entry from one object of the "Printers" array; missing keys keep
    // their start values.
    static PrinterListEntry fromJson(const QJsonObject &printer);
};
