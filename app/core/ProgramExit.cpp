/*
 * Keeps two process-wide marks, a requested exit code and a begun close, that other code polls to
 * stop starting work.
 */
#include "app/core/ProgramExit.h"

#include "app/core/AppVersion.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace voz {

namespace {
std::optional<int> requestedExit;
bool closeBegun = false;
} // namespace

void requestProgramExit(int exitCode)
{
    requestedExit = exitCode;
    // Leaves every running loop; loops started later return at once.
    QCoreApplication::exit(exitCode);
}

std::optional<int> requestedProgramExit()
{
    return requestedExit;
}

void noteProgramClosing()
{
    closeBegun = true;
}

bool programClosing()
{
    // A request counts as closing even without noteProgramClosing; neither mark is ever cleared.
    return closeBegun || requestedExit.has_value();
}

int processExitStatus(int exitCode)
{
    return exitCode == kExitCodeClose ? 0 : exitCode;
}

void endProgramAtOnce(int exitCode)
{
    // _Exit runs no atexit handlers or static destructors, so buffered C output is flushed first.
    std::fflush(nullptr);
    std::_Exit(processExitStatus(exitCode));
}

} // namespace voz
