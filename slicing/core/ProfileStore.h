#pragma once
// User profiles on disk: where they live, how their files are named and
// listed, the move out of the older flat layout, and the material texts the
// profile combos show. No widgets.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ProfileStore {

// dataFolder + "/Profiles" and the folder of one printer model under it.
QString profileRoot(const QString &dataFolder);
QString modelFolder(const QString &dataFolder, const QString &modelCode);

// The name a profile file shows under: the file name less one final ".ini"
// of any letter case ("PLA.initial.ini" gives "PLA.initial", "PLA.INI" "PLA").
QString profileName(const QString &fileName);

// Regular, visible "*.ini" files of a folder (any case), no symbolic links,
// in listing order; empty for a missing folder.
QStringList profileFiles(const QString &folder);

// The file of a folder whose profile name is `name`; empty when none.
QString fileForProfileName(const QString &folder, const QString &name);

// Moves flat profiles of dataFolder/Profiles into the folder of their
// "PrinterModel". Only a plain model code (letters and digits) names a
// folder; a file whose copy cannot be made, or whose target already exists,
// stays where it is. Returns how many files moved.
int migrateFlatProfiles(const QString &dataFolder);

// The models whose second nozzle has its own profile list.
bool hasNozzle2Profiles(const QString &modelCode);
// Default entries of the nozzle-2 list of such a model, in list order.
QStringList nozzle2DefaultEntries(const QString &modelCode);
// Whether a saved record is offered in the nozzle-2 list.
bool offeredOnNozzle2(const QJsonObject &record, bool basicMode);

// Default entries of the nozzle-1 list for a model and the text of its
// nozzle type, in list order (plain material names with " (Default)").
// afterSave gives the list refilled after a Create: "vo1VE7D0" lists as the
// colour printers and "de1ZE1Z0" and "BW-300" as the plain models; the
// ts1JPX models list their standard materials for every nozzle type; and
// "ts1FPEA0" lists defaults only for the two hardened nozzle types.
QStringList nozzle1DefaultEntries(const QString &modelCode, const QString &nozzleType, bool afterSave = false);
// User profile names of a model folder, sorted by character code.
QStringList sortedProfileNames(const QString &folder);

// Reads a UTF-8 JSON object from a file; false when the file cannot be read
// or holds no object.
bool readRecord(const QString &path, QJsonObject &record);

// "PLA" <-> "PLA (Default)" for the known materials; any other text as it is.
QString materialDisplayName(const QString &text);
// Whether a profile entry is a material's default entry for the Remove and
// Save buttons: nozzle 1 knows all eighteen materials, nozzle 2 the first
// thirteen (up to "PC").
bool isDefaultEntry(const QString &text, bool nozzle2Buttons);
// The default entry of a spool's printer material code; empty when the code
// names none.
QString entryForPrinterMaterial(int code);

// The material name of the first element of a decrypted print record that
// has print settings; empty when there is none.
QString printRecordMaterialName(const QString &recordText);

} // namespace ProfileStore
