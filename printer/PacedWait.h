#pragma once

#include <QElapsedTimer>

// Waits of the GUI thread between synchronous printer calls: pending events
// are processed between short sleeps, so the window stays responsive and
// timers keep firing (their handlers must tolerate being entered meanwhile).
namespace voz {

// count times: process pending events, then sleep the step (scaled).
void pacedWait(int stepMs, int count = 100);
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

// count times: sleep the step (scaled), then process pending events.
void pausedSteps(int count, int stepMs);

} // namespace voz
