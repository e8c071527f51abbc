/*
 * Locates, names, lists and moves the ".ini" profile files, and works out which material entries
 * the profile lists of the two nozzles show. The file functions build on each other: the folder
 * listing feeds the name lookup, the sorted list and the move out of the flat layout, and the JSON
 * reader gives the move the model each file belongs to. The default lists are computed from the
 * model code and nozzle text alone, with no stored state. Model codes are matched by substring and
 * the first match returns, so the order of the tests is part of the result.
 */
#include "slicing/core/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace ProfileStore {

QString profileRoot(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/Profiles");
}

QString modelFolder(const QString &dataFolder, const QString &modelCode)
{
    return profileRoot(dataFolder) + QLatin1Char('/') + modelCode;
}

QString profileName(const QString &fileName)
{
    // The 4 is the length of ".ini", which is the same in any letter case. Only one suffix goes,
    // so "PLA.ini.ini" gives "PLA.ini".
    if (fileName.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        return fileName.left(fileName.size() - 4);
    return fileName;
}

QStringList profileFiles(const QString &folder)
{
    // Without QDir::Hidden and QDir::System those entries stay out.
    QStringList files;
    // Leaving links out also keeps migrateFlatProfiles from copying what a link points to and then
    // removing the link. The order is whatever the file system gives, so a list meant for display
    // has to be sorted by its user, as sortedProfileNames does.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        // The same case-blind test as in profileName, so a file listed here does lose its suffix
        // there.
        if (entry.fileName().endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            files << entry.fileName();
    }
    return files;
}

QString fileForProfileName(const QString &folder, const QString &name)
{
    for (const QString &file : profileFiles(folder)) {
        // The comparison is case-sensitive on the name but blind to the case of the suffix. Where
        // "PLA.ini" and "PLA.INI" can exist side by side, both match "PLA" and the first one
        // listed is returned.
        if (profileName(file) == name)
            return folder + QLatin1Char('/') + file;
    }
    return {};
}

bool readRecord(const QString &path, QJsonObject &record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Broken JSON and an empty file give a null document, which is not an object, so they fail
    // here together with a top-level array. The caller's record is assigned only after this test
    // and keeps its former content on failure.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return false;
    record = doc.object();
    return true;
}

static bool present(const QJsonObject &o, const QString &key)
{
    // A key holding JSON null counts as missing, so callers need only one test before they read
    // the value.
    return o.contains(key) && !o.value(key).isNull();
}

// A model code from a profile's content names one folder under the profile
// root: it may hold a blank or a hyphen ("BW-300", "VorevozJR10S "), but
// nothing that would lead the move elsewhere.
static bool isOneFolderName(const QString &model)
{
    // An empty code has to be refused because modelFolder would then name the profile root itself,
    // where the flat file already lies.
    return !model.isEmpty() && !model.contains(QLatin1Char('/')) && !model.contains(QLatin1Char('\\'))
        && !model.contains(QChar(0)) && !model.contains(QLatin1String(".."));
}

int migrateFlatProfiles(const QString &dataFolder)
{
    const QString root = profileRoot(dataFolder);
    int moved = 0;
    // The list is complete before the loop starts, so removing files from the root does not
    // disturb the iteration.
    for (const QString &fileName : profileFiles(root)) {
        const QString source = root + QLatin1Char('/') + fileName;
        QJsonObject record;
        if (!readRecord(source, record) || !present(record, QStringLiteral("PrinterModel")))
            continue;
        // A "PrinterModel" that is not a string reads as empty text and is turned down by the next
        // test.
        const QString model = record.value(QStringLiteral("PrinterModel")).toString();
        if (!isOneFolderName(model))
            continue;
        const QString folder = modelFolder(dataFolder, model);
        const QString target = folder + QLatin1Char('/') + fileName;
        // The tests run from left to right: the folder must exist before the copy, and an existing
        // target ends the attempt before anything is written. The source is still untouched
        // whichever of them fails.
        if (!QDir().mkpath(folder) || QFileInfo::exists(target) || !QFile::copy(source, target))
            continue;
        // The source goes only after the copy succeeded. If it cannot be removed, both files
        // remain and the move is not counted; a later run finds the target present and leaves the
        // source alone.
        if (QFile::remove(source))
            ++moved;
    }
    return moved;
}

bool hasNozzle2Profiles(const QString &modelCode)
{
    return modelCode.contains(QLatin1String("zu1DA3V0")) || modelCode.contains(QLatin1String("vo1VE7D0"))
           || modelCode.contains(QLatin1String("de1ZE1Z0"));
}

// A model outside the three families also receives the last list, so hasNozzle2Profiles must be
// asked first.
QStringList nozzle2DefaultEntries(const QString &modelCode)
{
    if (modelCode.contains(QLatin1String("vo1VE7D0")) || modelCode.contains(QLatin1String("de1ZE1Z0"))) {
        QStringList entries{QStringLiteral("Anti-Bact (Default)")};
        // Added at this point to keep the list alphabetical. "vo1VE7D0" models get seven entries,
        // "de1ZE1Z0" models six.
        if (modelCode.contains(QLatin1String("vo1VE7D0")))
            entries << QStringLiteral("Color Inkjet PLA (Default)");
        entries << QStringLiteral("Flexible (Default)") << QStringLiteral("PETG (Default)")
                << QStringLiteral("PLA (Default)") << QStringLiteral("Tough PLA (Default)")
                << QStringLiteral("Water_Soluble (Default)");
        return entries;
    }
    return {QStringLiteral("ABS (Default)"),       QStringLiteral("Anti-Bact (Default)"),
            QStringLiteral("PETG (Default)"),      QStringLiteral("PLA (Default)"),
            QStringLiteral("Tough PLA (Default)"), QStringLiteral("Water_Soluble (Default)")};
}

// A record passes when it is complete, belongs to one of the three families, has a fitting nozzle
// type and was saved in the mode now shown. Here the family must start the code, while
// hasNozzle2Profiles accepts it anywhere in the text.
bool offeredOnNozzle2(const QJsonObject &record, bool basicMode)
{
    const QString printerModel = QStringLiteral("PrinterModel");
    const QString nozzleType = QStringLiteral("record_NozzleType");
    const QString basic = QStringLiteral("record_IsBasicMode");
    if (!present(record, printerModel) || !present(record, nozzleType) || !present(record, basic))
        return false;
    const QString model = record.value(printerModel).toString();
    if (!model.startsWith(QLatin1String("zu1DA3V0")) && !model.startsWith(QLatin1String("vo1VE7D0"))
        && !model.startsWith(QLatin1String("de1ZE1Z0")))
        return false;
    // The whole code is compared, not the family. With nozzle type 1, "vo1VE7D000" is still
    // offered, but a longer or different code starting with "vo1VE7D0" is not.
    const bool anyNozzleType = model == QLatin1String("vo1VE7D000") || model == QLatin1String("de1ZE1Z000");
    if (record.value(nozzleType).toInt() != 0 && !anyNozzleType)
        return false;
    return record.value(basic).toBool() == basicMode;
}

static bool containsAny(const QString &code, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (code.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

// The list is taken by value, so the suffix is added to a copy and the caller's list keeps its
// plain names.
static QStringList defaults(QStringList names)
{
    for (QString &name : names)
        name += QStringLiteral(" (Default)");
    return names;
}

QStringList nozzle1DefaultEntries(const QString &code, const QString &nozzleType, bool afterSave)
{
    // Exact equality keeps "Hardened Steel High Temp." out of this flag. The branches that use
    // contains() instead do accept that longer text.
    const bool hardened = nozzleType == QLatin1String("Hardened Steel");
    // After a Create some models list by other rules (see the header).
    const bool hardenedList = hardened && !afterSave;
    const QStringList metallic{QStringLiteral("Premium Metallic PLA"), QStringLiteral("VUR Carbon Fiber")};
    const QStringList standard{QStringLiteral("Anti-Bact"), QStringLiteral("Color Inkjet PLA"), QStringLiteral("PETG"),
                               QStringLiteral("PLA"), QStringLiteral("Tough PLA")};
    const QString other = QStringLiteral("Other Material");
    // With afterSave set, "vo1VE7D0" is caught here and so never reaches its own branch further
    // down.
    if (containsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0"}) || (afterSave && code.contains(QLatin1String("vo1VE7D0"))))
        return defaults(hardened ? metallic : standard);
    if (containsAny(code, {"ts1SW0A0"}))
        return defaults(hardened ? metallic
                                 : QStringList{"ABS", "Anti-Bact", "Color Inkjet PLA", "Flexible", "Nylon", "PETG", "PLA",
                                               "Tough PLA", "TPU", other});
    if (containsAny(code, {"zu1DA3V0"})) {
        QStringList names{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA"};
        // These two tests are independent. A text holding both "Copper" and "Hardened Steel"
        // extends the five names by "Water_Soluble", "PC" and the two metallic materials, nine in
        // all.
        if (nozzleType.contains(QLatin1String("Copper")))
            names << QStringLiteral("Water_Soluble");
        if (nozzleType.contains(QLatin1String("Hardened Steel")))
            names << QStringLiteral("PC") << metallic;
        return defaults(names);
    }
    // After a save, "de1ZE1Z0" skips this branch, matches none of the later ones and ends at the
    // general list on the last line.
    if (!afterSave && containsAny(code, {"vo1VE7D0", "de1ZE1Z0"})) {
        QStringList names{QStringLiteral("Anti-Bact")};
        if (code.contains(QLatin1String("vo1VE7D0")))
            names << QStringLiteral("Color Inkjet PLA");
        names << QStringLiteral("Flexible") << QStringLiteral("PETG") << QStringLiteral("PLA") << QStringLiteral("Tough PLA")
              << QStringLiteral("Water_Soluble");
        if (nozzleType.contains(QLatin1String("Hardened Steel")))
            names << metallic;
        return defaults(names);
    }
    if (containsAny(code, {"VorevozJR10", "ts1MX0B0", "ts1MW0A0", "ts1MX0A0", "VorevozJR20W", "ts1JA0A0", "ts1JP0A0",
                           "ts1JPWA0", "ts1MW0C0"})) {
        // Uses hardened rather than hardenedList, so for these models the list is the same before
        // and after a save.
        if (hardened)
            return defaults(metallic);
        QStringList names = standard;
        if (containsAny(code, {"ts1JP0A0", "ts1JPWA0", "ts1JA0A0"}))
            names << other;
        return defaults(names);
    }
    if (containsAny(code, {"ro1RE0R0", "do1VE0D0"}))
        return defaults(standard);
    if (containsAny(code, {"ZezovorUZ10", "DudidarER10"}))
        return defaults({"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", other});
    // hardenedList is false after a save, so a hardened nozzle then gets the same six names as
    // other nozzle types.
    if (containsAny(code, {"ts1JPXA0", "ts1JPXC0"}))
        return defaults(hardenedList ? metallic + QStringList{other}
                                     : QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", other});
    if (containsAny(code, {"ts1FPEA0"})) {
        // This test must come first: hardened is false for the high-temperature text, so after a
        // save the next test would return an empty list for it.
        if (nozzleType == QLatin1String("Hardened Steel High Temp."))
            return defaults({"PAHT CF15", "PC", "PET CF15", other});
        if (afterSave && !hardened)
            return {};
        return defaults({"ABS", "Anti-Bact", "Nylon", "PETG", "PLA", "PP GF30", "Tough PLA", "TPU",
                         "Premium Metallic PLA", "VUR Carbon Fiber", other});
    }
    if (containsAny(code, {"ts1JPXB0", "ts1JPXD0"}))
        return defaults(hardenedList ? metallic + QStringList{other}
                                     : QStringList{"Anti-Bact", "PETG", "PLA", "Tough PLA", other});
    if (!afterSave && containsAny(code, {"BW-300"}))
        return defaults({"ABS", "PLA", other});
    return defaults({"ABS", "Flexible", "PLA", "Tough PLA"});
}

QStringList sortedProfileNames(const QString &folder)
{
    QStringList names;
    for (const QString &file : profileFiles(folder))
        names << profileName(file);
    // Compares character codes, not language rules: capitals sort before small letters, and "PLA
    // 10" comes before "PLA 2".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return names;
}

// Shared by materialDisplayName and the nozzle-1 case of isDefaultEntry. A material that is not in
// this table is treated by both as an ordinary profile name.
static const char *const materialNames[] = {
    "ABS", "PLA", "Tough PLA", "PETG", "Flexible", "Color Inkjet PLA", "Other Material", "Water_Soluble",
    "Anti-Bact", "VUR Carbon Fiber", "Premium Metallic PLA", "Nylon", "TPU", "PC", "PET CF15", "PAHT CF15",
    "PP GF30", "Metal 316L"};

// Works as a toggle: for a known material, a second call on the result gives back the first text.
QString materialDisplayName(const QString &text)
{
    const QString suffix = QStringLiteral(" (Default)");
    for (const char *name : materialNames) {
        const QString plain = QLatin1String(name);
        if (text == plain)
            return plain + suffix;
        if (text == plain + suffix)
            return plain;
    }
    return text;
}

bool isDefaultEntry(const QString &text, bool nozzle2Buttons)
{
    // "TPU" and the materials "PET CF15", "PAHT CF15", "PP GF30" and "Metal 316L" are not in this
    // list, so "TPU (Default)" is a default entry for nozzle 1 but a plain name for nozzle 2.
    static const char *const nozzle2Known[] = {"ABS", "PLA", "Tough PLA", "PETG", "Flexible", "Color Inkjet PLA",
                                               "Other Material", "Water_Soluble", "Anti-Bact", "VUR Carbon Fiber",
                                               "Premium Metallic PLA", "Nylon", "PC"};
    const QString suffix = QStringLiteral(" (Default)");
    // The suffix alone is not enough. A user profile called "Mine (Default)" passes this test, but
    // "Mine" is no known material, so the result is still false.
    if (!text.endsWith(suffix))
        return false;
    const QString plain = text.left(text.size() - suffix.size());
    if (nozzle2Buttons)
        return std::any_of(std::begin(nozzle2Known), std::end(nozzle2Known),
                           [&](const char *name) { return plain == QLatin1String(name); });
    return std::any_of(std::begin(materialNames), std::end(materialNames),
                       [&](const char *name) { return plain == QLatin1String(name); });
}

QString entryForPrinterMaterial(int code)
{
    // Codes 50 and 51 share one entry. Code 20, which SlicingLookups::materialNameById calls
    // "Other Material", has no row here and gives an empty text.
    static const struct { int code; const char *material; } codes[] = {
        {41, "ABS"}, {42, "Anti-Bact"}, {45, "VUR Carbon Fiber"}, {46, "Flexible"}, {47, "PETG"}, {50, "PLA"},
        {51, "PLA"}, {52, "Color Inkjet PLA"}, {54, "Tough PLA"}, {56, "Water_Soluble"}, {59, "Nylon"}, {72, "PC"},
        {74, "TPU"}, {77, "Premium Metallic PLA"}, {88, "PET CF15"}, {177, "PAHT CF15"}, {182, "PP GF30"},
        {183, "Metal 316L"}};
    for (const auto &entry : codes) {
        if (entry.code == code)
            return QLatin1String(entry.material) + QStringLiteral(" (Default)");
    }
    return {};
}

QString printRecordMaterialName(const QString &recordText)
{
    // Cuts off whatever follows the last closing brace, which the JSON parser would reject as
    // trailing data. Without a brace lastIndexOf gives -1, so left(0) leaves an empty text and the
    // parse below fails.
    const QString text = recordText.left(recordText.lastIndexOf(QLatin1Char('}')) + 1);
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return {};
    // A missing "r", or one that is not an array, reads as an empty array and the loop does not
    // run.
    for (const QJsonValue &element : doc.object().value(QStringLiteral("r")).toArray()) {
        const QJsonValue p = element.toObject().value(QStringLiteral("p"));
        if (p.isUndefined() || p.isNull())
            continue;
        // The first element with a "p" settles the result, even if its "c" is missing or not a
        // string; the text is then empty and later elements are not looked at.
        return p.toObject().value(QStringLiteral("c")).toString();
    }
    return {};
}

} // namespace ProfileStore
