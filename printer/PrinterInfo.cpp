/*
 * Turns the library's JSON documents about the connected printer and the found printers into plain
 * members. updatePrinterInfo fetches a document and updateFromJson hands it to one reader after
 * another; their order matters, as later readers use what earlier ones stored. The members live on
 * between updates, and many fields missing from a document keep their last reading, while others
 * fall back to empty or false. A document that reports no connection resets the main readings
 * instead. updatePrinterList works the same way for the list, filtering and naming each printer
 * before it is added.
 */
#include "printer/PrinterInfo.h"

#include "printer/ReportedValues.h"

#include "controller/interface/RERuzeririzur.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <algorithm>
#include <cmath>

// Upper case, because isSupportedUsbPath compares it with an upper-cased path.
const char *const kPrinterUsbVendorId = "28E7";

namespace {

// An explicit null counts as missing, so the setters below keep the old value for it.
bool present(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return !v.isUndefined() && !v.isNull();
}

// A value that is not a string, a number for instance, reads as empty text.
QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

// A whole JSON number; anything else (a fraction included) reads as 0.
int integer(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toInt();
}

// Just a JSON true counts; a missing key, 1 or "true" reads as false.
bool flag(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toBool();
}

// Anything but an array gives an empty list. An element that is not an object becomes an empty
// object, whose fields then all read as missing.
QList<QJsonObject> objects(const QJsonObject &o, const char *key)
{
    QList<QJsonObject> out;
    for (const QJsonValue &element : o.value(QLatin1String(key)).toArray())
        out << element.toObject();
    return out;
}

void setTextIfPresent(const QJsonObject &o, const char *key, QString &member)
{
    if (present(o, key))
        member = text(o, key);
}

void setIntIfPresent(const QJsonObject &o, const char *key, int &member)
{
    if (present(o, key))
        member = integer(o, key);
}

void setDecimalIfPresent(const QJsonObject &o, const char *key, QString &member)
{
    // Goes through integer, so a present value that is no whole number is stored as "0".
    if (present(o, key))
        member = QString::number(integer(o, key));
}

// A decimal reading kept only when it is one the printer can give.
void setDecimalIfPresent(const QJsonObject &o, const char *key, QString &member, bool (*possible)(int))
{
    if (present(o, key) && possible(integer(o, key)))
        member = QString::number(integer(o, key));
}

// The model code names settings groups and firmware files: anything but a
// code is refused, and the member keeps the last code. True when taken.
bool setModelCodeIfPresent(const QJsonObject &o, QString &member)
{
    if (!present(o, "printerModelName") || !voz::reported::isModelCode(text(o, "printerModelName")))
        return false;
    member = text(o, "printerModelName");
    return true;
}

void setFlagIfPresent(const QJsonObject &o, const char *key, bool &member)
{
    if (present(o, key))
        member = flag(o, key);
}

// Millimetres of filament as metres with two decimals; nothing left is "0".
QString metresText(double millimetres)
{
    const QString metres = QString::number(millimetres / 1000.0, 'f', 2);
    // Compares the rounded text, so 4 mm also becomes "0", while 123456 mm gives "123.46".
    return metres == QLatin1String("0.00") ? QStringLiteral("0") : metres;
}

// The material code of a spool from the third character of its serial: a
// few letters and digits as decimal codes, anything else as hexadecimal.
QString spoolMaterialCode(const QString &serial, const QString &decimalLetters)
{
    // Needs at least three characters; both calls in readSpools check the length first.
    const QChar c = serial.at(2);
    // A character beyond 0xff counts as code 0.
    const int code = c.unicode() > 0xff ? 0 : int(static_cast<signed char>(c.unicode()));
    // The letters depend on the spool: 'X' (88, hexadecimal 58) gives "88" for the first spool,
    // whose list holds it, and "58" for the second.
    if (decimalLetters.contains(c))
        return QString::number(code);
    // These three digits are moved up by 128, so '1' (49) gives "177".
    if (c == QLatin1Char('1') || c == QLatin1Char('6') || c == QLatin1Char('7'))
        return QString::number(code + 128);
    return QString::number(code, 16);
}

// Matches parts of the text and minds the case, so a longer model name that holds one of the codes
// counts as well.
bool containsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts)
        if (text.contains(QLatin1String(part)))
            return true;
    return false;
}

// Takes the library's text, releases it and hands back its bytes.
QByteArray takeDocument(void (*call)(char **))
{
    // Stays null when the call delivers nothing; the empty result then makes the update functions
    // return without a change.
    char *json = nullptr;
    call(&json);
    if (!json)
        return {};
    // Copies the bytes up to the terminating zero, so it has to come before the delete.
    const QByteArray text(json);
    delete[] json;
    return text;
}

// Upper case like the vendor id, for the same comparison.
const char *const kSupportedProductIds[] = {"2520", "251F", "251D", "251C", "2523", "2533", "2532"};

// Compared as parts of the name, so a longer name that holds one of these is left out of the list
// too.
const char *const kWithdrawnModels[] = {"Vorevoz 1.1 Plus", "Vorevoz Jr. 2.0 Mix", "Vorevoz 1.0A",
                                        "Vorevoz 2.0A Duo", "Vorevoz AiO", "Vorevoz 2.1 Duo Plus AiO"};

bool isSupportedUsbPath(const QString &upperPath)
{
    for (const char *pid : kSupportedProductIds) {
        // The escaped literal stands for two backslashes, as in USB\\VID_28E7&PID_2520. The whole
        // path must be equal, so anything after the product id makes it unsupported.
        const QString path = QStringLiteral("USB\\\\VID_%1&PID_%2").arg(QLatin1String(kPrinterUsbVendorId),
                                                                        QLatin1String(pid));
        if (upperPath == path)
            return true;
    }
    return false;
}

} // namespace

PrinterInfo::PrinterInfo() = default;

void PrinterInfo::updatePrinterInfo()
{
    updateFromJson(takeDocument(&getPrinterInfo));
}

void PrinterInfo::updateFromJson(const QByteArray &json)
{
    // An empty or unreadable document says nothing about the printer, so every member, isConnected
    // included, stays as it was.
    if (json.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return;
    const QJsonObject info = document.object();
    // A document without this key counts as disconnected.
    if (!flag(info, "isConnected")) {
        resetForDisconnect();
        return;
    }
    isConnected = true;
    readWirelessFirstPass(info);
    readNozzles(info);
    readSpools(info);
    readIdentity(info);
    readProgressAndFlags(info);
    // Compares against the material code of the first spool, so it must run after readSpools.
    readCalibration(info);
    setFlagIfPresent(info, "isSDCardExisting", isSDCardExisting);
    setTextIfPresent(info, "errorCode", errorCode);
    setFlagIfPresent(info, "isOpenFilament", isOpenFilament);
    setFlagIfPresent(info, "isFilamentInserted", isFilamentInserted);
    setFlagIfPresent(info, "isFilamentInserted_fm", isFilamentInsertedFm);
    setFlagIfPresent(info, "isFilament1Inserted", isFilament1Inserted);
    setFlagIfPresent(info, "isFilament2Inserted", isFilament2Inserted);
    readWifiBoxAndInk(info);
    readJobsAndStorage(info);
}

// Resets the members named here and no others; the print queue, for one, keeps its last content.
void PrinterInfo::resetForDisconnect()
{
    const QString none = QStringLiteral("--");
    isConnected = false;
    for (QString *member : {&printerCustomerName, &nozzle1TemperatureText, &nozzle1Temperature2Text,
                            &nozzles[0].serialNumber, &filament1Serial, &filament1Remaining, &filament2Serial,
                            &filament2Remaining, &firmwareVersion, &wifiBoxFirmwareVersion, &printerModelName,
                            &printerSerial, &kValueText, &printerStatus, &printerSubStatus, &zOffsetText,
                            &remainInkC, &remainInkM, &remainInkY, &remainInkK})
        *member = none;
    // The codes go back to "0" instead of dashes, so they still read as a number.
    filament1MaterialCode = filament2MaterialCode = QStringLiteral("0");
    wifiBoxSn.clear();
    printerIp.clear();
    nozzles[0].diameter = 0.0;
    nozzles[0].lifeTime = 0;
    filament1TotalLength = filament2TotalLength = 0;
    lastPrintingTime = extruderLifeTime = 0;
}

void PrinterInfo::readWirelessFirstPass(const QJsonObject &info)
{
    if (!present(info, "Wlans"))
        return;
    for (const QJsonObject &wlan : objects(info, "Wlans")) {
        // Each entry overwrites the one before, so the last one stays, and a field it lacks
        // becomes empty. readIdentity reads the same array again into printerIp and the members
        // beside it.
        wlanPrinterIp = text(wlan, "PrinterIP");
        wlanSsid = text(wlan, "WirelessAPssid");
        wlanMacAddress = text(wlan, "MacAddress");
        wlanRssi = text(wlan, "rssiValue");
    }
}

void PrinterInfo::readNozzles(const QJsonObject &info)
{
    if (!present(info, "Nozzles"))
        return;
    for (const QJsonObject &nozzle : objects(info, "Nozzles")) {
        const int index = integer(nozzle, "Index");
        // Index 1 goes to nozzles[0] and 2 to nozzles[1]. A missing index reads as 0 and is
        // skipped, which keeps the subscript below in range.
        if (index != 1 && index != 2)
            continue;
        NozzleInfo &n = nozzles[index - 1];
        const int temperature = integer(nozzle, "Temperature");
        // An impossible temperature leaves the last good one in place, and the texts below are
        // made from that kept value.
        if (voz::reported::isTemperature(temperature))
            n.temperature = temperature;
        if (index == 1) {
            const int temperature2 = integer(nozzle, "Temperature2");
            if (voz::reported::isTemperature(temperature2))
                n.temperature2 = temperature2;
            nozzle1TemperatureText = QString::number(n.temperature);
            nozzle1Temperature2Text = QString::number(n.temperature2);
        } else {
            nozzle2TemperatureText = QString::number(n.temperature);
        }
        // From here on nothing is kept: a field missing from the entry sets its member to 0, false
        // or empty.
        n.diameter = nozzle.value(QLatin1String("NozzleDiameter")).toDouble();
        n.serialNumber = text(nozzle, "SerialNumber");
        n.lifeTime = integer(nozzle, "NozzleLifeTime");
        n.isLaserHead = flag(nozzle, "IsLaserHead");
        n.nozzleType = text(nozzle, "NozzleType");
    }
}

void PrinterInfo::readSpools(const QJsonObject &info)
{
    if (!present(info, "Filaments"))
        return;
    for (const QJsonObject &spool : objects(info, "Filaments")) {
        const int index = integer(spool, "Index");
        const double remaining = spool.value(QLatin1String("RemainingLength")).toDouble();
        if (index == 1) {
            filament1Serial = text(spool, "SerialNumber");
            filament1Remaining = QString::number(remaining / 1000.0, 'f', 2);
            // The full-spool rule below needs the model of this very document, but readIdentity
            // runs later, so the code is taken here first.
            setModelCodeIfPresent(info, printerModelName);
            // Spools without a tag on these models report a full spool.
            if (filament1Serial == QLatin1String("--------------")
                && containsAny(printerModelName, {"ZezovorUZ10", "tsF1W0A0", "ts1SW0A0", "ts1JP0A0", "ts1JPWA0",
                                                  "ts1JA0A0", "ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0",
                                                  "ts1FPEA0"}))
                filament1Remaining = QStringLiteral("200.00");
            // Comes after the full-spool rule and works on the rounded text, so a remainder of 4
            // mm shows as "0".
            if (filament1Remaining == QLatin1String("0.00"))
                filament1Remaining = QStringLiteral("0");
            // Whole metres, rounded down: 199999 mm gives 199.
            filament1TotalLength = integer(spool, "TotalFilamentLength") / 1000;
            if (filament1Serial.size() > 3)
                filament1MaterialCode = spoolMaterialCode(filament1Serial, QStringLiteral("MHJX"));
            filament1Weight = integer(spool, "FilamentWeight");
        } else if (index == 2) {
            filament2Serial = text(spool, "SerialNumber");
            filament2Remaining = metresText(remaining);
            filament2TotalLength = integer(spool, "TotalFilamentLength") / 1000;
            // A shorter serial has no third character, so the code from an earlier reading stays.
            if (filament2Serial.size() >= 3)
                filament2MaterialCode = spoolMaterialCode(filament2Serial, QStringLiteral("MHJ"));
            filament2Weight = integer(spool, "FilamentWeight");
        }
    }
}

void PrinterInfo::readIdentity(const QJsonObject &info)
{
    // With several entries the last one wins, as in the other loops of this function.
    if (present(info, "FirmwareVersion"))
        for (const QJsonObject &firmware : objects(info, "FirmwareVersion"))
            firmwareVersion = text(firmware, "firmwareEngieVersion");
    if (present(info, "wifiBoxFirmwareVersion")) {
        wifiBoxFirmwareVersion = text(info, "wifiBoxFirmwareVersion");
        // An empty version is shown with the same dashes as after a disconnect.
        if (wifiBoxFirmwareVersion.isEmpty())
            wifiBoxFirmwareVersion = QStringLiteral("--");
    }
    if (present(info, "lifeTime"))
        for (const QJsonObject &life : objects(info, "lifeTime")) {
            extruderLifeTime = integer(life, "extruderLifeTime");
            lastPrintingTime = integer(life, "lastPrintingTime");
        }
    if (present(info, "PrinterCustomerName"))
        printerCustomerName =
            voz::reported::shownName(text(info, "PrinterCustomerName"), voz::reported::kLongestPrinterName);
    // The mapping may run only on a code just taken from the document. Without that check, a
    // document lacking the model would find the already mapped ts1MW0A000, match no prefix and
    // wrongly clear isMwRevisionB.
    if (setModelCodeIfPresent(info, printerModelName)) {
        // Both revisions go by one model name from here on; isMwRevisionB keeps the difference.
        if (printerModelName.startsWith(QLatin1String("ts1MW0B0"))) {
            printerModelName = QStringLiteral("ts1MW0A000");
            isMwRevisionB = true;
        } else if (printerModelName.startsWith(QLatin1String("ts1MX0B0"))) {
            printerModelName = QStringLiteral("ts1MX0B000");
        } else {
            isMwRevisionB = false;
        }
    }
    if (present(info, "printerSerialNumber")) {
        // Characters outside Latin-1 normally turn into '?' here, which is why question marks are
        // taken out below. Text from the first zero byte on is cut, so "A?1", a zero and "9" give
        // "A1".
        QByteArray latin = text(info, "printerSerialNumber").toLatin1();
        const int nul = latin.indexOf('\0');
        if (nul >= 0)
            latin.truncate(nul);
        latin.replace("?", "");
        printerSerial = QString::fromLatin1(latin);
        // Stores the serial after the cleaning above, not the raw text.
        savePrinterSerial(*this);
    }
    if (present(info, "KVlue")) {
        kValueText = text(info, "KVlue");
        // An empty text still gives a list with one empty string.
        kValues = kValueText.split(QLatin1Char(','));
    } else {
        kValues.clear();
    }
    setTextIfPresent(info, "printerStatus", printerStatus);
    setTextIfPresent(info, "printerSubStatus", printerSubStatus);
    setIntIfPresent(info, "printReceivable", printReceivable);
    setIntIfPresent(info, "printServerStatus", printServerStatus);
    setIntIfPresent(info, "printServerCount", printServerCount);
    // The value comes as text in hundredths: "-125" gives "-1.25" and "150" gives "1.5", as this
    // format drops trailing zeros. Text that is no whole number counts as 0.
    if (present(info, "zOffsetValue"))
        zOffsetText = QString::number(text(info, "zOffsetValue").toInt() / 100.0, 'g', 6);
    if (present(info, "Wlans"))
        for (const QJsonObject &wlan : objects(info, "Wlans")) {
            printerIp = text(wlan, "PrinterIP");
            macAddress = text(wlan, "MacAddress");
            wirelessApSsid = text(wlan, "WirelessAPssid");
            rssiValue = text(wlan, "rssiValue");
            modeName = text(wlan, "ModeName");
            apModeName = text(wlan, "APModeName");
            ethernetIp = text(wlan, "EthernetIP");
            ethernetMacAddress = text(wlan, "EthernetMacAddress");
        }
    // Assigned without a check for the key, so a document that lacks it sets this to false.
    isWifiPrinterConnected = flag(info, "isWifiPrinterConnected");
}

void PrinterInfo::readProgressAndFlags(const QJsonObject &info)
{
    // A percentage the check refuses leaves the last one standing; the two times below are taken
    // unchecked.
    setDecimalIfPresent(info, "printingPercentage", printingPercentage, voz::reported::isPercent);
    setDecimalIfPresent(info, "printingElapsed", printingElapsed);
    setDecimalIfPresent(info, "printingEstimated", printingEstimated);
    setIntIfPresent(info, "TotalLayers", totalLayers);
    setIntIfPresent(info, "TotalFilaments", totalFilaments);
    setIntIfPresent(info, "CurrentLayer", currentLayer);
    setIntIfPresent(info, "CurrentGcodeLine", currentGcodeLine);
    // This flag and the next turn false when their keys are missing, unlike the counters above.
    isBuzzOn = flag(info, "isBuzzOn");
    isAutoLeveling = flag(info, "isAutoLeveling");
    const int kind = integer(info, "connectionType");
    // A negative kind keeps the last one, while a missing key reads as 0 and is taken.
    if (kind >= 0)
        connectionType = kind;
}

// A nozzle calibrated for one material family while a spool of another is
// loaded asks for a nozzle swap.
void PrinterInfo::readCalibration(const QJsonObject &info)
{
    if (!present(info, "printerCalibrated"))
        return;
    const int calibrated = text(info, "printerCalibrated").toInt();
    // Text that is no number also reads as 0 and so withdraws the request.
    if (calibrated == 0) {
        needsNozzleSwap = false;
        return;
    }
    if (calibrated < 0)
        return;
    // Reads the stored digits as decimal. A code with a hexadecimal letter, such as "5a" from 'Z',
    // gives 0, which is in none of the sets below.
    const int material = filament1MaterialCode.toInt();
    qDebug() << Q_FUNC_INFO << __LINE__ << "calibrated" << calibrated << "spool material" << material;
    auto among = [](int value, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), value) != set.end(); };
    // The families are 65, 70 and the group 80, 81, 84, 86. Calibrated 65 with spool 84 asks for a
    // swap, 80 with 84 does not. There is no else branch: once set, the request stays until a
    // calibration of 0 arrives.
    if ((calibrated == 65 && among(material, {70, 80, 81, 84, 86}))
        || (calibrated == 70 && among(material, {65, 80, 81, 84, 86}))
        || (among(calibrated, {80, 81, 84, 86}) && among(material, {65, 70})))
        needsNozzleSwap = true;
}

void PrinterInfo::readWifiBoxAndInk(const QJsonObject &info)
{
    // Serial and uptime are emptied when missing, whereas the network texts below keep their last
    // value.
    wifiBoxSn = present(info, "wifiBoxSN") ? text(info, "wifiBoxSN") : QString();
    wifiBoxUptime = present(info, "wifiBoxUptime") ? text(info, "wifiBoxUptime") : QString();
    setTextIfPresent(info, "wifiBoxnetmask", wifiBoxNetmask);
    setTextIfPresent(info, "wifiBoxDNS", wifiBoxDns);
    setTextIfPresent(info, "wifiBoxiptype", wifiBoxIpType);
    setTextIfPresent(info, "wifiBoxgateway", wifiBoxGateway);
    if (present(info, "ColorInksRemain"))
        for (const QJsonObject &ink : objects(info, "ColorInksRemain")) {
            // A colour missing from the entry becomes empty text here, and 0 in the number fields
            // of the loops below.
            remainInkC = text(ink, "RemainInkCapacityC");
            remainInkM = text(ink, "RemainInkCapacityM");
            remainInkY = text(ink, "RemainInkCapacityY");
            remainInkK = text(ink, "RemainInkCapacityK");
        }
    if (present(info, "ColorInkSn"))
        for (const QJsonObject &ink : objects(info, "ColorInkSn")) {
            InkCartridgeInfo &c = inkCartridges;
            c.serialNumberC = text(ink, "SerialnumberC");
            c.serialNumberM = text(ink, "SerialnumberM");
            c.serialNumberY = text(ink, "SerialnumberY");
            c.serialNumberK = text(ink, "SerialnumberK");
            c.serialNumber = text(ink, "Serialnumber");
            c.totalCapacityC = integer(ink, "TotalInkCapacityC");
            c.totalCapacityM = integer(ink, "TotalInkCapacityM");
            c.totalCapacityY = integer(ink, "TotalInkCapacityY");
            c.totalCapacityK = integer(ink, "TotalInkCapacityK");
            c.totalCapacity = integer(ink, "TotalInkCapacity");
        }
    if (present(info, "ColorInkAvailable"))
        for (const QJsonObject &ink : objects(info, "ColorInkAvailable")) {
            inkAvailableC = integer(ink, "InkAvailableC");
            inkAvailableM = integer(ink, "InkAvailableM");
            inkAvailableY = integer(ink, "InkAvailableY");
            inkAvailableK = integer(ink, "InkAvailableK");
            inkAvailable = integer(ink, "InkAvailable");
        }
}

void PrinterInfo::readJobsAndStorage(const QJsonObject &info)
{
    if (present(info, "PrintFile"))
        printingFileName = voz::reported::shownName(text(info, "PrintFile"), voz::reported::kLongestFileName);
    if (present(info, "Complete"))
        printComplete = integer(info, "Complete") != 0;
    // As a function pointer this selects the setter that checks the reading, so an impossible
    // temperature keeps the last text.
    const auto temperature = voz::reported::isTemperature;
    setDecimalIfPresent(info, "Chamber1Temperature", chamber1TemperatureText, temperature);
    setDecimalIfPresent(info, "Chamber2Temperature", chamber2TemperatureText, temperature);
    setDecimalIfPresent(info, "Chamber3Temperature", chamber3TemperatureText, temperature);
    setDecimalIfPresent(info, "printerBedTemperature", bedTemperatureText, temperature);
    if (present(info, "PrintQueue")) {
        // The queue is replaced as a whole, so an empty array empties it; a document without the
        // key leaves the old jobs in place.
        printQueue.clear();
        for (const QJsonObject &job : objects(info, "PrintQueue")) {
            PrintQueueJob j;
            j.jobId = integer(job, "JobId");
            j.fileName = voz::reported::shownName(text(job, "FileName"), voz::reported::kLongestFileName);
            j.fileSize = integer(job, "FileSize");
            j.priority = integer(job, "Priority");
            j.jobStatus = integer(job, "JobStatus");
            j.fileTime = text(job, "FileTime");
            j.account = text(job, "Account");
            j.hasPassword = integer(job, "HasPassword");
            j.printSize = text(job, "PrintSize");
            j.printTime = text(job, "PrintTime");
            j.printFilament = text(job, "PrintFilament");
            printQueue << j;
        }
    }
    setTextIfPresent(info, "ImageStream", imageStream);
    auto mebibytes = [&](const char *key) {
        // Read as a double because byte counts can exceed an int. Multiplying by 2 to the power of
        // -20 and cutting the fraction turns 1572864 bytes into 1 and 8589934592 into 8192.
        return int(std::trunc(info.value(QLatin1String(key)).toDouble() * std::ldexp(1.0, -20)));
    };
    if (present(info, "TotalStorage"))
        totalStorageMB = mebibytes("TotalStorage");
    if (present(info, "RemainStorage"))
        remainStorageMB = mebibytes("RemainStorage");
    setTextIfPresent(info, "Nozzle1Filament", nozzle1Filament);
    setTextIfPresent(info, "Nozzle2Filament", nozzle2Filament);
}

// updateFromJson does not call this, so it has to be called once the model name is known, and
// again when that name changes. A name without any of these parts clears the flag.
void PrinterInfo::updateNumericErrorFlag()
{
    numericErrorCodes = containsAny(printerModelName, {"VozovezA10", "tsF100B0", "VozovezA10a", "tsF100A0",
                                                       "VozovezA10sa", "tsF10SA0"});
}

void PrinterInfo::updatePrinterList()
{
    updatePrinterListFromJson(takeDocument(&getPrinterList));
}

void PrinterInfo::updatePrinterListFromJson(const QByteArray &json)
{
    if (json.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject() || !present(document.object(), "Printers"))
        return;
    // Cleared only now, so an empty or malformed document keeps the printers found before.
    printerList.clear();
    for (const QJsonObject &printer : objects(document.object(), "Printers")) {
        const QString devicePath = text(printer, "VID_PID");
        // A printer needs a supported USB path or connection type 1. The path is upper-cased for
        // the comparison alone; the entry keeps it as reported.
        if (!isSupportedUsbPath(devicePath.toUpper()) && integer(printer, "connectionType") != 1)
            continue;
        // With a device path the name comes from the product id and the reported name is ignored;
        // without one, the reported name loses its maker prefix.
        QString name = devicePath.isEmpty()
                           ? text(printer, "PrinterName").remove(QStringLiteral("DEZadiderar, 3D Printer "))
                           : modelNameFromDevicePath(devicePath);
        bool withdrawn = false;
        // Checked on the full name, before shownName gets to change it for display.
        for (const char *model : kWithdrawnModels)
            withdrawn = withdrawn || name.contains(QLatin1String(model));
        if (withdrawn)
            continue;
        PrinterListEntry entry;
        entry.PrinterName =
            voz::reported::shownName(name.remove(QStringLiteral("DEZadiderar ")), voz::reported::kLongestPrinterName);
        entry.VID_PID = devicePath;
        entry.ipv4 = text(printer, "ipv4");
        entry.portName = text(printer, "portName");
        entry.CusName = voz::reported::shownName(text(printer, "CusName"), voz::reported::kLongestPrinterName);
        entry.SN = text(printer, "SN");
        entry.WiFiBoxFWversion = text(printer, "WiFiBoxFWversion");
        entry.WiFiBoxPrinterName =
            voz::reported::shownName(text(printer, "WiFiBoxPrinterName"), voz::reported::kLongestPrinterName);
        entry.connectionType = integer(printer, "connectionType");
        printerList << entry;
    }
}

void savePrinterSerial(PrinterInfo &info)
{
    // Neither value replaces a serial stored earlier.
    if (info.printerSerial == QLatin1String("XXX") || info.printerSerial.isEmpty())
        return;
    // These two names decide where the settings are kept, so changing them loses sight of the
    // stored serial.
    QSettings settings(QStringLiteral("dezadiderar"), QStringLiteral("vozuveza"));
    settings.beginGroup(QStringLiteral("Printer"));
    settings.setValue(QStringLiteral("PrinterSerial"), info.printerSerial);
}

QString modelNameFromDevicePath(const QString &devicePath)
{
    // Built once, on the first call. The keys must be upper case, as the product id is upper-cased
    // before the lookup.
    static const QHash<QString, QString> names = {
        {"2525", "Vorevoz"}, {"2510", "Vorevoz Jr. 1.0"}, {"2511", "Vorevoz Jr. 1.0w"},
        {"2512", "Vorevoz Jr. 1.0 3in1"}, {"2513", "Vorevoz wispTrail"}, {"2514", "Vorevoz mini w"},
        {"2520", "Vorevoz 1.0 Pro"}, {"2521", "Vorevoz 1.0 Pro 3in1"}, {"2530", "New Vorevoz"},
        {"2531", "New Vorevoz 3in1"}, {"2522", "Vorevoz Super"}, {"2517", "Vorevoz Jr. 1.0 Pro"},
        {"2518", "Vorevoz Jr. 1.0A Pro"}, {"251A", "Vorevoz Jr. 3in1 (Open Filament)"}, {"2519", "Vorevoz nano"},
        {"2523", "Vorevoz Color"}, {"251D", "Vorevoz mini w+"}, {"2532", "ZaviDev200 xTCS (Color AiO)"},
        {"251C", "Vorevoz nano w"}, {"2524", "HexaRig300 xT"}, {"251F", "Vorevoz Jr. WiFi Pro"},
        {"2533", "Vorevoz Color mini"}, {"250B", "Vorevoz Jr. Pro X+"}, {"250C", "Vorevoz Jr. Pro Xe+"},
        {"250D", "Vorevoz Jr. Pro X"}, {"250E", "Vorevoz Jr. Pro Xe"}, {"2534", "Vorevoz Color 5D"},
        {"2536", "KelVan700 xTC"}, {"2537", "KelVan1000 xT"}, {"2526", "Vorevoz Pro EVO"},
    };
    const QString fallback = QStringLiteral("Vorevoz 1.0");
    // The marker is matched in upper case, so a path with "pid_" gets the fallback name.
    if (!devicePath.contains(QLatin1String("PID_")))
        return fallback;
    const QString lastPiece = devicePath.split(QStringLiteral("\\\\")).last();
    // Takes what follows the last '&': USB\\VID_28E7&PID_251d gives "PID_251d", then "251d" and
    // "251D", the key of "Vorevoz mini w+". The product id must therefore be the last field of the
    // last piece; otherwise the lookup fails and the fallback is returned.
    const QString productId = lastPiece.split(QLatin1Char('&')).last().remove(QStringLiteral("PID_")).toUpper();
    return names.value(productId, fallback);
}
