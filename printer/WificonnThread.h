#pragma once

#include <QByteArray>
#include <QThread>
#include <atomic>

// Results the Wi-Fi set-up workers leave for the page: 2 pending, 0 accepted,
// -1 failed (the access-point switch: -1 until it has finished).
extern std::atomic<int> wificonnResult;
extern std::atomic<int> switchAPResult;

// Hands a network name, key and channel to the current printer on its own
// thread; run either as the thread's body or as a slot of a worker thread.
class WificonnThread : public QThread
{
    Q_OBJECT

public:
    WificonnThread(const QByteArray &ssid, const QByteArray &password, int channel, QObject *parent = nullptr);

public slots:
    void run() override;

private:
    const QByteArray ssid;       // Latin-1, NUL-terminated copies of the page's texts
    const QByteArray password;
    const int channel;
};

// Tells the current printer to switch to its own access point.
class SwitchToAPMode : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

protected:
    void run() override;
};

// The device join of the Wi-Fi box page: hands the network to a printer that
// serves its own access point. Moved onto a plain thread whose started signal
// runs run(); leaves its result in ConnectResult, then sets finished.
class WificonnThread2 : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

    const char *ssid = nullptr;       // Latin-1, NUL-terminated; owned by the page
    const char *password = nullptr;
    int channel = 1;
    std::atomic<bool> finished {false};

public slots:
    void run() override;
};
