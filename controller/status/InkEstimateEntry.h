#pragma once

// An ink estimate handed in by the host; never published.
struct InkEstimateEntry
{
    double inkC = 0;
    double inkM = 0;
    double inkY = 0;
    double inkK = 0;
};
