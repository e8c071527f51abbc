#pragma once

#include "app/core/DrawingOnlyWork.h"
#include "app/core/EventLoopWait.h"
#include <QEventLoop>
#include <QtGlobal>

#include <functional>

class QThread;

// The window's close, made safe for the code it interrupts. A close can come
// in during any nested event loop (a model's read, PREPARE, an upload, a
// printer dialog's poll), while frames deeper on the stack still use the
// plate, the records and the parsers. So the close comes in two halves:
//
// - beginProgramClose marks the program as closing, asks every registered
//   worker to stop, ends every running event loop and returns. Each nested
//   wait then ends with WaitEnd::Closing and its caller returns without
//   touching anything more.
// - The release (what the window frees and shuts down) runs only once no
//   nested wait is left on the stack: from the outermost event loop, or from
//   the entry point when the close came during start-up.
namespace voz {

// Held by every frame that runs events below the outermost loop (the waits
// of EventLoopWait.h and PacedWait.h, a flush of pending events, start-up
// before the event loop): the release waits until none is left.
class NestedWaitScope
{
public:
    NestedWaitScope();
    ~NestedWaitScope();
    NestedWaitScope(const NestedWaitScope &) = delete;
    NestedWaitScope &operator=(const NestedWaitScope &) = delete;

private:
    DeliveryFrameScope m_frame;
};

// True while a nested wait, a nested event loop (a modal dialog's, a menu's)
// or start-up lies on the GUI thread's stack.
bool nestedWaitOnStack();

// Runs pending events as QCoreApplication::processEvents does, counted as a
// nested wait: a close that comes in there is not released under its caller,
// who returns on WaitEnd::Closing without touching anything more. `flags`
// may hold the user's input back for later.
WaitEnd processPendingEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// Starts the close (see above): `release` runs once, when nothing waits
// below it. A close already begun ignores a second request. `requestAgeMs`
// is how long ago the user asked for it (a click taken late by a busy
// window): the process still ends within kCloseEndBoundMs of the request.
void beginProgramClose(int exitCode, std::function<void()> release, qint64 requestAgeMs = 0);

// Whether the close's release has run.
bool programCloseReleased();

// `action` runs as the close begins, before anything waits for the release:
// what must not wait for the process's end (a new start of the program let
// in). The last one given holds. It runs once, on the thread that begins the
// close first (see closeAskedWhileBusy).
void atProgramCloseBegin(std::function<void()> action);

// Whether the close has begun on the window's thread. Any thread.
bool programCloseBegun();

// From another thread: the user asked for the close `requestAgeMs` ago, and
// the window's thread, busy, has not taken the request yet (it is queued to
// it). Unless work that must not be cut is under way (the window's thread
// then holds the close back or refuses it), the action of
// atProgramCloseBegin runs now; with `endWithinBound` (the window's thread
// only draws, see DrawingOnlyWork.h, and what the close keeps has been
// saved) the process also ends within kCloseWhileBusyEndMs of the request,
// unless such work begins meanwhile, which then decides. Nothing when the
// process does not end with the close.
void closeAskedWhileBusy(int exitCode, qint64 requestAgeMs, bool endWithinBound);

// Runs the pending release if the stack allows it now. The entry point calls
// it once its event loop has returned (or start-up has, after a close there).
void releaseClosedProgramIfUnwound();

// The program's entry point sets this: from a close on, the process ends
// within kCloseEndBoundMs whatever is still running (the close saved what
// it keeps first). Tests that close windows in-process leave it off.
void setProcessEndsWithClose(bool ends);
// The user is promised the end within 2 s of the request; the rest of them
// goes to the end itself (a process of a gigabyte or two is torn down by the
// system in a tenth of a second or more, later still on busy cores).
constexpr int kCloseEndBoundMs = 1500;
// What a close asked for long ago is still given before the process ends.
constexpr int kCloseLeastMs = 200;
// A close the window's thread could not take, held in drawing, gives it
// this long from the request to take it and release what it holds: the end
// of a large process on busy cores takes half a second more.
constexpr int kCloseWhileBusyEndMs = 1000;

// Work that must not be cut: a firmware image being written (a printer left
// with half an image cannot start) or a file the user saves (the save would
// be lost). While a scope lives the window refuses a close, says why, and
// closes once the last scope has ended.
enum class UncuttableWork { None, FirmwareWrite, FileSave };
class UncuttableWorkScope
{
public:
    explicit UncuttableWorkScope(UncuttableWork work);
    ~UncuttableWorkScope();
    UncuttableWorkScope(const UncuttableWorkScope &) = delete;
    UncuttableWorkScope &operator=(const UncuttableWorkScope &) = delete;

private:
    UncuttableWork m_outer;
};
// Any thread.
bool uncuttableWorkRunning();
// The innermost such work under way (None when there is none).
UncuttableWork uncuttableWork();
// `close` runs (from the event loop) once no such work is left.
void closeOnceUncuttableWorkEnds(std::function<void()> close);
// The work failed: the close it held back does not follow (the user, told
// of the failure, decides again). True when a close was waiting.
bool dropCloseWaitingForUncuttableWork();

// Joins a worker thread whose wait ended with the close: it was asked to
// stop and is given a short time. One that still runs keeps what it uses,
// and the process ends here without returning to it.
void joinWorkerAfterClose(QThread &thread);

} // namespace voz
