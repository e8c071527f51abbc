#pragma once

#include <QAtomicInt>
#include <QThread>

// Progress and result of the firmware write in progress; one upgrade runs at
// a time. The library writes the percentage into a plain int while it sends
// over USB; the page reads it through percentNow().
struct UpgradeProgress
{
    int percent = 0;
    QAtomicInt result {0};   // 0 success, -1 failure
    int percentNow() const { return const_cast<const volatile int &>(percent); }
};
extern UpgradeProgress upgradeProgress;

// Writes one firmware image into the selected device with the library's
// upgradeFW; filePath stays owned by the starter until the thread ends.
class UpgradeThread : public QThread
{
public:
    const char *filePath = nullptr;

protected:
    void run() override;
};
