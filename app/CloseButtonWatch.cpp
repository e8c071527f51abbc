#include "app/CloseButtonWatch.h"

#include "app/InputLateness.h"
#include "app/core/AppVersion.h"
#include "app/core/DrawingOnlyWork.h"
#include "app/core/ProgramClose.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace voz {

namespace {

// A click the window's thread takes within this is left to it.
constexpr qint64 kCloseTakenInTimeMs = 100;
// How often the watch looks, once the click is handed over, whether the
// window's thread has begun the close or only draws.
constexpr int kCloseFollowStepMs = 20;
// And for how long.
constexpr qint64 kCloseFollowMs = 10000;
// Presses of buttons and keys remembered, for the order of input.
constexpr std::size_t kRememberedPresses = 64;
// A press not taken for longer went to another program's window.
constexpr qint64 kInputWaitingMs = 500;

qint64 watchClockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The display server's 32-bit times wrap.
bool serverTimeAfter(std::uint32_t a, std::uint32_t b)
{
    return std::int32_t(a - b) > 0;
}

template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;
using XcbEvent = XcbReply<xcb_generic_event_t>;

// The watch that lives, for userInputWaiting(); window's thread.
CloseButtonWatch *g_liveWatch = nullptr;

} // namespace

struct CloseButtonWatch::Shared
{
    std::mutex mutex;
    Sight sight;
    // The last press of a button or key: its display-server time, and when
    // the watch saw it (watchClockMs).
    std::atomic<std::uint32_t> lastPress {0};
    std::atomic<qint64> lastPressSeenAtMs {-1};

    Sight now()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return sight;
    }
};

class CloseButtonWatch::Watcher
{
public:
    // The window lives as long as the process.
    Watcher(std::shared_ptr<Shared> shared, const InputLateness &lateness, QWidget *window,
            std::function<void(qint64)> close)
        : m_shared(std::move(shared))
        , m_lateness(lateness)
        , m_window(std::move(window))
        , m_close(std::move(close))
    {
    }

    ~Watcher()
    {
        if (m_stopWrite != -1) {
            const char stop = 0;
            [[maybe_unused]] const ssize_t written = ::write(m_stopWrite, &stop, 1);
        }
        if (m_thread.joinable())
            m_thread.join();
        for (int fd : {m_stopRead, m_stopWrite})
            if (fd != -1)
                ::close(fd);
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    // True when the display can be watched; the thread then runs.
    bool start()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(m_connection, &xcb_input_id);
        if (!extension || !extension->present)
            return false;
        m_inputOpcode = extension->major_opcode;
        // From 2.1 on, raw input reaches every client that asks on the root
        // window, whichever window takes the input and whoever grabs it (the
        // window that takes a press grabs the pointer until the release).
        const XcbReply<xcb_input_xi_query_version_reply_t> version(
            xcb_input_xi_query_version_reply(m_connection, xcb_input_xi_query_version(m_connection, 2, 2), nullptr),
            &std::free);
        if (!version || version->major_version < 2 || (version->major_version == 2 && version->minor_version < 1))
            return false;
        struct
        {
            xcb_input_event_mask_t head;
            std::uint32_t mask;
        } select {};
        select.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
        select.head.mask_len = 1;
        // Moves only say when the pointer moved (see pointerOnCloseButtonAt).
        select.mask = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE
                      | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
        const XcbReply<xcb_generic_error_t> error(
            xcb_request_check(m_connection,
                              xcb_input_xi_select_events_checked(m_connection, m_root, 1, &select.head)),
            &std::free);
        if (error)
            return false;
        readButtonMapping();
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            return false;
        m_stopRead = pipeEnds[0];
        m_stopWrite = pipeEnds[1];
        m_thread = std::thread([this] { run(); });
        return true;
    }

private:
    struct Click
    {
        std::uint32_t pressed = 0;
        std::uint32_t released = 0;
        qint64 seenAtMs = 0;
    };

    void run()
    {
        for (;;) {
            // Events read from the connection along with a reply wait in its
            // queue, and the connection's socket no longer says they came.
            while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_connection))
                m_backlog.emplace_back(event, &std::free);
            pollfd fds[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {m_stopRead, POLLIN, 0}};
            if (::poll(fds, 2, m_backlog.empty() ? timeoutMs() : 0) < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
                m_backlog.emplace_back(event, &std::free);
            while (!m_backlog.empty()) {
                const XcbEvent event = std::move(m_backlog.front());
                m_backlog.pop_front();
                take(event.get());
            }
            if (xcb_connection_has_error(m_connection))
                return;
            if (m_click && watchClockMs() >= m_click->seenAtMs + kCloseTakenInTimeMs)
                decide();
            if (m_followUntilMs)
                follow();
        }
    }

    int timeoutMs() const
    {
        if (m_followUntilMs)
            return kCloseFollowStepMs;
        if (m_click)
            return int(std::max<qint64>(1, m_click->seenAtMs + kCloseTakenInTimeMs - watchClockMs()));
        return -1;
    }

    void readButtonMapping()
    {
        const XcbReply<xcb_get_pointer_mapping_reply_t> reply(
            xcb_get_pointer_mapping_reply(m_connection, xcb_get_pointer_mapping(m_connection), nullptr), &std::free);
        m_buttonMap.clear();
        if (reply) {
            const std::uint8_t *map = xcb_get_pointer_mapping_map(reply.get());
            m_buttonMap.assign(map, map + xcb_get_pointer_mapping_map_length(reply.get()));
        }
    }

    // The button a physical one stands for (raw input is not mapped).
    std::uint32_t logicalButton(std::uint32_t physical) const
    {
        return physical >= 1 && physical <= m_buttonMap.size() ? m_buttonMap[physical - 1] : physical;
    }

    void take(xcb_generic_event_t *event)
    {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAPPING_NOTIFY) {
            if (reinterpret_cast<xcb_mapping_notify_event_t *>(event)->request == XCB_MAPPING_POINTER)
                readButtonMapping();
            return;
        }
        if (type != XCB_GE_GENERIC)
            return;
        const auto *generic = reinterpret_cast<xcb_ge_generic_event_t *>(event);
        if (generic->extension != m_inputOpcode)
            return;
        // The raw events share their layout up to the detail.
        const auto *raw = reinterpret_cast<xcb_input_raw_button_press_event_t *>(event);
        switch (generic->event_type) {
        case XCB_INPUT_RAW_BUTTON_PRESS:
            rememberPress(raw->time);
            m_pressOnCloseHeld = logicalButton(raw->detail) == 1 && pointerOnCloseButtonAt(raw->time);
            if (m_pressOnCloseHeld)
                m_pressedOnClose = raw->time;
            break;
        case XCB_INPUT_RAW_BUTTON_RELEASE:
            if (logicalButton(raw->detail) != 1)
                break;
            if (m_pressOnCloseHeld && !m_followUntilMs && pointerOnCloseButtonAt(raw->time))
                m_click = Click {m_pressedOnClose, raw->time, watchClockMs()};
            m_pressOnCloseHeld = false;
            break;
        case XCB_INPUT_RAW_KEY_PRESS:
            rememberPress(raw->time);
            break;
        default:
            break;
        }
    }

    void rememberPress(std::uint32_t time)
    {
        m_shared->lastPress = time;
        m_shared->lastPressSeenAtMs = watchClockMs();
        m_presses.push_back(time);
        if (m_presses.size() > kRememberedPresses)
            m_presses.erase(m_presses.begin());
    }

    // Whether the pointer was on the close button, with nothing over it, at
    // the display server's time `madeAt` (of a press or a release). Raw
    // input says no place: the pointer is asked where it is now, which is
    // where it was then unless it has moved since (every move made before
    // the answer comes in ahead of it).
    bool pointerOnCloseButtonAt(std::uint32_t madeAt)
    {
        const Sight sight = m_shared->now();
        if (!sight.takesClicks || sight.window == 0)
            return false;
        const XcbReply<xcb_query_pointer_reply_t> pointer(
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr), &std::free);
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_connection))
            m_backlog.emplace_back(event, &std::free);
        if (!pointer || !pointer->same_screen || movedSince(madeAt)
            || !sight.onScreen.contains(pointer->root_x, pointer->root_y))
            return false;
        return pointer->child != XCB_NONE && pointer->child == topLevelHolding(sight.window);
    }

    bool movedSince(std::uint32_t time) const
    {
        for (const XcbEvent &event : m_backlog) {
            const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event.get());
            if ((event->response_type & 0x7f) == XCB_GE_GENERIC && generic->extension == m_inputOpcode
                && generic->event_type == XCB_INPUT_RAW_MOTION
                && serverTimeAfter(reinterpret_cast<const xcb_input_raw_motion_event_t *>(event.get())->time, time))
                return true;
        }
        return false;
    }

    // The root's child that holds the window: itself, or the frame a
    // window manager put it in.
    xcb_window_t topLevelHolding(xcb_window_t window)
    {
        for (int depth = 0; depth < 16 && window != XCB_NONE; ++depth) {
            const XcbReply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr), &std::free);
            if (!tree)
                return XCB_NONE;
            if (tree->parent == m_root || tree->parent == XCB_NONE)
                return window;
            window = tree->parent;
        }
        return XCB_NONE;
    }

    void decide()
    {
        const Click click = *m_click;
        m_click.reset();
        const std::optional<std::uint32_t> taken = m_lateness.lastInputTaken();
        // Taken in time: the window's thread handles the click itself.
        if (taken && !serverTimeAfter(click.released, *taken))
            return;
        // Input made before the click waits to be taken first.
        for (std::uint32_t press : m_presses) {
            if (press != click.pressed && serverTimeAfter(click.released, press)
                && (!taken || serverTimeAfter(press, *taken)))
                return;
        }
        if (uncuttableWorkRunning())
            return;
        const qint64 ageMs = watchClockMs() - click.seenAtMs;
        qInfo().noquote() << QStringLiteral("The close button was clicked while the window was busy: the close is "
                                            "handed to it %1 ms after the click")
                                 .arg(ageMs);
        QElapsedTimer sinceHanded;
        sinceHanded.start();
        QMetaObject::invokeMethod(
            m_window,
            [close = m_close, ageMs, sinceHanded] { close(ageMs + sinceHanded.elapsed()); }, Qt::QueuedConnection);
        closeAskedWhileBusy(kExitCodeClose, ageMs, false);
        m_closeSeenAtMs = click.seenAtMs;
        m_followUntilMs = click.seenAtMs + kCloseFollowMs;
        follow();
    }

    // Once the click is handed over, until the window's thread takes it: the
    // end is made sure of while that thread only draws.
    void follow()
    {
        if (programCloseBegun() || watchClockMs() > m_followUntilMs) {
            m_followUntilMs = 0;
            return;
        }
        if (!windowThreadOnlyDraws() || uncuttableWorkRunning())
            return;
        m_followUntilMs = 0;
        const Sight sight = m_shared->now();
        storeWindowPlacement(sight.placement);
        xcb_unmap_window(m_connection, sight.window);
        xcb_flush(m_connection);
        const qint64 ageMs = watchClockMs() - m_closeSeenAtMs;
        qInfo().noquote() << QStringLiteral("The window only draws: the program ends within its bound of the close "
                                            "button's click (%1 ms ago)")
                                 .arg(ageMs);
        closeAskedWhileBusy(kExitCodeClose, ageMs, true);
    }

    std::shared_ptr<Shared> m_shared;
    const InputLateness &m_lateness;
    QWidget *m_window;
    std::function<void(qint64)> m_close;

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    std::uint8_t m_inputOpcode = 0;
    std::vector<std::uint8_t> m_buttonMap;
    int m_stopRead = -1;
    int m_stopWrite = -1;
    std::thread m_thread;

    bool m_pressOnCloseHeld = false;
    std::uint32_t m_pressedOnClose = 0;
    // Presses of buttons and keys, for the order of input.
    std::vector<std::uint32_t> m_presses;
    // Events read and not handled yet.
    std::deque<XcbEvent> m_backlog;
    std::optional<Click> m_click;
    qint64 m_closeSeenAtMs = 0;
    qint64 m_followUntilMs = 0;
};

CloseButtonWatch::CloseButtonWatch(Target target, const InputLateness &lateness)
    : m_target(std::move(target))
    , m_lateness(lateness)
    , m_shared(std::make_shared<Shared>())
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !m_target.window || !m_target.closeButton)
        return;
    auto watcher = std::make_unique<Watcher>(m_shared, lateness, m_target.window, m_target.close);
    if (!watcher->start())
        return;
    m_thread = std::move(watcher);
    g_liveWatch = this;
    look();
    qApp->installEventFilter(this);
    // What changed while the window's thread worked, once it waits.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CloseButtonWatch::look);
}

CloseButtonWatch::~CloseButtonWatch()
{
    if (g_liveWatch == this)
        g_liveWatch = nullptr;
    if (qApp)
        qApp->removeEventFilter(this);
    m_thread.reset();
}

bool CloseButtonWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::WindowStateChange:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked: {
        // The window, its button, or a window that may block or cover it.
        const QWidget *widget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        if (widget && (widget == m_target.window || widget == m_target.closeButton || widget->isWindow()))
            look();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CloseButtonWatch::look()
{
    QWidget *window = m_target.window;
    QAbstractButton *button = m_target.closeButton;
    Sight sight;
    if (window && button && window->windowHandle()) {
        // A modal window of ours keeps the click from the button, from the
        // moment it shows (before the application counts it as modal).
        bool blocked = false;
        for (const QWidget *other : QApplication::topLevelWidgets())
            blocked = blocked || (other != window && other->isVisible() && other->isModal());
        sight.takesClicks = window->isVisible() && !window->isMinimized() && button->isVisible()
                            && button->isEnabled() && !blocked && !QApplication::activePopupWidget();
        const qreal ratio = window->devicePixelRatioF();
        const QRect logical(button->mapToGlobal(QPoint(0, 0)), button->size());
        sight.onScreen = QRect(QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio)),
                               QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
        sight.window = quint32(window->effectiveWinId());
        if (m_target.placement)
            sight.placement = m_target.placement();
    }
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->sight = sight;
}

bool CloseButtonWatch::inputWaiting() const
{
    const qint64 seenAtMs = m_shared->lastPressSeenAtMs.load();
    if (seenAtMs < 0 || watchClockMs() - seenAtMs > kInputWaitingMs)
        return false;
    const std::optional<std::uint32_t> taken = m_lateness.lastInputTaken();
    return !taken || serverTimeAfter(m_shared->lastPress.load(), *taken);
}

bool userInputWaiting()
{
    // The watch sees the whole display's input: while another program has
    // it, none of it is ours.
    return g_liveWatch && QGuiApplication::applicationState() == Qt::ApplicationActive
        && g_liveWatch->inputWaiting();
}

} // namespace voz
