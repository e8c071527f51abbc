/*
 * Recognises kinds of serial number by fixed characters at fixed positions.
 */
#include "printer/FilamentCardCheck.h"

namespace voz {

bool isForeignFilamentCard(const QString &serial)
{
    // The length test comes first so that at(10) stays in range.
    return serial.size() >= 14 && serial.startsWith(QLatin1String("GB")) && serial.midRef(2, 3) == QLatin1String("9XZ")
        && serial.at(10) == QLatin1Char('P');
}

bool isUsPrinterSerial(const QString &serial)
{
    // midRef() returns a shorter or empty piece for a short serial, so the result is then false.
    return serial.midRef(6, 2) == QLatin1String("US");
}

} // namespace voz
