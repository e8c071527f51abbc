/*
 * Copies a printer's status record into one JSON object, value by value, with the lists and a few
 * grouped fields nested inside. build inserts the single values itself and hands each vector to
 * arrayOf, which applies the matching entry builder and collects the results. Nothing is kept
 * between calls, and no value is left out, so a field that was not reported goes out with whatever
 * the record holds. The key strings are what the receiver reads, and they do not always equal the
 * member names.
 */
#include "controller/json/PrinterInfoJson.h"

#include <QJsonArray>

namespace {

// The builder is a callable that takes one entry and returns a JSON value, so one loop serves the
// six entry types. Order is kept, and an empty vector gives [] instead of a missing key.
template <typename Entry, typename Builder>
QJsonArray arrayOf(const QVector<Entry> &entries, Builder build)
{
    QJsonArray array;
    for (const Entry &entry : entries)
        array.append(build(entry));
    return array;
}

// QJsonObject stores its keys sorted, so the order of this list does not show in the output; a key
// given twice would keep the last value. The same holds for the builders below.
QJsonObject filamentObject(const FilamentEntry &e)
{
    return {{"Index", e.Index},
            {"RemainingLength", e.RemainingLength},
            {"SerialNumber", e.SerialNumber},
            {"TotalFilamentLength", e.TotalFilamentLength},
            {"FilamentWeight", e.FilamentWeight},
            {"FilamentPrice", e.FilamentPrice},
            {"FilamentName", e.FilamentName},
            {"FilamentMaterial", e.FilamentMaterial}};
}

// Index is the entry's own number, not its position: a single nozzle entry with Index 1 still goes
// out as 1.
QJsonObject nozzleObject(const NozzleInfo &e)
{
    return {{"Index", e.Index},
            {"NozzleDiameter", e.NozzleDiameter},
            {"SerialNumber", e.SerialNumber},
            {"Temperature", e.Temperature},
            {"Temperature2", e.Temperature2},
            {"NozzleLifeTime", e.NozzleLifeTime},
            {"IsLaserHead", e.IsLaserHead},
            {"NozzleType", e.NozzleType}};
}

// The four channels travel together under one InkNumber, so they form one array element, not four.
QJsonObject inkRemainObject(const InkRemainEntry &e)
{
    return {{"InkNumber", e.InkNumber},
            {"RemainInkCapacityC", e.RemainInkCapacityC},
            {"RemainInkCapacityM", e.RemainInkCapacityM},
            {"RemainInkCapacityY", e.RemainInkCapacityY},
            {"RemainInkCapacityK", e.RemainInkCapacityK}};
}

// The values per channel and the unsuffixed Serialnumber and TotalInkCapacity are written side by
// side, without a choice between them. Mind the small n in Serialnumber: the filament and nozzle
// objects use SerialNumber, and JSON keys are case-sensitive.
QJsonObject inkCartridgeObject(const InkCartridgeEntry &e)
{
    return {{"InkNumber", e.InkNumber},
            {"SerialnumberC", e.SerialnumberC},
            {"SerialnumberM", e.SerialnumberM},
            {"SerialnumberY", e.SerialnumberY},
            {"SerialnumberK", e.SerialnumberK},
            {"TotalInkCapacityC", e.TotalInkCapacityC},
            {"TotalInkCapacityM", e.TotalInkCapacityM},
            {"TotalInkCapacityY", e.TotalInkCapacityY},
            {"TotalInkCapacityK", e.TotalInkCapacityK},
            {"Serialnumber", e.Serialnumber},
            {"TotalInkCapacity", e.TotalInkCapacity}};
}

// As with the cartridges, the unsuffixed InkAvailable goes out beside the four channel values.
QJsonObject inkAvailableObject(const InkAvailableEntry &e)
{
    return {{"InkAvailableC", e.InkAvailableC},
            {"InkAvailableM", e.InkAvailableM},
            {"InkAvailableY", e.InkAvailableY},
            {"InkAvailableK", e.InkAvailableK},
            {"InkAvailable", e.InkAvailable}};
}

// HasPassword is all this object says about a job's password; the password itself is not among the
// keys.
QJsonObject queueJobObject(const PrintQueueJob &e)
{
    return {{"JobId", e.JobId},
            {"FileName", e.FileName},
            {"FileSize", e.FileSize},
            {"Priority", e.Priority},
            {"JobStatus", e.JobStatus},
            {"FileTime", e.FileTime},
            {"Account", e.Account},
            {"HasPassword", e.HasPassword},
            {"PrintSize", e.PrintSize},
            {"PrintTime", e.PrintTime},
            {"PrintFilament", e.PrintFilament}};
}

} // namespace

// The inserts run unconditionally, so a receiver can rely on the set of keys. A new field of the
// record needs its own line here, since nothing walks the members by itself.
QJsonObject PrinterInfoJson::build(const PrintingInfo &i, int connectionType)
{
    QJsonObject o;
    o.insert("printerBedTemperature", i.printerBedTemperature);
    o.insert("KVlue", i.KVlue);
    // Grouped values sit in an array with a single object, so the receiver reads
    // lifeTime[0].printerLifeTime, not lifeTime.printerLifeTime. FirmwareVersion and Wlans have
    // the same shape.
    o.insert("lifeTime", QJsonArray {QJsonObject {{"printerLifeTime", i.printerLifeTime},
                                                  {"extruderLifeTime", i.extruderLifeTime},
                                                  {"lastPrintingTime", i.lastPrintingTime}}});
    o.insert("printingPercentage", i.printingPercentage);
    o.insert("printingElapsed", i.printingElapsed);
    o.insert("printingEstimated", i.printingEstimated);
    o.insert("TotalLayers", i.TotalLayers);
    o.insert("TotalFilaments", i.TotalFilaments);
    o.insert("CurrentLayer", i.CurrentLayer);
    o.insert("CurrentGcodeLine", i.CurrentGcodeLine);
    o.insert("errorCode", i.errorCode);
    // The key differs from the member name _printStatus; renaming the member must leave the key
    // alone.
    o.insert("printerStatus", i._printStatus);
    o.insert("printerSubStatus", i.printerSubStatus);
    o.insert("printReceivable", i.printReceivable);
    o.insert("printServerStatus", i.printServerStatus);
    o.insert("printServerCount", i.printServerCount);
    o.insert("Filaments", arrayOf(i.Filaments, filamentObject));
    o.insert("Nozzles", arrayOf(i.Nozzles, nozzleObject));
    o.insert("zOffsetValue", i.zOffsetValue);
    o.insert("printerSerialNumber", i.printerSerialNumber);
    o.insert("PackageSize", i.PackageSize);
    o.insert("isAutoLeveling", i.isAutoLeveling);
    o.insert("printerModelName", i.printerModelName);
    o.insert("isSDCardExisting", i.isSDCardExisting);
    o.insert("isSupportsEngraving", i.isSupportsEngraving);
    o.insert("isFrontDoorOpening", i.isFrontDoorOpening);
    o.insert("isTopDoorOpening", i.isTopDoorOpening);
    o.insert("isOpenFilament", i.isOpenFilament);
    o.insert("isBuzzOn", i.isBuzzOn);
    o.insert("isWifiPrinterConnected", i.isWifiPrinterConnected);
    o.insert("isFilamentInserted", i.isFilamentInserted);
    o.insert("isFilamentInserted_fm", i.isFilamentInserted_fm);
    o.insert("Nozzle1Filament", i.Nozzle1Filament);
    o.insert("Nozzle2Filament", i.Nozzle2Filament);
    o.insert("isFilament1Inserted", i.isFilament1Inserted);
    o.insert("isFilament2Inserted", i.isFilament2Inserted);
    o.insert("is2DModuleConnected", i._is2DModuleConnected);
    o.insert("FirmwareVersion",
             QJsonArray {QJsonObject {{"firmwareEngieVersion", i.firmwareEngieVersion},
                                      {"firmwareOSVersion", i.firmwareOSVersion},
                                      {"firmwareAPPVersion", i.firmwareAPPVersion}}});
    o.insert("wifiBoxFirmwareVersion", i.wifiBoxFirmwareVersion);
    o.insert("wifiBoxUptime", i.wifiBoxUptime);
    o.insert("isSupportsPLA", i.isSupportsPLA);
    // Blanks around the name are cut for the output, so "  Lab " goes out as "Lab" and a name of
    // blanks as an empty string; the record itself stays unchanged.
    o.insert("PrinterCustomerName", i.PrinterCustomerName.trimmed());
    o.insert("printerCalibrated", i.printerCalibrated);
    o.insert("ColorInksRemain", arrayOf(i.ColorInksRemain, inkRemainObject));
    o.insert("ColorInkSn", arrayOf(i.ColorInkSn, inkCartridgeObject));
    o.insert("ColorInkKValue", i.ColorInkKValue);
    o.insert("transmitPercentage", i.transmitPercentage);
    o.insert("isConnected", i.isConnected);
    // The one value that comes from the argument and not from the record.
    o.insert("connectionType", connectionType);
    o.insert("Wlans", QJsonArray {QJsonObject {{"PrinterIP", i.PrinterIP},
                                               {"WirelessAPssid", i.WirelessAPssid},
                                               {"MacAddress", i.MacAddress},
                                               {"EthernetIP", i.EthernetIP},
                                               {"EthernetMacAddress", i.EthernetMacAddress},
                                               {"rssiValue", i.rssiValue},
                                               {"ModeName", i.ModeName},
                                               {"APModeName", i.APModeName}}});
    o.insert("wifiBoxSN", i.wifiBoxSN);
    o.insert("wifiBoxDNS", i.wifiBoxDNS);
    o.insert("wifiBoxgateway", i.wifiBoxgateway);
    o.insert("wifiBoxiptype", i.wifiBoxiptype);
    o.insert("wifiBoxnetmask", i.wifiBoxnetmask);
    o.insert("ColorInkAvailable", arrayOf(i.ColorInkAvailable, inkAvailableObject));
    o.insert("PrintFile", i.PrintFile);
    o.insert("Complete", i.Complete);
    o.insert("LastUsed", i.LastUsed);
    o.insert("PrintQueue", arrayOf(i.PrintQueue, queueJobObject));
    o.insert("ImageSize", i.ImageSize);
    o.insert("ImageStream", i.ImageStream);
    o.insert("RemainStorage", i.RemainStorage);
    o.insert("TotalStorage", i.TotalStorage);
    o.insert("Chamber1Temperature", i.Chamber1Temperature);
    o.insert("Chamber2Temperature", i.Chamber2Temperature);
    o.insert("Chamber3Temperature", i.Chamber3Temperature);
    o.insert("filamentInfoDate", i.filamentInfoDate);
    return o;
}
