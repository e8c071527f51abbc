#pragma once

#include <QString>

// Who a simulated printer says it is: in discovery replies and status replies.
struct PrinterIdentity
{
    QString address = QStringLiteral("127.0.0.1");  // where it listens (loopback or a test namespace)
    quint16 commandPort = 9100;
    // A printer the program lists: the Vorevoz mini w+ of its catalogue, whose
    // discovery tag is its project name followed by "P".
    QString modelCode = QStringLiteral("ts1MW0C0");  // the "p:" model name
    QString discoveryTag = QStringLiteral("8RM3WP"); // six-character tag of discovery replies
    QString serialNumber = QStringLiteral("3DP01PEU0000001");
    QString customerName = QStringLiteral("Sim printer");
    QString firmwareOS = QStringLiteral("1.0.0");
    QString firmwareApp = QStringLiteral("2.0.0");
    QString firmwareEngine = QStringLiteral("3.0.0");
    QString moduleFirmware = QStringLiteral("1.2.3");
    QString ethernetAddress;  // reported as the wired address when not empty
    QString relayName;        // a Wi-Fi box's own name (its access point's SSID) in discovery replies
};
