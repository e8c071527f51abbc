#pragma once
// The four print-information panels of the two-nozzle information page (pro
// and basic layout for each nozzle) are made when a print file fills them or
// their page is first shown, not with the window.
class RedEzuzaru;

namespace voz {

// Makes the panels the window does not have yet: all four, or with `file`
// 1 or 2 only that file's two (a print of one file fills no others, and
// each panel takes a noticeable moment to make).
void ensurePrintInformationPanels(RedEzuzaru &window, int file = 0);

// Makes the first of those panels not made yet; false when none is left.
bool makeNextPrintInformationPanel(RedEzuzaru &window, int file = 0);

} // namespace voz
