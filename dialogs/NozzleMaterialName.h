#pragma once

#include <QString>

// The material name of a nozzle from the type code a printer reports
// (decimal text, compared exactly); unknown codes are copper nozzles. The
// names are compared with the nozzle-type selection, so they stay untranslated.
QString nozzleMaterialName(QString code);
