#pragma once
// Test builds only: says on standard output when the user first sees each
// kind of frame, so that a benchmark can time the program from its command
// line to what is on the screen, as a user waits.
class RedEzuzaru;

namespace voz {

// With VOZ_FRAME_REPORT set in the environment, prints one line per event
// as its frame has been swapped to the screen:
//   "voz-frame: window"    the main window's first frame (once)
//   "voz-frame: model"     the first frame with a model on the plate (once)
//   "voz-frame: toolpath"  every frame that drew toolpaths while no load
//                          held them back
// With VOZ_FRAME_REPORT_PRESS=PREPARE as well, PREPARE is pressed once the
// model frame is out, announced by "voz-frame: pressed" just before.
void installFrameReport(RedEzuzaru &window);

} // namespace voz
