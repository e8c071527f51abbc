#pragma once

#include <QString>

namespace voz::platform {

// Installs handlers for the fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGABRT). On such a signal the handler writes `dumpPath` (replacing an older
// dump) with the signal, the faulting address and a backtrace, then lets the
// signal take its default action. Only async-signal-safe calls are made in the
// handler; no memory contents are written. A dump that cannot be written is
// skipped silently.
void installCrashDumpHandler(const QString &dumpPath);

} // namespace voz::platform
