/*
 * Sends the box the network name and key, then brings the PC onto the same network. With the
 * command written and the network in sight, one join ends the run with 0. Otherwise up to five
 * rounds look for the network, try to join it and compare the PC's active network with new_SSID.
 */
#include "printer/SwitchSTAThread.h"

#include "controller/interface/RERuzeririzur.h"
#include "platform/WirelessNetworks.h"
#include "printer/WifiBoxValues.h"
#include "printer/WlanProfile.h"

namespace {

bool visibleNamed(const QString &ssid)
{
    // An empty name matches nothing, not even a network listed without one.
    if (ssid.isEmpty())
        return false;
    for (const voz::VisibleNetwork &network : voz::WirelessNetworks::visible())
        if (network.ssid == ssid)
            return true;
    return false;
}

} // namespace

SwitchSTAThread::~SwitchSTAThread()
{
    requestStop();
    wait();
}

void SwitchSTAThread::run()
{
    const QString key = PasswordValue.isEmpty() ? WifiBox::emptyKeyText() : PasswordValue;
    // Named arrays keep the constData() pointers valid during the library call.
    const QByteArray ssid = new_SSID.toLatin1(), keyBytes = key.toLatin1();
    if (useDHCP) {
        wifiBoxConnectResult = switchToSTAMode(ssid.constData(), keyBytes.constData());
    } else {
        const QByteArray ip = staticIP.toLatin1(), mask = staticNetmask.toLatin1(), gateway = staticGateway.toLatin1();
        wifiBoxConnectResult = switchToSTAModeByStaticIP(ssid.constData(), keyBytes.constData(), ip.constData(),
                                                         mask.constData(), gateway.constData());
    }
    // Kept apart because wifiBoxConnectResult is overwritten below.
    const bool commandWritten = wifiBoxConnectResult >= 0;
    if (!waitSteps(500)) {
        wifiBoxConnectResult = -1;
        return;
    }

    QString cur;
    if (!commandWritten) {
        wifiBoxConnectResult = -1;
        cur = voz::WirelessNetworks::activeWlanSSID();
        if (cur == new_SSID) {
            wifiBoxConnectResult = 0;
            return;
        }
    } else if (visibleNamed(new_SSID)) {
        voz::WirelessNetworks::join(new_SSID);
        wifiBoxConnectResult = 0;
        return;
    }

    wifiBoxConnectResult = -1;
    for (int attempt = 0; attempt < 5 && !stopRequested(); ++attempt) {
        if (cur == new_SSID && voz::WirelessNetworks::online())
            break;
        if (visibleNamed(new_SSID)) {
            WlanProfile::joinByProfile(new_SSID);
            voz::WirelessNetworks::join(new_SSID);
        }
        const QString active = voz::WirelessNetworks::activeWlanSSID();
        // After a written command cur takes the new name alone, so a later different reading does
        // not undo a match; without one it follows the active network.
        if (!commandWritten || active == new_SSID)
            cur = active;
    }
    wifiBoxConnectResult = cur == new_SSID ? 0 : -1;
}
