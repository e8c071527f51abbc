#pragma once

#include <QString>

#include <functional>

namespace voz::platform {

// Starts a program file as a separate process, without a shell and without
// arguments, not tied to this process's lifetime. Returns whether it started.
bool startDetachedProgram(const QString &path);

// Tests replace the launcher with a function of their own; an empty function
// restores the real one.
void setProgramLauncher(std::function<bool(const QString &)> launcher);

} // namespace voz::platform
