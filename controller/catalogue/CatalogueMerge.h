#pragma once

#include "controller/catalogue/VURJsonObject.h"

namespace catalogue {

// Writes the printer's combined record into finalPrinterJson from the entry
// and the three lists last searched; keys whose source the entry lacks are
// removed, so the record holds only this printer's values.
void mergePrinterRecord(VURJsonObject &catalogue, const QJsonObject &printer);

} // namespace catalogue
