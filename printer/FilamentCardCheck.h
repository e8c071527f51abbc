#pragma once

#include <QString>

// Tests on serial numbers the printer reports, shared by the dashboard and
// the checks before a print.
namespace voz {

// A filament card of another maker: at least 14 characters, a fixed prefix,
// three fixed characters at positions 2 to 4 and a fixed one at position 10.
bool isForeignFilamentCard(const QString &serial);

// A printer built for the US market: characters 6 and 7 of its serial number.
bool isUsPrinterSerial(const QString &serial);

} // namespace voz
