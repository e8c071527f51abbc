#pragma once

#include <QThread>
#include <atomic>
#include <memory>

class PrinterInfo;

// Asks the Wi-Fi box to go to access-point mode, then puts the PC on the
// box's access point. Leaves 0 or -1 in wifiBoxConnectResult.
class SwitchAPThread : public QThread
{
public:
    using QThread::QThread;
    ~SwitchAPThread() override;

    // The run ends at its next wait; a library command under way finishes first.
    void requestStop() { stopRequested = true; }

    std::unique_ptr<PrinterInfo> printerInfo;

protected:
    void run() override;

private:
    // n event-wait steps of 10 ms; false when a stop was asked for meanwhile.
    bool waitSteps(int n);

    std::atomic<bool> stopRequested {false};
};
