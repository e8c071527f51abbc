#pragma once
// A click as the user makes it: the pointer moved to a point of the screen
// and the left button pressed and let go there, through the X server's test
// extension, so that the program gets it from the X server as any click.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

class RealClick
{
public:
    RealClick() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(connection_))
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~RealClick() { xcb_disconnect(connection_); }
    RealClick(const RealClick &) = delete;
    RealClick &operator=(const RealClick &) = delete;

    bool connected() const { return root_ != XCB_NONE; }

    // Moves the pointer there and presses the button, returning once the X
    // server has taken the press; then lets go of it.
    bool at(int x, int y)
    {
        if (!connected())
            return false;
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        return sync();
    }

    // A click at the centre of a shown widget (a QWidget: the template
    // keeps this header free of Qt for the helpers without it).
    template <class Widget>
    bool onCentreOf(const Widget *widget)
    {
        const auto at = widget->mapToGlobal(widget->rect().center());
        return this->at(at.x(), at.y());
    }

private:
    // A round trip: every request before it has been handled.
    bool sync()
    {
        xcb_get_input_focus_reply_t *reply =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        const bool ok = reply != nullptr;
        std::free(reply);
        return ok;
    }

    xcb_connection_t *connection_;
    xcb_window_t root_ = XCB_NONE;
};

