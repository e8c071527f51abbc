#pragma once

namespace reruz {

// The protocol's waits (reply time-outs, silences that end a read, pauses,
// timer intervals) go through here so test builds can shrink them. In a
// product build the scale is always 1.
class TimingProfile
{
public:
    // The nominal wait scaled, never below 1 ms.
    static int ms(int nominalMs);
    static double scale();
    // Test builds only; ignored otherwise. Also read once from the
    // environment variable RERUZ_TIMING_SCALE.
    static void setScale(double factor);
};

} // namespace reruz
