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

} // namespace voz
