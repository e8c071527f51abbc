#pragma once

// One main window per test program: building it runs the whole start-up
// (form, data folder, catalogue, first discovery pass), which is too slow to
// repeat per test function.

#include "app/RedEzuzaru.h"
#include "dialogs/SplpshScreen.h"

#include <QCoreApplication>

// Like the program's own window, it is never deleted: it outlives the
// application object, after which its widgets could not be destroyed.
inline RedEzuzaru &sharedMainWindow()
{
    static RedEzuzaru *window = nullptr;
    if (!window) {
        window = new RedEzuzaru();
        if (window->splash)
            window->splash->hide();
        QCoreApplication::processEvents();
    }
    return *window;
}
