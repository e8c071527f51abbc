#include "app/core/DrawingOnlyWork.h"

#include <atomic>

namespace voz {

namespace {

// Of the window's thread, since the loop or wait that delivers: the events
// being delivered, and those of them (or the work between) that do more
// than draw.
int g_deliveries = 0;
int g_other = 0;
std::atomic<bool> g_onlyDraws {false};

void publish()
{
    g_onlyDraws.store(g_deliveries > 0 && g_other == 0, std::memory_order_release);
}

} // namespace

bool EventDeliveryScope::onlyDraws(QEvent::Type type)
{
    switch (type) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        return true;
    default:
        return false;
    }
}

EventDeliveryScope::EventDeliveryScope(QEvent::Type type)
    : m_onlyDraws(onlyDraws(type))
{
    ++g_deliveries;
    if (!m_onlyDraws)
        ++g_other;
    publish();
}

EventDeliveryScope::~EventDeliveryScope()
{
    --g_deliveries;
    if (!m_onlyDraws)
        --g_other;
    publish();
}

DrawingOnlyScope::DrawingOnlyScope()
    : m_outerOther(g_other)
{
    ++g_deliveries;
    g_other = 0;
    publish();
}

DrawingOnlyScope::~DrawingOnlyScope()
{
    --g_deliveries;
    g_other = m_outerOther;
    publish();
}

DeliveryFrameScope::DeliveryFrameScope()
    : m_outerDeliveries(g_deliveries)
    , m_outerOther(g_other)
{
    g_deliveries = 0;
    g_other = 0;
    publish();
}

DeliveryFrameScope::~DeliveryFrameScope()
{
    g_deliveries = m_outerDeliveries;
    g_other = m_outerOther;
    publish();
}

bool windowThreadOnlyDraws()
{
    return g_onlyDraws.load(std::memory_order_acquire);
}

} // namespace voz
