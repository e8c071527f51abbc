#pragma once

#include <QThread>

// Asks the Wi-Fi box to join the user's network (DHCP or a static address)
// and moves the PC after it. Inputs and result are the shared Wi-Fi box
// values (new_SSID, PasswordValue, useDHCP, static*, wifiBoxConnectResult).
class SwitchSTAThread : public QThread
{
public:
    using QThread::QThread;
    ~SwitchSTAThread() override { wait(); }

protected:
    void run() override;
};
