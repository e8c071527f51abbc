#pragma once

namespace reruz {

class ProfileTranslator;

// Runs every translation step in its fixed order.
void runProfileSteps(ProfileTranslator &t);

// The steps that do more than one piece by a plain rule.
namespace profile_steps {
void sharedOptions(ProfileTranslator &t);
void filamentIds(ProfileTranslator &t);
void materialId(ProfileTranslator &t);
void nozzleTemperatures(ProfileTranslator &t);
void bedTemperatures(ProfileTranslator &t);
void infillPattern(ProfileTranslator &t);
void raftLayers(ProfileTranslator &t);
void brim(ProfileTranslator &t);
void supports(ProfileTranslator &t);
void ironing(ProfileTranslator &t);
void supportFromObject(ProfileTranslator &t);
void raftOffset(ProfileTranslator &t);
void caller(ProfileTranslator &t);
void endGcode(ProfileTranslator &t);
void lowerCaseLift(ProfileTranslator &t);
void dualNozzleWall(ProfileTranslator &t);
void colourWallWidth(ProfileTranslator &t);
void bridgeFan(ProfileTranslator &t);
void fanAlwaysOn(ProfileTranslator &t);
void noSpacingBelowArea(ProfileTranslator &t);
void smallAreaInfill(ProfileTranslator &t);
void slicingLog(ProfileTranslator &t);
} // namespace profile_steps

} // namespace reruz
