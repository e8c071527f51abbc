#pragma once

class QObject;

namespace voz {

// Connects each on_<object name>_<signal>(...) slot of `receiver` to that
// signal of the first object of that name among its children at any depth
// and itself, as QMetaObject::connectSlotsByName does: same connections,
// same connection type, same pick among objects sharing a name. It walks the
// tree once instead of once per slot, which for the main window's thousands
// of objects and hundreds of such slots is most of its cost.
void connectSlotsByName(QObject *receiver);

} // namespace voz
