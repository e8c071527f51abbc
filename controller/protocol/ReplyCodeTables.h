#pragma once

#include <QString>

// The fixed tables that turn reported numbers and serial numbers into the
// texts and figures of the printer-status record. No side effects.
class ReplyCodeTables
{
public:
    // Code text of an "e:" error number after clearing bits 12 to 15; empty
    // when the number has no code.
    static QString errorCodeText(qint64 reported);

    // Nozzle diameter in millimetres and whether the head engraves.
    static double nozzleDiameter(const QString &typeCode);
    static bool isLaserHead(const QString &typeCode);

    // Spool figures derived from the material (3rd) and size (4th) characters.
    static int filamentLengthForSerial(const QString &spoolSerial);
    static int filamentWeightForSerial(const QString &spoolSerial);
    static QString materialCodeForSerial(const QString &spoolSerial);

    // Cartridge capacity by the serial number's tenth character.
    static int inkCapacityForSerial(const QString &cartridgeSerial);
};
