#pragma once

#include <QThread>

#include <atomic>

// Builds the smart infill of the mesh in modelToolBuffers.triangleBuffer at
// modelToolBuffers.smartInfillDensity; the infill lands in toolResultBuffer.
// A cancel request made before run begins skips the library call; finished
// is set last in every case. Destroying the worker resets the progress and
// the tool output.
class CellularThread : public QThread
{
    Q_OBJECT
public:
    explicit CellularThread(QObject *parent = nullptr) : QThread(parent) {}
    ~CellularThread() override;

    std::atomic<bool> finished {false};
    std::atomic<bool> cancelRequested {false};

protected:
    void run() override;
};
