/*
 * Matches a printer's name or model code against the catalogue by case-sensitive text comparison.
 * One lookup walks the list and hands back a pointer into the caller's own list, so the result
 * must not outlive it; the other tests a single record.
 */
#include "printer/CatalogueLookup.h"

#include <QStringList>

namespace voz {

namespace {

// Printers report their model by its family code, the first eight
// characters of the catalogue's codes.
constexpr int kFamilyCodeLength = 8;

} // namespace

const PrinterModelRecord *catalogueEntryFor(const PrinterModelList &models, QString printer)
{
    if (printer.trimmed().isEmpty())
        return nullptr;
    printer.replace(QStringLiteral("Junior"), QStringLiteral("Jr.")).replace(QStringLiteral("1.0W"), QStringLiteral("1.0w"));
    const bool combinedOld = printer == QLatin1String("Vorevoz 1.0A") || printer.toUpper() == QLatin1String("VOREVOZ AIO");
    for (const PrinterModelRecord &model : models)
        if ((combinedOld && model.PrinterName == QLatin1String("Vorevoz 1.0A/1.0AiO"))
            || model.PrinterModels.contains(printer) || model.PrinterName == printer)
            return &model;
    return nullptr;
}

bool remembersModel(const PrinterModelRecord &model, const QString &remembered)
{
    if (remembered.trimmed().isEmpty())
        return false;
    if (model.File3wModelName == remembered || model.PrinterName == remembered)
        return true;
    for (const QString &code : model.PrinterModels.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString listed = code.trimmed();
        // The length test limits prefix matching to whole family codes: "ts1JP0A0" matches a
        // longer listed code that begins with it, while "ts1J" matches nothing but an identical
        // entry.
        if (listed == remembered || (remembered.size() == kFamilyCodeLength && listed.startsWith(remembered)))
            return true;
    }
    return false;
}

} // namespace voz
