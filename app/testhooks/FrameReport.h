#pragma once
// Test builds only: says on standard output when the user first sees each
// kind of frame, so that a benchmark can time the program from its command
// line to what is on the screen, as a user waits.
#include <functional>

class RedEzuzaru;

namespace voz {

// With VOZ_FRAME_REPORT set in the environment, prints one line per event
// as its frame has been swapped to the screen:
//   "voz-frame: window"    the main window's first frame (once)
//   "voz-frame: model"     the first frame that shows a model on the plate
//                          drawn whole (once): a large model's frame is
//                          drawn over several paints, and only the last of
//                          them shows what a grab of the view would give
//   "voz-frame: toolpath"  every frame that shows a picture of toolpaths
//                          complete, once per picture: a large print's
//                          picture grows over several frames
// and where a user clicks on the screen, for clicks from outside the program:
//   "voz-frame: close X Y"    the middle of the window's close button, with
//                          the window's first frame
//   "voz-frame: no X Y"       the middle of NO of an in-window question (the
//                          repair offer of a model's open), each time one
//                          asks
// With VOZ_FRAME_REPORT_PRESS=PREPARE as well, once the model frame is out
// and PREPARE takes a click:
//   "voz-frame: prepare X Y"  the middle of PREPARE on the screen, where a
//                          benchmark clicks as a user does
void installFrameReport(RedEzuzaru &window);

// The same whatever the environment, each event handed to `sink` (tests).
void installFrameReport(RedEzuzaru &window, std::function<void(const char *event)> sink, bool tellPrepare);

} // namespace voz
