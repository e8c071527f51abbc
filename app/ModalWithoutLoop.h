#pragma once
// Modal dialogs the user opens from the window, shown without an event loop
// of their own. A dialog's exec() runs a loop nested over whatever lies
// beneath it on the stack: a click let in by the wait of a model's open, an
// upload or a save ran the dialog inside that wait, and the wait, though its
// work was done, could return only once the dialog had closed; the open stood
// still meanwhile. Shown this way the dialog takes the input from the window
// as exec() does, while the work beneath goes on and ends.

#include <functional>

class QDialog;

namespace voz {

// Shows `dialog` application-modal and returns at once. `finished`, when
// given, runs once with the dialog's result when it closes; not once the
// window's close has begun, and nothing is shown then (a dialog that is
// deleted on close goes at once).
void showModalWithoutLoop(QDialog &dialog, std::function<void(int result)> finished = {});

} // namespace voz
