#pragma once
// A stack gives its size only to the page it shows, and a hidden widget gets
// its resize only when it is shown. A page about to be shown whose widgets
// are dear to resize (an OpenGL view makes its framebuffer and draws a frame
// then) is laid out beforehand at the size the stack will give it, so that
// showing it later resizes nothing.

class QStackedWidget;
class QWidget;

namespace voz {

// Gives the hidden `page` of `stack` the stack's page area and delivers the
// resizes its widgets wait for, top down: each layout places its children
// from its widget's new size. Children hidden on their own are left for
// their own show. Does nothing to a page on the screen.
void layOutHiddenPage(QStackedWidget &stack, QWidget &page);

} // namespace voz
