#pragma once

#include <functional>

namespace voz::platform {

// Whether the Caps Lock indicator of the keyboard is on. Reads the X
// keyboard extension's indicator state; false without a display.
bool capsLockOn();

// Tests replace the keyboard with a function of their own; an empty function
// restores the real one.
void setCapsLockProbe(std::function<bool()> probe);

} // namespace voz::platform
