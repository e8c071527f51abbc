#pragma once
// Keeping the GUI thread ahead of the program's own background work on a
// machine with few cores: workers run at a lower priority than the thread
// that answers the user. A software OpenGL renderer's threads keep their
// priority: the GUI thread waits for them with every frame it shows, and
// lowered they would keep it waiting behind any other program's work.

namespace voz::platform {

// How much lower than the GUI thread the background work runs (in nice
// steps): low enough that the GUI thread takes a core first, high enough
// that a neighbour started with plain "nice" does not starve the work.
constexpr int kBackgroundNiceSteps = 5;

// Lowers the calling thread's priority by kBackgroundNiceSteps, once; the
// threads it starts afterwards inherit it. Does nothing where the system
// has no per-thread priority or refuses.
void lowerCurrentThreadPriority();

// Rasteriser threads the software OpenGL renderer should start: one for
// each core the process may use (left alone, the renderer may count the
// machine's cores instead). The GUI thread waits for them with each frame,
// so a core kept from them would stand idle while a frame is drawn.
int softwareRasteriserThreads();

// Before the first OpenGL context: tells the software renderer (which alone
// reads LP_NUM_THREADS; a hardware driver ignores it) how many rasteriser
// threads to start, unless the user set it. Once per process.
void limitSoftwareRasteriserThreads();

} // namespace voz::platform
