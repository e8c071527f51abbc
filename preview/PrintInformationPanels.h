#pragma once
// The four print-information panels of the two-nozzle information page (pro
// and basic layout for each nozzle) are made when a print file fills them or
// their page is first shown, not with the window.
class RedEzuzaru;

namespace voz {

// Makes the panels the window does not have yet.
void ensurePrintInformationPanels(RedEzuzaru &window);

} // namespace voz
