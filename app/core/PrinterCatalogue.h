#pragma once

#include "records/PrinterModelRecord.h"

#include <QByteArray>
#include <QString>

namespace voz {

// Resource path of the printer catalogue built into the program.
QString printerCatalogueResource();

// Reads every Printer entry of a catalogue document. Fields are taken by the
// position of the entry's child elements, not by their names. A document that
// does not parse, or is empty, gives an empty list.
PrinterModelList readPrinterCatalogue(const QByteArray &xml);

// The entries shown to users: visible ones of type "Consumer", in file order.
PrinterModelList visibleConsumerModels(const PrinterModelList &all);

// Reads the built-in catalogue and keeps the visible consumer models.
PrinterModelList loadBuiltInPrinterModels();

// Every entry of the built-in catalogue, hidden ones included; read once.
const PrinterModelList &builtInCatalogue();

// The built-in catalogue's display name of the model a code (or the start of
// one) stands for: the first entry whose model codes contain it; empty when
// no entry does.
QString catalogueNameOfCode(const QString &code);

} // namespace voz
