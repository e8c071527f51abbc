#pragma once

// Which part of a two-part colour package suits the printer's colour-ink
// cartridges: "Z01.3cp" or "K01.3cp". The ninth character of a cartridge
// serial number tells the cartridge type.

#include <QString>

struct InkCartridgeState
{
    bool printerConnected = false;
    QString printerModelName; // as the printer reports it
    QString cyanSerial;       // serial number of the cyan cartridge
    QString storedSerial;     // the last colour cartridge serial remembered
};

// "Z01.3cp" or "K01.3cp". A connected colour printer's cyan cartridge decides
// when it tells its type; otherwise the remembered serial does, and K01 is
// the fallback.
QString choosePackagePart(const InkCartridgeState &state);
