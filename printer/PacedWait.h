#pragma once

#include "app/core/EventLoopWait.h"
#include "app/core/WaitBound.h"

// Waits of the GUI thread between synchronous printer calls: pending events
// are processed between short sleeps, so the window stays responsive and
// timers keep firing (their handlers must tolerate being entered meanwhile).
// Each ends at once when the window closes (WaitEnd::Closing): the caller
// then returns without calling the printer again.
namespace voz {

// How long a request waits for the printer to confirm it before the controls
// come back (scaled like every paced wait).
constexpr int kConfirmationBoundMs = 120000;

// count times: process pending events, then sleep the step (scaled).
WaitEnd pacedWait(int stepMs, int count = 100);
// A plain sleep of the GUI thread (scaled).
void scaledSleep(int ms);

// count times: sleep the step (scaled), then process pending events.
WaitEnd pausedSteps(int count, int stepMs);

// Processes pending events once (a flush between printer calls, so that a
// changed page paints): Closing when the window closed meanwhile.
WaitEnd flushEvents();

// The same with the user's clicks and keys held back until the caller has
// returned: for a step that must not be entered again half-done, such as a
// switch of the window's side, where a click taken in the flush would run
// its own switch inside this one and this one's rest would then undo it.
WaitEnd flushEventsHoldingInput();

} // namespace voz
