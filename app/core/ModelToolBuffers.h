#pragma once

#include <QVector>

#include <atomic>
#include <list>
#include <vector>

// The process-wide exchange record between the model-tool and slicing
// preparers on the GUI thread and their workers. Flags and counters are
// atomic: workers write them while the GUI thread waits and reads.
//
// Meshes travel as triangle buffers: 9 floats a triangle (the three corners'
// x, y, z), always with a triangle count. Buffers the program builds are held
// here by value; buffers a mesh-tools call returns stay the library's and
// are released all at once by meshRelease. The result lists hold references
// only and never release what they point to.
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

    // The plate mesh (or one object's), a model tool's input.
    std::vector<float> triangleBuffer;
    int triangleCount = 0;
    // Output of hollowing or smart infill (the library's).
    float *toolResultBuffer = nullptr;
    int toolResultCount = 0;
    // Output of a repair (the library's).
    float *repairedBuffer = nullptr;
    int repairedCount = 0;
    // Nozzle-1 and nozzle-2 plate meshes of synchronous printing.
    std::vector<float> nozzle1Buffer;
    int nozzle1Count = 0;
    std::vector<float> nozzle2Buffer;
    int nozzle2Count = 0;
    // Results in pairs per object (the object's own triangles, then the
    // tool's output) for nozzle 1 and nozzle 2; after a mesh check, its mesh.
    QVector<const float *> resultBuffers;
    QVector<int> resultCounts;
    QVector<const float *> resultBuffers2;
    QVector<int> resultCounts2;
    // The objects' input facets the result lists point at, kept until the
    // lists are emptied.
    std::list<std::vector<float>> toolInputs;

    // What ending a hollowing or smart-infill worker leaves: no progress and
    // no tool output.
    void resetToolOutput()
    {
        progress = 0;
        toolResultBuffer = nullptr;
        toolResultCount = 0;
    }

    // The progress counter as the mesh-tools library writes it: a plain int
    // written whole, read by the waiting GUI thread.
    int *progressSlot()
    {
        static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free,
                      "the library writes the counter as a plain int");
        return reinterpret_cast<int *>(&progress);
    }

    // Empties the four smart-infill result lists (nothing is released).
    void clearResultLists()
    {
        resultBuffers.clear();
        resultCounts.clear();
        resultBuffers2.clear();
        resultCounts2.clear();
        toolInputs.clear();
    }
};

extern ModelToolBuffers modelToolBuffers;
