#pragma once

#include <optional>

namespace voz {

// Ends the program with `exitCode`. QCoreApplication::exit alone is lost when
// it comes before the event loop has started (a close during start-up, which
// runs in nested loops): the request is kept for the entry point, which then
// skips its event loop. The last request's code holds.
void requestProgramExit(int exitCode);

// The code of the request made so far, if any.
std::optional<int> requestedProgramExit();

// A close has begun: the window stops its workers (waiting for them in
// nested loops, where queued work would otherwise run) before it asks for
// the program's end.
void noteProgramClosing();
// True from the start of a close or an end's request: no new work starts.
bool programClosing();

// The process's exit status for a program exit code: the close button's
// kExitCodeClose is a normal end (exit statuses only hold 0 to 255).
int processExitStatus(int exitCode);

// Ends the process now, without unwinding: for a close that left a worker
// running whose wait lies below on the stack. Unwinding would wait for it;
// everything of ours has been saved and shut down by then, and what the
// worker still uses goes with the process.
[[noreturn]] void endProgramAtOnce(int exitCode);

} // namespace voz
