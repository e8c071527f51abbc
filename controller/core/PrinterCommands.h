#pragma once

#include "controller/core/DiscoveredPrinter.h"

#include <QString>

namespace reruz {

// Sends one printer operation over the selected connection: network or USB
// serial by g_currentPrinter.connectionType. Each call builds its transport
// for this one exchange. With no usable connection nothing is sent and the
// result is -1.
class PrinterCommands
{
public:
    static DiscoveredPrinter selected();

    // Procedures the printer runs step by step; the serial verb may differ.
    static int action(const QString &verb, const QString &serialVerb = QString());
    // Switches and print control.
    static int config(const QString &setting);
    static int configAcked(const QString &setting);
    // Settings sent over the network only, without waiting: 1 sent, -1 not.
    static int networkConfig(const QString &setting);
    static int setWebcam(int mode);
    static int joinNetwork(const QString &ssid, const QString &key, int mode);
    static int disconnectAp();
    static int placeEngraving();
    static int fetchPrintingModel(const QString &fileName);
    static int setPrinterName(const QString &name);
    static int upgradeFirmware(const QString &imagePath, int *progress);
    static QString fetchInfo(const QString &setting);

    // Jog values the printer understands: axis x/y/z, direction + or -,
    // length in whole millimetres.
    static bool isValidJog(const QString &axis, const QString &direction, const QString &length);

private:
    static void resetTransmitPercentage();
};

} // namespace reruz
