#pragma once

#include <QThread>

// Hollows the mesh in modelToolBuffers.triangleBuffer through the library;
// the shell lands in toolResultBuffer. Destroying the worker resets the
// progress and the tool output, so a caller reads the output first.
class HollowThread : public QThread
{
    Q_OBJECT
public:
    explicit HollowThread(QObject *parent = nullptr) : QThread(parent) {}
    ~HollowThread() override;

protected:
    void run() override;
};
