// The printer remembered from the last session, read back at start-up.

#include "app/RedEzuzaru.h"

#include <QSettings>

// A complete connection gives its kind, address or port and name, then the
// offline model when one is kept; an offline model alone is entry kind "3".
void RedEzuzaru::restoreLastPrinter()
{
    const QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    const bool hasAddress = settings.contains(QStringLiteral("LastPrinterIP"))
        || settings.contains(QStringLiteral("LastPrinterPort"));
    const bool complete = settings.contains(QStringLiteral("LastPrinterConnection")) && hasAddress
        && settings.contains(QStringLiteral("LastPrinterName"));
    const bool offline = settings.contains(QStringLiteral("OfflinePrinter"));
    if (complete) {
        lastPrinterEntry << settings.value(QStringLiteral("LastPrinterConnection")).toString();
        lastPrinterEntry << (settings.contains(QStringLiteral("LastPrinterIP"))
                                 ? settings.value(QStringLiteral("LastPrinterIP")).toString()
                                 : settings.value(QStringLiteral("LastPrinterPort")).toString());
        lastPrinterEntry << settings.value(QStringLiteral("LastPrinterName")).toString();
        if (offline)
            lastPrinterEntry << settings.value(QStringLiteral("OfflinePrinter")).toString();
    } else if (offline) {
        lastPrinterEntry << QStringLiteral("3") << QString()
                         << settings.value(QStringLiteral("OfflinePrinter")).toString() << QString();
    }
}
