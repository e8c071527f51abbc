#pragma once

#include "printer/StoppableThread.h"

#include <memory>

class PrinterInfo;

// Asks the Wi-Fi box to go to access-point mode, then puts the PC on the
// box's access point. Leaves 0 or -1 in wifiBoxConnectResult.
class SwitchAPThread : public StoppableThread
{
public:
    using StoppableThread::StoppableThread;
    ~SwitchAPThread() override;

    std::unique_ptr<PrinterInfo> printerInfo;

protected:
    void run() override;
};
