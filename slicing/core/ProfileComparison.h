#pragma once
// The shared settings of two profiles (layer height, first layer, supports,
// raft, brim, bed, travel and bridge speeds), read from their records and
// compared, so the panel can ask which profile is the reference when a
// two-nozzle printer's profiles disagree. No widgets.

#include "records/ProfileSettingValues.h"

#include <QJsonObject>

namespace ProfileComparison {

// Fills the compared fields from a profile record. A record without
// "record_IsBasicMode" fills nothing; absent or null keys keep their field.
void readValues(const QJsonObject &record, ProfileSettingValues &values);

// Whether the profile is compared on its basic fields: true when the record
// says so or does not say.
bool comparesAsBasic(const QJsonObject &record);

// Whether the compared fields differ. basicGroup picks the quality and
// layer-height index; otherwise the advanced fields; both take the fields
// every profile holds. Numbers compare exactly.
bool sharedSettingsDiffer(const ProfileSettingValues &a, const ProfileSettingValues &b, bool basicGroup);

} // namespace ProfileComparison
