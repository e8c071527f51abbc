/*
 * Routes one printer operation at a time to a transport object that is built for the call and
 * dropped afterwards. The methods copy the shared selection through selected(), then branch on its
 * connection type, so the lock is not held during the exchange itself. Some operations first reset
 * the shared transmit percentage. The result codes are not uniform: several USB paths return the
 * transport's own code, while the network paths that return a number map failure to -1, apart from
 * the firmware transfer.
 */
#include "controller/core/PrinterCommands.h"

#include "controller/core/LibraryState.h"
#include "controller/core/VEKmain.h"
#include "controller/log/LibraryLog.h"
#include "controller/transport/CommandLine.h"
#include "controller/transport/VEKserial.h"
#include "controller/transport/VEKwifi.h"

#include <QMutexLocker>
#include <QRegularExpression>

namespace reruz {

DiscoveredPrinter PrinterCommands::selected()
{
    // The caller gets a copy, so an exchange under way keeps its target even when another thread
    // changes the selection meanwhile.
    QMutexLocker locker(&g_printerStateLock);
    return g_currentPrinter;
}

void PrinterCommands::resetTransmitPercentage()
{
    QMutexLocker locker(&g_printerStateLock);
    g_DEZAdiderarInfo.transmitPercentage = 0;
}

// A network failure is turned into -1, but over USB the transport's code comes back unchanged: a
// result of 5 is -1 in the first case and 5 in the second. Test for 0 rather than for -1.
int PrinterCommands::action(const QString &verb, const QString &serialVerb)
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType == kNetworkConnection) {
        resetTransmitPercentage();
        VEKwifi wifi;
        return wifi.runAction(printer.ipv4, printer.portName, verb) == 0 ? 0 : -1;
    }
    if (printer.connectionType == kSerialConnection) {
        VEKserial serial;
        return serial.runAction(printer.portName, serialVerb.isEmpty() ? verb : serialVerb);
    }
    return -1;
}

// Treats results as action does: mapped to 0 or -1 over the network, passed through over USB.
int PrinterCommands::config(const QString &setting)
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType == kNetworkConnection) {
        resetTransmitPercentage();
        VEKwifi wifi;
        return wifi.runConfig(printer.ipv4, printer.portName, setting) == 0 ? 0 : -1;
    }
    if (printer.connectionType == kSerialConnection) {
        VEKserial serial;
        return serial.runConfig(printer.portName, setting);
    }
    return -1;
}

// Unlike config, this leaves the transmit percentage alone and gives 0 or -1 on both connections.
int PrinterCommands::configAcked(const QString &setting)
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType == kNetworkConnection) {
        VEKwifi wifi;
        return wifi.runConfigAcked(printer.ipv4, printer.portName, setting) == 0 ? 0 : -1;
    }
    if (printer.connectionType == kSerialConnection) {
        VEKserial serial;
        return serial.runConfigAcked(printer.portName, setting) == 0 ? 0 : -1;
    }
    return -1;
}

// Success is 1 here, not 0 as in the neighbouring methods, and a USB selection gets -1 with
// nothing sent.
int PrinterCommands::networkConfig(const QString &setting)
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType != kNetworkConnection)
        return -1;
    VEKwifi wifi;
    return wifi.sendConfig(printer.ipv4, printer.portName, setting) == 0 ? 1 : -1;
}

int PrinterCommands::setWebcam(int mode)
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType == kNetworkConnection)
        return VEKwifi().setWebcam(printer.ipv4, printer.portName, mode) == 0 ? 0 : -1;
    if (printer.connectionType == kSerialConnection)
        return VEKserial().setWebcam(printer.portName, mode) == 0 ? 0 : -1;
    return -1;
}

int PrinterCommands::joinNetwork(const QString &ssid, const QString &key, int mode)
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType == kNetworkConnection)
        return VEKwifi().joinNetwork(printer.ipv4, printer.portName, ssid, key, mode) == 0 ? 0 : -1;
    if (printer.connectionType == kSerialConnection)
        return VEKserial().joinNetwork(printer.portName, ssid, key, mode) == 0 ? 0 : -1;
    return -1;
}

int PrinterCommands::disconnectAp()
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType == kNetworkConnection)
        return VEKwifi().disconnectAp(printer.ipv4, printer.portName) == 0 ? 0 : -1;
    if (printer.connectionType == kSerialConnection)
        return VEKserial().disconnectAp(printer.portName) == 0 ? 0 : -1;
    return -1;
}

int PrinterCommands::placeEngraving()
{
    const QString setting = QStringLiteral("engrave:placeobject");
    const DiscoveredPrinter printer = selected();
    // The network side uses the same sendConfig call as networkConfig but reports success as 0;
    // the USB side goes through runConfig and returns its code unchanged.
    if (printer.connectionType == kNetworkConnection)
        return VEKwifi().sendConfig(printer.ipv4, printer.portName, setting) == 0 ? 0 : -1;
    if (printer.connectionType == kSerialConnection)
        return VEKserial().runConfig(printer.portName, setting);
    return -1;
}

int PrinterCommands::fetchPrintingModel(const QString &fileName)
{
    const DiscoveredPrinter printer = selected();
    // Both conditions are tested before a transport is built, so a network selection or a refused
    // file name sends nothing.
    if (printer.connectionType != kSerialConnection || !CommandLine::isSafeValue(fileName))
        return -1;
    return VEKserial().sendFetch(printer.portName, fileName) == 0 ? 0 : -1;
}

int PrinterCommands::setPrinterName(const QString &name)
{
    // The name is set over USB only.
    return VEKserial().setPrinterName(selected().portName, name) == 0 ? 0 : -1;
}

int PrinterCommands::upgradeFirmware(const QString &imagePath, int *progress)
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType == kNetworkConnection) {
        // Polls the status once on the calling thread before the transfer. The poll takes
        // g_printerStateLock itself, so this method must not be entered with that lock held.
        VEKmain::instance().gWifiListener(QStringLiteral("a"));
        resetTransmitPercentage();
        // Network progress is published in the status record.
        VEKwifi wifi;
        return wifi.sendFirmware(printer.ipv4, printer.portName, imagePath, &g_DEZAdiderarInfo.transmitPercentage,
                                 &g_DEZAdiderarInfo.isConnected);
    }
    // Only this branch hands the caller's progress pointer to the transport; over the network the
    // pointer is left untouched.
    if (printer.connectionType == kSerialConnection) {
        resetTransmitPercentage();
        LibraryLog::writeLog(imagePath);
        VEKserial serial;
        return serial.sendFirmware(printer.portName, imagePath, progress, &g_DEZAdiderarInfo.isConnected);
    }
    return -1;
}

QString PrinterCommands::fetchInfo(const QString &setting)
{
    const DiscoveredPrinter printer = selected();
    if (printer.connectionType == kNetworkConnection)
        return VEKwifi().fetchInfo(printer.ipv4, printer.portName, setting);
    if (printer.connectionType == kSerialConnection)
        return VEKserial().fetchInfo(printer.portName, setting);
    return QString();
}

// Each part must match on its own: "x", "+", "10" passes, while "xy" fails as an axis, "1000" has
// a digit too many and "1.5" fails on the dot. The sign belongs in direction, so "-5" is no valid
// length.
bool PrinterCommands::isValidJog(const QString &axis, const QString &direction, const QString &length)
{
    static const QRegularExpression axes(QStringLiteral("^[xyzXYZ]$"));
    static const QRegularExpression directions(QStringLiteral("^[+-]$"));
    static const QRegularExpression lengths(QStringLiteral("^[0-9]{1,3}$"));
    return axes.match(axis).hasMatch() && directions.match(direction).hasMatch() && lengths.match(length).hasMatch();
}

} // namespace reruz
