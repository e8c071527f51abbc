#pragma once
// What a G-code's page needs of the window, made before it is shown (a
// slice's result, or a print file being opened): the print-information
// panels the G-code fills and the toolpath view's context, framebuffer and
// drawings, each drawn once (a software rasteriser builds its drawing code
// at the first draw). On a software rasteriser making them takes as long as
// slicing a small model; made beforehand, the page shows in one frame.

#include <QObject>
#include <QTimer>

class RedEzuzaru;

namespace voz {

// Makes them all now, with the toolpath view's page laid out at the size it will
// be shown at (a frame drawn off the screen), so that showing it later
// resizes nothing. Cheap once made at that size. Does nothing while the page
// is on the screen or before the window has a context to share.
void readyResultViews(RedEzuzaru &window);

// Makes the next of them not made yet: a panel, the page laid out with the
// view's context and framebuffer, then each drawing (the plate's parts, the
// lines, the tubes, the picture as the screen takes it). False when none is
// left or none can be made now. A part holds the window's thread a while
// (on a software rasteriser up to some tenths of a second): callers let the
// event loop turn between two.
bool readyNextResultView(RedEzuzaru &window);

// The same, made by a handler that does nothing else (an idle timer's step,
// a turn of a wait for a worker): the window's thread only draws meanwhile
// (see app/core/DrawingOnlyWork.h), and a close asked while a part holds it
// may end the process in the middle of the part.
bool readyNextResultViewAlone(RedEzuzaru &window);

// Whether they are made, the toolpath view's page laid out at the size the
// plate's page has now.
bool resultViewsReady(const RedEzuzaru &window);

// Whether the window is taken up by something that work done while it is
// idle must wait for: hidden, reading a model, slicing, a mesh-tools run
// (hollowing, cellular infill), a print starting, drawing a plate picture
// over several frames, a dialog or menu open, a mouse button held.
bool windowTakenUp(RedEzuzaru &window);

// Makes them once the window is idle after a model came onto the plate, so
// that the first PREPARE finds them made: once the window has been found
// idle at two looks in a row, one part per turn of the event loop, so that
// no single stretch of the window's thread is long; a busy look starts the
// idle looks afresh. Waits while the window is taken up (see windowTakenUp);
// gives up for this model after a minute of such waits.
class ResultViewsWarmUp : public QObject
{
public:
    explicit ResultViewsWarmUp(RedEzuzaru &window);

    // A model has come onto the plate.
    void modelPlaced();

    // Quiet time after a model's open before the first look, the time
    // between two looks, the idle looks in a row before the parts are made,
    // the time between two parts, and the busy looks (a minute of them)
    // before the warm-up gives up.
    static constexpr int kQuietMs = 500;
    static constexpr int kLookAgainMs = 250;
    static constexpr int kIdleLooks = 2;
    static constexpr int kNextPartMs = 100;
    static constexpr int kMostLooks = 240;

private:
    void look();

    RedEzuzaru &m_window;
    QTimer m_timer;
    int m_looks = 0;
    int m_idleLooks = 0;
};

} // namespace voz
