#pragma once

#include <atomic>

// The process-wide exchange record between the model-tool and slicing
// preparers on the GUI thread and their workers. Flags and counters are
// atomic: workers write them while the GUI thread waits and reads.
struct ModelToolBuffers
{
    // Raised by the cancel buttons and when the main window closes; cleared
    // when slicing, export, printing, file loading or a model tool starts,
    // and tested by their workers.
    std::atomic<bool> cancelRequested {false};
    std::atomic<int> progress {0};
    std::atomic<int> workerResult {0};
    // Smart-infill densities in percent: of the object being converted, and
    // of the two nozzles for the two-nozzle converter. Set on the GUI thread
    // before a converter starts its worker.
    double smartInfillDensity = 0;
    double smartInfillDensity1 = 0;
    double smartInfillDensity2 = 0;
};

extern ModelToolBuffers modelToolBuffers;
