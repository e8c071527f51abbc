#pragma once
// Which window the application believes holds the keyboard focus, brought in
// line with the X display before a test opens a popup.
//
// The test displays run no window manager: the keyboard focus follows the
// pointer unless a window takes it. When a popup closes, its focus goes back
// to the pointer, which the application does not count as focus of its own;
// a short while later it notes that none of its windows is active any more,
// and that notice closes every popup then open. A popup opened in between
// closes at once.

// Waits until the application's focus window is the window the display gives
// the keyboard focus (none when that is not one of the application's), so
// that no such notice is still to come. True at once on a platform other than
// X; false when the two do not agree within timeoutMs.
bool waitForSettledKeyboardFocus(int timeoutMs = 15000);
