/*
 * Looks up the material and spool size that a spool serial number names in the table the host
 * supplied. The third character of the serial selects the material and the fourth selects the size
 * within it. replace stores a new table together with a map from material name to identifier, and
 * the lookups then search the stored groups, the second list before the first.
 */
#include "controller/format/PrinterFormatTable.h"
#include "controller/format/SerialCharacter.h"

#include <QStringList>

namespace {

// Returns the first match in group order. The pointer leads into the given groups, so it must not
// be kept across a replace of the table.
const FormatMaterial *findIn(const QVector<FormatGroup> &groups, QChar material)
{
    // A serial that is too short yields a null character, which matches no material.
    if (material.isNull())
        return nullptr;
    const QString wanted(material);
    for (const FormatGroup &group : groups) {
        for (const FormatMaterial &entry : group.materials) {
            // Splitting compares whole codes: B is found in A-B but not in AB-C.
            if (entry.codes.split(QLatin1Char('-')).contains(wanted))
                return &entry;
        }
    }
    return nullptr;
}

} // namespace

void PrinterFormatTable::replace(const PrinterFormat &format)
{
    // Built aside and swapped in at the end, so no name from the previous table stays in the map.
    QHash<QString, QString> ids;
    // The second list is authoritative: later entries of it win, and the
    // first list only fills names it left without an identifier.
    for (const FormatGroup &group : format.secondGroups)
        for (const FormatMaterial &entry : group.materials)
            ids.insert(entry.name, filamentIdentifier(entry.codes));
    for (const FormatGroup &group : format.firstGroups)
        for (const FormatMaterial &entry : group.materials)
            if (ids.value(entry.name).isEmpty())
                ids.insert(entry.name, filamentIdentifier(entry.codes));
    m_format = format;
    m_materialIds.swap(ids);
}

QString PrinterFormatTable::filamentIdentifier(const QString &codes)
{
    int code = 0;
    // A (65) gives 193, and the character 0xE9 (233) is read as -23 and gives 105. Empty codes and
    // characters above 0xFF keep code 0 and give 128.
    if (!codes.isEmpty() && codes.at(0).unicode() <= 0xFF)
        code = static_cast<signed char>(static_cast<unsigned char>(codes.at(0).unicode()));
    return QString::number(code + 128);
}

const FormatMaterial *PrinterFormatTable::materialFor(const QString &spoolSerial) const
{
    const QChar material = characterAt(spoolSerial, 2);
    if (const FormatMaterial *found = findIn(m_format.secondGroups, material))
        return found;
    return findIn(m_format.firstGroups, material);
}

QString PrinterFormatTable::formatFilamentName(const QString &spoolSerial) const
{
    const FormatMaterial *entry = materialFor(spoolSerial);
    return entry ? entry->name : QString();
}

PrinterFormatTable::SpoolFigures PrinterFormatTable::formatFilamentFigures(const QString &spoolSerial) const
{
    SpoolFigures figures;
    const FormatMaterial *entry = materialFor(spoolSerial);
    const QChar size = characterAt(spoolSerial, 3);
    if (!entry || size.isNull())
        return figures;
    for (const FormatSpoolSize &spool : entry->sizes) {
        // The first size with this code is used, and the casts cut off fractions: a totalLength of
        // 249.9 gives 249.
        if (spool.sizeCode == QString(size)) {
            figures.length = static_cast<int>(spool.totalLength);
            figures.weight = static_cast<int>(spool.weight);
            figures.price = spool.price;
            break;
        }
    }
    return figures;
}
