#include "support/WindowOnScreen.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A connection of our own to the display the application uses.
struct XDisplay
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;

    XDisplay()
    {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
            return;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        root = screens.data->root;
    }
    ~XDisplay()
    {
        if (connection)
            xcb_disconnect(connection);
    }
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    QRect geometry(xcb_window_t window) const
    {
        Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
                                          &std::free);
        if (!g)
            return {};
        return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    }

    bool drawnOnScreen(xcb_window_t window) const
    {
        Reply<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &std::free);
        return a && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class != XCB_WINDOW_CLASS_INPUT_ONLY;
    }

    // The child of the root that holds the window (itself without a window
    // manager, the manager's frame with one).
    xcb_window_t topOf(xcb_window_t window) const
    {
        for (;;) {
            Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
                                               &std::free);
            if (!tree)
                return 0;
            if (tree->parent == root || tree->parent == 0)
                return window;
            window = tree->parent;
        }
    }

    // Whether a window stacked above this one overlaps it, or the display
    // cannot tell.
    bool covered(xcb_window_t window) const
    {
        const xcb_window_t top = topOf(window);
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr),
                                           &std::free);
        if (!top || !tree)
            return true;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());  // bottom-most first
        const int count = xcb_query_tree_children_length(tree.get());
        int own = 0;
        while (own < count && children[own] != top)
            ++own;
        if (own == count)
            return true;
        const QRect area = geometry(top);
        for (int i = own + 1; i < count; ++i)
            if (drawnOnScreen(children[i]) && geometry(children[i]).intersects(area))
                return true;
        return false;
    }
};

}  // namespace

QImage windowFromScreen(QWidget *window, int timeoutMs)
{
    static const XDisplay display;
    if (!display.connection || !window->windowHandle())
        return {};
    const auto id = xcb_window_t(window->winId());
    // Raised, the window is exposed again and repaints what lay under the
    // other one: it is read once it has stayed on top that long.
    constexpr int RepaintMs = 150;
    bool raised = false;
    QElapsedTimer onTop;
    QElapsedTimer clock;
    clock.start();
    do {
        if (display.covered(id)) {
            // Tests reading their own windows at the same moment raise them
            // too: a wait of random length lets the one on top read first.
            QTest::qWait(QRandomGenerator::global()->bounded(200, 1000));
            if (display.covered(id)) {
                window->raise();
                raised = true;
                onTop.start();
            }
            continue;
        }
        if ((!raised || onTop.hasExpired(RepaintMs)) && window->windowHandle()->isExposed()) {
            const QImage image = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
            if (!display.covered(id))
                return image;
        }
        QTest::qWait(20);
    } while (!clock.hasExpired(timeoutMs));
    return {};
}
