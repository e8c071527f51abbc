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
        for (int check = 0; check < 30; ++check) {
            voz::pacedWait(10, 200);
            if (voz::WirelessNetworks::activeWlanSSID() == APModeSSID) {
                result = 0;
                WlanProfile::remember(APModeSSID);
                break;
            }
        }
    }
    finished = true;
}
