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

// The calling thread as the system names it for a priority change; 0 where
// threads have no priority of their own.
long currentThreadId();

// Gives a thread lowered with lowerCurrentThreadPriority the calling
// thread's priority again, with every thread of the programs it has started
// (told apart as this process's children left at the lowered priority, and
// their children): work the user now waits for. Threads the lowered one starts afterwards inherit
// the priority. False when the system refuses: an ordinary user may not
// raise a priority without the leave of its limits (RLIMIT_NICE).
bool raiseThreadToCurrentPriority(long threadId);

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
