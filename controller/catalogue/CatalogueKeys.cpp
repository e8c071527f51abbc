/*
 * Supplies the fixed key names of four kinds of catalogue entry. Each list is a local static,
 * built on the first call and returned by reference, so callers share one copy that lasts until
 * the program ends.
 */
#include "controller/catalogue/CatalogueKeys.h"

namespace catalogue {

const QStringList &printerKeys()
{
    static const QStringList keys = {
        "cPLIndex", "Product", "ModelName", "cCartridgeCount", "cHeatedBed", "cMaxBedTemperature",
        "cMaxMoveSpeed", "cMinMoveSpeed", "cNozzleCount", "cXaxis", "cYaxis", "cZaxis",
        "cNLStandard", "cNLOptional", "cILZCode", "cOpenFilament", "cWifi", "cEthernet"};
    return keys;
}

const QStringList &nozzleKeys()
{
    // Some names recur in other lists: cProductName is also an inkjet and a filament key, so a key
    // alone does not tell the kind of entry.
    static const QStringList keys = {
        "cNLIndex", "cNZCode", "cProductName", "cMinTemperature", "cMaxTemperature", "cMinRetractSpeed",
        "cMaxRetractSpeed", "cDescription", "cModifyName", "cNozzleDiameter", "cMinLayerHeight",
        "cMaxLayerHeight", "cMinRetractLength", "cMaxRetractLength", "cNozzleType", "cFLZCode", "cDualHead"};
    return keys;
}

QString inkjetColorNameKey()
{
    return QStringLiteral("cColorName");
}

const QStringList &inkjetKeys()
{
    // The colour name comes from inkjetColorNameKey() rather than a second literal, so this list
    // and direct callers of that function cannot drift apart.
    static const QStringList keys = {
        "cILIndex", "cZipCode", "cProductName", "cWippingByLayer", "cSpittingFirstTime", "cWippingByTime",
        "cExpireDay", "cCyan", "cMagenta", "cYellow", "cBlack", "cDescription", "cModifyName", "cWeightCode",
        "cWeight", "cPrice", inkjetColorNameKey(), "cICCFile1", "cICCFile2", "cFanOnOff", "cFanTemperature"};
    return keys;
}

const QStringList &filamentKeys()
{
    static const QStringList keys = {
        "cFLIndex", "cDate", "cFLZCode", "cProductName", "cDescription", "cModifyName", "cWeightCode", "cWeight",
        "cTotalLength", "cPrice", "cColorCode", "cColorView", "cNozzleTemperature", "cBedTemperature",
        "cRetractLength", "cRetractSpeed"};
    return keys;
}

} // namespace catalogue
