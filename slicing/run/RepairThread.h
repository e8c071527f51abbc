#pragma once

#include <QThread>

// Repairs the mesh in modelToolBuffers.triangleBuffer through the library;
// the repaired mesh lands in repairedBuffer.
class RepairThread : public QThread
{
    Q_OBJECT
public:
    explicit RepairThread(QObject *parent = nullptr) : QThread(parent) {}
    ~RepairThread() override { wait(); }

protected:
    void run() override;
};
