#pragma once

#include <QElapsedTimer>

// Waits of the GUI thread between synchronous printer calls: pending events
// are processed between short sleeps, so the window stays responsive and
// timers keep firing (their handlers must tolerate being entered meanwhile).
namespace voz {

// 100 times: process pending events, then sleep the step (scaled).
void pacedWait(int stepMs);
// A plain sleep of the GUI thread (scaled).
void scaledSleep(int ms);
// Tests shorten every wait by a factor (1 in the program).
void setWaitTimeScale(double scale);
double waitTimeScale();
// A duration after the scale.
int scaledMs(int ms);

// A bound on a wait for the printer: expired once the scaled time passed.
class WaitBound
{
public:
    explicit WaitBound(int ms);
    bool expired() const;

private:
    QElapsedTimer m_timer;
    int m_ms;
};

// Set-up pages and firmware upgrade: count times, process pending events and
// then sleep the step (scaled); pausedSteps sleeps first, then processes.
void pacedWait(int count, int stepMs);
void pausedSteps(int count, int stepMs);

} // namespace voz
