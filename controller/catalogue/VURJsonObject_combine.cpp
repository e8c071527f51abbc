// Merging each printer with its nozzles, their filaments and its inkjets, and
// the encrypted catalogue file per printer model.

#include "controller/catalogue/VURJsonObject.h"

#include "controller/crypto/VEKcrypt.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <vector>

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

// A catalogue file name only from a plain name: no separator, no parent
// reference, nothing that could leave the output folder.
bool isPlainFileName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('\0'))
        && !name.contains(QLatin1String(".."));
}

// Writes the printer's record into finalPrinterJson from the entry and the
// three lists just searched.
void mergePrinter(VURJsonObject &catalogue, const QJsonObject &printer)
{
    QJsonObject &record = catalogue.finalPrinterJson;
    for (const auto &pair : kRecordSources)
        copyOrRemove(record, pair[0], printer, pair[1]);
    record.insert(QStringLiteral("NLStandardList"), catalogue.standardNozzleArray);
    record.insert(QStringLiteral("NLOptionalList"), catalogue.optionalNozzleArray);
    record.insert(QStringLiteral("InkList"), catalogue.inkjetArray);
    for (const auto &pair : kTrailingSources)
        copyOrRemove(record, pair[0], printer, pair[1]);
}

} // namespace

void VURJsonObject::CombineFinal_ToJson(QString folder)
{
    const QJsonArray printers = printerListJson.value(QStringLiteral("PrinterList")).toArray();
    bool folderReady = false;
    for (const QJsonValue value : printers) {
        const QJsonObject printer = value.toObject();
        const QString standard = printer.value(QStringLiteral("cNLStandard")).toString();
        const QString optional = printer.value(QStringLiteral("cNLOptional")).toString();
        const QString inkjets = printer.value(QStringLiteral("cILZCode")).toString();
        standardNozzleArray = standard.isEmpty() ? QJsonArray() : Searching4NozzleList(standard);
        optionalNozzleArray = optional.isEmpty() ? QJsonArray() : Searching4NozzleList(optional);
        inkjetArray = inkjets.isEmpty() ? QJsonArray() : Searching4InkjetList(inkjets);
        mergePrinter(*this, printer);

        const QString fileName = printer.value(QStringLiteral("ModelName")).toString() + QStringLiteral(".json");
        const QByteArray plain = QJsonDocument(finalPrinterJson).toJson(QJsonDocument::Compact);
        const int blocks = (plain.size() + 15) / 16 * 16;
        std::vector<char> hex(size_t(2 * blocks + 2), '\0');
        if (reruz::VEKcrypt::aesEncrypt(QString::fromUtf8(plain), hex.data()) != 0)
            continue;
        if (!isPlainFileName(fileName))
            continue;

        if (!folderReady) {
            if (!QDir(folder).exists() && !QDir().mkdir(folder))
                continue;
            folder = shortPathName(folder);
            folderReady = true;
        }
        // Written beside the old file and renamed over it, so a failed write
        // keeps the previous catalogue.
        QSaveFile file(folder + QLatin1Char('/') + fileName);
        if (!file.open(QIODevice::WriteOnly))
            continue;
        file.write(hex.data(), qint64(2 * blocks));
        file.commit();
    }
}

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
    mergePrinter(*this, printer);
    return !finalPrinterJson.isEmpty();
}
