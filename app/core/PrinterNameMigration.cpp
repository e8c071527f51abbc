/*
 * Brings printer names remembered in the settings up to date with the catalogue. Migration looks
 * each stored name up in the rename table and runs once per store, guarded by a flag kept in that
 * same store. Removing blank entries has no such flag and does its work on every call.
 */
#include "app/core/PrinterNameMigration.h"

#include <QSettings>

namespace voz {

namespace {

// Earlier display names of the catalogue entries, with the names now used.
// Entries whose name stayed are not listed.
const char *const kRenamed[][2] = {
    {"Forma Pro E", "Vorevoz Pro EVO"},
    {"Dezer Z1 Industrial", "KelVan1000 xT"},
    {"Vorex 7D Large", "KelVan700 xTC"},
    {"Jet Color X", "Vorevoz Color 5D"},
    {"Jade Pro XB", "Vorevoz Jr. Pro Xe+"},
    {"Jade Pro XA", "Vorevoz Jr. Pro X+"},
    {"Jade Pro XD", "Vorevoz Jr. Pro Xe"},
    {"Jade Pro XC", "Vorevoz Jr. Pro X"},
    {"Zuda 3V", "HexaRig300 xT"},
    {"Mini Color", "Vorevoz Color mini"},
    {"Jade Pro W", "Vorevoz Jr. WiFi Pro"},
    {"Color Pro S", "ZaviDev200 xTCS (Color AiO)"},
    {"Wi-Fi Box", "WiFi Box"},
    {"Color Pro", "Vorevoz Color"},
    {"Studio W", "Vorevoz Super"},
    {"Jade S Open", "Vorevoz Jr. 3in1 (Open Filament)"},
    {"Dove Mini", "Vorevoz nano w"},
    {"Rove Mini", "Vorevoz nano"},
    {"Jade Air", "Vorevoz Jr. 1.0A Pro"},
    {"Jade Pro", "Vorevoz Jr. 1.0 Pro"},
    {"Duo ER10", "Vorevoz 1.0 Pro 3in1"},
    {"Zezo UZ10", "Vorevoz 1.0 Pro"},
    {"Mini X B", "Vorevoz wispTrail "},
    {"Mini X A", "Vorevoz wispTrail"},
    {"Mini W C", "Vorevoz mini w+"},
    {"Mini W A", "Vorevoz mini w"},
    {"Vorex JR10S", "Vorevoz Jr. 1.0 3in1"},
    {"Vorex JR10W", "Vorevoz Jr. 1.0w"},
    {"Vorex JR10", "Vorevoz Jr. 1.0"},
    {"Vozo A10", "Vorevoz 1.0A/1.0AiO"},
};

const char kDoneKey[] = "PrinterNamesCurrent";

} // namespace

QString currentPrinterName(const QString &earlierName)
{
    // Whole names are compared, case included, so "Color Pro" does not catch "Color Pro S" and the
    // order of the rows does not matter. "Wi-Fi Box" becomes "WiFi Box"; a name not in the left
    // column comes back as it is.
    for (const auto &pair : kRenamed)
        if (earlierName == QLatin1String(pair[0]))
            return QString::fromLatin1(pair[1]);
    return earlierName;
}

void migrateStoredPrinterNames(QSettings &settings)
{
    if (settings.value(QLatin1String(kDoneKey), false).toBool())
        return;
    for (const char *key : {"OfflinePrinter", "LastPrinterName"}) {
        const QString name = QLatin1String(key);
        if (!settings.contains(name))
            continue;
        const QString stored = settings.value(name).toString();
        const QString current = currentPrinterName(stored);
        if (current != stored)
            settings.setValue(name, current);
    }
    // Set last, and also when nothing needed renaming. If a run ends before this, the next one can
    // safely repeat the work, since no current name appears among the earlier ones.
    settings.setValue(QLatin1String(kDoneKey), true);
}

void dropEmptyPrinterNames(QSettings &settings)
{
    for (const char *key : {"OfflinePrinter", "LastPrinterName", "LastPrinterModel"}) {
        const QString name = QLatin1String(key);
        // A name of spaces only counts as empty; a key that is absent is left alone.
        if (settings.contains(name) && settings.value(name).toString().trimmed().isEmpty())
            settings.remove(name);
    }
}

} // namespace voz
