#pragma once
// What the X display shows of a top-level window. GUI tests running at the
// same time share one X server without a window manager, and their windows
// lie over one another: a pixel read from the screen where another window
// covers this one belongs to that window. The window is raised and read only
// while no other window lies over it.

#include <QImage>

class QWidget;

// The window's pixels as the screen holds them, read while the window is
// exposed and uncovered; a null image when it stays covered for timeoutMs.
QImage windowFromScreen(QWidget *window, int timeoutMs = 15000);
