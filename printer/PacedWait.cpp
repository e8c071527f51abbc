#include "printer/PacedWait.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>

namespace voz {

namespace {
double g_scale = 1.0;
}

void setWaitTimeScale(double scale)
{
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

void scaledSleep(int ms)
{
    const int scaled = scaledMs(ms);
    if (scaled > 0)
        QThread::msleep(ulong(scaled));
}

void pacedWait(int stepMs, int count)
{
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        scaledSleep(stepMs);
    }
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

void pausedSteps(int count, int stepMs)
{
    for (int i = 0; i < count; ++i) {
        scaledSleep(stepMs);
        QCoreApplication::processEvents();
    }
}

} // namespace voz
