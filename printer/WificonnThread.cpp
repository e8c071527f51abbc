/*
 * Each run() makes one printer call and leaves its return value in an atomic.
 */
#include "printer/WificonnThread.h"

#include "controller/interface/RERuzeririzur.h"
#include "printer/WifiBoxValues.h"

std::atomic<int> wificonnResult {2};
std::atomic<int> switchAPResult {-1};

// A channel below 1, such as 0, is raised to 1.
WificonnThread::WificonnThread(const QByteArray &ssid, const QByteArray &password, int channel, QObject *parent)
    : QThread(parent), ssid(ssid), password(password), channel(qMax(1, channel))
{
}

void WificonnThread::run()
{
    wificonnResult = startWirelessConnection(ssid.constData(), password.constData(), channel);
}

void SwitchToAPMode::run()
{
    switchAPResult = switchToAPModePro();
}

void WificonnThread2::run()
{
    ConnectResult = startWirelessConnection(ssid, password, channel);
    // Set after the result, so whoever sees it true also sees ConnectResult.
    finished = true;
}
