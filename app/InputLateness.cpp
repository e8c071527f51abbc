#include "app/InputLateness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputEvent>

#include <xcb/xcb.h>

#include <algorithm>

namespace voz {

namespace {

InputLateness *g_watcher = nullptr;

// The input taken is handled within this long of its taking: an older one
// belongs to something else.
constexpr qint64 kHandlingMs = 250;
// An age beyond this comes from clocks that are not what they seem.
constexpr qint64 kMostAgeMs = 60000;

// This process's monotonic clock, in ms; on the machine of a local display
// server, the clock its times come from.
qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

InputLateness::InputLateness()
{
    g_watcher = this;
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

InputLateness::~InputLateness()
{
    if (g_watcher == this)
        g_watcher = nullptr;
}

void InputLateness::take(std::uint32_t serverTimeMs, qint64 takenAtMs)
{
    const std::uint32_t difference = std::uint32_t(takenAtMs) - serverTimeMs;
    if (!m_firstDifference)
        m_firstDifference = difference;
    const qint32 sinceFirst = qint32(difference - *m_firstDifference);
    m_smallestSinceFirst = std::min(m_smallestSinceFirst, sinceFirst);
    m_lastAge = qint64(sinceFirst) - m_smallestSinceFirst;
    m_lastTakenAtMs = takenAtMs;
}

std::optional<std::uint32_t> InputLateness::lastInputTaken() const
{
    const std::uint64_t last = m_lastInput.load(std::memory_order_acquire);
    if (last == 0)
        return std::nullopt;
    return std::uint32_t(last);
}

qint64 InputLateness::ageOfCurrentInput() const
{
    if (m_lastTakenAtMs < 0 || monotonicMs() - m_lastTakenAtMs > kHandlingMs || m_lastAge > kMostAgeMs)
        return 0;
    return m_lastAge;
}

bool InputLateness::eventFilter(QObject *watched, QEvent *event)
{
    // The system's own events only: one a test makes carries no server time.
    // A widget's event a parent is handed again is taken once.
    if (event->spontaneous() && isUserInput(event->type()) && watched->isWindowType()) {
        const auto *input = static_cast<const QInputEvent *>(event);
        if (input->timestamp() != 0) {
            take(std::uint32_t(input->timestamp()), monotonicMs());
            m_lastInput.store((std::uint64_t(1) << 32) | std::uint32_t(input->timestamp()), std::memory_order_release);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool InputLateness::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    // The server's own events only (one another client sends carries any
    // time it likes), of the kinds whose time is the server's of the moment.
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    switch (event->response_type) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        // These share their layout up to the time.
        time = reinterpret_cast<const xcb_key_press_event_t *>(event)->time;
        break;
    case XCB_PROPERTY_NOTIFY:
        time = reinterpret_cast<const xcb_property_notify_event_t *>(event)->time;
        break;
    default:
        break;
    }
    if (time != XCB_CURRENT_TIME)
        take(time, monotonicMs());
    return false;
}

qint64 currentInputAgeMs()
{
    return g_watcher ? g_watcher->ageOfCurrentInput() : 0;
}

} // namespace voz
