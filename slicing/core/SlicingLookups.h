#pragma once

#include "records/PrinterModelRecord.h"

#include <QJsonDocument>
#include <QString>
#include <QVector>

// Answers the slice writers and panels ask by printer model, nozzle,
// material or table. Model rules test whether the model code contains a code
// (case-sensitive); the first rule that matches decides.
namespace SlicingLookups {

// Material name of a spool material id; "--" for an unknown id.
QString materialNameById(int filamentId);

// "NozzleType" code of the slice-parameter record for a model, nozzle-type
// text and nozzle-diameter text.
QString nozzleTypeCode(const QString &modelCode, const QString &nozzleType, const QString &diameter);

// "NozzleType" code of the professional writer.
QString professionalNozzleTypeCode(const QString &modelCode, const QString &nozzleType,
                                   const QString &diameter);

// ICC data file of a colour model, relative to the application folder.
QString iccProfileFile(const QString &modelCode, int slicePass);

// Ink type of the installed cartridges: "90" or "75".
QString inkType(bool printerConnected, const QString &cyanSerial);

// Display name of the catalogue entry whose model code starts with the first
// eight characters of modelName ("Junior" shortened to "Jr."); modelName
// itself when no entry matches, "--" when it is empty. allText answers for
// "FXX" and for plain G-code.
QString printerDisplayName(const QString &modelName, const PrinterModelList &models, bool plainGcode,
                           const QString &allText);

// Cooling from increaseTemp to decreaseTemp, heating from finalTemp to
// increaseTemp, and heating from decreaseTemp to increaseTemp and cooling
// back, from a table of "tUp<T>"/"tDown<T>" seconds; empty when the table is
// not a usable object or any of the three is not positive.
QVector<int> preheatingTimes(const QJsonDocument &table, int decreaseTemp, int increaseTemp, int finalTemp);

enum NozzleTableType { StandardNozzleTable = 0, WideNozzleTable = 1 };

// Resource path of a nozzle-temperature table: type 1 the 0.8-mm nozzles,
// every other type the standard table.
QString nozzleTableResource(int type);

// Loads a nozzle-temperature table into table. A missing resource leaves it
// as it was (false); text that is not JSON leaves a null document.
bool loadNozzleTable(int type, QJsonDocument &table);

} // namespace SlicingLookups
