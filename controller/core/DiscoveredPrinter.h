#pragma once

#include <QDateTime>
#include <QString>

// Values of DiscoveredPrinter::connectionType.
constexpr int kSerialConnection = 0;
constexpr int kNetworkConnection = 1;

// One printer found by discovery, or one serial port; also the type of the
// selected connection.
struct DiscoveredPrinter
{
    int connectionType = 0;         // 0 USB serial, 1 network
    QString CusName;                // the printer's own name (network)
    QString PrinterName;            // model display name, or the port's description
    QString VID_PID;                // USB identifiers of a serial port
    QString portName;               // serial port name, or the TCP command port
    QString ipv4;
    QString SN;
    QString WiFiBoxFWversion;
    QString WiFiBoxPrinterName;
    QDateTime lastSeen;             // null until found
};
