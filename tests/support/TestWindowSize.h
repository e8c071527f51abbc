#pragma once
// The size the tests that size the main window themselves give it: a common
// laptop screen's, which the window's least size (1150 x 725) fits. On the
// software rasteriser of the test displays each frame of the plate and the
// preview costs by its pixels, and these tests look at no layout of a larger
// window. The tests that run on a screen of this size are registered with
// VOZ_SMALL_SCREEN (tests/CMakeLists.txt).

#include <QSize>

inline QSize testWindowSize()
{
    return {1280, 800};
}
