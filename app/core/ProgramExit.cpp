#include "app/core/ProgramExit.h"

#include <QCoreApplication>

namespace voz {

namespace {
std::optional<int> requestedExit;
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

} // namespace voz
