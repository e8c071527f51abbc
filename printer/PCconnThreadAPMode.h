#pragma once

#include <QString>
#include <QThread>
#include <atomic>

// Puts the PC on a device's access point: directly when it joined it through
// a profile before, otherwise after adding a profile for it. Moved onto a
// plain thread whose started signal runs run(); the page waits for finished.
class PCconnThreadAPMode : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

    std::atomic<int> result {0};          // 0 on the access point, -1 not
    std::atomic<bool> finished {false};   // the last thing run() sets
    std::atomic<bool> stopRequested {false};   // ends the checks for the access point
    QString APModeSSID;

public slots:
    void run() override;
};
