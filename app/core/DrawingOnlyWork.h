#pragma once
// Whether the window's thread only draws at this moment: delivers a paint, a
// resize or a layout, or makes what its views need to draw (a context, a
// framebuffer, a drawing program built by a software rasteriser), with
// nothing else below it since the event loop or nested wait that delivers
// it. Such work keeps nothing of the user's: the close, asked while the
// thread is held in it (a first frame's programs take seconds on busy
// cores), may end the process in the middle of it, as it would once the
// work had returned to that loop.
//
// The window's thread keeps the count; any thread may ask.

#include <QEvent>

namespace voz {

// Held by the application around each event it delivers.
class EventDeliveryScope
{
public:
    explicit EventDeliveryScope(QEvent::Type type);
    ~EventDeliveryScope();
    EventDeliveryScope(const EventDeliveryScope &) = delete;
    EventDeliveryScope &operator=(const EventDeliveryScope &) = delete;

    // The kinds of event whose handlers only draw.
    static bool onlyDraws(QEvent::Type type);

private:
    bool m_onlyDraws;
};

// Held by work that only makes what drawing needs, run by a handler that
// does nothing else (an idle timer's step of a view's warm-up, a view's part
// made while the window waits for a worker): the handler below it counts as
// drawing while the scope lives.
class DrawingOnlyScope
{
public:
    DrawingOnlyScope();
    ~DrawingOnlyScope();
    DrawingOnlyScope(const DrawingOnlyScope &) = delete;
    DrawingOnlyScope &operator=(const DrawingOnlyScope &) = delete;

private:
    int m_outerOther;
};

// Held by a nested wait: what it delivers is judged by itself, apart from
// the work that waits (which returns on the close, Closing).
class DeliveryFrameScope
{
public:
    DeliveryFrameScope();
    ~DeliveryFrameScope();
    DeliveryFrameScope(const DeliveryFrameScope &) = delete;
    DeliveryFrameScope &operator=(const DeliveryFrameScope &) = delete;

private:
    int m_outerDeliveries;
    int m_outerOther;
};

// True while the window's thread only draws (see above). Any thread.
bool windowThreadOnlyDraws();

} // namespace voz
