#pragma once

#include <QList>
#include <QString>

namespace reruz {

// One serial port as the system reports it.
struct SerialPortEntry
{
    QString portName;
    QString description;
    quint16 vendorId = 0;     // 0 when the port has no USB identifiers
    quint16 productId = 0;
};

// The serial ports the library may talk to: those the system lists, and in
// test builds the pseudo-terminals a test adds (the system does not list
// them). Added either here or through RERUZ_TEST_SERIAL_PORTS, entries
// "path|description|vid|pid" (hex) separated by ";".
class SerialPortCatalog
{
public:
    static QList<SerialPortEntry> ports();
    static bool isKnown(const QString &portName);

    static void addTestPort(const SerialPortEntry &entry);
};

} // namespace reruz
