#pragma once

#include "printer/StoppableThread.h"

// Asks the Wi-Fi box to join the user's network (DHCP or a static address)
// and moves the PC after it. Inputs and result are the shared Wi-Fi box
// values (new_SSID, PasswordValue, useDHCP, static*, wifiBoxConnectResult).
// A run stopped on request ends with -1.
class SwitchSTAThread : public StoppableThread
{
public:
    using StoppableThread::StoppableThread;
    ~SwitchSTAThread() override;

protected:
    void run() override;
};
