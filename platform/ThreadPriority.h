#pragma once
// Keeping the GUI thread ahead of the program's own background work on a
// machine with few cores: workers and the software rasteriser's threads run
// at a lower priority than the thread that answers the user, which then gets
// a core as soon as input comes.

#include <QByteArray>

namespace voz::platform {

// How much lower than the GUI thread the background work runs (in nice
// steps): low enough that the GUI thread takes a core first, high enough
// that a neighbour started with plain "nice" does not starve the work.
constexpr int kBackgroundNiceSteps = 5;

// Lowers the calling thread's priority by kBackgroundNiceSteps, once; the
// threads it starts afterwards inherit it. Does nothing where the system
// has no per-thread priority or refuses.
void lowerCurrentThreadPriority();

// Lowers the priority of this process's threads whose name starts with
// `prefix` (the software rasteriser names its threads) by
// kBackgroundNiceSteps. Those already lowered are left. Returns how many
// threads now run lowered.
int lowerThreadsNamed(const QByteArray &prefix);

// Rasteriser threads the software OpenGL renderer should start: all usable
// cores but one, which the GUI thread keeps for the user's input and the
// window's own frames; at least one.
int softwareRasteriserThreads();

// Before the first OpenGL context: tells the software renderer (which alone
// reads LP_NUM_THREADS; a hardware driver ignores it) how many rasteriser
// threads to start, unless the user set it. Once per process.
void limitSoftwareRasteriserThreads();

// With `glRenderer` (GL_RENDERER of a context just made) naming the
// software rasteriser: lowers its threads as lowerThreadsNamed does.
void lowerSoftwareRasteriser(const QByteArray &glRenderer);

} // namespace voz::platform
