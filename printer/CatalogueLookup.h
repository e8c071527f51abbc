#pragma once

#include "records/PrinterModelRecord.h"

#include <QString>

namespace voz {

// The catalogue entry a printer's name or reported model code chooses, as
// the printer choice reads them: "Junior" and "1.0W" spelt as the catalogue
// spells them, the combined early model under either of its old names, else
// the first entry that lists the code or bears the name. None for an empty
// text, which every entry would list.
const PrinterModelRecord *catalogueEntryFor(const PrinterModelList &models, QString printer);

// Whether a remembered printer (a recent model code, a code the printer
// reported, or an offline printer's name) names the entry: its own code, one
// of the codes it lists or the family code those begin with, or its name.
bool remembersModel(const PrinterModelRecord &model, const QString &remembered);

} // namespace voz
