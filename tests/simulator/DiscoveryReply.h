#pragma once

#include "PrinterIdentity.h"

#include <QByteArray>

// The datagram a network printer sends back to a discovery broadcast:
// fields separated by "\n" (address, command port, name, model tag,
// module firmware, serial number).
class DiscoveryReply
{
public:
    static QByteArray build(const PrinterIdentity &identity);
    // The broadcast a discovery pass sends.
    static bool isProbe(const QByteArray &datagram);
};
