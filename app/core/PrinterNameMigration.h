#pragma once

#include <QString>

class QSettings;

namespace voz {

// The catalogue's display name that replaced an earlier version's name of the
// same model; the name itself when it was not renamed.
QString currentPrinterName(const QString &earlierName);

// Once per settings store: the remembered offline printer (OfflinePrinter) and
// the name of the last connected printer (LastPrinterName) written under the
// earlier names are given the current ones, so the same printer is chosen
// again. Other stored printer records hold model codes, which did not change.
void migrateStoredPrinterNames(QSettings &settings);

// The remembered printer's name and model code (OfflinePrinter,
// LastPrinterName, LastPrinterModel) stored empty, as earlier versions did
// for a choice that set up no model, name no printer: they are removed, so
// that nothing takes them for a remembered printer.
void dropEmptyPrinterNames(QSettings &settings);

} // namespace voz
