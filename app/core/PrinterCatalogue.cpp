/*
 * Turns the printer catalogue XML linked into the program into printer records. The built-in
 * document is registered, opened and parsed on the first request, then kept for the rest of the
 * process; the list of models for users and the lookup by model code both draw on that one copy.
 * Fields are matched by position, so the element order in the XML and the numbering in setField
 * have to agree.
 */
#include "app/core/PrinterCatalogue.h"

#include <QDomDocument>
#include <QFile>

// The catalogue's resource tree is linked in by this reference, into the one
// library or program that reads it, and registered before the first read.
static void registerCatalogue()
{
    // The macro declares a function at global scope, so it must be expanded outside any namespace;
    // inside voz it would not link.
    Q_INIT_RESOURCE(catalogue);
}

namespace voz {

namespace {

// Matches cases 0 to 28 of setField: a field added there is read only once this count grows with
// it.
constexpr int kFieldCount = 29;

bool asBool(const QString &text)
{
    // Exact and case-sensitive: "True", "1" or an empty text all give false.
    return text == QLatin1String("true");
}

// Field k of the catalogue entry goes into its place in the record. The
// record's selection value is not part of the catalogue.
void setField(PrinterModelRecord &r, int k, const QString &t)
{
    switch (k) {
    case 0: r.PrinterName = t; break;
    case 1: r.PrinterModels = t; break;
    case 2: r.PrinterId = t; break;
    case 3: r.File3wModelName = t; break;
    case 4: r.IsVisible = asBool(t); break;
    case 5: r.IsDoubleHead = asBool(t); break;
    case 6: r.Is3WFileNonZip = asBool(t); break;
    case 7: r.IsRetract = asBool(t); break;
    case 8: r.PrintAreaWidth = t; break;
    case 9: r.PrintAreaDepth = t; break;
    case 10: r.PrintAreaHeight = t; break;
    case 11: r.SWPublishVersion = t; break;
    case 12: r.SupportLaserEngraving = asBool(t); break;
    case 13: r.NozzleDiameterSetting = asBool(t); break;
    case 14: r.FileFormatVersion = t; break;
    case 15: r.PrintNameDrawSize = t; break;
    case 16: r.PrintSpeedAdvanced = asBool(t); break;
    case 17: r.PerimeterSpeedAdd = asBool(t); break;
    case 18: r.PrintingTime = asBool(t); break;
    case 19: r.ProjectName = t; break;
    case 20: r.RateHistory = asBool(t); break;
    case 21: r.GCodeSave = asBool(t); break;
    case 22: r.SlicingOutput = t; break;
    case 23: r.SnapShotFormat = t; break;
    case 24: r.ColorInkType = t; break;
    case 25: r.PrinterType = t; break;
    case 26: r.LogoImage = t; break;
    case 27: r.SupportWiFi = asBool(t); break;
    case 28: r.FWAcceleration = t; break;
    default: break;
    }
}

} // namespace

PrinterModelList readPrinterCatalogue(const QByteArray &xml)
{
    PrinterModelList models;
    QDomDocument document;
    if (!document.setContent(xml, false) || document.isNull())
        return models;
    const QDomNodeList groups = document.documentElement().childNodes();
    for (int g = 0; g < groups.count(); ++g) {
        const QDomNodeList printers = groups.at(g).childNodes();
        for (int p = 0; p < printers.count(); ++p) {
            // Child k, counted from 0, fills field k, so the sixth child sets IsDoubleHead. An
            // element inserted midway shifts all fields after it; new ones belong at the end.
            const QDomNodeList fields = printers.at(p).childNodes();
            PrinterModelRecord record;
            // A missing child leaves the record with an empty text or false.
            for (int k = 0; k < kFieldCount; ++k)
                setField(record, k, k < fields.count() ? fields.at(k).toElement().text() : QString());
            models.append(record);
        }
    }
    return models;
}

PrinterModelList visibleConsumerModels(const PrinterModelList &all)
{
    PrinterModelList shown;
    for (const PrinterModelRecord &record : all) {
        if (record.IsVisible && record.PrinterType == QLatin1String("Consumer"))
            shown.append(record);
    }
    return shown;
}

QString printerCatalogueResource()
{
    registerCatalogue();
    return QStringLiteral(":Printer/Resource/Printers.xml");
}

PrinterModelList loadBuiltInPrinterModels()
{
    return visibleConsumerModels(builtInCatalogue());
}

const PrinterModelList &builtInCatalogue()
{
    // Runs once, on the first call. A failed open is remembered too: the list then stays empty
    // until the process ends.
    static const PrinterModelList all = [] {
        QFile file(printerCatalogueResource());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return PrinterModelList();
        return readPrinterCatalogue(file.readAll());
    }();
    return all;
}

QString catalogueNameOfCode(const QString &code)
{
    // Every string contains the empty one, so without this test an empty code would return the
    // first entry's name.
    if (code.isEmpty())
        return QString();
    for (const PrinterModelRecord &record : builtInCatalogue())
        if (record.PrinterModels.contains(code))
            return record.PrinterName;
    return QString();
}

} // namespace voz
