/*
 * Forwards model-table and discovery calls from the C interface to shared singleton objects, and
 * an interval of exactly 0 runs one pass instead of starting the schedule.
 */
#include "controller/interface/RERuzeririzur.h"

#include "controller/core/DiscoveryScheduler.h"
#include "controller/core/PrinterModelTable.h"

extern "C" {

int initREDezuzarus(QList<PrinterModelRecord> models)
{
    reruz::PrinterModelTable::instance().replace(models);
    // The table has already been replaced at this point, even when the result is -1.
    return models.isEmpty() ? -1 : 0;
}

int startScheduledDiscovery(int intervalMs)
{
    if (intervalMs == 0)
        reruz::DiscoveryScheduler::instance().runOnePass();
    else
        reruz::DiscoveryScheduler::instance().start(intervalMs);
    return 0;
}

void stopScheduledDiscovery()
{
    reruz::DiscoveryScheduler::instance().stop();
}

int ClosePortAndWifi()
{
    return 0;
}

int CloseAll()
{
    reruz::DiscoveryScheduler::instance().stop();
    return 0;
}

void stopWifiTimer() {}

void stopSerialTimer() {}

bool meshRelease()
{
    return true;
}

} // extern "C"
