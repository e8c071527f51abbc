/*
 * Maps a model code and a nozzle-type text to the lists a panel offers: materials, nozzle types,
 * two-nozzle material lists and a short nozzle label. Each function fills a plan and returns it,
 * touching no widget; the plan's flags tell the caller how to fill its combos. The nozzle-type
 * texts that nozzleTypeListFor hands out are the ones the other functions compare against, so a
 * changed spelling there must be changed in all of them.
 */
#include "slicing/core/MaterialLists.h"
#include "slicing/core/ModelCodeRules.h"

namespace {

// The list is built on first use and shared by reference; the plans take copies of it, so
// appending to a plan leaves it as it was.
const QStringList &hardenedSteelMaterials()
{
    static const QStringList list{"Premium Metallic PLA", "VUR Carbon Fiber"};
    return list;
}

const QStringList &plaFamily()
{
    static const QStringList list{"Anti-Bact", "Color Inkjet PLA", "PETG", "PLA", "Tough PLA"};
    return list;
}

} // namespace

MaterialListPlan materialListFor(const QString &modelCode, const QString &nozzleType)
{
    // This is an exact match, so "Hardened Steel High Temp." does not count as hardened here.
    // Branches that should accept longer texts test nozzleType themselves with contains.
    const bool hardened = nozzleType == QLatin1String("Hardened Steel");
    const QString other = QStringLiteral("Other Material");
    MaterialListPlan plan;

    if (modelCodeContainsAny(modelCode, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0"})) {
        plan.materials = hardened ? hardenedSteelMaterials() : plaFamily();
    } else if (modelCodeContainsAny(modelCode, {"vo1VE7D0", "de1ZE1Z0"})) {
        plan.combos = MaterialListPlan::Combos::GeneralThenProfile;
        plan.materials = QStringList{"Anti-Bact", "Color Inkjet PLA", "Flexible", "PETG", "PLA",
                                     "Tough PLA", "Water_Soluble"};
        // On these models a hardened nozzle adds its two materials to the seven general ones,
        // where the branch above swaps the list instead.
        if (hardened)
            plan.materials += hardenedSteelMaterials();
    } else if (modelCode.contains(QLatin1String("ts1SW0A0"))) {
        plan.materials = hardened
            ? hardenedSteelMaterials() + QStringList{other}
            : QStringList{"ABS", "Anti-Bact", "Color Inkjet PLA", "Flexible", "Nylon",
                          "PETG", "PLA", "Tough PLA", "TPU", other};
    } else if (modelCode.contains(QLatin1String("zu1DA3V0"))) {
        plan.combos = MaterialListPlan::Combos::ProfileOnly;
        plan.materials = QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA"};
        // The two tests are independent: a copper text adds Water_Soluble, a hardened one PC and
        // the two abrasive materials, and with any other type the five materials stand alone.
        if (nozzleType.contains(QLatin1String("Copper")))
            plan.materials << QStringLiteral("Water_Soluble");
        if (nozzleType.contains(QLatin1String("Hardened Steel")))
            plan.materials << QStringLiteral("PC") << hardenedSteelMaterials();
    } else if (modelCodeContainsAny(modelCode, {"VorevozJR10", "ts1MW0A0", "ts1MX0A0", "VorevozJR20W", "ts1JA0A0",
                                       "ts1JP0A0", "ts1JPWA0", "ts1MX0B0", "ts1MW0C0"})) {
        if (hardened) {
            plan.materials = hardenedSteelMaterials();
        } else {
            plan.materials = plaFamily();
            // The inner test narrows the outer one: ts1JP0A0 ends with "Other Material", while
            // ts1MW0A0 stops at the PLA family.
            if (modelCodeContainsAny(modelCode, {"ts1JP0A0", "ts1JPWA0", "ts1JA0A0"}))
                plan.materials << other;
        }
    } else if (modelCodeContainsAny(modelCode, {"ro1RE0R0", "do1VE0D0"})) {
        plan.materials = plaFamily();
    } else if (modelCodeContainsAny(modelCode, {"ZezovorUZ10", "DudidarER10"})) {
        plan.materials = QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", other};
    } else if (modelCodeContainsAny(modelCode, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0"})) {
        if (hardened) {
            plan.materials = hardenedSteelMaterials() + QStringList{other};
        } else {
            // ABS goes in before the shared part to keep the list alphabetical: ts1JPXA0 starts
            // with ABS, ts1JPXB0 with Anti-Bact.
            if (modelCodeContainsAny(modelCode, {"ts1JPXA0", "ts1JPXC0"}))
                plan.materials << QStringLiteral("ABS");
            plan.materials << QStringList{"Anti-Bact", "PETG", "PLA", "Tough PLA", other};
        }
    } else if (modelCode.contains(QLatin1String("ts1FPEA0"))) {
        plan.signalMode = MaterialListPlan::Signals::FirstItemOnly;
        // This model offers two hardened types. Plain "Hardened Steel" passes the exact test and
        // gets the long list; "Hardened Steel High Temp." fails it and gets the four-entry list.
        plan.materials = hardened
            ? QStringList{"ABS", "Anti-Bact", "Nylon", "PETG", "PLA", "PP GF30", "Tough PLA", "TPU",
                          "Premium Metallic PLA", "VUR Carbon Fiber", other}
            : QStringList{"PAHT CF15", "PC", "PET CF15", other};
    } else if (modelCode.contains(QLatin1String("BW-300"))) {
        plan.materials = QStringList{"ABS", "PLA", other};
        plan.firstItemCurrent = true;
    } else {
        // Any code that no rule above names ends here, an empty one included, so the list is never
        // empty.
        plan.materials = QStringList{"ABS", "Flexible", "PLA", "Tough PLA"};
    }
    return plan;
}

NozzleTypePlan nozzleTypeListFor(const QString &modelCode)
{
    const QString copper = QStringLiteral("Copper");
    const QString stainless = QStringLiteral("Stainless Steel");
    const QString hardened = QStringLiteral("Hardened Steel");
    NozzleTypePlan plan;

    if (modelCode.contains(QLatin1String("ts1JPWA0"))) {
        plan.types = QStringList{stainless, hardened};
    } else if (modelCode.contains(QLatin1String("ts1CPSA0"))) {
        plan.types = QStringList{copper, stainless, hardened};
        // Index 1 preselects Stainless Steel, the second of the three types; the other plans keep
        // index 0. Reordering the types means adjusting this number.
        plan.currentIndex = 1;
    } else if (modelCodeContainsAny(modelCode, {"ts1JPXA0", "ts1JPXB0", "ts1JPXC0", "ts1JPXD0", "ts1JCXA0"})) {
        plan.types = QStringList{copper, hardened};
    } else if (modelCode.contains(QLatin1String("ts1FPEA0"))) {
        plan.types = QStringList{hardened, QStringLiteral("Hardened Steel High Temp.")};
    } else if (modelCodeContainsAny(modelCode, {"zu1DA3V0", "ts1CP0A0", "ts1SW0A0", "ts1JA0A0", "ts1JP0A0", "ts1MX0A0",
                                       "ts1MW0A0", "ts1MX0B0", "ts1MW0C0", "BW-300"})) {
        plan.types = QStringList{copper, hardened};
    } else if (modelCode.contains(QLatin1String("ts1MWCA0"))) {
        plan.types = QStringList{copper, stainless, hardened};
    } else if (modelCodeContainsAny(modelCode, {"vo1VE7D0", "de1ZE1Z0"})) {
        plan.types = QStringList{copper, hardened};
        plan.fillSecondNozzle = true;
    } else {
        plan.types = QStringList{copper};
        // With copper as the single type there is nothing to choose, so the plan asks for a
        // disabled combo.
        plan.enabled = false;
    }
    return plan;
}

TwoNozzleLists twoNozzleListsFor(const QString &modelCode, const QString &nozzleType)
{
    TwoNozzleLists lists;
    // The default lists, with no materials and supportExtruders 0, are the answer for every
    // printer without two nozzles.
    if (!isTwoNozzleModel(modelCode))
        return lists;
    const bool zu = modelCode.contains(QLatin1String("zu1DA3V0"));
    if (nozzleType.contains(QLatin1String("Hardened Steel"))) {
        // Only nozzle 1 takes the abrasive materials; on zu1DA3V0 it then
        // prints alone.
        lists.materials = zu ? QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "PC"}
                             : QStringList{"Anti-Bact", "PETG", "PLA", "Tough PLA", "Water_Soluble"};
        lists.materials += hardenedSteelMaterials();
        // bothNozzles stays false here, so the list is for nozzle 1 alone. Only zu1DA3V0 reports
        // one support extruder; the other two models give 0.
        lists.supportExtruders = zu ? 1 : 0;
        return lists;
    }
    lists.materials = zu ? QStringList{"ABS", "Anti-Bact", "PETG", "PLA", "Tough PLA", "Water_Soluble"}
                         : QStringList{"Anti-Bact", "Color Inkjet PLA", "Flexible", "PETG", "PLA", "Tough PLA",
                                       "Water_Soluble"};
    lists.bothNozzles = true;
    lists.supportExtruders = 2;
    return lists;
}

QString nozzleTypeLabel(const QString &nozzleType, const QString &currentLabel)
{
    if (nozzleType == QLatin1String("Stainless Steel"))
        return QStringLiteral("SS");
    // The high-temperature text also contains "Hardened Steel", so it must be tested first or it
    // would be labelled HSN.
    if (nozzleType.contains(QLatin1String("Hardened Steel High Temp.")))
        return QStringLiteral("HSN(HT)");
    if (nozzleType.contains(QLatin1String("Hardened Steel")))
        return QStringLiteral("HSN");
    if (nozzleType.contains(QLatin1String("Copper")))
        return QStringLiteral("COPPER");
    return currentLabel;
}
