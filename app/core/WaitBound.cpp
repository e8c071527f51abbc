/*
 * Scales waits by one process-wide factor, which a bound applies when made, so later changes do
 * not move it.
 */
#include "app/core/WaitBound.h"

#include <cmath>

namespace voz {

namespace {
double g_scale = 1.0;
}

void setWaitTimeScale(double scale)
{
    // Zero, negative or NaN falls back to 1.
    g_scale = scale > 0 ? scale : 1.0;
}

double waitTimeScale()
{
    return g_scale;
}

int scaledMs(int ms)
{
    return int(std::lround(ms * g_scale));
}

WaitBound::WaitBound(int ms)
    : m_ms(scaledMs(ms))
{
    m_timer.start();
}

bool WaitBound::expired() const
{
    return m_timer.elapsed() >= m_ms;
}

} // namespace voz
