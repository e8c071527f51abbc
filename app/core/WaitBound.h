#pragma once

#include <QElapsedTimer>

// How long the program's waits last: tests shorten every one of them by a
// factor, and a bound on a wait expires after the shortened time.
namespace voz {

// Tests shorten every wait by a factor (1 in the program).
void setWaitTimeScale(double scale);
double waitTimeScale();
// A duration after the scale.
int scaledMs(int ms);

// A bound on a wait: expired once the scaled time passed.
class WaitBound
{
public:
    explicit WaitBound(int ms);
    bool expired() const;

private:
    QElapsedTimer m_timer;
    int m_ms;
};

} // namespace voz
