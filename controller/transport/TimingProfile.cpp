/*
 * Scales the protocol's waits by one process-wide factor, held in an atomic so that it can be read
 * and set from different threads. The factor is set up on first use.
 */
#include "controller/transport/TimingProfile.h"

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cmath>

namespace reruz {

namespace {

double initialScale()
{
#ifdef RERUZ_TEST_HOOKS
    bool ok = false;
    const double fromEnvironment = qEnvironmentVariable("RERUZ_TIMING_SCALE").toDouble(&ok);
    if (ok && fromEnvironment > 0.0 && fromEnvironment <= 1.0)
        return fromEnvironment;
#endif
    return 1.0;
}

std::atomic<double> &currentScale()
{
    static std::atomic<double> value {initialScale()};
    return value;
}

} // namespace

int TimingProfile::ms(int nominalMs)
{
    // Zero and negative waits pass unscaled, because Qt's wait functions take -1 as "no time
    // limit".
    if (nominalMs <= 0)
        return nominalMs;
    const double factor = currentScale().load();
    if (factor == 1.0)
        return nominalMs;
    // At scale 0.01 a wait of 600 becomes 6, while 20 would round to 0 and is raised to 1.
    return std::max(1, int(std::lround(nominalMs * factor)));
}

double TimingProfile::scale()
{
    return currentScale().load();
}

void TimingProfile::setScale(double factor)
{
#ifdef RERUZ_TEST_HOOKS
    if (factor > 0.0 && factor <= 1.0)
        currentScale().store(factor);
#else
    Q_UNUSED(factor)
#endif
}

} // namespace reruz
