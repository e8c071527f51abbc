#pragma once
// Where the main window stands, as the close button stores it for the next
// start.

#include <QRect>

namespace voz {

struct WindowPlacement
{
    QRect geometry;
    int windowState = 0;
    // The available area of the window's screen at start-up.
    QRect resolution;
    int screenNumber = 0;
    int screenCount = 0;
};

// Writes it to the settings and syncs them. Any thread.
void storeWindowPlacement(const WindowPlacement &placement);

} // namespace voz
