// Merging a printer entry with its nozzles, their filaments and its inkjets
// into the combined record; the merge of the sixteenth printer.

#include "controller/catalogue/CatalogueMerge.h"

namespace {

// Record key and the printer entry's key it comes from, in record order.
const char *const kRecordSources[][2] = {
    {"PLIndex", "cPLIndex"},           {"Product", "Product"},
    {"ModelName", "ModelName"},        {"CartridgeCount", "cCartridgeCount"},
    {"HeaedBed", "cHeatedBed"},        {"HeatedBedMaxTemperature", "cMaxBedTemperature"},
    {"MinMoveSpeed", "cMinMoveSpeed"}, {"MaxMoveSpeed", "cMaxMoveSpeed"},
    {"NozzleCount", "cNozzleCount"},   {"XAxisLength", "cXaxis"},
    {"YAxisLength", "cYaxis"},         {"ZAxisLength", "cZaxis"},
};
const char *const kTrailingSources[][2] = {
    {"SupportOpenFilament", "cOpenFilament"},
    {"SupportWifi", "cWifi"},
    {"SupportEthernet", "cEthernet"},
};

// Sets or, for a missing source, removes the key: the record is reused
// across printers and must hold only the current one's values.
void copyOrRemove(QJsonObject &record, const char *target, const QJsonObject &printer, const char *source)
{
    const QJsonValue value = printer.value(QLatin1String(source));
    if (value.isUndefined())
        record.remove(QLatin1String(target));
    else
        record.insert(QLatin1String(target), value);
}

} // namespace

namespace catalogue {

void mergePrinterRecord(VURJsonObject &catalogue, const QJsonObject &printer)
{
    CombinedPrinterRecord &record = catalogue.finalPrinterJson;
    for (const auto &pair : kRecordSources)
        copyOrRemove(record, pair[0], printer, pair[1]);
    record.insert(QStringLiteral("NLStandardList"), catalogue.standardNozzleArray);
    record.insert(QStringLiteral("NLOptionalList"), catalogue.optionalNozzleArray);
    record.insert(QStringLiteral("InkList"), catalogue.inkjetArray);
    for (const auto &pair : kTrailingSources)
        copyOrRemove(record, pair[0], printer, pair[1]);
}

} // namespace catalogue

bool VURJsonObject::CombineFinal_Json()
{
    const QJsonObject printer = printerListJson.value(QStringLiteral("PrinterList")).toArray().at(15).toObject();
    // A JSON null keeps the list of the previous merge; anything else,
    // a missing key included, is searched as text.
    const QJsonValue standard = printer.value(QStringLiteral("cNLStandard"));
    const QJsonValue optional = printer.value(QStringLiteral("cNLOptional"));
    const QJsonValue inkjets = printer.value(QStringLiteral("cILZCode"));
    if (!standard.isNull())
        standardNozzleArray = Searching4NozzleList(standard.toString());
    if (!optional.isNull())
        optionalNozzleArray = Searching4NozzleList(optional.toString());
    if (!inkjets.isNull())
        inkjetArray = Searching4InkjetList(inkjets.toString());
    catalogue::mergePrinterRecord(*this, printer);
    return !finalPrinterJson.isEmpty();
}
