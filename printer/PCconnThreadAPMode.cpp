/*
 * Joins the access point named by APModeSSID if it is currently visible. A remembered network is
 * joined directly; a new one is polled until it is the active one, then remembered. The outcome
 * goes into result before finished is raised.
 */
#include "printer/PCconnThreadAPMode.h"

#include "platform/WirelessNetworks.h"
#include "printer/PacedWait.h"
#include "printer/WlanProfile.h"

#include <QCoreApplication>

namespace {

bool inRange(const QString &ssid)
{
    for (const voz::VisibleNetwork &network : voz::WirelessNetworks::visible())
        if (network.ssid == ssid)
            return true;
    return false;
}

} // namespace

void PCconnThreadAPMode::run()
{
    const bool remembered = WlanProfile::isRemembered(APModeSSID);
    if (!inRange(APModeSSID)) {
        result = -1;
    } else if (remembered) {
        voz::WirelessNetworks::join(APModeSSID);
        voz::scaledSleep(1000);
        result = 0;
    } else {
        WlanProfile::joinByProfile(APModeSSID);
        voz::WirelessNetworks::join(APModeSSID);
        voz::scaledSleep(2000);
        result = -1;
        // Runs on a worker thread: plain sleeps, with the stop looked at
        // between them (the paced waits are the GUI thread's).
        for (int check = 0; check < 30 && !stopRequested; ++check) {
            // 200 sleeps of 10 ms put 2 s between checks, so 30 checks take about a minute before
            // scaling. The short steps let stopRequested end the wait early.
            for (int step = 0; step < 200 && !stopRequested; ++step)
                voz::scaledSleep(10);
            if (stopRequested)
                break;
            if (voz::WirelessNetworks::activeWlanSSID() == APModeSSID) {
                result = 0;
                WlanProfile::remember(APModeSSID);
                break;
            }
        }
    }
    finished = true;
}
