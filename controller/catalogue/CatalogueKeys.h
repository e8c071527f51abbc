#pragma once

#include <QStringList>

// The keys the catalogue keeps of each entry kind, in the service's names.
namespace catalogue {

const QStringList &printerKeys();
const QStringList &nozzleKeys();
const QStringList &inkjetKeys();
const QStringList &filamentKeys();
// The one key under which an inkjet's colour name is stored and read.
QString inkjetColorNameKey();

} // namespace catalogue
