/*
 * Runs one firmware write on the worker's thread, storing its result last.
 */
#include "printer/UpgradeThread.h"

#include "controller/interface/RERuzeririzur.h"

UpgradeProgress upgradeProgress;

void UpgradeThread::run()
{
    upgradeProgress.percent = 0;
    upgradeProgress.result.storeRelease(upgradeFW(filePath, &upgradeProgress.percent));
}
