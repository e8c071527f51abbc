/*
 * Reads the settings of a JSON profile record into a plain value struct and decides whether two
 * such structs differ. The record's mode flag chooses which keys are read, and the caller passes a
 * matching choice of field group to the comparison. Keys that are absent or null leave the struct
 * as it was, so whatever it held before reading acts as the default and takes part in the
 * comparison.
 */
#include "slicing/core/ProfileComparison.h"

#include <tuple>

namespace ProfileComparison {

namespace {

// An explicit JSON null counts as absent, so it never overwrites a field with zero or false.
bool present(const QJsonObject &r, const char *key)
{
    const auto it = r.constFind(QLatin1String(key));
    return it != r.constEnd() && !it->isNull();
}

// The overloads take non-const references, so the field's own type picks the conversion; changing
// a field's type in the struct changes how its key is read. A present value that is not a whole
// number, such as 1.5 or a string, becomes 0 here rather than keeping the old value.
void take(const QJsonObject &r, const char *key, int &field)
{
    if (present(r, key))
        field = r.value(QLatin1String(key)).toInt();
}

void take(const QJsonObject &r, const char *key, double &field)
{
    if (present(r, key))
        field = r.value(QLatin1String(key)).toDouble();
}

// Only a JSON true or false converts; a present number or string, even 1 or "true", gives false.
void take(const QJsonObject &r, const char *key, bool &field)
{
    if (present(r, key))
        field = r.value(QLatin1String(key)).toBool();
}

// A whole number kept in a decimal field.
void takeWhole(const QJsonObject &r, const char *key, double &field)
{
    // Going through toInt means 15 is stored as 15.0, while 12.5 is stored as 0, unlike the double
    // overload, which would keep 12.5.
    if (present(r, key))
        field = r.value(QLatin1String(key)).toInt();
}

// The tuple holds references into v, not copies, so it must be used while v is alive.
auto basicFields(const ProfileSettingValues &v)
{
    return std::tie(v.quality, v.layerHeightIndex);
}

auto advancedFields(const ProfileSettingValues &v)
{
    return std::tie(v.layerHeight, v.bedHeating, v.bedTemperature, v.bedTemperatureFirstLayer, v.bridgePrintingSpeed,
                    v.nonPrintingMovementSpeed, v.bottomLayerSpeed, v.autoSpeed, v.activateThreshold, v.zAxisMovement,
                    v.triggeredIfZAxis, v.triggeredShells, v.avoidCrossing, v.bedTemperatureSpecificLayer,
                    v.raftDensity, v.supportsBaseEnable, v.supportExtrusionRatio, v.raftExtrusionRatio,
                    v.supportAngle, v.insets);
}

// Compared in both modes. brimWidth belongs here because each mode fills it, though from a
// different key.
auto commonFields(const ProfileSettingValues &v)
{
    return std::tie(v.firstLayerHeight, v.chamber, v.ironing, v.ironingSpeed, v.ironingLineWidth, v.support,
                    v.supportType, v.supportDensity, v.overhangThreshold, v.supportGap, v.extendSupports,
                    v.supportExtruder, v.raft, v.raftType, v.raftGap, v.brim, v.brimWidth, v.bridgeDetect,
                    v.bridgeDetectRatio, v.detailThreshold, v.preHeating);
}

} // namespace

void readValues(const QJsonObject &r, ProfileSettingValues &v)
{
    // Without the mode flag nothing at all is read, not even the common keys further down.
    if (!present(r, "record_IsBasicMode"))
        return;
    if (r.value(QLatin1String("record_IsBasicMode")).toBool()) {
        take(r, "record_Quality", v.quality);
        // The same key means an index in basic mode and the height itself in advanced mode, so
        // each goes to its own field and the other stays untouched.
        take(r, "record_LayerHeight", v.layerHeightIndex);
        take(r, "record_BrimWidth", v.brimWidth);
    } else {
        take(r, "record_LayerHeight", v.layerHeight);
        take(r, "record_BridgePrintingSpeed", v.bridgePrintingSpeed);
        take(r, "record_NonPrintingmovementSpeed", v.nonPrintingMovementSpeed);
        take(r, "record_BottomLayerSpeed", v.bottomLayerSpeed);
        take(r, "record_Auto_Speed_chk", v.autoSpeed);
        take(r, "record_ActivateThrehold", v.activateThreshold);
        take(r, "record_ZAxis_Movement", v.zAxisMovement);
        take(r, "record_Heated_bed_temp", v.bedHeating);
        take(r, "record_Heated_bed_temperature", v.bedTemperature);
        take(r, "record_Heated_bed_temperature_FirstLayer", v.bedTemperatureFirstLayer);
        take(r, "record_TriggeredIfZAxis", v.triggeredIfZAxis);
        take(r, "record_TriggeredShells", v.triggeredShells);
        take(r, "record_BrimWidth_Pro", v.brimWidth);
        take(r, "record_AvoidCrossing", v.avoidCrossing);
        take(r, "record_Heated_bed_temperature_SpecificLayer", v.bedTemperatureSpecificLayer);
        takeWhole(r, "record_RaftDensity", v.raftDensity);
        takeWhole(r, "record_RaftExtrusionRatio", v.raftExtrusionRatio);
        take(r, "record_SupportAngle", v.supportAngle);
        takeWhole(r, "record_SupportExtrusionRatio", v.supportExtrusionRatio);
        take(r, "record_Insets", v.insets);
        take(r, "record_SupportsBaseEnable", v.supportsBaseEnable);
    }
    take(r, "record_FirstLayerHeight", v.firstLayerHeight);
    take(r, "record_Chamber", v.chamber);
    take(r, "record_Ironing", v.ironing);
    take(r, "record_Ironing_Speed", v.ironingSpeed);
    take(r, "record_Ironing_WidthLine", v.ironingLineWidth);
    take(r, "record_DetailThreshold", v.detailThreshold);
    take(r, "record_Support", v.support);
    take(r, "record_SupportType", v.supportType);
    take(r, "record_DensitySupport", v.supportDensity);
    take(r, "record_overhangThreshold", v.overhangThreshold);
    take(r, "record_SupportGap", v.supportGap);
    take(r, "record_ExtendSupports", v.extendSupports);
    take(r, "record_SupportExtruder", v.supportExtruder);
    take(r, "record_Raft", v.raft);
    take(r, "record_RaftType", v.raftType);
    take(r, "record_RaftGap", v.raftGap);
    take(r, "record_Brim", v.brim);
    take(r, "record_BridgeDetect", v.bridgeDetect);
    take(r, "record_BridgeDetectRatio", v.bridgeDetectRatio);
    take(r, "record_PreHeating", v.preHeating);
}

// A record without the flag counts as basic, although readValues takes nothing from it; its struct
// then compares with the values it already had.
bool comparesAsBasic(const QJsonObject &record)
{
    return !present(record, "record_IsBasicMode") || record.value(QLatin1String("record_IsBasicMode")).toBool();
}

bool sharedSettingsDiffer(const ProfileSettingValues &a, const ProfileSettingValues &b, bool basicGroup)
{
    // Only the chosen group counts: with basicGroup set, a different bedTemperature is ignored.
    // Decimal fields are compared exactly, with no tolerance, so 0.2 and 0.2000001 differ.
    if (basicGroup ? basicFields(a) != basicFields(b) : advancedFields(a) != advancedFields(b))
        return true;
    return commonFields(a) != commonFields(b);
}

} // namespace ProfileComparison
