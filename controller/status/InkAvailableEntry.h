#pragma once

// Availability figures of the ink cartridges.
struct InkAvailableEntry
{
    int InkAvailableC = 0;
    int InkAvailableM = 0;
    int InkAvailableY = 0;
    int InkAvailableK = 0;
    int InkAvailable = 0;
};
