#include "support/KeyboardFocus.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The window holding the display's keyboard focus: an X window id, or 0 for
// none, 1 for the pointer's; -1 when the display does not answer.
qint64 displayFocus()
{
    // A connection of our own: the application's answers arrive on its
    // event thread.
    static const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                        &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return -1;
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr), &std::free);
    return reply ? qint64(reply->focus) : -1;
}

// The application's window of that X id, if it is one.
QWindow *windowOf(qint64 id)
{
    for (QWindow *window : QGuiApplication::allWindows())
        if (window->handle() && qint64(window->winId()) == id)
            return window;
    return nullptr;
}

}  // namespace

bool waitForSettledKeyboardFocus(int timeoutMs)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return QTest::qWaitFor([] {
        const qint64 focus = displayFocus();
        return focus >= 0 && QGuiApplication::focusWindow() == windowOf(focus);
    }, timeoutMs);
}
