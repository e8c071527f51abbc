/*
 * Lists the serial ports and answers whether a name is one of them. Both questions go first to the
 * system and then to the test ports, which are gathered afresh on each call from the environment
 * variable and a list guarded by a mutex. Without the test hooks that second source is empty, so
 * the system's answer stands alone.
 */
#include "controller/transport/SerialPortCatalog.h"

#include <QMutex>
#include <QSerialPortInfo>
#include <QStringList>

namespace reruz {

namespace {

QMutex g_testPortsLock;
QList<SerialPortEntry> g_testPorts;

QList<SerialPortEntry> testPorts()
{
    QList<SerialPortEntry> entries;
#ifdef RERUZ_TEST_HOOKS
    for (const QString &item : qEnvironmentVariable("RERUZ_TEST_SERIAL_PORTS").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "p1|Demo|0483|5740" gives port p1 with vendor 0x0483 and product 0x5740. value() turns a
        // missing part into an empty string, and an ID that is not hex becomes 0; only an empty
        // name discards the entry.
        const QStringList parts = item.split(QLatin1Char('|'));
        SerialPortEntry entry;
        entry.portName = parts.value(0);
        entry.description = parts.value(1);
        entry.vendorId = quint16(parts.value(2).toUInt(nullptr, 16));
        entry.productId = quint16(parts.value(3).toUInt(nullptr, 16));
        if (!entry.portName.isEmpty())
            entries << entry;
    }
    // Held until the return, so a port added from another thread cannot change the list while it
    // is copied.
    QMutexLocker locker(&g_testPortsLock);
    entries += g_testPorts;
#endif
    return entries;
}

} // namespace

QList<SerialPortEntry> SerialPortCatalog::ports()
{
    QList<SerialPortEntry> entries;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry entry;
        entry.portName = info.portName();
        entry.description = info.description();
        entry.vendorId = info.hasVendorIdentifier() ? info.vendorIdentifier() : 0;
        entry.productId = info.hasProductIdentifier() ? info.productIdentifier() : 0;
        entries << entry;
    }
    return entries + testPorts();
}

bool SerialPortCatalog::isKnown(const QString &portName)
{
    if (portName.isEmpty())
        return false;
    // Asks for this one name instead of walking the whole list; a null info means that the system
    // has no such port.
    if (!QSerialPortInfo(portName).isNull())
        return true;
    for (const SerialPortEntry &entry : testPorts())
        if (entry.portName == portName)
            return true;
    return false;
}

void SerialPortCatalog::addTestPort(const SerialPortEntry &entry)
{
#ifdef RERUZ_TEST_HOOKS
    QMutexLocker locker(&g_testPortsLock);
    g_testPorts << entry;
#else
    Q_UNUSED(entry)
#endif
}

} // namespace reruz
