#pragma once
// The window's close button, also watched from a thread of its own. A click
// is taken by the window's thread when it next turns its event loop, and
// some of its work holds it seconds on busy cores: a first frame's drawing
// programs built by a software rasteriser, a flush of events that holds the
// user's input back. The program promised the end within 2 s of the click
// all the same.
//
// The watch sees every press and release of the display's buttons and keys
// as the display server makes them. A click on the close button (pressed
// and let go on it, where nothing of ours or another program covers it,
// while it takes clicks) that the window's thread has not taken a moment
// later is handed to that thread at once, ahead of the input it holds back
// (a flush that holds input runs it), but never ahead of other input made
// before it: clicks and keys are taken in the order the user made them.
// A new start of the program is let in at once. While the window's thread
// only draws (see app/core/DrawingOnlyWork.h) the window goes, its placement
// is stored, and the process ends within its bound however long the drawing
// takes. Work that must not be cut keeps the close for the window's thread,
// which says why.

#include "app/core/WindowPlacement.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

namespace voz {

class InputLateness;

class CloseButtonWatch : public QObject
{
public:
    struct Target
    {
        QWidget *window = nullptr;
        QAbstractButton *closeButton = nullptr;
        // Called on the window's thread.
        std::function<WindowPlacement()> placement;
        std::function<void(qint64 requestAgeMs)> close;
    };

    // Watches while it lives, on an X display that has the input extension
    // (2.1 or later); on any other does nothing.
    CloseButtonWatch(Target target, const InputLateness &lateness);
    ~CloseButtonWatch() override;

    bool watching() const { return m_thread != nullptr; }
    // A press of a button or key, made a moment ago, that the window's
    // thread has not taken yet. Window's thread.
    bool inputWaiting() const;

    // What the watch knows of the button, as the window's thread last saw it.
    struct Sight
    {
        bool takesClicks = false;
        // On the screen, in the display's pixels.
        QRect onScreen;
        quint32 window = 0;
        WindowPlacement placement;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Watcher;
    struct Shared;

    void look();

    Target m_target;
    const InputLateness &m_lateness;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<Watcher> m_thread;
};

// Whether the user has just pressed a button or key that the window's
// thread has not taken yet, as the live watch saw it; false without one.
// Work that may wait (a part made ahead) lets that input go first. Window's
// thread.
bool userInputWaiting();

} // namespace voz
