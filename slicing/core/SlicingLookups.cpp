/*
 * Answers the slicing panel's lookups: material names, nozzle codes, colour data files, ink type,
 * printer display name and preheating times. Most are pure functions that test the model code by
 * substring and return at the first match, so a more specific test must stay above a general one.
 * Preheating takes two steps: loadNozzleTable reads a JSON table from the built-in resources, and
 * preheatingTimes computes with that table.
 */
#include "slicing/core/SlicingLookups.h"
#include "slicing/core/ModelCodeRules.h"

#include <QFile>
#include <QJsonObject>

// Kept outside the namespace because Q_INIT_RESOURCE declares a function and does not work inside
// one.
static void registerNozzleTables()
{
    Q_INIT_RESOURCE(nozzle_temperature);
}

namespace SlicingLookups {

namespace {

struct CodeRule
{
    const char *nozzleType;
    const char *code;
};

// The code of the first rule naming nozzleType, else fallback.
QString byType(const QString &nozzleType, std::initializer_list<CodeRule> rules, const char *fallback)
{
    for (const CodeRule &rule : rules)
        if (nozzleType == QLatin1String(rule.nozzleType))
            return QLatin1String(rule.code);
    return QLatin1String(fallback);
}

} // namespace

QString materialNameById(int filamentId)
{
    switch (filamentId) {
    case 20: return QStringLiteral("Other Material");
    case 41: return QStringLiteral("ABS");
    case 42: return QStringLiteral("Anti-Bact");
    case 45: return QStringLiteral("VUR Carbon Fiber");
    case 46: return QStringLiteral("Flexible");
    case 47: return QStringLiteral("PETG");
    case 50:
    case 51: return QStringLiteral("PLA");
    case 52: return QStringLiteral("Color Inkjet PLA");
    case 54: return QStringLiteral("Tough PLA");
    case 56: return QStringLiteral("Water_Soluble");
    case 59: return QStringLiteral("Nylon");
    case 72: return QStringLiteral("PC");
    case 74: return QStringLiteral("TPU");
    case 77: return QStringLiteral("Premium Metallic PLA");
    case 88: return QStringLiteral("PET CF15");
    case 177: return QStringLiteral("PAHT CF15");
    case 182: return QStringLiteral("PP GF30");
    case 183: return QStringLiteral("Metal 316L");
    // The same placeholder that printerDisplayName gives for an empty model name.
    default: return QStringLiteral("--");
    }
}

// The model family is chosen first, then the type text, with the diameter deciding in some
// families. Texts are compared exactly, so "0.40" is not "0.4". A code does not identify a nozzle
// type by itself: "8876" is "Hardened Steel High Temp." on "ts1FPEA0" but "Hardened Steel" on
// "ts1JCXA0".
QString nozzleTypeCode(const QString &modelCode, const QString &type, const QString &diameter)
{
    if (modelCode.contains(QLatin1String("zu1DA3V0"))) {
        if (type == QLatin1String("Hardened Steel")) {
            if (diameter == QLatin1String("0.4")) return QStringLiteral("156");
            if (diameter == QLatin1String("0.8")) return QStringLiteral("155");
        } else if (type == QLatin1String("Copper")) {
            if (diameter == QLatin1String("0.4")) return QStringLiteral("140");
            if (diameter == QLatin1String("0.8")) return QStringLiteral("142");
        }
        // Reached by other type texts and also by a known type with another diameter, such as
        // "Copper" with "0.6".
        return QStringLiteral("50");
    }
    if (modelCode.contains(QLatin1String("ts1JPWA0")))
        return byType(type, {{"Stainless Steel", "86"}, {"Hardened Steel", "79"}}, "50");
    if (modelCodeContainsAny(modelCode, {"ts1CPSA0", "ts1CP0A0"}))
        return byType(type, {{"Stainless Steel", "52"}, {"Hardened Steel", "53"}}, "50");
    if (modelCode.contains(QLatin1String("ts1FPEA0")))
        return byType(type, {{"Hardened Steel High Temp.", "8876"}, {"Hardened Steel", "8675"}}, "50");
    if (modelCodeContainsAny(modelCode, {"vo1VE7D0", "de1ZE1Z0"})) {
        // The diameter outranks the type here: "0.8" gives the same code for hardened steel and
        // copper.
        if (diameter == QLatin1String("0.8"))
            return QStringLiteral("8874");
        return byType(type, {{"Hardened Steel", "8872"}, {"Copper", "8671"}}, "50");
    }
    if (modelCode.contains(QLatin1String("ts1MWCA0")))
        return byType(type, {{"Stainless Steel", "170"}, {"Hardened Steel", "171"}}, "50");
    // The fallback differs between families; an unlisted type gives "81" here, not the "50" of the
    // branches above.
    if (modelCode.contains(QLatin1String("ts1SW0A0")))
        return byType(type, {{"Hardened Steel", "54"}}, "81");
    if (modelCodeContainsAny(modelCode, {"ts1MX0A0", "ts1MX0B0", "ts1MW0A0", "ts1MW0C0"}))
        return byType(type, {{"Hardened Steel", "157"}}, "74");
    if (modelCode.contains(QLatin1String("ts1JA0A0")))
        return byType(type, {{"Hardened Steel", "154"}}, "69");
    if (modelCodeContainsAny(modelCode, {"VorevozJR10", "ts1JP0A0"})) {
        // As above, the diameter goes first, so "0.3" gives "51" whatever the type. At other
        // diameters only "ts1JP0A0" looks at the type; "VorevozJR10" models take the fixed code
        // below.
        if (diameter == QLatin1String("0.3"))
            return QStringLiteral("51");
        if (modelCode.contains(QLatin1String("ts1JP0A0")))
            return byType(type, {{"Copper", "82"}, {"Hardened Steel", "79"}}, "50");
        return QStringLiteral("87");
    }
    if (modelCodeContainsAny(modelCode, {"do1VE0D0", "ro1RE0R0"}))
        return diameter == QLatin1String("0.3") ? QStringLiteral("75") : QStringLiteral("57");
    if (modelCodeContainsAny(modelCode, {"tsF1WSA0", "tsF1W0A0", "DudidarER10", "ZezovorUZ10"}))
        return QStringLiteral("65");
    if (modelCodeContainsAny(modelCode, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"}))
        return byType(type, {{"Hardened Steel", "8890"}}, "8688");
    if (modelCode.contains(QLatin1String("ts1JCXA0")))
        return byType(type, {{"Hardened Steel", "8876"}, {"Copper", "8675"}}, "50");
    return QStringLiteral("50");
}

// Differs from nozzleTypeCode in its fallback: for "vo1VE7D0" with "Stainless Steel" and "0.4"
// this gives "8671", where nozzleTypeCode gives "50".
QString professionalNozzleTypeCode(const QString &modelCode, const QString &type, const QString &diameter)
{
    if (!modelCodeContainsAny(modelCode, {"vo1VE7D0", "de1ZE1Z0"}))
        return QStringLiteral("8671");
    if (diameter == QLatin1String("0.8"))
        return QStringLiteral("8874");
    return type == QLatin1String("Hardened Steel") ? QStringLiteral("8872") : QStringLiteral("8671");
}

QString iccProfileFile(const QString &modelCode, int slicePass)
{
    // Only pass 0 has files of its own for these models. With another pass number both pass tests
    // fail, and the four families share the file of the third test.
    if (modelCodeContainsAny(modelCode, {"ts1CP0A0", "ts1CPSA0"}) && slicePass == 0)
        return QStringLiteral("/VEKdat/VEKRGBAfterVEKFDM_flat.dat");
    if (modelCodeContainsAny(modelCode, {"vo1VE7D0", "ts1JCXA0"}) && slicePass == 0)
        return QStringLiteral("/VEKdat/VEKRGBAfterVEKFDM.dat");
    if (modelCodeContainsAny(modelCode, {"ts1CP0A0", "ts1CPSA0", "vo1VE7D0", "ts1JCXA0"}))
        return QStringLiteral("/VEKdat/VEKRGBAfter.dat");
    if (modelCode.contains(QLatin1String("ts1MWCA0")))
        return QStringLiteral("/VEKdat/VEKRGBAfterMini.dat");
    return QStringLiteral("/VEKdat/VEKRGBAfter.dat");
}

QString inkType(bool printerConnected, const QString &cyanSerial)
{
    if (!printerConnected)
        return QStringLiteral("90");
    // Looks at the ninth character in either letter case. The length test must stay in front,
    // since at(8) is out of range on a shorter serial; such a serial, or an empty one, gives "75".
    if (cyanSerial.size() >= 9 && cyanSerial.at(8).toUpper() == QLatin1Char('Z'))
        return QStringLiteral("90");
    return QStringLiteral("75");
}

QString printerDisplayName(const QString &modelName, const PrinterModelList &models, bool plainGcode,
                           const QString &allText)
{
    // Comes before the empty-name test, so plain G-code shows allText even when no model name is
    // known.
    if (plainGcode || modelName == QLatin1String("FXX"))
        return allText;
    if (modelName.isEmpty())
        return QStringLiteral("--");
    // Only the first eight characters count, so codes that differ after them find the same record;
    // "ts1MWCA000" is searched as "ts1MWCA0". The first record in list order wins.
    const QString prefix = modelName.left(8);
    for (const PrinterModelRecord &model : models)
        if (model.File3wModelName.startsWith(prefix))
            return QString(model.PrinterName).replace(QLatin1String("Junior"), QLatin1String("Jr."));
    return modelName;
}

// Takes differences of table entries. If tDown is 90 at decreaseTemp and 30 at increaseTemp, and
// tUp is 60 at decreaseTemp, 80 at increaseTemp and 50 at finalTemp, then cooling is 60, heating
// is 30 and roundTrip is 80 - 60 + 90 - 30 = 80.
QVector<int> preheatingTimes(const QJsonDocument &table, int decreaseTemp, int increaseTemp, int finalTemp)
{
    if (!table.isObject() || table.object().isEmpty())
        return {};
    const QJsonObject times = table.object();
    // A temperature without an entry reads as 0 and still enters the differences; the sign test
    // below stops only results that are zero or negative.
    auto up = [&times](int t) { return times.value(QStringLiteral("tUp%1").arg(t)).toInt(); };
    auto down = [&times](int t) { return times.value(QStringLiteral("tDown%1").arg(t)).toInt(); };

    const int cooling = down(decreaseTemp) - down(increaseTemp);
    const int heating = up(increaseTemp) - up(finalTemp);
    const int roundTrip = up(increaseTemp) - up(decreaseTemp) + down(decreaseTemp) - down(increaseTemp);
    // One unusable difference discards the whole result, so callers get either three positive
    // numbers in this order or an empty vector.
    if (cooling <= 0 || heating <= 0 || roundTrip <= 0)
        return {};
    return {cooling, heating, roundTrip};
}

QString nozzleTableResource(int type)
{
    // A type other than WideNozzleTable selects the standard table, so no type value leads to an
    // empty path.
    return type == WideNozzleTable ? QStringLiteral(":REDEzuzaru/Resource/nozzleTemp_0.8.json")
                                   : QStringLiteral(":REDEzuzaru/Resource/nozzleTemp.json");
}

bool loadNozzleTable(int type, QJsonDocument &table)
{
    // Must run before the file is looked up: resources linked in from a static library are not
    // visible until they are registered. Repeating it on each call does no harm.
    registerNozzleTables();
    QFile file(nozzleTableResource(type));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    // True means that the file could be read, not that it parsed. Broken JSON leaves a null
    // document in table, for which preheatingTimes returns an empty vector.
    table = QJsonDocument::fromJson(file.readAll());
    return true;
}

} // namespace SlicingLookups
