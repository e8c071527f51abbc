#pragma once

// One main window per test program: building it runs the whole start-up
// (form, data folder, catalogue, first discovery pass), which is too slow to
// repeat per test function.

#include "app/RedEzuzaru.h"
#include "dialogs/SplpshScreen.h"
#include "view/FrameMultisampler.h"
#include "view/openGLWidget.h"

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

// For tests that never look at the plate view's pixels, before the window
// shows: the view's frames drawn plain. Multisampling every frame of a
// window-sized view is near half of what the test display's software
// renderer spends on such a test; the view's own tests draw it multisampled.
inline void drawPlateViewPlain(RedEzuzaru &window)
{
    delete FrameMultisampler::of(window.objectPreview);
}
