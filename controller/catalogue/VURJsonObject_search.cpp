// Look-ups of catalogue entries by comma-separated codes. The records carry
// the names of the combined catalogue file, not the service's.

#include "controller/catalogue/VURJsonObject.h"

#include "controller/catalogue/CatalogueKeys.h"

#include <functional>

namespace {

// Codes are split at every "," with empty parts kept and nothing trimmed.
QStringList splitCodes(const QString &text)
{
    // "A,,B" gives three parts and "" gives one empty part. Columns are paired with each other by
    // position, so dropping an empty part would shift every later value onto the wrong code.
    return text.split(QLatin1Char(','));
}

// A value that is not text splits into one empty part.
QStringList splitColumn(const QJsonObject &entry, const char *key)
{
    return splitCodes(entry.value(QLatin1String(key)).toString());
}

// A column may hold fewer parts than the code column; positions past its end also read as 0.
double numberAt(const QStringList &parts, int i)
{
    return i < parts.size() ? parts.at(i).toDouble() : 0.0; // not a number: 0
}

// Copies the source key under the target name; a missing source leaves the
// target out.
void copyKey(QJsonObject &record, const char *target, const QJsonObject &entry, const char *source)
{
    const auto it = entry.constFind(QLatin1String(source));
    // Only an absent key is skipped; a key holding JSON null is copied as null.
    if (it != entry.constEnd())
        record.insert(QLatin1String(target), it.value());
}

// The frame of every search: for each code the first entry whose value under
// key reads as that code, built into a record.
QJsonArray search(const QJsonObject &list, const char *listKey, const char *key, const QString &codes,
                  const std::function<QJsonObject(const QJsonObject &, const QString &)> &build)
{
    // A list that was never parsed reads as an empty array, so the search then returns no records.
    const QJsonArray entries = list.value(QLatin1String(listKey)).toArray();
    QJsonArray result;
    if (entries.isEmpty())
        return result;
    // Unknown codes add nothing and repeated codes add a record each time: "7,9,7" with only 7 in
    // the list gives two records. Positions in the result therefore need not line up with
    // positions in codes.
    for (const QString &code : splitCodes(codes)) {
        for (const QJsonValue value : entries) {
            const QJsonObject entry = value.toObject();
            // The comparison is exact and on text only. An entry storing the number 12 does not
            // match "12"; it reads as "", as does a missing key, so only an empty code matches it.
            if (entry.value(QLatin1String(key)).toString() == code) {
                result.append(build(entry, code));
                break;
            }
        }
    }
    return result;
}

QJsonArray filamentWeights(const QJsonObject &entry)
{
    QJsonArray weights;
    // Tested before splitting, because "" would split into one empty part and produce a row with
    // an empty code.
    if (entry.value(QStringLiteral("cWeightCode")).toString().isEmpty())
        return weights;
    const QStringList codes = splitColumn(entry, "cWeightCode");
    const QStringList weight = splitColumn(entry, "cWeight");
    const QStringList length = splitColumn(entry, "cTotalLength");
    const QStringList price = splitColumn(entry, "cPrice");
    // The code column alone sets the number of rows. Codes "A,B" with weight "500" give A 500 and
    // B 0; surplus weights are ignored.
    for (int i = 0; i < codes.size(); ++i)
        weights.append(QJsonObject {{"WeightCode", codes.at(i)},
                                    {"Weight", numberAt(weight, i)},
                                    {"TotalLength", numberAt(length, i)},
                                    {"Price", numberAt(price, i)}});
    return weights;
}

QJsonArray filamentColours(const QJsonObject &entry)
{
    QJsonArray colours;
    if (entry.value(QStringLiteral("cColorCode")).toString().isEmpty())
        return colours;
    const QStringList codes = splitColumn(entry, "cColorCode");
    const QStringList names = splitColumn(entry, "cColorView");
    // Temperatures and retraction stay text as the catalogue gives them.
    const QStringList nozzle = splitColumn(entry, "cNozzleTemperature");
    const QStringList bed = splitColumn(entry, "cBedTemperature");
    const QStringList length = splitColumn(entry, "cRetractLength");
    const QStringList speed = splitColumn(entry, "cRetractSpeed");
    // A position past the column's end yields the number 0, while an existing part stays text,
    // even when empty. Readers of these fields must accept both types.
    auto textAt = [](const QStringList &parts, int i) {
        return i < parts.size() ? QJsonValue(parts.at(i)) : QJsonValue(0);
    };
    // "--" stands in only where the name column is too short; an empty name between two commas
    // stays empty.
    for (int i = 0; i < codes.size(); ++i)
        colours.append(QJsonObject {{"ColorCode", codes.at(i)},
                                    {"Name", i < names.size() ? names.at(i) : QStringLiteral("--")},
                                    {"NozzleTemperature", textAt(nozzle, i)},
                                    {"BedTemperature", textAt(bed, i)},
                                    {"RetractLength", textAt(length, i)},
                                    {"RetractSpeed", textAt(speed, i)}});
    return colours;
}

FilamentSearchRecord filamentRecord(const QJsonObject &entry, const QString &code)
{
    FilamentSearchRecord record;
    copyKey(record, "FilamentIndex", entry, "cFLIndex");
    // Taken from the searched code, which equals the entry's cFLZCode as text, so ZipCode is
    // present in every filament record.
    record.insert(QStringLiteral("ZipCode"), code);
    copyKey(record, "Name", entry, "cProductName");
    record.insert(QStringLiteral("WeightList"), filamentWeights(entry));
    record.insert(QStringLiteral("ColorList"), filamentColours(entry));
    return record;
}

InkjetSearchRecord inkjetRecord(const QJsonObject &entry, const QString &)
{
    InkjetSearchRecord record;
    copyKey(record, "Index", entry, "cILIndex");
    copyKey(record, "ZipCode", entry, "cZipCode");
    copyKey(record, "Name", entry, "cProductName");
    copyKey(record, "WippingByLayer", entry, "cWippingByLayer");
    copyKey(record, "SpittingFirstTime", entry, "cSpittingFirstTime");
    copyKey(record, "WippingByTime", entry, "cWippingByTime");
    copyKey(record, "ExpiredDays", entry, "cExpireDay");
    // SupportColor is inserted even when the entry has none of the four colour keys; it is then an
    // empty object.
    QJsonObject colour;
    copyKey(colour, "C", entry, "cCyan");
    copyKey(colour, "M", entry, "cMagenta");
    copyKey(colour, "Y", entry, "cYellow");
    copyKey(colour, "K", entry, "cBlack");
    record.insert(QStringLiteral("SupportColor"), colour);
    copyKey(record, "Description", entry, "cDescription");
    // Analyze_inkjet stores both spellings of the colour name under this shared key, so one read
    // covers either reply form.
    const QJsonValue colourName = entry.value(catalogue::inkjetColorNameKey());
    if (!colourName.isUndefined())
        record.insert(QStringLiteral("ColorName"), colourName);
    copyKey(record, "ICCFile1", entry, "cICCFile1");
    copyKey(record, "ICCFile2", entry, "cICCFile2");
    copyKey(record, "NeedFan", entry, "cFanOnOff");
    copyKey(record, "FanTemperature", entry, "cFanTemperature");

    // Without weight codes an inkjet record has no WeightList key at all, whereas a filament
    // record carries an empty array. The rows here have no TotalLength.
    if (!entry.value(QStringLiteral("cWeightCode")).toString().isEmpty()) {
        const QStringList codes = splitColumn(entry, "cWeightCode");
        const QStringList weight = splitColumn(entry, "cWeight");
        const QStringList price = splitColumn(entry, "cPrice");
        QJsonArray weights;
        for (int i = 0; i < codes.size(); ++i)
            weights.append(QJsonObject {
                {"WeightCode", codes.at(i)}, {"Weight", numberAt(weight, i)}, {"Price", numberAt(price, i)}});
        record.insert(QStringLiteral("WeightList"), weights);
    }
    return record;
}

// "0.4mm_Standard" is named "0.4mm"; a name without "_" or one that is not
// text stays as it is.
QJsonValue nozzleName(const QJsonObject &entry)
{
    const QJsonValue name = entry.value(QStringLiteral("cProductName"));
    const QStringList parts = name.toString().split(QLatin1Char('_'));
    // A missing or non-text name reads as "" and splits into one part, so the original value is
    // returned, undefined included; the caller tests for that before inserting.
    return parts.size() >= 2 ? QJsonValue(parts.first()) : name;
}

} // namespace

QJsonArray VURJsonObject::Searching4FilamentList(QString codes, QJsonValue)
{
    // The list key must keep this spelling, since Analyze_filament stores the entries under it.
    // The second argument is ignored.
    return search(filamentListJson, "FlimentList", "cFLZCode", codes, filamentRecord);
}

QJsonArray VURJsonObject::Searching4InkjetList(QString codes)
{
    return search(inkjetListJson, "InkjetList", "cZipCode", codes, inkjetRecord);
}

// Each nozzle record embeds the full records of its filaments, so both the nozzle and the filament
// replies must be parsed before this runs. With no filament list, SupportFilament comes out empty.
QJsonArray VURJsonObject::Searching4NozzleList(QString codes)
{
    return search(nozzleListJson, "NozzleList", "cNZCode", codes, [this](const QJsonObject &entry, const QString &) {
        NozzleSearchRecord record;
        copyKey(record, "Index", entry, "cNLIndex");
        const QJsonValue name = nozzleName(entry);
        if (!name.isUndefined())
            record.insert(QStringLiteral("Name"), name);
        copyKey(record, "NozzleDiameter", entry, "cNozzleDiameter");
        copyKey(record, "ZipCode", entry, "cNZCode");
        copyKey(record, "MinTemperature", entry, "cMinTemperature");
        copyKey(record, "MaxTemperature", entry, "cMaxTemperature");
        copyKey(record, "MinLayerHeight", entry, "cMinLayerHeight");
        copyKey(record, "MaxLayerHeight", entry, "cMaxLayerHeight");
        copyKey(record, "MinRetractLength", entry, "cMinRetractLength");
        copyKey(record, "MaxRetractLength", entry, "cMaxRetractLength");
        copyKey(record, "MinRetractSpeed", entry, "cMinRetractSpeed");
        copyKey(record, "MaxRetractSpeed", entry, "cMaxRetractSpeed");
        copyKey(record, "Description", entry, "cDescription");
        copyKey(record, "NozzleType", entry, "cNozzleType");
        copyKey(record, "DualHead", entry, "cDualHead");
        const QJsonValue filamentCodes = entry.value(QStringLiteral("cFLZCode"));
        const QString filamentText = filamentCodes.toString();
        // The member is overwritten for each matched nozzle, so afterwards it holds the filaments
        // of the last one, or its earlier content if no nozzle matched. An empty code text skips
        // the search, which would otherwise look for one empty code and could match a filament
        // lacking a text cFLZCode.
        filamentArray = filamentText.isEmpty() ? QJsonArray() : Searching4FilamentList(filamentText, filamentCodes);
        record.insert(QStringLiteral("SupportFilament"), filamentArray);
        return record;
    });
}
