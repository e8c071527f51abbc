#pragma once

// The strength-analysis worker: one weakness detection of one object's
// triangles, through the exchange area the GUI thread fills before it
// starts the worker and reads after the worker has stopped.

#include <QThread>

#include <vector>

struct StrengthExchange
{
    std::vector<float> vertices;  // x, y, z of every corner, three a triangle
    int triangleCount = 0;
    float *points = nullptr;
    float *levels = nullptr;
    int *pointCounts = nullptr;
    int contourCount = 0;
    int further = 0;

    // Cleared before each object, so a call that writes nothing leaves no
    // contours behind rather than the previous object's.
    void resetOutputs()
    {
        points = levels = nullptr;
        pointCounts = nullptr;
        contourCount = further = 0;
    }
};

class StrengthThread : public QThread
{
public:
    explicit StrengthThread(StrengthExchange &exchange) : m_exchange(exchange) {}
    ~StrengthThread() override;
    void run() override;

private:
    StrengthExchange &m_exchange;
};
